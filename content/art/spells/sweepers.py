"""The broom, the tornado and the stork."""
from functools import partial
from random import Random

from easel.catalogue import cutout
from easel.colours import INK
from easel.curves import ellipse, taper
from easel.effects import ball, blur, fade, glow
from easel.modelling import PAINTS, bead, eye, figure, model, posed, tint, tube
from easel.shapes import at, line, oval, path
from figures.plants import maple_leaf, small_leaf

# From the tip up: each whirl's centre and its two radii.
WHIRLS = ((-4, 33, 5, 4), (1, 26, 9, 5.5), (5, 17, 14, 7), (4, 6, 20, 8), (0, -6, 27, 9.5), (-1, -20, 35, 12))
TORNADO_SCALE = 4
SHOULDER, HIP, JAW = (2, -12), (-30, 14), (75, -24)


@figure
def broom():
    """An upright besom, 100 high."""
    straws = line('M-4 10L-15 46M-1 10L-6 48M2 10L4 48M5 10L14 46M-6 12L-20 40M7 12L20 40', '#8c5518', 1.2, stroke_opacity=.8)
    head = 'M-8 -2H8C12 14 24 26 25 42L17 39L14 47L7 42L2 49L-4 42L-11 47L-14 40L-24 43C-22 26 -12 14 -8 -2Z'
    return tube('M0 -52C2 -36 -2 -20 0 4', 'hare', 6.5, 1.5) + model(head, 'straw', straws, 1.5) + tube('M-9 4H9M-11 10H11', 'rose', 3.6)


def little_tornado():
    """The funnel as a stack of solid whirls, bold enough for an icon."""
    whirls = ''.join(at(x, y, model(ellipse(0, 0, w, h), 'steel', line(f'M{-w * .7:.0f} 1Q0 {h:.0f} {w * .6:.0f} 2', '#fff', 1.6), 1.3, 2,
                                    tint('water') if i % 2 else None), 1, -7) for i, (x, y, w, h) in enumerate(WHIRLS))
    mouth = path(ellipse(0, 0, 26, 6.5), '#3a5c8c') + line('M-18 1C-10 -5 18 -4 17 1C14 4 -4 4 -5 1', '#c8ecff', 1.6)
    return whirls + at(-1, -22, mouth, 1, -7) + at(-26, 14, maple_leaf('fox'), .2, -30) + at(22, 20, small_leaf('leaf'), .6, -40)


def gusts(rng, rx, ry, count):
    """Streaks of wind that curl round the front of an ellipse."""
    out = ''
    for _ in range(count):
        reach, y, side = rx * rng.uniform(.8, 1.18), rng.uniform(-.7, .5) * ry, rng.choice((1, -1))
        d = f'M{reach * side:.1f} {y:.1f}C{reach * side:.1f} {y + ry:.1f} {-reach * .5 * side:.1f} {y + ry * 1.2:.1f} {-reach * side:.1f} {y + ry * .2:.1f}'
        out += path(taper(d, rng.uniform(2.5, 7), .2), rng.choice(('#ffffff', '#d8f4ff', '#78bce4')), fill_opacity=.85)
    return out


def whirl(number):
    """One storey of the full-sized funnel."""
    rx, ry = (radius * TORNADO_SCALE for radius in WHIRLS[number][2:])
    air = oval(0, 0, rx, ry, fade('#e4f6ff', '#7fb4dc', '#3a5c8c', to=(1, .3)), opacity=.88, filter=blur(2))
    if number == len(WHIRLS) - 1:
        air += oval(0, -8, rx * .76, ry * .55, ball('#21476a', '#5c94c4', c=(.5, .7), r=.7), filter=blur(2))
    return at(0, 0, air + gusts(Random(number), rx, ry, 6 + number), turn=-6)


def tornado():
    return ''.join(at(x * TORNADO_SCALE, y * TORNADO_SCALE, whirl(number)) for number, (x, y, _, _) in enumerate(WHIRLS))


def feathers(paint, fan):
    """A fan of quills from the origin; each is (x, y, scale, heading)."""
    quill = model('M0 0C10 -8 34 -8 46 -2C38 6 14 8 0 0Z', paint, line('M4 0Q22 -2 38 -2', PAINTS[paint][0], .8), 1, 1.4)
    return ''.join(at(x, y, quill, size, heading) for x, y, size, heading in fan)


def stork_wing():
    """Raised, with the shoulder at the origin."""
    flights = ((-12, -6, .8, 186), (-12, -18, .9, 194), (-10, -30, 1, 204), (-8, -42, 1.1, 214), (-6, -54, 1.2, 226),
               (-4, -64, 1.3, 238), (0, -70, 1.3, 252))
    coverts = 'M16 4C26 -24 22 -58 0 -88Q-12 -86 -12 -74Q-24 -72 -21 -58Q-32 -54 -27 -42Q-37 -36 -30 -25Q-39 -17 -30 -8Q-30 4 16 4Z'
    return feathers('ink', flights) + model(coverts, 'fur', line('M4 -62q-9 4 -8 12M8 -42q-12 3 -14 12M8 -22q-12 2 -16 11', '#c9a96e', 1.2))


def stork_body():
    """In flight to the right, with the head and the upper half of the bill."""
    trunk = 'M-62 4C-44 -20 -4 -26 22 -14C36 -10 44 -18 52 -32C58 -46 77 -45 81 -33C82 -24 76 -18 69 -16C60 -2 50 14 26 20C0 28 -34 24 -62 4Z'
    marks = glow(68, -23, 7, '#f08a88', .7) + line('M30 4q4 5 10 3M22 10q4 5 10 3M38 -2q4 4 9 1', '#c9a96e', 1.1)
    return (feathers('ink', ((-48, 4, .8, 166), (-48, 2, .9, 182), (-48, 0, .8, 198))) + model(trunk, 'fur', marks, 1.5, 3)
            + model('M78 -35Q100 -32 128 -21L75 -24Z', 'fox', edge=1.1, depth=1) + eye(69, -32, 3.2)
            + line('M63 -38Q69 -41 74 -37', INK, 1.2))


def stork_jaw():
    return model('M75 -25L123 -20Q96 -17 73 -19Z', 'fox', edge=1.1, depth=1)


def stork_legs():
    return ''.join(at(x, y,
                      tube('M-30 14L-62 30L-104 30M-104 30L-118 25M-104 30L-120 32M-104 30L-114 39', 'fox', 3, 1)
                      + bead(-62, 30, 2.6, 'fox'))
                   for x, y in ((8, 6), (0, 0)))


def stork():
    return at(18, -12, stork_wing(), .9, 20) + stork_legs() + stork_jaw() + stork_body() + at(*SHOULDER, stork_wing(), 1, -8)


cutout('effects/broom', (-70, -150, 76, 140), posed(broom, 2.6))
cutout('effects/tornado/whole', (-162, -134, 154, 156), tornado)
for number in range(len(WHIRLS)):
    cutout(f'effects/tornado/{number}', (-158, -54, 158, 68), partial(whirl, number))
cutout('effects/stork/whole', (-124, -138, 132, 50), stork)
cutout('effects/stork/body', (-92, -46, 132, 28), stork_body)
cutout('effects/stork/wing', (-56, -130, 24, 8), stork_wing)
cutout('effects/stork/jaw', (-6, -4, 52, 8), posed(stork_jaw, joint=JAW, shadow=False))
cutout('effects/stork/legs', (-94, -4, 12, 36), posed(stork_legs, joint=HIP, shadow=False))
