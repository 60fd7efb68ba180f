"""The score bar, and the counters of coins, lives and deck cards."""
from functools import partial

from easel.catalogue import cutout, sprite
from easel.curves import ellipse
from easel.modelling import gilt, gleam, model, posed, roundel, tube
from easel.shapes import at, box, line, path
from figures.plants import ivy
from figures.treasure import coin, empty_star, gold_star, life_heart
from hud.brasswork import plaque, stretchy


def bar_fill():
    stripes = line(''.join(f'M{x} 9l12 -18' for x in range(-136, 130, 14)), '#d98a1f', 4, stroke_opacity=.3)
    return model(box(-127, -7.5, 254, 15, 7.5), 'gold', stripes + gleam('M-119 -3.5H119', 2.4, .7), .4, 1.4, gilt())


def bar_track():
    return (at(0, 1.4, path(box(-130, -10, 260, 21, 10), '#d9a060', opacity=.5))
            + model(box(-129, -9.5, 258, 19, 9.5), 'oak', edge=1.2, depth=0, base='#1c0f0a'))


def counter_plaque():
    return plaque(164, 44, 22) + path(box(-74, -15, 148, 30, 15), '#1c0f0a', fill_opacity=.6)


def plus():
    return model(ellipse(0, 0, 15), 'leaf', edge=1.4) + tube('M-7 0H7M0 -7V7', 'paper', 4, 1)


stretchy('hud/score/plaque', 290, 76, (22, 22), partial(plaque, 290, 76, 18))
stretchy('hud/score/track', 258, 20, (10, 0), bar_track, margin=2)
sprite('hud/score/fill', 256, 16)(bar_fill)
cutout('hud/score/star-on', (-28, -28, 28, 28), posed(gold_star, .4), density=3)
cutout('hud/score/star-off', (-28, -28, 28, 28), posed(empty_star, .4))
cutout('hud/ivy', (-58, -18, 34, 44), posed(partial(ivy, 'M-50 -6C-20 4 0 -8 12 24', 7, 2, .8)))
stretchy('hud/counter', 164, 44, (24, 0), counter_plaque)
cutout('hud/coin', (-34, -34, 34, 34), posed(coin, .6), density=3)
cutout('hud/heart', (-36, -36, 36, 36), posed(life_heart, .6), density=3)
cutout('hud/plus', (-22, -22, 22, 22), posed(plus), density=2.25)
cutout('hud/deck-badge', (-30, -30, 30, 30), posed(partial(roundel, 'night', 20)))
