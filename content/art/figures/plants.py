"""Leaves, ivy and the small plants of the wood."""
from random import Random

from easel.colours import CREAM
from easel.curves import along, ellipse, twin, whole
from easel.effects import glow
from easel.modelling import PAINTS, figure, gleam, model, tube
from easel.shapes import at, group, line, path

BLADE = 'M0 0C5 -7 15 -7 24 0C15 6 5 6 0 0Z'
OAK_LEAF = whole('M0 -44C6 -44 9 -38 7 -31C15 -38 22 -30 12 -18C24 -26 31 -14 14 -3C28 -8 30 6 12 12C20 13 18 23 7 24C4 25 2 28 0 31')
MAPLE_LEAF = whole('M0 -44L8 -28L15 -31L12 -9L23 -20L26 -13L40 -17L35 -2L41 2L21 16L24 25L3 22L0 25')


@figure
def small_leaf(paint):
    """A veined blade, 24 long, that grows to the right from the origin."""
    return model(BLADE, paint, line('M0 0Q10 -1 21 0', PAINTS[paint][3], .7, stroke_opacity=.55), .8, 1)


def _stalked_leaf(shape, veins, stalk, paint):
    return tube(stalk, 'wood', 2.6, .8) + model(shape, paint, line(veins, PAINTS[paint][3], 1.2, stroke_opacity=.5))


@figure
def oak_leaf(paint):
    """An upright oak leaf on its stalk."""
    veins = twin('M0 -18L5 -28M0 -6L15 -24M0 8L20 -13M0 17L20 1') + 'M0 30L0 -37'
    return _stalked_leaf(OAK_LEAF, veins, 'M0 26Q0 38 4 44', paint)


@figure
def maple_leaf(paint):
    """An upright maple leaf on its stalk."""
    veins = twin('M0 19L31 -10M0 19L19 20M0 -8L9 -22M16 4L31 3') + 'M0 24L0 -35'
    return _stalked_leaf(MAPLE_LEAF, veins, 'M0 20Q0 36 5 43', paint)


@figure
def ivy_leaf(paint):
    """An ivy leaf, 27 long, that hangs from the origin."""
    return model(whole('M0 3C4 -3 13 -2 15 6L10 10L11 16L5 17L0 27'), paint,
                 line(twin('M0 4L11 6M0 4L8 14') + 'M0 4V22', '#d8f0a8', .7, stroke_opacity=.5), .9, 1.2)


def ivy(d, count, seed, size=1):
    """A trail of ivy along a path."""
    rng = Random(seed)
    return tube(d, 'pine', 1.8, .7) + ''.join(
        at(x, y, ivy_leaf(rng.choice(('pine', 'pine', 'leaf'))), size * rng.uniform(.6, 1),
           heading - 90 + (55 if i % 2 else -55) + rng.uniform(-20, 20)) for i, (x, y, heading) in enumerate(along(d, count)))


@figure
def acorn():
    """The golden acorn, Brackwell's emblem."""
    scales = ''.join(f'M{x + y % 2 * 4} {y}q4 7 8 0' for y in (-25, -18, -11) for x in range(-32, 30, 8))
    return group(model(whole('M0 -8L21 -8C25 16 14 32 3 37L0 41'), 'gold', gleam('M-13 4Q-13 18 -6 26', 3.5), 2),
                 tube('M0 -26Q0 -36 7 -40', 'brass', 5, 2),
                 model(whole('M0 -28C18 -28 29 -16 28 -5C26 0 10 1 0 1'), 'brass',
                       line(scales, '#6b3a0e', 1.5, stroke_opacity=.7), 2))


@figure
def toadstool():
    """A spotted toadstool, 52 high, that stands on the origin."""
    spots = ''.join(path(ellipse(*p), CREAM)
                    for p in ((-13, -40, 5, 3.4), (6, -46, 4, 2.6), (17, -34, 4, 3), (-1, -33, 3, 2.2), (-23, -30, 2.6, 2)))
    return group(model('M-6 -26C-5 -16 -10 -6 -8 0Q0 3 8 0C9 -8 5 -16 6 -26Z', 'fur', glow(0, -24, 14, '#4a2a18', .7)),
                 model(whole('M0 -52C16 -52 28 -38 30 -27C28 -21 10 -22 0 -22'), 'rose', spots))
