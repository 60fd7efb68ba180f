"""The goals' board, their pictures and ribbons, and the marks of a goal met or missed."""
from functools import partial

from cards.stock import wine
from cards.suits import suit_mark
from easel.catalogue import sprite
from easel.modelling import HONEY, figure, model, posed, roundel, tube
from easel.shapes import at, box, line, path
from features.insects import butterfly
from figures.plants import acorn
from hud.brasswork import plaque, ribbon, stretchy
from hud.jar import honey_jar

MINI_CARD = box(-19, -27, 38, 54, 5)


@figure
def mini_back():
    """A card back, 38 x 54."""
    pattern = path(box(-16, -24, 32, 48, 3), wine()) + line(box(-13, -21, 26, 42, 2), HONEY, 1) + at(0, 0, acorn(), .3)
    return model(MINI_CARD, 'paper', pattern, 1.2, 0)


@figure
def mini_face():
    """A card face with one heart, 38 x 54."""
    return model(MINI_CARD, 'paper', depth=1.4) + at(0, 0, suit_mark('hearts'), .26)


def two_cards():
    return at(-12, 0, mini_back(), 1, -14) + at(12, 1, mini_face(), 1, 10)


def goals_board():
    sheet = 'M-173 -44L-15 -46L173 -44L175 -6L171 0L175 6L173 48L25 50L-173 48L-175 18L-171 12L-175 6Z'
    return plaque(378, 124, 18) + model(sheet, 'paper', edge=.8)


def verdict(paint, stroke):
    return roundel(paint, 17) + tube(stroke, 'paper', 4.6, 1)


stretchy('hud/goals/board', 378, 124, (26, 28), goals_board)
sprite('hud/goals/divider', 4, 68)(partial(line, 'M0 -32V32', '#c9a96e', 1.6, stroke_dasharray='1 5'))
stretchy('hud/goals/title', 168, 40, (36, 0), partial(ribbon, 'rose'))
for goal, picture, size, paint in (('butterflies', butterfly, .82, 'water'), ('combos', honey_jar, .66, 'fox'), ('cards', two_cards, 1.15, 'plum')):
    sprite(f'hud/goals/icon/{goal}', 96, 96, density=2.25)(posed(picture, size))
    stretchy(f'hud/goals/ribbon/{goal}', 168, 40, (36, 0), partial(ribbon, paint))
sprite('hud/goals/yes', 52, 52, density=2.25)(posed(partial(verdict, 'leaf', 'M-8 1L-2 7L9 -7')))
sprite('hud/goals/no', 52, 52, density=2.25)(posed(partial(verdict, 'rose', 'M-7 -7L7 7M7 -7L-7 7')))
