"""The boosters' round buttons, and the post they hang on."""
from functools import partial

from cards.court import jester_cap
from easel.catalogue import sprite
from easel.colours import INK
from easel.curves import ellipse, whole
from easel.effects import haze
from easel.lettering import caption
from easel.modelling import dot, gilt, gleam, inside, lifted, model, posed, roundel, tube, wood_grain
from easel.shapes import at, box, group, line
from features.locks import gold_key, open_padlock, padlock
from features.roses import scissors
from figures.treasure import sparkle
from hud.brasswork import dome_button, stretchy
from hud.counters import plus
from hud.goals import mini_back, mini_face
from spells.sweepers import SHOULDER, broom, little_tornado, stork_body, stork_jaw, stork_wing

DIAMETER = 68


def five_cards():
    fan = ''.join(at(0, 20, at(0, -26, mini_face() if turn == 36 else mini_back()), .95, turn) for turn in (-36, -18, 0, 18, 36))
    return fan + caption('+5', -4, 34, 46, gilt(), '#4a2410', 3.4, face='extra_bold', track=-.04)


def golden_key():
    return at(-9, 0, open_padlock(), .6, -10) + at(13, 8, gold_key(), .66, 32) + at(-25, -18, sparkle(), .8)


def magic_broom():
    return at(0, -1, broom(), .9, 36) + at(22, 18, sparkle(), .8) + at(-20, -18, sparkle(), .6)


def looking_glass():
    seen = caption('A', 0, 11, 33, '#c0223e', face='extra_bold') + gleam('M-14 -3Q-12 -12 -4 -14', 2.4, .95)
    lens = model(ellipse(0, 0, 19), 'water', seen, depth=1.6, base='#f4fcff') + tube(ellipse(0, 0, 20), 'gold', 5, 1.3)
    return at(-11, -1, mini_back(), 1.2, -14) + tube('M19 13L32 30', 'fox', 8, 1.5) + at(6, -5, lens)


def stork_in_a_porthole():
    """The stork's head and wing, with the tip of its bill out over the rim."""
    body = at(-50, 16, stork_body() + at(*SHOULDER, stork_wing(), .7, 36), .76)
    return inside(ellipse(0, 0, 39), body) + inside(box(6, -20, 50, 24), at(-50, 16, stork_jaw() + stork_body(), .76))


def satchel():
    stitches = line('M-22 -12V-2Q-20 4 0 7Q20 4 22 -2V-12', '#fff3c0', 1, stroke_dasharray='2 3')
    return (tube('M-15 -16C-16 -36 16 -36 15 -16', 'wood', 4.5) + model(box(-27, -16, 54, 44, 11), 'hare', edge=1.6)
            + model(whole('M0 -18L20 -18Q28 -18 28 -10L27 0Q24 9 0 12'), 'fox', stitches, 1.4)
            + model(box(-5, 3, 10, 15, 3), 'gold', dot(0, 11, 1.8, INK), 1, 1))


def post():
    grain = at(25, -220, wood_grain(0, 0, 440, 50, 22, 2), turn=90)
    return lifted(model(box(-25, -220, 50, 440, 22), 'wood', grain + line(box(-21, -216, 42, 432, 18), '#dba445', 1.4)))


BUTTONS = {'more-cards': ('teal', five_cards), 'joker': ('plum', posed(jester_cap, .9, to=(0, 6), shadow=False)),
           'open-locks': ('night', golden_key), 'broom': ('pine', magic_broom), 'show-cards': ('teal', looking_glass),
           'tornado': ('night', little_tornado), 'scissors': ('rose', posed(scissors, .8, 28, to=(0, 1), shadow=False)),
           'stork': ('water', stork_in_a_porthole), 'inventory': ('pine', satchel),
           'locked': ('ink', lambda: group(at(0, 0, padlock(), .62), filter=haze('#2a3450', .45)))}

for name, (paint, icon) in BUTTONS.items():
    # Dense enough to be shown at twice the size in a window.
    sprite(f'boosters/{name}', 88, 88, density=3)(dome_button(paint, icon, DIAMETER))
stretchy('boosters/post', 50, 440, (0, 26), post)
sprite('boosters/count', 32, 32, density=2.25)(partial(roundel, 'rose', 12.5))
sprite('boosters/plus', 32, 32, density=2.25)(posed(plus, .86, shadow=False))
