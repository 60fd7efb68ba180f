"""Brushes that model small solid things without filters: cards, creatures and brass. Light falls from the upper left."""
from functools import cache, wraps
from random import Random

from easel.colours import INK
from easel.curves import ellipse, mirrored, polar
from easel.effects import ball, clip, drop, fade
from easel.shapes import at, group, line, oval, path, poly, stamp
from easel.svg import tag

# Each paint is (light, body, shade, outline).
PAINTS = dict(
    gold=('#fff3c0', '#ffc24b', '#d07d18', '#6b3a0e'), brass=('#ffedb0', '#dba445', '#8c5518', '#42240c'),
    paper=('#fffdf4', '#fbf3df', '#e2c898', '#8a6a3c'), fur=('#ffffff', '#fbf3df', '#d9c0a0', '#7d5c42'),
    wood=('#a8703c', '#7a4a28', '#4a2a18', '#24130c'), oak=('#6e4226', '#4a2a18', '#2a1c18', '#150b08'),
    leaf=('#b8dc74', '#5f9f48', '#2f663a', '#173320'), pine=('#6aa858', '#3f7d46', '#24492f', '#10261a'),
    frog=('#d4ee7c', '#84c444', '#3c8838', '#1a4424'), rose=('#ff7f80', '#d4324a', '#8e1a38', '#520f24'),
    plum=('#bb7ad0', '#7b3f8c', '#4a2260', '#27113a'), water=('#a5e6fa', '#3f9fd0', '#235fa4', '#12305c'),
    teal=('#58b0a4', '#2b7578', '#1a424e', '#0c202c'), night=('#41759a', '#21476a', '#12243c', '#0a1422'),
    ink=('#66789a', '#2a3450', '#151a2c', '#0a0c16'), steel=('#f4f9fc', '#aebfcf', '#61748e', '#232c40'),
    fox=('#ffb45c', '#ec7a26', '#b4481a', '#5e220e'), hare=('#eccb9a', '#c6955e', '#90603a', '#4c2c18'),
    pink=('#ffd6c8', '#f0a098', '#c86c74', '#7c3a40'), straw=('#ffeaa0', '#e8b850', '#b07a28', '#5c3812'),
    glow=('#ffffe8', '#f4f47c', '#b4d03c', '#5c7418'), stone=('#6c949c', '#3c6474', '#203c50', '#101f30'),
    thatch=('#86606c', '#543c54', '#30243c', '#161428'))
HONEY, CANDLE = '#ffc24b', '#ffe9a8'


def figure(paint):
    """Decorates a painter, so that its figure is painted once and stamped wherever it is used."""
    return cache(wraps(paint)(lambda *arguments: stamp(paint(*arguments))))


def tint(paint):
    light, body, shade, _ = PAINTS[paint]
    return ball(light, (.45, body, 1), shade, c=(.28, .16), r=1.05)


def gilt():
    return fade('#fffbe0', '#ffd968', '#f0a02c')


def metal():
    return fade('#fff8d4', (.25, '#ffd46a', 1), (.48, '#c9861f', 1), (.6, '#f5c65c', 1), (.82, '#a8661a', 1), '#d9a040', to=(.6, 1))


def dot(x, y, r, colour, alpha=None):
    return oval(x, y, r, r, colour, fill_opacity=alpha)


def inside(d, body):
    return group(body, clip_path=clip(d))


def model(d, paint, marks='', edge=1.3, depth=2.4, base=None):
    """A solid thing: outline of its own hue, body, markings, a shade side and a lit rim."""
    light, _, shade, rim = PAINTS[paint]
    if depth:
        surround = stamp(tag('path', d='M-2000-2000H2000V2000H-2000Z' + d, fill_rule='evenodd'))
        marks += ''.join(at(-depth * k * .8, -depth * k, surround, fill=shade, fill_opacity=.24) for k in (.5, 1, 1.6))
        marks += ''.join(at(depth * k * .8, depth * k, surround, fill=light, fill_opacity=.45) for k in (.3, .6))
    return path(d, rim, rim, edge * 2) + path(d, base or tint(paint)) + (inside(d, marks) if marks else '')


def pair(d, paint, marks='', **options):
    """A thing and its mirror image, both lit from the same side."""
    return model(mirrored(d), paint, marks and at(0, 0, marks, flip=True), **options) + model(d, paint, marks, **options)


def tube(d, paint, width, edge=1.2):
    """A rounded rod, wire or stem."""
    light, body, shade, rim = PAINTS[paint]
    return (line(d, rim, width + 2 * edge) + line(d, shade, width) + at(-width * .1, -width * .12, line(d, body, width * .68))
            + at(-width * .18, -width * .22, line(d, light, width * .24)))


def bead(x, y, r, paint, edge=.8):
    return (dot(x, y, r + edge, PAINTS[paint][3]) + dot(x, y, r, tint(paint))
            + dot(x - r * .32, y - r * .38, r * .26, '#fff', .85))


def gleam(d, width=2.5, alpha=.75):
    return line(d, '#fff', width, stroke_opacity=alpha)


def eye(x, y, r, iris='#5a3014'):
    return (dot(x, y, r + .9, INK) + dot(x, y, r, iris) + dot(x, y - r * .06, r * .7, '#140c10')
            + dot(x - r * .33, y - r * .38, r * .32, '#fff') + dot(x + r * .35, y + r * .35, r * .14, '#fff', .8))


def lifted(body):
    """Adds a soft contact shadow."""
    return group(body, filter=drop(2.6, .55, '#140a14'))


def sunburst(count, radius, colour, alpha):
    step = 360 / count
    rays = (poly([(0, 0), polar(radius, i * step), polar(radius, (i + .5) * step)]) for i in range(count))
    return path(''.join(rays), colour, fill_opacity=alpha)


def wood_grain(x, y, w, h, count, seed):
    """Streaks of grain that run across a board."""
    rng, out = Random(seed), ''
    for _ in range(count):
        u, v, length = x + rng.uniform(-.2, .9) * w, y + rng.random() * h, rng.uniform(.12, .4) * w
        d = f'M{u:.0f} {v:.0f}q{length / 4:.0f} {rng.uniform(-3, 3):.1f} {length / 2:.0f} 0t{length / 2:.0f} 0'
        out += line(d, '#1c0f0a', rng.uniform(.6, 1.7), stroke_opacity=.3) + at(0, 1.4, line(d, '#d9a060', .8, stroke_opacity=.14))
    return out


def posed(paint, s=1, turn=0, joint=(0, 0), to=(0, 0), shadow=True):
    """A painter of the figure that `paint` gives, scaled and turned about its `joint`, which comes to lie at `to`."""
    def painter():
        body = at(*to, at(-joint[0], -joint[1], paint()), s, turn)
        return lifted(body) if shadow else body
    return painter


def roundel(paint, r):
    """An enamel disc in a thin brass rim, to carry a number or a small emblem."""
    return model(ellipse(0, 0, r + 2), 'brass', edge=1, depth=0, base=metal()) + model(ellipse(0, 0, r - .5), paint, edge=.5, depth=1.2)
