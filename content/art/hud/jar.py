"""The combo jar, in layers, so that its honey can rise between the back of the glass and the front."""
from functools import partial
from random import Random

from easel.catalogue import cutout
from easel.curves import whole
from easel.effects import fade, glow
from easel.modelling import dot, gleam, inside, model, posed, tube, wood_grain
from easel.shapes import at, box, line, oval, path
from hud.brasswork import stretchy

JAR = whole('M0 -44L24 -44L24 -36C36 -32 42 -24 42 -10L42 32Q42 48 26 48L0 48')


def jar_back():
    cork = model(box(-20, -60, 40, 18, 5), 'hare', wood_grain(-20, -60, 40, 16, 6, 3))
    return glow(4, 49, 56, '#05060c', .9, 11) + cork + path(JAR, '#5c98a0', fill_opacity=.5)


def honey(top=-36):
    return inside(JAR, path(box(-44, top, 88, 50 - top), fade('#ffdd70', '#f5a028', '#b4561a')) + glow(0, 16, 36, '#fff2a8', .7, 28))


def honey_bubbles():
    rng = Random(3)
    return ''.join(dot(rng.uniform(-33, 33), y, rng.uniform(1.2, 2.8), '#fff', .6) for y in range(-22, 44, 4))


def honey_surface():
    return oval(0, 0, 39, 3.6, '#ffe68c', '#fff6c8', 1.6)


def jar_front():
    return (inside(JAR, line(JAR, '#fff', 6, stroke_opacity=.22)) + line(JAR, '#16303c', 1.6)
            + gleam('M-34 -8Q-35 -24 -22 -30M-34 2V22', 3.4) + tube('M-25 -44H25', 'steel', 5)
            + tube('M-25 -37Q0 -33 25 -37M22 -36Q36 -40 35 -47M22 -36Q38 -36 44 -30', 'straw', 2.2, .8))


def honey_jar():
    """The whole jar, well filled."""
    return jar_back() + honey(-18) + at(0, -18, honey_surface()) + jar_front()


cutout('hud/combo/jar', (-62, -64, 62, 64), jar_back)
cutout('hud/combo/liquid', (-42, -36, 42, 48), honey)
cutout('hud/combo/bubbles', (-42, -36, 42, 48), honey_bubbles)
cutout('hud/combo/surface', (-42, -6, 42, 6), honey_surface)
cutout('hud/combo/glass', (-62, -64, 62, 64), jar_front)
cutout('hud/combo/whole', (-62, -64, 62, 64), honey_jar)
stretchy('hud/combo/ribbon', 88, 26, (10, 0), posed(partial(model, 'M-44 -13H44L38 0L44 13H-44L-38 0Z', 'rose', depth=1.4)))
