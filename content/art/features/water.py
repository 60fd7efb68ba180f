"""The water that rises in a card. It is clear towards the top, so that the rank shows through at any level."""
from easel.catalogue import WORLD_UNITS_PER_PIXEL, cutout
from easel.curves import along, ellipse, whole
from easel.effects import fade, glow
from easel.modelling import dot, figure, gleam, inside, model
from easel.shapes import at, box, line, path

TANK = box(-48, -68, 96, 136, 7.5)


@figure
def water_drop():
    """A falling drop."""
    return model(whole('M0 -44C10 -24 30 -8 30 12C30 30 16 41 0 41'), 'water',
                 glow(8, 28, 22, '#c8f8ff', .8) + gleam('M-20 12Q-20 0 -11 -12', 5, .9), 2.4, 3)


def water():
    depths = fade((0, '#9fe8fa', .25), (.3, '#7fdcf4', .38), (.6, '#3f9fd0', .72), (1, '#1f56a0', .92))
    ripples = gleam('M-50 14q14-9 28-2t28 0t28-2t22 2M-46 36q12-7 24-1M8 44q14-8 30-1', 1.6, .35) + gleam('M-43 4V50', 2.6, .4)
    return path(TANK, depths) + inside(TANK, ripples)


def bubble(x, y, r):
    return dot(x, y, r, '#fff', .2) + line(ellipse(x, y, r), '#fff', .9, stroke_opacity=.8) + dot(x - r / 3, y - r / 3, r / 4, '#fff')


def bubbles():
    return ''.join(bubble(*place) for place in ((-29, 52, 6), (-19, 30, 3.4), (31, 24, 5), (19, 46, 3), (22, 8, 2.6), (4, 59, 4),
                                                (-33, 6, 3), (-8, -10, 4), (34, -16, 3), (6, -40, 2.6)))


def foam():
    """The crest, deep enough to hide the straight edge of the mask."""
    crest = 'M-47 -4C-38 -10 -28 -9 -18 -6C-6 -3 6 -4 16 -7C28 -10 38 -9 47 -4'
    body = path(crest + 'V8H-47Z', fade((0, '#a5e6fa', .7), (.7, '#7fdcf4', .5), (1, '#7fdcf4', 0)))
    froth = ''.join(dot(x, y + 3 + i % 3, 1.2 + i * 7 % 3 * .5, '#fff', .9) for i, (x, y, _) in enumerate(along(crest, 16)[1:-1]))
    return body + line(crest, '#1c5490', 1.1) + at(0, 1.6, gleam(crest, 2.4, .95)) + froth


cutout('features/water/water', (-50, -70, 50, 70), water)
cutout('features/water/bubbles', (-38, -44, 40, 66), bubbles)
cutout('features/water/foam', (-50, -12, 50, 10), foam)
# One world unit high and standing on its pivot, so that its vertical scale is the water's height.
cutout('features/water/mask', (-52, -1 / WORLD_UNITS_PER_PIXEL, 52, 0), lambda: path(box(-60, -80, 120, 90), '#fff'))
