"""Small points of light."""
from random import Random

from easel.effects import glow
from easel.shapes import at, oval, path


def sparkle(x, y, q, colour='#fffbe0'):
    return glow(x, y, q * 1.3, '#ffd870', .7) + at(x, y, path('M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10z', colour), q / 10)


def fireflies(seed, spots):
    r = Random(seed)
    return ''.join(glow(x, y, q * 8, '#e8e060', .5, blend='screen') + oval(x, y, q, q, '#fffcd0') for x, y, q in ((x, y, r.uniform(1.1, 2.4)) for x, y in spots))
