"""Things from old rooms: the owl's study, and the fox king's regalia."""
from easel.colours import INK
from easel.curves import ellipse, polar, whole
from easel.effects import fade, glow
from easel.modelling import bead, dot, gleam, metal, model, tube
from easel.shapes import at, line, oval, path
from keepsakes.cabinet import collection


def book():
    pages = model('M-30-20L28-30L34 24L-24 34Z', 'paper', line('M-26-14L28-24M-24-6L30-16M-22 2L31-8', '#c9a96e', .8), 1, 0)
    cover = model('M-34-26L24-36L28-30L-30-20L-24 34L-30 40Z', 'plum', gleam('M-30-18L-26 30', 2, .4), 1.4, 2)
    return (pages + cover + model('M-34-26L-30-20L-24 34L-28 38Z', 'plum', edge=1, depth=0)
            + model('M20-22L36-24L38-14L22-12Z', 'gold', edge=1, depth=0) + line('M-14-22L-10 28', '#ffd366', 2.4))


def quill_and_ink():
    pot = whole('M0-12L10-12L12-6C24-2 26 20 16 28L0 28')
    return (model(pot, 'ink', gleam('M-14 0Q-18 12-12 22', 3, .5), 1.4, 2.5) + oval(0, -12, 10, 3, '#0a0c16')
            + at(0, 0, model('M2-10C-2-24 4-40 24-46C22-32 14-18 2-10Z', 'paper', line('M2-10Q12-28 22-44', '#c9a96e', 1) + line('M6-18l8-3M9-26l9-2M13-34l8-3', '#c9a96e', .8), 1, 1.5), 1, -8))


def spectacles():
    lens = lambda x: model(ellipse(x, 4, 17, 15), 'brass', edge=1, depth=0, base=metal()) + oval(x, 4, 13, 11, fade('#f4fcff', '#a5e6fa', '#6cb8d8'), '#42240c', 1) + gleam(f'M{x - 8} 0Q{x - 6} -5 {x - 1} -6', 2, .8)
    return tube('M-36 2L-44-10M36 2L44-10', 'brass', 2.6) + lens(-20) + lens(20) + tube('M-4 0Q0-6 4 0', 'brass', 2.6)


def candle():
    return (glow(0, -34, 24, '#ffc24b', .6) + model(ellipse(0, 26, 34, 9), 'brass', edge=1.2, depth=1.5, base=metal()) + tube('M28 24Q44 22 40 10', 'brass', 3.5)
            + model('M-10-22H10V24H-10Z', 'paper', gleam('M-6-18V18', 2.5, .7) + path('M4-22Q6-10 2-6Q6-6 8-22Z', '#e2c898'), 1.2, 2)
            + tube('M0-22V-28', 'ink', 1.6) + path('M0-46C6-38 6-30 0-28C-6-30-6-38 0-46Z', '#ffe9a8', '#ffc24b', 1.4) + oval(0, -32, 2, 3, '#ffffff'))


def crown():
    band = 'M-34 8H34V26H-34Z'
    points = 'M-34 8L-38-22L-18-4L0-32L18-4L38-22L34 8Z'
    jewels = bead(-20, 17, 4, 'rose') + bead(0, 17, 4.5, 'water') + bead(20, 17, 4, 'rose')
    return (model(points, 'gold', gleam('M-30 2L-33-14', 2, .7), 1.5, 2.5) + model(band, 'gold', line('M-34 11H34M-34 23H34', '#6b3a0e', 1), 1.5, 2)
            + jewels + bead(-38, -24, 3.5, 'paper') + bead(0, -34, 4, 'paper') + bead(38, -24, 3.5, 'paper'))


def sceptre():
    return at(0, 0, tube('M0-24V42', 'gold', 6) + model('M-8 10H8V16H-8Z', 'gold', edge=1, depth=0) + model('M-10 36H10V42H-10Z', 'gold', edge=1, depth=0)
              + model(ellipse(0, -32, 12, 12), 'gold', edge=1.4, depth=2) + model('M0-58L8-46L0-40L-8-46Z', 'rose', edge=1, depth=1)
              + bead(0, -32, 4.5, 'water'), 1, 28)


def ring():
    return (glow(0, -26, 18, '#a5e6fa', .4) + model(ellipse(0, 8, 30, 26) + ellipse(0, 10, 21, 18), 'gold', gleam('M-24 0Q-20-14-8-18', 3, .8), 1.5, 3)
            + model('M-12-20L-6-30H6L12-20L0-12Z', 'water', line('M-6-30L0-12L6-30M-12-20H12', '#a5e6fa', .8), 1.2, 1))


def orb():
    return (model(ellipse(0, 10, 30, 30), 'gold', gleam('M-20-4Q-16-14-6-18', 3.5, .8), 1.6, 3.5) + model('M-30 8Q0 18 30 8V14Q0 24-30 14Z', 'gold', edge=1, depth=0)
            + model('M-3-20H3V40H-3Z', 'gold', edge=.8, depth=0) + tube('M0-20V-40M-8-32H8', 'gold', 4.5)
            + bead(0, 12, 5, 'rose') + bead(-18, 10, 3.5, 'water') + bead(18, 10, 3.5, 'water'))


collection(6, book, quill_and_ink, spectacles, candle)
collection(9, crown, sceptre, ring, orb)
