"""Blank buttons, and the small controls that carry a symbol of their own."""
from functools import partial
from math import cos, pi, sin

from easel.catalogue import sprite
from easel.colours import AMBER, BLUE, GOLD, GREEN, INK, PLUM, ROSE, WOOD, tone
from easel.effects import drop, fade, form, solid
from easel.shapes import at, box, group, line, n, oval, path
from interface.fittings import SILVER, TEAL, boss, disc, sign, stud
from scenery.plants import leaf

ENAMELS = dict(green=GREEN, amber=AMBER, red=ROSE, blue=BLUE)
TICK, CROSS = 'M-10 1l7 8l13-17', 'M-9-9L9 9M9-9L-9 9'


def button(ramp, scale):
    out = group(solid(box(-101, -38, 202, 72, 27), GOLD, 2), filter=drop(3.5, .6)) + path(box(-95, -32, 190, 60, 22), ramp[1], ramp[0], 2)
    out += path(box(-94, -31, 188, 52, 21), fade(ramp[3], ramp[2], tone(ramp, .42)), filter=form(2, .6, .15))
    return at(0, 0, out + path(box(-85, -28, 170, 22, 11), fade((0, '#ffffff', .5), (1, '#ffffff', .06))), scale)


def round_button(q, ramp, symbol=None):
    return boss(q, ramp) + (at(0, 0, sign(symbol, ramp, 6.4), q / 30) if symbol else '')


def leaf_arrow(ramp, flip=False):
    point = 'M-27-9Q-14-17-1-15L-3-33Q20-20 33 0Q20 20-3 33L-1 15Q-14 13-27 19Q-20 4-27-9z'
    veins = line('M-17 3Q2-2 23 0M-4 0l9-10M-4 0l9 11M8 0l6-7M8 0l6 7', ramp[4], 1.6, opacity=.75)
    return group(at(0, 0, line(point, GOLD[0], 11) + line(point, fade(*GOLD[:0:-1]), 8) + solid(point, ramp, 3, .8) + veins, flip=flip), filter=drop(2.5, .7))


def padlock():
    shackle = 'M-12-4v-9a12 12 0 0 1 24 0v9'
    return (line(shackle, SILVER[0], 9) + line(shackle, fade(SILVER[4], SILVER[1], to=(1, 1)), 5.5) + solid(box(-21, -6, 42, 32, 8), GOLD, 2.5, 1.3)
            + oval(0, 6, 4.6, 4.6, INK) + line('M0 7v9', INK, 4.4))


def _mark(d, ramp):
    return at(0, 0, at(0, 1, line(d, ramp[0], 9)) + line(d, ramp[0], 9) + line(d, fade(ramp[3], ramp[2]), 6), 1.45)


@sprite('ui/clock', 56, 56)
def clock():
    hours = ''.join(f'M{n(13 * cos(a))} {n(13 * sin(a))}L{n(15 * cos(a))} {n(15 * sin(a))}' for a in (i * pi / 6 for i in range(12)))
    return (oval(0, -21, 5, 5, 'none', GOLD[1], 2.6) + at(0, 3, solid(disc(22), GOLD, 2, 1) + oval(0, 0, 17.5, 17.5, fade('#ffffff', '#ecd9b0'), GOLD[0], 1.2)
            + line(hours, WOOD[2], 1.4) + line('M0-11V0l7 5', INK, 2.6) + stud(0, 0, 2)))


@sprite('ui/spinner', 64, 64)
def spinner():
    return ''.join(at(0, 0, at(17, -8, leaf(GOLD), .36 + i * .022, 72), 1, i * 40, opacity=.25 + i * .75 / 8) for i in range(9))


for _name, _ramp in ENAMELS.items():
    sprite(f'ui/button_{_name}', 220, 88, border=(44, 36, 44, 42))(partial(button, _ramp, 1))
    sprite(f'ui/button_{_name}_small', 154, 62, border=(31, 25, 31, 30))(partial(button, _ramp, .7))
for _name, _ramp in dict(ENAMELS, teal=TEAL, plum=PLUM).items():
    sprite(f'ui/round_{_name}', 104, 104)(partial(round_button, 40, _ramp))

sprite('ui/close', 88, 88)(partial(round_button, 32, ROSE, CROSS))
sprite('ui/plus', 56, 56)(partial(round_button, 21, GREEN, 'M-11 0h22M0-11v22'))
sprite('ui/yes', 56, 56)(partial(round_button, 21, GREEN, TICK))
sprite('ui/no', 56, 56)(partial(round_button, 21, ROSE, CROSS))
sprite('ui/badge', 40, 40)(partial(round_button, 15, ROSE))
sprite('ui/badge_alert', 40, 40)(partial(round_button, 15, ROSE, 'M0-13V3M0 13v.1'))
sprite('ui/tick', 48, 48)(partial(_mark, TICK, GREEN))
sprite('ui/cross', 48, 48)(partial(_mark, CROSS, ROSE))
sprite('ui/padlock', 56, 64)(lambda: group(padlock(), filter=drop(1.5)))
sprite('ui/arrow_left', 90, 90)(partial(leaf_arrow, GREEN, True))
sprite('ui/arrow_right', 90, 90)(partial(leaf_arrow, GREEN))
sprite('ui/dot_on', 26, 26)(partial(round_button, 10, GREEN))
sprite('ui/dot_off', 26, 26)(lambda: oval(0, 0, 7.5, 7.5, '#c9a96e', WOOD[2], 1.2, filter=form(-2, .6, .5)))
