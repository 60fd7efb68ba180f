"""The places where cards lie on the table, and the buttons beside them."""
from functools import partial

from cards.court import jester_cap
from cards.stock import CARD
from easel.catalogue import cutout, sprite
from easel.effects import blur, fade
from easel.modelling import HONEY, PAINTS, lifted, metal, model, tube
from easel.shapes import at, box, line, path
from figures.plants import acorn, oak_leaf
from figures.treasure import coin
from hud.brasswork import brass_rim, dome_button, plaque, stretchy


def dock():
    """The brass cradle of the card to match, with gilt oak leaves at its foot."""
    leaves = ''.join(at(x * side, y, oak_leaf('gold'), size, turn * side)
                     for side in (1, -1) for x, y, size, turn in ((62, 38, .36, 22), (68, 58, .38, 58), (62, 73, .28, 100)))
    return (at(0, 0, line(CARD, HONEY, 20, filter=blur(8)), 1.12)
            + lifted(leaves + model(box(-59, -79, 118, 158, 16), 'brass', base=metal()))
            + model(box(-54, -74, 108, 148, 12), 'oak', engraved(acorn()), .6, 0))


def engraved(mark):
    return at(0, 0, mark, .7, opacity=.3)


def slot(emblem):
    """A hollow in the table that shows what belongs in it."""
    return (path(CARD, '#140a08', '#dba445', 2, fill_opacity=.5, stroke_opacity=.75)
            + line(box(-44, -64, 88, 128, 5), '#dba445', 1.2, stroke_opacity=.5, stroke_dasharray='1 5') + engraved(emblem()))


def undo_arrow():
    return model('M-27 -8L-5 -28L-5 -17C16 -18 28 -6 27 8C26 21 14 28 -4 27C8 23 14 17 13 10C12 3 5 1 -5 1L-5 12Z', 'paper', edge=1.8)


def menu_bars():
    return tube('M-18 -15H18M-18 0H18M-18 15H18', 'paper', 7, 1.6)


def long_button(paint):
    light, body, shade, _ = PAINTS[paint]
    shine = path(box(-88, -21, 176, 17, 8.5), '#fff', fill_opacity=.2)
    return brass_rim(210, 60, 30) + model(box(-100, -25, 200, 50, 25), paint, shine, 1, 2.6, fade(light, (.4, body, 1), shade))


def price_tag():
    return plaque(66, 30, 15) + at(-21, 0, coin(), .3)


cutout('hud/dock', (-96, -110, 96, 110), dock)
sprite('hud/joker-slot', 104, 144)(partial(slot, jester_cap))
sprite('hud/deck-slot', 104, 144)(partial(slot, acorn))
sprite('hud/undo', 96, 96)(dome_button('teal', undo_arrow, 76))
sprite('hud/undo-cost', 82, 46)(price_tag)
sprite('hud/menu', 92, 92)(dome_button('wood', menu_bars, 72))
stretchy('hud/end-level', 210, 60, (32, 0), partial(long_button, 'leaf'))
stretchy('hud/give-up', 210, 60, (32, 0), partial(long_button, 'rose'))
