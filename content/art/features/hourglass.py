"""The count-down: an hourglass whose upper sand runs out, and the roundel for its seconds."""
from easel.catalogue import cutout
from easel.curves import twin, whole
from easel.effects import glow
from easel.modelling import HONEY, bead, figure, gilt, gleam, inside, model, posed, roundel, tint, tube
from easel.shapes import at, box, group, line, path

SCALE, PLACE = .86, (-6, 21)
BULBS = whole('M0 -36L22 -36C25 -14 6 -8 4 0C6 8 25 14 22 36L0 36')
SAND_MIDDLE = (0, -16)


@figure
def hourglass_stand():
    """The turned posts and the two boards."""
    return group(tube(twin('M28 -36L28 36'), 'wood', 4.5), *(bead(x, y, 3.8, 'brass') for x in (-28, 28) for y in (-26, 0, 26)),
                 *(model(box(-36, y, 72, 10, 4), 'wood', line(f'M-36 {y + 5}H36', HONEY, 2), 1.4, 1.5) for y in (-45, 35)))


def empty_hourglass():
    heap = path('M1 -2L1 19Q12 24 24 32V38H-24V32Q-12 24 -1 19L-1 -2Z', tint('gold'))
    return model(BULBS, 'water', heap, 1.2, 1.4, '#d4f0f8') + hourglass_stand()


def sand():
    return inside(BULBS,
                  path(box(-24, -32, 48, 32), gilt()) + glow(16, -12, 22, '#d07d18', .8)
                  + path(box(-24, -32, 48, 32), HONEY, opacity=.45))


def glass_shine():
    return gleam('M-16 -31Q-16 -20 -10 -14M-16 26Q-15 18 -10 14', 2.4, .95)


def counter():
    return at(*PLACE, empty_hourglass(), SCALE) + at(29, 48, roundel('rose', 18))


cutout('features/countdown/counter', (-42, -22, 56, 78), posed(counter))
cutout('features/countdown/sand', (-20, -14, 20, 14), posed(sand, SCALE, joint=SAND_MIDDLE, shadow=False))
cutout('features/countdown/glass', (-22, -8, -12, 46), posed(glass_shine, SCALE, to=PLACE, shadow=False))
