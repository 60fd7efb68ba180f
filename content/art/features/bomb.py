"""The bomb with its fuse, spark and blast, and the digits of its count."""
from functools import partial
from random import Random

from easel.catalogue import cutout
from easel.curves import along, ellipse, polar
from easel.effects import glow
from easel.lettering import caption
from easel.modelling import HONEY, bead, dot, figure, gleam, model, posed, tube
from easel.shapes import at, box, group, line, poly
from features.frames import emblem, feature_shadow

SCALE = .92
BODY = (-2, 8)


def fuse():
    return tube('M20 -22C26 -36 32 -26 38 -38', 'straw', 3.6)


@figure
def bomb_body():
    """The hooped iron ball and its brass neck."""
    hoop = 'M-34 -4C-28 18 0 36 24 34'
    return group(at(-2, 8, model(box(-10, -40, 20, 14, 3), 'brass', line('M-10 -35H10', '#6b3a0e', 1), 1.4, 1.4), 1, 35),
                 model(ellipse(-2, 8, 33), 'ink',
                       tube(hoop, 'brass', 8) + ''.join(bead(x, y, 1.7, 'gold', .6) for x, y, _ in along(hoop, 8))
                       + glow(14, 32, 24, '#e8783c', .55) + glow(-15, -8, 17, '#c8dcff', .6) + gleam('M-23 -6Q-18 -16 -7 -19', 4),
                       1.6, 3))


def bomb():
    return fuse() + bomb_body()


def spark():
    flare = poly([polar(5 if i % 2 else 14 - i % 4, i * 22.5) for i in range(16)])
    return glow(0, 0, 24, '#ff9a2c', .9) + model(flare, 'fox', edge=.6, depth=0, base=HONEY) + dot(0, 0, 4, '#fff')


def explosion():
    """A ring of smoke around tongues of flame."""
    rng = Random(4)

    def burst(radius, paint, base):
        tips = [polar(radius * (.55 if i % 2 else rng.uniform(.8, 1.05)), i * 15) for i in range(24)]
        return model(poly(tips), paint, edge=.8, depth=2, base=base)

    smoke = ''.join(model(ellipse(*polar(56, a), rng.uniform(19, 27)), 'thatch', depth=5) for a in range(0, 360, 33))
    embers = ''.join(bead(*polar(rng.uniform(82, 98), a), rng.uniform(1.5, 3.5), 'gold', .4) for a in range(10, 360, 29))
    return (glow(0, 0, 112, '#ff9a2c', .8) + smoke + embers + burst(92, 'fox', '#f2702a') + burst(66, 'gold', HONEY)
            + glow(0, 0, 52, '#fffbe0') + glow(0, 0, 34, '#ffffff'))


cutout('features/bomb/bomb', (-42, -20, 42, 68), posed(bomb, SCALE, to=(-3, 20)))
cutout('features/bomb/shadow', (-42, 44, 42, 68), lambda: at(0, 56, feature_shadow()))
cutout('features/bomb/body', (-36, -38, 38, 40), posed(bomb_body, SCALE, joint=BODY))
cutout('features/bomb/fuse', (-4, -20, 22, 4), posed(fuse, SCALE, joint=(20, -22), shadow=False))
cutout('features/bomb/spark', (-24, -24, 24, 24), posed(spark, SCALE, shadow=False))
cutout('features/bomb/explosion', (-110, -110, 110, 110), explosion)
cutout('features/bomb/corner', (-18, -16, 20, 22), emblem(bomb, 'gold'))
for digit in '0123456789':
    cutout(f'features/bomb/digit/{digit}', (-16, -20, 16, 20), partial(caption, digit, 0, 13, 40, '#fff6d8', '#520f24', 2.4))
