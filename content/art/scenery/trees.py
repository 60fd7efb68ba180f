"""Trees and bushes, standing on the origin."""
from math import atan2, cos, pi, sin
from random import Random

from easel.colours import WOOD, tone
from easel.effects import fade
from easel.shapes import dab, line, oval, path, poly, stamp


def foliage(seed, clumps, ramp, size=6.5):
    """Leaf masses (x, y, radius, light), each built from shade to light."""
    r, out = Random(seed), ''
    for x, y, rad, lit in clumps:
        for k in range(5):
            q, cx, cy = rad * (1, .88, .68, .46, .3)[k], x - rad * .085 * k, y - rad * .115 * k
            colour, d = tone(ramp, k * (.13 + .09 * lit) + lit * .13), ''
            for _ in range(int(q * 8.5 / size) + 3):
                a, far = r.uniform(0, 2 * pi), q * r.uniform(.55 if k < 4 else .1, 1.05)
                d += dab(cx + far * cos(a), cy + far * sin(a) * .76, size * r.uniform(.6, 1.1), atan2(sin(a) + .6, cos(a)) + r.uniform(-.6, .6), .55)
            out += (oval(cx, cy, q * .9, q * .68, colour) if k < 4 else '') + path(d, colour)
    return out


def tree(seed, ramp):
    """A broad tree 125 high, standing on the origin."""
    r = Random(seed)
    spots = [(0, -72, 36), (32, -52, 19), (-32, -53, 19), (8, -55, 17), (35, -74, 18), (-12, -66, 19), (-35, -77, 18), (17, -81, 19), (20, -99, 17), (-17, -94, 20), (-1, -109, 16)]
    clumps = [(x + r.uniform(-5, 5), y + r.uniform(-4, 4), q, min(1, max(0, .5 - x / 85 - (y + 74) / 80))) for x, y, q in spots]
    trunk = 'M-15 2Q-5-3-6-20Q-7-34-24-52L-19-55Q-8-44-2-38L0-62H6L6-38L22-54L25-50Q8-34 7-20Q6-3 16 2L5 1L1 4L-4 1z'
    return stamp(path(trunk, fade(WOOD[4], WOOD[3], WOOD[1], WOOD[0], to=(1, 0)), WOOD[0], 1) + line('M-3-2Q0-14-2-28M3-4Q2-14 3-24', WOOD[1], .9) + foliage(seed, clumps, ramp))


def bush(seed, ramp, berries=None):
    r = Random(seed)
    out = foliage(seed, [(16, -9, 14, .25), (0, -17, 17, .8), (-17, -8, 13, .85), (2, -5, 13, .5)], ramp)
    for _ in range(16 if berries else 0):
        out += oval(r.gauss(-2, 12), r.uniform(-24, -2), 1.7, 1.6, berries)
    return stamp(out)


def pine(seed, ramp):
    r, out = Random(seed), path('M-4 2L-2-40H2L4 2z', WOOD[1])
    for i in range(8):
        y, half = -20 - i * 12.5, 31 - i * 3.7
        out += path(poly([(-half, y + 4), (0, y - 22), (half, y + 4), (0, y + 9)]), ramp[0])
        for k in range(1, 5):
            d = ''
            for _ in range(12 - k * 2):
                u = r.uniform(-1, 1.5 - k * .45)
                d += dab(u * half * .62, y - 9 - k * 1.3 + abs(u) * 4, r.uniform(13, 19) - i * .7, pi / 2 - u * 1.05, .24)
            out += path(d, tone(ramp, k * .2 + i * .012))
    return stamp(out + path('M0-136L4-116H-4z', ramp[2]))
