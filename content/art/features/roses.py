"""The thorny rose, and the scissors that cut it."""
from easel.catalogue import cutout
from easel.curves import along, ellipse, polar, whole
from easel.effects import glow
from easel.modelling import bead, figure, model, posed, tube
from easel.shapes import at, group, line, path
from features.frames import emblem
from figures.plants import small_leaf

SCISSORS_GAPE = 23


def briar(d, thorns):
    """A thorny stem along a path."""
    thorn = model('M-3.5 0Q0 -5 3 -10Q3 -4 4 0Z', 'fox', edge=.7, depth=0)
    spikes = (at(x, y, thorn, (1, 1 if i % 2 else -1), heading) for i, (x, y, heading) in enumerate(along(d, thorns + 2)[1:-1]))
    return ''.join(spikes) + tube(d, 'pine', 4, 1)


def stems():
    return briar('M-50 -14C-24 -18 -46 40 -24 56C-6 68 30 54 50 64', 11) + briar('M-50 48C-20 60 -20 -8 16 -12C44 -14 30 30 50 38', 12)


@figure
def rose_petal():
    """An outer petal that grows upwards from the origin."""
    petal = whole('M0 0C12 -2 25 -12 22 -24C19 -34 8 -37 0 -35')
    return model(petal, 'rose', glow(0, -8, 26, '#520f24', .85) + line(petal, '#ff8c90', 3, stroke_opacity=.6), 1.1, 0, '#dc2c48')


@figure
def rose_bloom():
    """A full rose on three leaves."""
    bloom = (model(ellipse(0, -12, 19, 14), 'rose', depth=0, base='#9c1838') + model(ellipse(0, -13, 11, 8), 'rose', depth=1.2)
             + line('M1 -13C-3 -12 -4 -17 1 -17C8 -17 7 -9 0 -9C-5 -9 -8 -11 -8 -14', '#520f24', 1.4)
             + model('M18 -18C24 0 14 14 0 14C-8 12 -12 4 -12 -2C0 -2 12 -6 18 -18Z', 'rose', edge=1.1, depth=1.6)
             + model('M-20 -17C-12 -4 2 -2 15 8C10 22 -26 22 -20 -17Z', 'rose', edge=1.1, depth=1.8)
             + model('M25 -8C28 14 12 25 -6 22C6 16 12 0 25 -8Z', 'rose', edge=1.1, depth=1.6))
    return group(*(at(*polar(24, a), small_leaf('leaf'), 1.3, a) for a in (48, 140, -50)),
                 *(at(0, 0, rose_petal(), turn=a) for a in (-32, 36, -100, 104, 180)), bloom)


@figure
def shear():
    """One half of the scissors, upright, with the rivet at the origin."""
    shear = (model('M-5 10C-10 -10 -6 -34 3 -54C7 -34 7 -10 5 10Z', 'steel', path('M3 -54L0 10H9V-54Z', '#fff', fill_opacity=.55),
                   1.4, 1.4)
             + tube('M0 8Q0 16 2 21' + ellipse(4, 33, 10.5, 12.5), 'gold', 6, 1.5))
    return shear


def rivet():
    return bead(0, 0, 4, 'gold', 1.2)


def scissors():
    return at(0, 0, shear(), turn=-SCISSORS_GAPE) + at(0, 0, shear(), turn=SCISSORS_GAPE, flip=True) + rivet()


cutout('features/rose/stems', (-58, -24, 60, 78), posed(stems))
cutout('features/rose/rose', (-36, -44, 44, 46), posed(rose_bloom, .86, -10))
cutout('features/scissors/scissors', (-42, -28, 42, 74), posed(scissors, .86, 28, to=(0, 22)))
cutout('features/scissors/corner', (-18, -16, 20, 22), emblem(scissors, 'pine', turn=28))
cutout('features/scissors/blade-a', (-16, -58, 26, 58), posed(shear), density=2.25)
cutout('features/scissors/blade-b', (-24, -58, 18, 58), posed(lambda: at(0, 0, shear(), flip=True) + rivet()), density=2.25)
