"""The coloured frames and corner emblems that tell a card's feature even while it lies face down."""
from functools import partial

from easel.catalogue import cutout
from easel.effects import glow
from easel.modelling import bead, posed, roundel, tube
from easel.shapes import at, box

FRAMES = dict(key='gold', scissors='steel', bomb='fox', water='water', magnet='rose', moving='teal', changer='leaf')


def feature_frame(paint):
    studs = ''.join(bead(x, y, 2.2, paint, .6) for x, y in ((-45.5, -65.5), (45.5, 65.5), (-48, 0), (48, 0), (0, -68), (0, 68)))
    return tube(box(-48, -68, 96, 136, 7.5), paint, 3, .7) + studs


def emblem(paint, ground, s=.21, turn=0):
    """A painter of the small roundel that sits on a frame's corner."""
    return posed(lambda: roundel(ground, 10) + at(0, 0, paint(), s, turn))


def feature_shadow():
    return glow(0, 0, 42, '#2a1408', .55, 11)


for feature, paint in FRAMES.items():
    cutout(f'features/{feature}/frame', (-52, -72, 52, 72), partial(feature_frame, paint))
cutout('features/shadow', (-42, -12, 42, 12), feature_shadow)
