"""The ground: slopes, roads and stones."""
from math import atan2, cos, sin
from random import Random

from easel.colours import STONE, tone
from easel.effects import blur, clip, fade, glow, rough
from easel.shapes import at, dab, group, line, oval, path, poly, spline, stamp


def hill(seed, ridge, depth, ramp, light=.8):
    """A slope beneath a ridge line, lit along its brow and brushed with turf."""
    r, pts = Random(seed), spline(ridge)
    d = poly(pts + [(pts[-1][0], depth), (pts[0][0], depth)])
    out = line(poly(pts, ''), tone(ramp, light + .2), 12, filter=blur(4))
    for k in range(6):
        marks = ''
        for _ in range(70):
            (x, y), t = r.choice(pts), r.random()
            marks += dab(x + r.uniform(-9, 9), y + t * (depth - y), r.uniform(10, 30) * (y / 380 + t * .6), r.uniform(-.18, .12), .13)
        out += path(marks, tone(ramp, light - .42 + k * .11), opacity=.3)
    return path(d, fade(tone(ramp, light), tone(ramp, light - .27), tone(ramp, light - .45), to=(.12, 1))) + group(out, clip_path=clip(d))


def band(pts, k=1, extra=0, squash=.8):
    """The outline of a road or stream along sampled (x, y, width)."""
    sides = [], []
    for p, a, b in zip(pts, pts[:1] + pts, pts[1:] + pts[-1:]):
        t, half = atan2(b[1] - a[1], b[0] - a[0]), p[2] * k / 2 + extra
        for side, s in zip(sides, (1, -1)):
            side.append((p[0] - s * half * sin(t), p[1] + s * half * cos(t) * squash))
    return sides[0] + sides[1][::-1]


def road(seed, pts, pal):
    r, c = Random(seed), pal['road']
    out = group(path(poly(band(pts, 1, 5)), pal['grass'][1], opacity=.5), at(0, -1.5, path(poly(band(pts, 1, 1.5)), c[0])),
                path(poly(band(pts)), tone(c, .4)), path(poly(band(pts, .78)), tone(c, .62)), path(poly(band(pts, .36)), tone(c, .8), opacity=.8), filter=rough(7, .09))
    for x, y, w in r.choices(pts, k=230):
        x, y, q = x + r.uniform(-.36, .36) * w, y + r.uniform(-.3, .3) * w, r.uniform(.025, .1) * w
        out += oval(x + .5, y + .9, q, q * .58, c[1]) + oval(x, y, q, q * .52, tone(c, r.uniform(.55, 1)))
    return out


def rock(seed, ramp=STONE):
    r = Random(seed)
    p = [(x + r.uniform(-2, 2), y + r.uniform(-2, 2)) for x, y in ((-14, 1), (-12, -9), (-4, -15), (7, -13), (14, -5), (14, 2), (2, 5))]
    return stamp(glow(4, 3, 22, '#0c2830', .7, 8) + path(poly(p), fade(ramp[2], ramp[1], to=(1, 1)), ramp[0], 1.2)
                 + path(poly([*p[1:4], (4, -6), (-5, -4)]), tone(ramp, .85)) + path(poly([p[0], p[1], (-5, -4), (-4, 2)]), tone(ramp, .62))
                 + path(''.join(dab(r.uniform(-6, 6), r.uniform(-14, -10), 5, r.uniform(0, 3), .6) for _ in range(7)), '#78a044'))
