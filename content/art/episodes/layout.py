"""Laying out a book page: the road through its level spots, and the things that stand beside it."""
import json
from math import hypot
from pathlib import Path
from random import Random

from easel.effects import glow
from easel.shapes import at, spline
from scenery.plants import flowers

# A level's chest stands this far to the right of and above its spot, in page pixels.
CHEST = (43, -10)
# Flowers grow large enough to read, and thick enough to show a bed, at about this size for each unit of y.
FLOWER_SIZE = 1 / 540


def spots(number):
    return [tuple(spot) for spot in json.loads(Path(__file__).with_name('spots.json').read_text())[str(number)]]


def trail(number, bends, width=1):
    """The road as sampled (x, y, width), wider as it comes near.

    `bends` maps a level (1 to 10) to further points that the road visits after it, and 0 to where it comes from.
    """
    points = list(bends.get(0, ()))
    for level, spot in enumerate(spots(number), 1):
        points += [spot, *bends.get(level, ())]
    return spline([(x, y, width * (y * .095 - 2)) for x, y in points], 9)


def scatter(seed, count, area, avoid=(), gap=4):
    """Up to `count` random points in (left, top, right, bottom), far ones first, clear of the (x, y, width) in `avoid`."""
    r, (left, top, right, bottom) = Random(seed), area
    points = sorted((r.uniform(top, bottom), r.uniform(left, right)) for _ in range(count))
    return [(x, y) for y, x in points if is_clear(x, y, avoid, gap)]


def is_clear(x, y, avoid, gap=4):
    """Whether (x, y) lies outside every (x, y, width) of `avoid`, by `gap` at least."""
    return all(hypot(x - u, (y - v) * 1.15) > w / 2 + gap for u, v, w in avoid)


def keep_clear(number, way, *landmarks):
    """What a scatter on the page of episode `number` must leave free: the road, each level's icon with its
    stars and chest, and the (x, y, width) of the `landmarks`."""
    places = spots(number)
    return [*way, *landmarks, *((x, y + 12, 104) for x, y in places), *((x + CHEST[0], y + CHEST[1], 60) for x, y in places)]


def places(seed, count, area, clear, sizes=(.8, 1.2), height=40):
    """Up to `count` places (x, y, scale) in `area`, larger nearer, for things that stand on them and rise about
    `height` at scale 1: neither foot nor top may stand on what `clear` keeps free."""
    r, (_, top, _, bottom) = Random(seed), area
    found = [(x, y, r.uniform(*sizes) * (.7 + .5 * (y - top) / (bottom - top))) for x, y in scatter(seed, count, area, clear, 12)]
    return [(x, y, s) for x, y, s in found if is_clear(x, y - height * s * .7, clear, 4)]


def dapples(lit, shaded, light, shade):
    """Pools of light and of shade on open ground, each (x, y, size), so that a lawn does not lie flat."""
    return (''.join(glow(x, y, q, light, .42, q * .26) for x, y, q in lit)
            + ''.join(glow(x, y, q, shade, .55, q * .3) for x, y, q in shaded))


def flower_beds(seed, count, area, clear, colours):
    """Clumps of flowers in the colours given, clear of `clear`, with a sprinkle of the first colour in each."""
    out = ''
    for i, (x, y) in enumerate(scatter(seed, count, area, clear, 8)):
        out += flowers(seed + i, x, y, 26, colours[i % len(colours)], y * FLOWER_SIZE)
        out += flowers(seed + i + 40, x + 8, y + 5, 32, colours[0], y * FLOWER_SIZE * .8, 6)
    return out


def fringe(seed, kinds, number, width=967, bottom=671):
    """Plants along the page's lower edge, cut off by it, that frame the picture; none in front of a low icon."""
    r, low = Random(seed), [x for x, y in spots(number) if y > bottom - 120]
    xs = [x for x in range(-10, width + 30, 46) if all(abs(x - u) > 58 for u in low)]
    return [(r.choice(kinds), (x + r.uniform(-12, 12), bottom + r.uniform(-4, 14), r.uniform(1.3, 1.7) * r.choice((1, -1)))) for x in xs]


class Stage:
    """Things that stand on the ground. Whatever the order of adding, the nearer hides the farther."""

    def __init__(self, shadow='#0e3438'):
        self._shadow, self._things = shadow, []

    def add(self, y, art):
        self._things.append((y, art))

    def put(self, art, *places, shadow=0):
        """Stands `art` at each (x, y, scale); a negative scale mirrors it. `shadow` is its shadow's half-width."""
        for x, y, scale in places:
            s = abs(scale)
            under = glow(x + shadow * s * .35, y + 1, shadow * s, self._shadow, .7, shadow * s / 4) if shadow else ''
            self.add(y, under + at(x, y, art, s, flip=scale < 0))

    def paint(self):
        return ''.join(art for _, art in sorted(self._things, key=lambda thing: thing[0]))
