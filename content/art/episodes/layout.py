"""Laying out a book page: the road through its level spots, and the things that stand beside it."""
import json
from math import hypot
from pathlib import Path
from random import Random

from easel.effects import glow
from easel.shapes import at, spline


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
    return [(x, y) for y, x in points if all(hypot(x - u, (y - v) * 1.15) > w / 2 + gap for u, v, w in avoid)]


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
