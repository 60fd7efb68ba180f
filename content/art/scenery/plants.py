"""Grass, flowers, ferns and toadstools."""
from math import atan2, cos, degrees, pi, sin
from random import Random

from easel.colours import CREAM, GOLD, GREEN, LEAF, ROSE, WOOD, mix, tone
from easel.effects import ball, drop, fade, glow
from easel.shapes import at, dab, group, line, n, oval, path, poly, spline, stamp


def grass(seed, spots, ramp, low=.2, high=.95):
    """Tufts at (x, y, height)."""
    r, layers = Random(seed), [''] * 6
    for x, y, h in spots:
        k = r.randrange(5)
        for i in range(-2, 3):
            layers[k + (i < 0)] += f'M{n(x + i * h * .13)} {n(y)}q0 {n(-h * .5)} {n(i * h * .2 + r.uniform(-1, 2))} {n(-h * r.uniform(.6, 1.1))}L{n(x + (i + 1.3) * h * .13)} {n(y)}'
    return ''.join(path(d, tone(ramp, low + (high - low) * k / 5)) for k, d in enumerate(layers) if d)


def flowers(seed, x, y, spread, colour, size=1, count=14):
    r, out = Random(seed), ''
    petals = ''.join(dab(0, 0, 3.8, a * 2 * pi / 5, .75) for a in range(5))
    bloom = stamp(line('M0 0q1 4 0 8', LEAF[1], .8) + at(.4, .8, path(petals, LEAF[1], opacity=.5)) + path(petals, colour) + oval(0, 0, 1.1, 1.1, '#e89a20'))
    for _ in range(count):
        out += at(r.gauss(x, spread / 2), r.gauss(y, spread / 5), bloom, size * r.uniform(.6, 1.1), r.uniform(-20, 20))
    return out


def spires(seed, colour):
    """A clump of tall flowers for the foreground."""
    r, out = Random(seed), ''
    for x in (-9, 8, 0):
        h = r.uniform(30, 44)
        out += line(f'M{x / 2} 0L{n(x * 1.3)} {n(-h)}', LEAF[2], 1.3)
        for i in range(9):
            t, q = .45 + i * .065, 4.6 - i * .4
            out += ''.join(oval(x * (.5 + .8 * t) + side * q * .5, -h * t + side * .6, q * .62, q * .5, mix(colour, c, .3)) for side, c in ((1, '#301850'), (-1, '#ffffff')))
    return stamp(out + grass(seed, [(-5, 1, 17), (5, 2, 15)], LEAF, .4, .8))


def fern(seed, length, ramp):
    """One frond, curling upward from the origin."""
    r, a, x, y, out, stem = Random(seed), -pi / 2, 0, 0, '', [(0, 0)]
    bend = (-1) ** seed * r.uniform(.05, .07)
    for i in range(16):
        a, step = a + bend, length / 11.5 * (1 - i / 25)
        x, y = x + cos(a) * step, y + sin(a) * step
        stem.append((x, y))
        reach = length * .24 * sin(pi * (i + 4) / 20.5)
        for lit, b in ((.22, a - 1.15), (0, a + 1.15)):
            lobes = ''.join(dab(x + cos(b) * reach * t, y + sin(b) * reach * t, reach * (.2 - t * .11), b + s, .55) for t in (.05, .2, .35, .5, .63, .75) for s in (-.8, .8))
            out += path(dab(x, y, reach, b, .11) + lobes, tone(ramp, .42 + lit + i * .025))
    return stamp(group(out, line(poly(stem, ''), ramp[3], 1.5), filter=drop(4, .9, '#030a0e')))


def leaf(ramp):
    """A veined leaf, 40 long, pointing right."""
    d = 'M0 0C6-14 24-15 40-1C27 12 8 13 0 0z'
    return stamp(path(d, fade(ramp[3], ramp[2]), ramp[0], 1.3) + path('M0 0Q20-3 40-1C27 12 8 13 0 0z', ramp[1], opacity=.5)
                 + line('M-4 1Q18-3 36-1M8-1l6-7M16-2l7-7M24-2l5-4M9-1l6 7M18-1l6 6', ramp[4], .9, opacity=.6))


def sprig(seed, pts, size=.8, ramps=(LEAF, LEAF, GREEN)):
    """A flowering runner along a curve."""
    r, c, out = Random(seed), spline(pts, 4), ''
    for i, (p, q) in reversed(list(enumerate(zip(c, c[1:])))):
        a = degrees(atan2(q[1] - p[1], q[0] - p[0]))
        out += at(*q, leaf(r.choice(ramps)), size * r.uniform(.8, 1.15) * (1 - .4 * i / len(c)), a + (-1) ** i * r.uniform(28, 62) * (i < len(c) - 2))
    petals = ''.join(dab(0, 0, 11, a * 2 * pi / 5, .7) for a in range(5))
    bloom = stamp(path(petals, ball('#f0a0b0', '#fff4ec', '#ffffff', c=(.5, .5), r=.55), '#9c6070', .8) + oval(0, 0, 2.8, 2.8, GOLD[3], GOLD[1], .8))
    for x, y in c[2:-2:5]:
        out += at(x + 11 * size, y + 8 * size, bloom, size * .7, r.uniform(0, 70)) + at(x, y, bloom, size * 1.1, r.uniform(0, 70))
    return group(line(poly(c, ''), WOOD[1], 3 * size), out, filter=drop(2.5))


def toadstool(ramp=ROSE):
    spots = ''.join(oval(x, y, q, q * .7, CREAM) for x, y, q in ((-11, -33, 3.4), (1, -39, 3), (11, -31, 3.2), (-1, -29, 2.2), (-18, -26, 1.8), (18, -25, 1.5)))
    return stamp(glow(5, 1, 24, '#02080c', .8, 8) + path('M-5-22Q-4-10-8-1Q0 4 8-1Q4-10 5-22z', fade(CREAM, '#a88c68', to=(1, 0)), WOOD[1], 1.1)
                 + oval(0, -21, 21, 4.5, '#b89468', WOOD[1], 1) + path('M-24-23C-21-50 21-50 24-23Q0-17-24-23z', ball(ramp[3], ramp[2], ramp[1]), ramp[0], 1.3) + spots)
