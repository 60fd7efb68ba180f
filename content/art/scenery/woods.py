"""The inside of a wood: tall trunks and leaf masses, mostly as silhouettes with a lit rim."""
from functools import cache
from math import cos, pi, sin
from random import Random

from easel.colours import mix
from easel.effects import clip, fade
from easel.shapes import at, dab, group, line, oval, path, poly, spline, stamp
from scenery.land import band


def limb(*points):
    """The outline of a trunk or branch through (x, y, width)."""
    return poly(band(spline(points, 6), squash=1))


def crooked_trunk(seed, x, ground, width, top=-20):
    """The outline of a trunk with its roots and forks."""
    r = Random(seed)
    lean, tall = r.uniform(-1, 1) * (8 + width * .4), ground - top
    spine = [(x + lean * k, ground - tall * i / 4, width * (1 - i / 8)) for i, k in enumerate((0, .5, 0, -.6, .7))]
    d = limb(*spine) + ''.join(limb((x + lean * .2, ground - width * 1.5, width * .7), (x + s * width * .5, ground - width * .25, width * .5),
                                    (x + s * width * 1.4, ground + 5, 2)) for s in (1, -1))
    for i, (u, v, w) in enumerate(spline(spine, 2)[3:7]):
        s, reach = (-1) ** (i + seed), r.uniform(.15, .26) * tall
        fork = u + s * reach * .6, v - reach * .6
        d += limb((u, v, w * .55), (u + s * reach * .25, v - reach * .38, w * .4), (*fork, w * .28), (u + s * reach, v - reach * 1.3, 1.5))
        d += limb((*fork, w * .2), (fork[0] + s * reach * .35, fork[1] - 5, w * .12), (fork[0] + s * reach * .65, fork[1] - reach * .28, 1))
    return d


def trunks(seed, xs, ground, width, colour, rim=None, top=-20):
    r = Random(seed)
    d = ''.join(crooked_trunk(seed + i, x, ground + r.uniform(0, 8), width * r.uniform(.8, 1.2), top) for i, x in enumerate(xs))
    return (at(-2, 0, path(d, rim)) if rim else '') + path(d, colour)


@cache
def _bough(seed):
    r, d = Random(seed), ''
    for _ in range(70):
        a, far = r.uniform(0, 2 * pi), r.random() ** .4
        d += dab(48 * far * cos(a), 26 * far * sin(a), r.uniform(13, 21), a + r.uniform(-.8, .8), .36)
    return stamp(oval(0, 0, 42, 22, None) + path(d, None))


def boughs(seed, places, colour, rim=None):
    """Leaf masses about 120 x 70 at (x, y, scale)."""
    r = Random(seed)
    body = ''.join(at(x, y, _bough(r.randrange(3)), s, r.uniform(-20, 20)) for x, y, s in places)
    return (at(-1.5, -2, body, fill=rim) if rim else '') + group(body, fill=colour)


def thicket(seed, xs, y, size, colour, rim=None, sag=0):
    """A row of leaf masses. As a canopy, its ends hang lower by `sag`."""
    r, middle = Random(seed), (xs[0] + xs[-1]) / 2
    return boughs(seed, [(x, y + sag * ((x - middle) / (middle - xs[0])) ** 2 + r.uniform(-14, 14) * size, size * r.uniform(.75, 1.2)) for x in xs], colour, rim)


def framing_oak(seed, colour, rim):
    """A great trunk along the left edge of a play background."""
    r = Random(seed)
    d = 'M-20-20H330C250 20 170 30 128 96C92 170 104 300 108 400C112 500 140 560 230 600V720H-20z'
    bark = ''.join(line(f'M{r.uniform(0, 130):.0f} {r.uniform(-60, 480):.0f}q{r.uniform(-12, 4):.0f} 50 -4 100t{r.uniform(-2, 14):.0f} 100',
                        r.choice(('#081018', '#081018', mix(colour, rim, .4))), r.uniform(1, 3.4), stroke_opacity=.6) for _ in range(60))
    return path(d, colour) + group(bark, line(d, rim, 14, stroke_opacity=.14), line(d, rim, 4, stroke_opacity=.35), clip_path=clip(d))


def birch(seed, height, width, bark):
    """A bare birch standing on the origin; its crown is the caller's."""
    r = Random(seed)
    lean = r.uniform(-.07, .07) * height
    spine = [(0, 2, width * 1.35), (lean * .1, -height * .08, width), (lean * .7, -height * .4, width * .85), (lean * .6, -height * .7, width * .65), (lean * 1.4, -height, width * .35)]
    d, points, twigs, scars = limb(*spine), spline(spine, 10), '', ''
    for i, (x, y, w) in enumerate(points[21:36:4]):
        s, reach = (-1) ** (i + seed), height * r.uniform(.1, .17)
        twigs += limb((x, y, w * .42), (x + s * reach * .55, y - reach * .55, w * .26), (x + s * reach * .85, y - reach * 1.4, .8))
    for x, y, w in r.choices(points, k=int(height / 9)):
        s = r.choice((-1, 1))
        scars += dab(x + s * w * .6, y + r.uniform(-6, 6), w * r.uniform(.4, .95), pi * (s > 0) + r.uniform(-.15, .15), r.uniform(.1, .3))
    shade = poly(band([(x + w * .42, y, w * .7) for x, y, w in points], squash=1))
    foot = path(poly(band(points[:14], 1.3, squash=1)), fade((0, bark[1], 0), (1, bark[0], .55)))
    return (path(twigs, bark[2], bark[1], .8) + path(d, bark[4], bark[1], 1.4)
            + group(path(shade, bark[2], opacity=.75), path(scars, bark[0]), foot, clip_path=clip(d)))
