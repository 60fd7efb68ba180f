"""The lantern that gathers fireflies. Its layers share one canvas, with the middle of the glass as pivot.

The canvas ends at the lantern's foot, so that the sprite's rectangle is what the lantern covers."""
from functools import partial

from cards.stock import dawn
from easel.catalogue import cutout, sprite
from easel.curves import ellipse, twin, whole
from easel.effects import ball, glow
from easel.modelling import CANDLE, HONEY, bead, dot, figure, gleam, inside, metal, model, posed, tube
from easel.shapes import at, group, line, path
from features.locks import chain
from hud.brasswork import plaque, stretchy

PANE = whole('M0 -28L23 -28C33 -10 32 14 22 32L0 32')
CANVAS = (-40, -74, 40, 52)
DOOR_HINGE = (-14, 2)
# Where each firefly hovers, with its scale and turn, in the order they show.
SWARM = ((4, 4, 1.15, 30), (-3, -13, 1, -30), (-21, 4, .8, -50), (21, -9, .75, 50), (-4, 21, .9, -10), (20, 18, .75, 0),
         (-18, -17, .6, 20), (-19, 22, .6, 40), (9, -21, .6, -20), (8, 26, .6, 10))
FLIES_AT_STEP = (1, 3, 5, 7)


@figure
def caged_fly():
    """A firefly behind the glass."""
    return group(glow(0, 2, 14, '#fff070'), path(twin('M0 -3C3 -9 10 -7 8 -4C6 -1 2 -2 0 -3Z'), '#fff', fill_opacity=.75),
                 dot(0, -3.6, 1.7, '#5a300c'), glow(0, 2, 7, '#ffffff'), path(ellipse(0, 1.6, 2.6, 3.4), '#ffffe8'))


def cage():
    """The ring, roof, ribs and foot."""
    vents = line('M-30 -30H30M-8 -47H8', '#6b3a0e', 1) + ''.join(dot(x, -36, 1.6, '#fff8c0') for x in (-11, 0, 11))
    return group(tube(ellipse(0, -61, 8), 'brass', 3.2), tube(twin('M23 -28C33 -10 32 14 22 32'), 'brass', 3.4),
                 model(whole('M0 -54C7 -54 8 -50 8 -47C14 -40 24 -38 33 -30Q35 -25 29 -25L0 -25'), 'brass', vents, base=metal()),
                 model(whole('M0 30L25 30Q28 33 24 36Q25 41 31 43L31 47L0 47'), 'brass', line('M-25 36H25', '#6b3a0e', 1), base=metal()))


def door():
    return (tube(twin('M11 -25C16 -10 16 14 11 30'), 'brass', 2.2, .7) + tube('M-11 -24H11M-11 29H11', 'brass', 1.6, .6)
            + bead(15, 3, 2.2, 'brass'))


def dark_lantern():
    return model(PANE, 'night', glow(0, 12, 30, '#b86a1c', .5) + gleam('M-24 12Q-23 20 -20 26', 2, .5), 1, 0) + cage()


def lit_lantern(flies, warmth):
    flame = ball('#ffc850', '#b86a1c', '#4a2c18', c=(.5, .6), r=.66)
    swarm = ''.join(at(x, y, caged_fly(), size, turn) for x, y, size, turn in SWARM[:flies])
    return path(PANE, flame, opacity=warmth) + inside(PANE, swarm) + cage()


def blazing_lantern(reach, rays):
    return (glow(0, 4, reach, '#ffae3c', .55) + dawn(16, reach * .8, rays) + glow(0, 4, 66, HONEY, .6) + lit_lantern(len(SWARM), 1)
            + glow(0, 4, 40, CANDLE, rays))


cutout('hud/lantern/body', CANVAS, dark_lantern)
cutout('hud/lantern/door', (-4, -32, 34, 32), posed(door, joint=DOOR_HINGE, shadow=False))
cutout('hud/lantern/chain', (-8, -42, 8, 42), partial(chain, 'M0 -30C0 -10 0 10 0 30', 7))
stretchy('hud/lantern/plaque', 86, 34, (18, 0), partial(plaque, 86, 34, 17))
for step, flies in enumerate(FLIES_AT_STEP):
    cutout(f'hud/lantern/overlay/{step}', CANVAS, partial(lit_lantern, flies, .25 * (step + 1)))
sprite('hud/lantern/glow/0', 220, 220)(partial(blazing_lantern, 104, .15))
sprite('hud/lantern/glow/1', 280, 280)(partial(blazing_lantern, 135, .6))
