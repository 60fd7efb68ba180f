"""Coins, hearts, stars and the lights that play about them."""
from easel.curves import ellipse, polar, whole
from easel.effects import glow
from easel.modelling import CANDLE, HONEY, dot, figure, gleam, metal, model, tint
from easel.shapes import at, group, line, path, poly
from figures.plants import acorn

HEART = whole('M0 -24C6 -44 44 -46 44 -14C44 10 16 26 0 43')
STAR_TIPS = [polar(24 if i % 2 else 46, i * 36 - 90) for i in range(10)]


@figure
def sparkle():
    """A four-pointed glint, 22 high."""
    return group(glow(0, 0, 13, HONEY, .6), path(whole('M0 -11Q1.3 -1.3 9 0Q1.3 1.3 0 11'), '#fffbe6'))


@figure
def mote():
    """A firefly seen from afar."""
    return group(glow(0, 0, 17, '#e4f070', .45), glow(0, 0, 6, '#fff6a8'), dot(0, 0, 1.6, '#fffff0'))


@figure
def life_heart():
    """The glossy heart that stands for a life."""
    return model(HEART, 'rose',
                 glow(14, 20, 26, '#ff8a70', .6) + glow(-20, -18, 22, '#ffd0c8', .6)
                 + gleam('M-35 -14C-36 -27 -26 -33 -16 -29', 5.5, .9) + dot(-33, -3, 2.6, '#fff', .8)
                 + gleam('M14 -27Q20 -32 27 -30', 3, .5),
                 3, 4.5)


@figure
def coin():
    """A milled gold coin that bears the acorn."""
    milled = ''.join(dot(*polar(36, a), 1.4, '#a8661a', .8) for a in range(0, 360, 15))
    return group(model(ellipse(2.5, 4, 42), 'brass', edge=2.4, base='#a8661a'), model(ellipse(0, 0, 42), 'gold', milled, 1.6),
                 dot(.6, .8, 31, CANDLE), dot(-.4, -.6, 30.5, '#a8661a'), dot(.6, .8, 29.5, '#c8761a'),
                 glow(4, 6, 28, '#f5b23c', .8), at(0, 0, acorn(), .6, 14), gleam('M-36 -14A39 39 0 0 1 -12 -37', 2.6, .9))


@figure
def gold_star():
    """A won star, cut in facets."""
    colours = '#ffc83e #ffe68c #ee9e22 #ffc83e #d9841a #f0a628 #e8961e #ffe07a #ffcb48 #fff6c4'.split()
    facets = ''.join(path(poly([(0, 0), STAR_TIPS[i], STAR_TIPS[(i + 1) % 10]]), c) for i, c in enumerate(colours))
    star = poly(STAR_TIPS)
    return line(star, '#6b3a0e', 13) + line(star, metal(), 7.5) + facets + line(star, CANDLE, 1.2, stroke_opacity=.8)


@figure
def empty_star():
    """The socket of a star not yet won."""
    star = poly(STAR_TIPS)
    return line(star, '#1c0f0a', 13) + line(star, '#b08448', 7.5) + path(star, tint('oak'))
