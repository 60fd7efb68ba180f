"""Things from kitchen, pantry and garden: the miller's breakfast, the hare's tea, the beekeeper's kit, the harvest."""
from easel.colours import INK
from easel.curves import ellipse, whole
from easel.effects import glow
from easel.modelling import bead, dot, gleam, model, tube
from easel.shapes import at, dab, group, line, oval, path
from figures.plants import small_leaf
from keepsakes.cabinet import collection

CRUST, HONEY_RUN, TEA = '#8a4a18', '#ffb52e', '#5a2a10'


def loaf():
    scores = line('M-22-12q7 9 3 22M-5-19q7 11 3 25M13-15q7 9 3 22', CRUST, 3.2) + line('M-21-13q6 8 3 19M-4-20q6 10 3 23M14-16q6 8 3 19', '#fff0b8', 1.2, stroke_opacity=.8)
    flour = ''.join(dot(x, y, 1.2, '#fffdf4', .8) for x, y in ((-28, -4), (-14, -20), (2, -25), (20, -22), (28, -8), (-8, -8), (8, -6)))
    return model('M-38 18C-42-6-24-26 0-26C24-26 42-6 38 18Q0 27-38 18Z', 'straw', scores + flour + gleam('M-30 0Q-28-16-14-22', 3, .6), 1.6, 3)


def milk_jug():
    band = line('M-30 6Q0 12 30 6', '#3f9fd0', 4) + line('M-30 13Q0 19 30 13', '#3f9fd0', 1.6)
    return (tube('M20-16C40-18 40 14 20 14', 'paper', 5)
            + model(whole('M0-30L13-30C14-20 24-10 24 8C24 22 16 30 0 30') + 'M-12-30L-26-38L-12-22Z', 'paper', band + gleam('M-14-10Q-18 4-14 18', 3, .8), 1.4, 3)
            + oval(0, -30, 13, 3.5, '#fffdf4', '#8a6a3c', 1))


def egg_cup():
    cup = whole('M0 2L20 2C20 16 12 22 5 24L5 30C12 31 16 33 16 37L0 37')
    return (model(ellipse(0, -16, 15, 20), 'fur', gleam('M-9-22Q-8-31-1-33', 2.5, .9), 1.2, 3)
            + model(cup, 'rose', line('M-20 8Q0 13 20 8', '#ffd366', 2) + gleam('M-14 6Q-12 14-6 18', 2.2, .7), 1.4, 2.5))


def teapot():
    return (tube('M-24 8C-34 2-38-8-44-16', 'plum', 7) + tube('M26-6C44-8 44 22 24 20', 'plum', 5)
            + model(ellipse(0, 8, 30, 24), 'plum', line('M-30 8Q0 16 30 8', '#ffd366', 3) + ''.join(dot(x, 1 + abs(x) / 6, 2.4, '#fbf3df', .9) for x in (-18, -6, 6, 18))
                    + gleam('M-20-6Q-14-14-4-15', 3.5, .7), 1.5, 3)
            + model('M-17-14Q0-30 17-14Z', 'plum', edge=1.2, depth=1.6) + bead(0, -26, 4.5, 'gold'))


def teacup():
    cup = whole('M0-12L27-12C27 8 17 22 0 22')
    return (model(ellipse(0, 26, 40, 9), 'paper', line('M-30 26Q0 33 30 26', '#c8324a', 1.4), 1.2, 1.5) + tube('M24-6C40-8 38 14 18 14', 'paper', 4.5)
            + model(cup, 'paper', line('M-26-2Q0 5 26-2', '#c8324a', 3) + ''.join(dot(x, 8 + abs(x) / 5, 2, '#7b3f8c', .9) for x in (-12, 0, 12)), 1.3, 3)
            + oval(0, -12, 27, 5.5, TEA, '#8a6a3c', 1.2) + oval(-6, -13, 9, 1.6, '#a06030', fill_opacity=.8) + glow(-4, -26, 8, '#ffffff', .35, 14))


def carrot_cake():
    sponge = 'M-38 24L-38 0L34-16L38-12L38 24Z'
    layers = line('M-38 8L38-6M-38 16L38 4', '#fbf3df', 3.4) + ''.join(dot(x, y, 1.3, '#d9791a') for x, y in ((-26, 18), (-8, 12), (12, 14), (26, 20), (-20, 4), (6, 0)))
    carrot = model('M-4-14C-8-24 8-28 10-22L-2-6Z', 'fox', line('M0-20l5-1M-1-15l4-1', '#8e3a10', 1), 1, 1)
    top = model('M-38 0L34-16L38-12L-34 4Z', 'paper', edge=1, depth=1)
    return (model(sponge, 'hare', layers, 1.4, 2.5) + top + carrot + at(8, -25, small_leaf('leaf'), .2, 40) + at(12, -24, small_leaf('leaf'), .2, 80))


def skep():
    rings = line(''.join(f'M-40 {y}Q0 {y + 8} 40 {y}' for y in range(-26, 22, 7)), '#8a5818', 1.8)
    dome = whole('M0-38C20-38 33-16 34 20L0 20')
    bee = at(24, -30, model(ellipse(0, 0, 6, 4.5), 'gold', line('M-2-5v10M2-5v10', INK, 1.8), .8, 0)
             + oval(-2, -6, 4, 3, '#eaf6ff', '#6c8ca8', .6, fill_opacity=.85) + oval(3, -6, 4, 3, '#eaf6ff', '#6c8ca8', .6, fill_opacity=.85), 1, -15)
    return (model(dome, 'straw', rings + gleam('M-22-18Q-18-30-6-35', 3, .6), 1.6, 3) + model(ellipse(0, 22, 36, 6), 'wood', edge=1, depth=1)
            + path('M-9 20V10Q0 0 9 10V20Z', '#2a1408', '#4a2a18', 1) + bee)


def honey_pot():
    pot = whole('M0-22L15-22C30-14 30 20 18 30L0 30')
    drip = path('M-18-14C-18-4-22 2-20 8C-18 12-15 8-15 2C-14-4-12-8-12-14Z', HONEY_RUN, '#b06a10', 1)
    cloth = model('M-22-22Q0-32 22-22L28-13Q0-20-28-13Z', 'paper', line('M-20-24l-3 9M-8-26l-2 9M4-26l1 9M16-24l3 9', '#c8324a', 2.2), 1, 1)
    return (tube('M14-24L34-42', 'wood', 4) + model(ellipse(35, -44, 5, 6), 'gold', edge=1, depth=1)
            + model(pot, 'hare', gleam('M-16-8Q-20 6-14 18', 3, .6), 1.5, 3) + drip + cloth + line('M-26-16Q0-22 26-16', '#4a2a18', 1.6))


def smoker():
    puffs = ''.join(oval(x, y, q, q * .8, '#e8eef4', fill_opacity=.55) for x, y, q in ((10, -38, 7), (2, -44, 5), (16, -45, 4.5)))
    return (puffs + model('M-10-20H22V28H-10Z', 'steel', line('M-10-4H22M-10 14H22', '#61748e', 1.6) + gleam('M-5-16V24', 3, .6), 1.3, 2.5)
            + model('M-10-20L0-32H12L22-20Z', 'steel', edge=1.2, depth=1.5)
            + model('M-14-4L-40 8L-36 30L-14 24Z', 'wood', line('M-36 14L-16 8M-35 22L-15 17', '#a8703c', 1.2), 1.3, 2)
            + tube('M-14 10L-8 10', 'brass', 3))


def apple():
    return (tube('M0-18Q1-28 5-32', 'wood', 3.5) + at(8, -30, small_leaf('leaf'), .45, -30)
            + model(whole('M0-18C10-28 32-24 32 0C32 22 16 32 0 27'), 'rose',
                    glow(14, 10, 20, '#ffd366', .35) + gleam('M-22-8Q-20-18-10-20', 4, .8), 1.6, 3.5))


def pumpkin():
    lobes = ''.join(model(ellipse(x, 8, rx, 24), 'fox', edge=1.2, depth=2) for x, rx in ((-20, 16), (20, 16), (-9, 17), (9, 17), (0, 15)))
    return lobes + tube('M0-14Q-2-24 4-30', 'pine', 5) + line('M2-26q10-4 14 4q-4 5-8 0', '#3f7d46', 1.6) + gleam('M-30 0Q-30-8-24-12', 2.5, .5)


def wheat_sheaf():
    stalks = ''.join(tube(f'M{x * .2:.0f} 34Q{x * .1:.0f} 10 {x} -20', 'straw', 2.4, .7) for x in (-24, -14, -5, 5, 14, 24))
    ears = ''.join(at(x, -24 + abs(x) / 5, path(''.join(dab(0, y, 9, a, .45) for y in range(-14, 2, 4) for a in (-2.2, -.9)), '#f2c65c', '#96601e', .8), 1, x * .9)
                   for x in (-24, -14, -5, 5, 14, 24))
    return stalks + ears + model('M-9 8H9V16H-9Z', 'rose', edge=1, depth=1) + line('M-6 16L-12 28M6 16L12 28', '#c8324a', 3)


collection(1, loaf, milk_jug, egg_cup)
collection(3, teapot, teacup, carrot_cake)
collection(5, skep, honey_pot, smoker)
collection(7, apple, pumpkin, wheat_sheaf)
