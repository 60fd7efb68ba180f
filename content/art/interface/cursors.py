"""The mouse cursors. Each one's pivot is its hot spot."""
from functools import partial

from easel.catalogue import sprite
from easel.colours import GOLD, INK, SKY, WOOD
from easel.effects import drop, fade, solid
from easel.shapes import at, box, group, line, path


def _cursor(name, hot_spot):
    return sprite(f'ui/cursor_{name}', 40, 40, origin=hot_spot, density=1)


@_cursor('arrow', (4, 3))
def arrow_cursor():
    return group(solid('M0 0L21 18L12 19L17 29L11 32L6.5 21L0 27z', GOLD, 1.5, 1.2), filter=drop(1.2))


@_cursor('loading', (4, 3))
def waiting_cursor():
    glass = path('M-6-8Q-6-2-1 0Q-6 2-6 8H6Q6 2 1 0Q6-2 6-8z', SKY[4], INK, 1.4) + path('M-4-4H4L0 0L5 8H-5L0 0z', GOLD[2])
    return at(0, 0, arrow_cursor(), .8) + at(25, 24, glass + line('M-7-9H7M-7 9H7', WOOD[0], 4) + line('M-7-9H7M-7 9H7', WOOD[4], 1.8))


def glove(tip):
    d = f'M-3.5 18V{tip + 3}a3.5 3.5 0 0 1 7 0V11q4-3 6 1q4-2 6 2q5-1 5 4Q21 25 16 30H0Q-6 25-11 18q1-5 7.5 1z'
    return group(path(d, fade('#ffffff', '#ecd9b0', to=(1, 1)), WOOD[0], 1.8), line('M3.5 11v6M9.5 12v6M15.5 14v5', WOOD[3], 1.2),
                 path(box(-2, 29, 20, 5, 2), GOLD[2], GOLD[0], 1.4), filter=drop(1))


_cursor('pointer', (15, 3))(partial(glove, 0))
_cursor('pressed', (15, 3))(lambda: glove(5) + line('M-8 4l-3-2M8 4l3-2', GOLD[3], 2))
