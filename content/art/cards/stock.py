"""What all cards share: the paper, the ruled frames, the back and the joker."""
from random import Random

from cards.court import badger_joker
from easel.catalogue import cutout
from easel.colours import CREAM
from easel.curves import whole
from easel.effects import ball, blur, fade, glow
from easel.lettering import caption
from easel.modelling import CANDLE, HONEY, bead, dot, figure, inside, metal, model, pair, sunburst, tint
from easel.shapes import at, box, group, line, path
from figures.plants import acorn, oak_leaf, small_leaf
from figures.treasure import sparkle

CARD = box(-50, -70, 100, 140, 9)
FIELD = box(-45.5, -65.5, 91, 131, 5.5)
RULE = '#c9a96e'
VINE = '#f2bd58'


def wine():
    return ball('#bc3a60', (.55, '#86204e', 1), '#48123c', c=(.38, .3), r=.85)


def dawn(count, radius, strength):
    """Golden rays that fade outwards."""
    return sunburst(count, radius, ball((.4, HONEY, 1), (1, HONEY, 0), c=(.5, .5), r=.5), strength)


def paper():
    return fade('#fffef6', (.55, CREAM, 1), '#f0deb6', to=(.4, 1))


@figure
def card_stock():
    """Blank paper with its thickness and its contact shadow."""
    rng = Random(2)
    fibres = ''.join(f'M{rng.uniform(-48, 46):.0f} {rng.uniform(-68, 66):.0f}l{rng.uniform(-2, 2):.1f} {rng.uniform(-1, 1):.1f}'
                     for _ in range(130))
    shadow = ''.join(path(box(-49 - g, -68 - g * .7, 100 + 2 * g, 141 + 2 * g, 9 + g), '#080610', fill_opacity=.085) for g in range(7))
    return (shadow + at(.3, 1.8, path(CARD, '#a8844c'))
            + model(CARD, 'paper', line(fibres, RULE, .5, stroke_opacity=.25), .7, 1.2, paper()))


def curled_frame():
    return line(FIELD, RULE, .9, stroke_opacity=.8) + line('M-45.5 54C-40 53 -37 57 -40 59M-34 65.5C-33 60 -37 57 -39 60', RULE, .9)


def leafy_frame():
    return line(FIELD, RULE, .9, stroke_opacity=.8) + ''.join(at(-43, 63, small_leaf('gold'), .36, turn) for turn in (-78, -12))


def feature_field():
    """A pool of light that takes the middle picture's place behind a feature."""
    return at(0, 20, dawn(18, 44, .5)) + glow(0, 20, 46, '#e8c078', .6)


def cover():
    """Blank paper that hides the middle picture and leaves the corner rank and suit in view."""
    return inside(box(-45, -27, 90, 92, 5), path(CARD, paper())) + feature_field()


def vine_quarter():
    """The lower right quarter of the back's gilt vines."""
    vines = ('M0 36C4 46 14 56 25 55C36 54 38 40 29 37C22 35 19 44 25 46C28 47 30 44 28 42.5', 'M29 37C36 32 38 22 35 13',
             'M0 58C4 60 9 60 13 57')
    leaves = ((9, 47, .5, -42), (15, 36, .42, -25), (31, 52, .42, 42), (35, 28, .42, -140), (36, 19, .4, -128),
              (16, 53, .36, 50), (35.5, 14, .38, -82))
    return group(*(line(d, '#2c0c28', 2.6, stroke_opacity=.55) + line(d, VINE, 1.4) for d in vines),
                 *(at(x, y, small_leaf('gold'), size, turn) for x, y, size, turn in leaves),
                 dot(38, 34, 1.2, CANDLE), dot(12, 58, 1.3, CANDLE))


@figure
def back_medallion():
    """The acorn on its night-blue field, in the middle of the back."""
    medallion = whole('M0 -37C6 -28 27 -22 27 0C27 22 6 28 0 37')
    return group(line(medallion, '#2c0c28', 6, stroke_opacity=.6), path(medallion, tint('night')),
                 inside(medallion, sunburst(18, 44, '#8fd8d0', .13) + glow(0, 0, 28, HONEY, .5)), line(medallion, metal(), 3),
                 at(-12, 7, oak_leaf('leaf'), .32, -52), at(12, 7, oak_leaf('leaf'), .32, 52), at(0, -1, acorn(), .46),
                 at(0, -26, sparkle(), .38), at(0, 26, sparkle(), .38),
                 *(at(0, 39 * s, small_leaf('gold'), .62, 90 * s) + bead(0, 38 * s, 2.4, 'rose', .7) for s in (1, -1)))


@figure
def card_back():
    """Gilt vines in four-fold symmetry around the acorn."""
    lattice = ''.join(f'M{x} -70l100 140M{x} 70l100 -140' for x in range(-150, 51, 10))
    panel = box(-46, -66, 92, 132, 6)
    return group(card_stock(), path(CARD, '#f0c878', fill_opacity=.55), path(panel, wine()),
                 inside(panel, line(lattice, '#ff9cb0', .5, stroke_opacity=.13)), line(panel, '#3a1030', .8),
                 line(box(-42.5, -62.5, 85, 125, 4), VINE, 1.1),
                 *(at(0, 0, vine_quarter(), (x, y)) for x in (1, -1) for y in (1, -1)), back_medallion(),
                 inside(CARD, path('M-50 -70H30L-50 30Z', fade((0, '#fff', .14), (1, '#fff', 0)))))


@figure
def joker_face():
    """The badger on a plum field, above his banner."""
    glints = ((-33, -53, .6), (35, -52, .45), (-38, 8, .4), (38, 6, .5))
    return group(path(CARD, metal()),
                 model(FIELD, 'plum', at(0, -8, sunburst(14, 100, '#f0b8ff', .17)) + glow(0, -8, 56, HONEY, .55), .8, 0),
                 *(at(x, y, sparkle(), size) for x, y, size in glints), at(0, -5, badger_joker(), .86),
                 pair('M36 45L54 45L49 54L54 63L36 63Z', 'rose', edge=1, depth=1),
                 model(whole('M0 38C16 38 30 39 43 41L43 62C30 60 16 59 0 59'), 'paper', edge=1, depth=1),
                 caption('JOKER', 0, 56, 21, '#5a2470', face='extra_bold', track=.015, titling=True))


cutout('cards/background/0', (-56, -74, 58, 82), card_stock)
cutout('cards/frame/0', (-48, -68, 48, 68), curled_frame)
cutout('cards/frame/1', (-48, -68, 48, 68), leafy_frame)
cutout('cards/back', (-56, -74, 58, 82), card_back)
cutout('cards/joker', (-56, -72, 56, 72), joker_face)
cutout('cards/cover', (-46, -28, 46, 66), cover)
cutout('cards/field', (-46, -26, 46, 66), feature_field)
cutout('cards/halo', (-74, -94, 74, 94), lambda: line(CARD, HONEY, 16, filter=blur(7)) + line(CARD, CANDLE, 2.4))
