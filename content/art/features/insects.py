"""The butterfly and the firefly, whole and as a body with a right wing that beats about it."""
from cards.stock import CARD
from easel.catalogue import cutout
from easel.colours import INK
from easel.curves import ellipse, twin, whole
from easel.effects import ball, blur, glow
from easel.modelling import HONEY, bead, dot, eye, figure, model, posed
from easel.shapes import at, both, group, line
from easel.svg import tag
from figures.treasure import mote

BUTTERFLY_SCALE, FIREFLY_SCALE = .8, .55
FIREFLY_SHOULDER = (3, -12)


def azure():
    return ball('#e4ffff', (.45, '#52d0f4', 1), '#3470dc', c=(0, .7), r=1.15)


@figure
def butterfly_wing():
    """The right fore and hind wing."""
    fore = 'M2 -2C8 -24 28 -42 45 -38C52 -34 46 -20 42 -10C38 0 20 4 2 3Z'
    hind = 'M2 2C18 0 38 2 38 16C38 24 32 28 28 30C28 36 29 41 26 45C22 41 21 35 19 33C10 30 4 16 2 2Z'
    return group(model(hind, 'water',
                       line('M4 4L34 14M4 4L27 27M4 4L16 28', '#12305c', .9, stroke_opacity=.7)
                       + line('M34 4C42 16 34 27 27 30L25 44L19 33', '#16285c', 8) + bead(24, 18, 4, 'gold')
                       + dot(35, 15, 1.3, '#fff') + dot(32, 23, 1.3, '#fff') + dot(25, 31, 1.3, '#fff'),
                       1.3, 0, azure()),
                 model(fore, 'water',
                       line('M3 0Q18 -22 40 -33M3 0Q22 -14 42 -21M3 0Q22 -5 38 -9', '#12305c', .9, stroke_opacity=.7)
                       + line('M32 -39C54 -42 48 -18 38 -3', '#16285c', 13)
                       + ''.join(dot(*p, '#fff')
                                 for p in ((36, -35, 1.6), (43, -33, 2.1), (43, -25, 1.8), (41, -17, 1.5), (37, -9, 1.3))),
                       1.3, 0, azure()))


@figure
def butterfly_body():
    """The body, head and feelers."""
    return group(line(twin('M1 -13Q4 -28 12 -32'), '#16203c', 1.5), dot(12, -32, 2, '#16203c'), dot(-12, -32, 2, '#16203c'),
                 model(whole('M0 -10C6 -8 5 14 0 25'), 'ink', depth=1), bead(0, -12, 4, 'ink'))


@figure
def butterfly():
    """The whole butterfly with its wings spread."""
    return both(butterfly_wing()) + butterfly_body()


@figure
def firefly_wing():
    """The right wing under its case."""
    return group(tag('path', d='M3 -12C18 -26 46 -22 47 -8C44 4 18 2 3 -12Z', fill='#d8f4ff', fill_opacity=.85, stroke='#3a6484',
                     stroke_width=1.3),
                 line('M4 -12Q24 -17 42 -11M4 -12Q22 -8 36 -4', '#3a6484', .8, stroke_opacity=.7),
                 model('M2 -16C16 -16 28 -2 29 16C16 14 4 2 2 -16Z', 'wood', line('M5 -13Q20 -6 26 12', HONEY, 1.3), depth=1.6))


@figure
def firefly_lamp():
    """The glowing tail."""
    return group(glow(0, 20, 38, '#f0f860'), glow(0, 22, 30, '#ffffc0'),
                 model(whole('M0 -4C18 -2 23 30 0 43'), 'glow',
                       glow(0, 22, 18, '#ffffff')
                       + line('M-16 12Q0 19 16 12M-15 24Q0 31 15 24', '#b4b02c', 1.2, stroke_opacity=.7)))


@figure
def firefly_head():
    """The collar, head and feelers."""
    return group(model(ellipse(0, -13, 11, 9), 'rose', depth=1.5), line(twin('M3 -32C5 -44 14 -48 19 -42'), INK, 1.8),
                 bead(19, -42, 2.4, 'gold'), bead(-19, -42, 2.4, 'gold'), model(ellipse(0, -26, 12, 10), 'ink', depth=1.5),
                 *(dot(x, -27, 4.4, '#fff') + eye(x * .9, -26.5, 1.9) for x in (-5.5, 5.5)))


@figure
def firefly():
    """The whole firefly in flight."""
    return firefly_lamp() + both(firefly_wing()) + firefly_head()


def firefly_aura():
    """Light that spills from behind a card."""
    motes = ''.join(at(x, y, mote(), size) for x, y, size in ((-58, -40, .9), (-57, 34, .7), (58, 14, 1), (-22, -78, .7), (30, 78, .8)))
    return line(CARD, '#eaf860', 17, filter=blur(5.5)) + line(CARD, '#ffffd0', 5) + motes


cutout('features/butterfly/butterfly', (-44, -36, 46, 44), posed(butterfly, BUTTERFLY_SCALE))
cutout('features/butterfly/wing', (-2, -34, 42, 38), posed(butterfly_wing, BUTTERFLY_SCALE, shadow=False))
cutout('features/butterfly/body', (-14, -30, 14, 22), posed(butterfly_body, BUTTERFLY_SCALE, shadow=False))
cutout('features/firefly/aura', (-74, -100, 82, 92), firefly_aura)
cutout('features/firefly/firefly', (-28, -28, 28, 32), posed(firefly, FIREFLY_SCALE, shadow=False), density=3)
cutout('features/firefly/wing', (-4, -8, 26, 18), posed(firefly_wing, FIREFLY_SCALE, joint=FIREFLY_SHOULDER, shadow=False))
cutout('features/firefly/body', (-22, -28, 22, 32), posed(lambda: firefly_lamp() + firefly_head(), FIREFLY_SCALE, shadow=False))
