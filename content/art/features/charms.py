"""The features that move or change cards: the magnet, the moving card's wings and arrows, and the rank changer."""
from functools import partial

from easel.catalogue import cutout
from easel.colours import CREAM
from easel.curves import ellipse, twin, whole
from easel.effects import blur
from easel.lettering import caption
from easel.modelling import figure, gleam, model, posed, roundel, tint, tube
from easel.shapes import at, box, group, line, path
from features.frames import emblem


@figure
def horseshoe_magnet():
    """A red horseshoe with a bolt between its poles."""
    horseshoe = whole('M0 42C24 42 38 26 38 4L35 -30L14 -30L16 4C16 14 10 20 0 20')
    return group(model(horseshoe, 'rose',
                       path('M-40 -32H-10V-11H-40Z', tint('steel')) + path('M10 -32H40V-11H10Z', tint('steel'))
                       + line('M-40 -11H40', '#232c40', 1.4) + gleam('M-31 -4C-33 14 -26 28 -14 33M-30 -25V-16M19 -25V-16', 3),
                       1.8, 2),
                 model('M3 -44L-7 -29H-1L-4 -16L8 -33H2Z', 'gold', edge=1, depth=0))


def pulling_magnet():
    return line(twin('M14 -38Q9 -46 0 -46M27 -38Q20 -56 0 -56'), '#3f9fd0', 2.6, stroke_dasharray='5 5') + horseshoe_magnet()


def magnet_field(margin, dashes):
    """A ring of force, `margin` outside the dock card."""
    ring = box(-50 - margin, -70 - margin, 100 + 2 * margin, 140 + 2 * margin, 9 + margin)
    return line(ring, '#52d0f4', 9, filter=blur(4)) + line(ring, '#e4ffff', 2.4, stroke_dasharray=dashes)


def magnet_pulse():
    ring = ellipse(0, 0, 56)
    return line(ring, '#52d0f4', 9, filter=blur(4)) + line(ring, '#e4ffff', 2.4)


@figure
def feathered_wing():
    """A right wing of four feathers, rooted at the origin."""
    return group(*(at(0, 0,
                      model('M0 0C10 -9 32 -9 46 -3C38 7 14 9 0 0Z', 'fur', line('M4 0Q22 -2 38 -2', '#c9a96e', .8), 1.1, 1.6), s,
                      r)
                   for s, r in ((.62, 22), (.76, 0), (.9, -22), (1.05, -44))),
                 model(ellipse(4, -3, 11, 9), 'fur', edge=1, depth=1.6))


def slide_arrow():
    """Points to the right."""
    return roundel('water', 13) + model('M-9 -3H0V-8.5L10 0L0 8.5V3H-9Z', 'paper', edge=.9, depth=0, base=CREAM)


def turn_arrow():
    """Points clockwise."""
    return (roundel('water', 13) + tube('M5 5.5A7 7 0 1 1 3 -6', 'paper', 3, .8)
            + model('M0 -1L10 -2L6 -11.5Z', 'paper', edge=.8, depth=0, base=CREAM))


def changer_ring():
    turn = tube('M-33 -6A34 34 0 0 1 20 -27', 'leaf', 9, 1.5) + model('M12 -16L36 -11L30 -39Z', 'leaf', edge=1.5, depth=1.6)
    return turn + at(0, 0, turn, turn=180)


def changer_badge():
    return roundel('plum', 20) + caption('+1', -.5, 9, 27, CREAM, '#27113a', 2, face='extra_bold', track=-.04)


def rank_changer():
    return changer_ring() + changer_badge()


cutout('features/magnet/magnet', (-40, -30, 46, 70), posed(pulling_magnet, .88, 16, to=(0, 23)))
cutout('features/magnet/corner', (-18, -16, 20, 22), emblem(horseshoe_magnet, 'paper', .19))
cutout('features/magnet/dock', (-28, -28, 30, 34), posed(horseshoe_magnet, .6))
cutout('features/magnet/field/0', (-74, -94, 74, 94), partial(magnet_field, 8, '22 9'))
cutout('features/magnet/field/1', (-86, -106, 86, 106), partial(magnet_field, 20, '7 11'))
cutout('features/magnet/pulse', (-72, -72, 72, 72), magnet_pulse)
cutout('features/moving/wing-right', (-10, -26, 30, 16), posed(feathered_wing, .62))
cutout('features/moving/wing-left', (-28, -26, 12, 16), posed(feathered_wing, (-.62, .62)))
cutout('features/moving/arrow-slide', (-18, -18, 18, 18), slide_arrow)
cutout('features/moving/arrow-turn', (-18, -18, 18, 18), turn_arrow)
cutout('features/changer/icon', (-44, -44, 46, 48), posed(rank_changer))
cutout('features/changer/ring', (-40, -42, 40, 42), changer_ring)
cutout('features/changer/badge', (-28, -26, 30, 32), posed(changer_badge))
