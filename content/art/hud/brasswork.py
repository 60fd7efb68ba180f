"""The mounts that the play screen's widgets share."""
from easel.catalogue import sprite
from easel.curves import ellipse, polar, whole
from easel.effects import glow
from easel.modelling import PAINTS, dot, figure, lifted, metal, model, pair, posed, wood_grain
from easel.shapes import box, line, path


@figure
def dome(paint):
    """A beaded brass ring of radius 50 around an enamel dome."""
    beads = ''.join(dot(x + .5, y + .6, 1.7, '#6b3a0e', .7) + dot(x, y, 1.4, '#fff3c0')
                    for x, y in (polar(45, a) for a in range(0, 360, 15)))
    light = (glow(0, 4, 40, PAINTS[paint][0], .7) + line(ellipse(1, 2, 41), '#05060c', 6, stroke_opacity=.3)
             + path('M-33 -10C-28 -42 28 -42 33 -10C14 -20 -14 -20 -33 -10Z', '#fff', fill_opacity=.13))
    return (model(ellipse(0, 4, 50), 'brass', edge=1.8, depth=0, base='#7a4614')
            + model(ellipse(0, 0, 50), 'brass', beads, 1.4, 1.6, metal()) + model(ellipse(0, 0, 39), paint, light, 1.5, 0))


def dome_button(paint, icon, diameter):
    """A painter of a round button that bears what `icon` paints."""
    return posed(lambda: dome(paint) + lifted(icon()), diameter / 100)


def brass_rim(w, h, r):
    return lifted(model(box(-w / 2, -h / 2, w, h, r), 'brass', edge=1.4, depth=1, base=metal()))


def plaque(w, h, r):
    """A board of oak with a brass rim."""
    x, y = -w / 2, -h / 2
    return brass_rim(w, h, r) + model(box(x + 4, y + 4, w - 8, h - 8, r - 4), 'wood', wood_grain(x, y, w, h, h // 3, w), .9, 2.4)


def ribbon(paint):
    """A swallow-tailed banner, 168 wide."""
    return lifted(pair('M50 -8L84 -8L75 6L84 20L50 20Z', paint) + model(whole('M0 -16C20 -16 42 -15 62 -12L62 17C42 14 20 13 0 13'), paint))


def stretchy(name, w, h, border, paint, margin=8):
    """Adds a nine-slice sprite of a `w` x `h` thing, with room around it for its shadow. `border` is (across, down)."""
    across, down = (side and side + margin for side in border)
    sprite(name, w + 2 * margin, h + 2 * margin, border=(across, down, across, down))(paint)
