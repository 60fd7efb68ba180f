"""Clouds and far mountains."""
from random import Random

from easel.colours import mix
from easel.effects import fade, rough
from easel.shapes import group, oval, path, poly


def cloud(seed, pal):
    r = Random(seed)
    puffs = [(u * 60, -r.uniform(3, 19) * (1.1 - abs(u)), r.uniform(11, 20) * (1.3 - abs(u))) for u in (r.uniform(-1, 1) for _ in range(22))]
    return group(oval(0, 4, 86, 5, '#f6cdb4'), *(oval(x, y, q, q * .62, '#e9bdb4') for x, y, q in puffs),
                 *(oval(x - 3, y - 4, q * .88, q * .52, pal['sun']) for x, y, q in puffs), filter=rough(7, .11), opacity=.9)


def mountains(seed, x0, x1, base, height, colour, pal):
    r, out = Random(seed), ''
    xs = list(range(x0, x1, 95))
    r.shuffle(xs)
    for x in xs:
        h = height * r.uniform(.55, 1)
        slope = lambda side: [(x + side * h * 1.7 * t / 7 + r.uniform(-4, 4), base - h + h * (t / 7) ** .85 + r.uniform(-3, 3)) for t in range(1, 8)]
        left, top = slope(-1)[::-1], [(x, base - h)]
        out += path(poly(left + top + slope(1)), fade(colour, mix(colour, pal['haze'], .8)))
        out += path(poly(left + top + [(x + r.uniform(-9, 9) - t * 2, base - h + h * t / 6) for t in range(1, 7)]), fade((0, '#ffe2c4', .7), (1, '#ffe2c4', 0)))
    return out
