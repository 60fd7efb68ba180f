"""Gradients, glows and filters that give flat shapes body. Light falls from the upper left."""
from easel.colours import rgb, tone
from easel.shapes import line, oval, path
from easel.svg import define, tag


def stops(colours):
    """Each stop is a colour, or (offset, colour, opacity)."""
    full = [(i / (len(colours) - 1), c, 1) if isinstance(c, str) else c for i, c in enumerate(colours)]
    return ''.join(f'<stop offset="{o:.3f}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in full)


def fade(*colours, to=(0, 1)):
    return f'url(#{define(tag("linearGradient", stops(colours), id="@", x2=to[0], y2=to[1]))})'


def ball(*colours, c=(.36, .3), r=.8):
    return f'url(#{define(tag("radialGradient", stops(colours), id="@", cx=c[0], cy=c[1], r=r))})'


def glow(x, y, rx, colour, strength=1, ry=None, blend=None):
    paint = ball((0, colour, 1), (.3, colour, .62), (.65, colour, .18), (1, colour, 0), c=(.5, .5), r=.5)
    return oval(x, y, rx, ry or rx, paint, opacity=strength, style=blend and f'mix-blend-mode:{blend}')


def clip(d):
    return f'url(#{define(tag("clipPath", tag("path", d=d), id="@"))})'


def effect(body, pad=30):
    size = f'{100 + 2 * pad}%'
    return 'url(#%s)' % define(tag('filter', body, id='@', x=f'-{pad}%', y=f'-{pad}%', width=size, height=size, color_interpolation_filters='sRGB'))


def blur(s):
    return effect(f'<feGaussianBlur stdDeviation="{s}"/>', 60)


def drop(s, strength=.5, colour='#0a1014'):
    return effect(f'<feGaussianBlur in="SourceAlpha" stdDeviation="{s * .8:.1f}"/><feOffset dx="{s * .45:.1f}" dy="{s}" result="b"/>'
                  f'<feFlood flood-color="{colour}" flood-opacity="{strength}"/><feComposite in2="b" operator="in"/><feComposite in="SourceGraphic"/>', 45)


def rough(amount, freq=.06):
    return effect(f'<feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="3"/>'
                  f'<feDisplacementMap in="SourceGraphic" scale="{amount}" xChannelSelector="R" yChannelSelector="G"/>', 8)


def haze(colour, t):
    rows = ' '.join(' '.join(f'{1 - t:.2f}' if j == i else '0' for j in range(4)) + f' {v / 255 * t:.3f}' for i, v in enumerate(rgb(colour)))
    return effect(f'<feColorMatrix values="{rows} 0 0 0 1 0"/>', 2)


def speckle(freq, colour, amount, seed=2):
    r, g, b = (round(v / 255, 2) for v in rgb(colour))
    return (f'<feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="4" seed="{seed}"/>'
            f'<feColorMatrix values="0 0 0 0 {r} 0 0 0 0 {g} 0 0 0 0 {b} {amount * 3:.2f} 0 0 0 {-amount * 1.3:.2f}"/>')


def form(s, light=.55, shade=.5, texture=None):
    """Rounds a flat shape with a lit and a shaded rim; a negative size sinks it instead."""
    body, last = '', 'SourceGraphic'
    if texture:
        body, last = speckle(*texture) + '<feComposite in2="SourceGraphic" operator="atop" result="t"/>', 't'
    for name, k, colour, a in (('s', -1, '#24101c', shade), ('l', .7, '#fff3c8', light)):
        body += (f'<feOffset in="SourceAlpha" dx="{s * k * .7:.1f}" dy="{s * k:.1f}"/><feGaussianBlur stdDeviation="{abs(s) * .55:.1f}" result="b"/>'
                 f'<feFlood flood-color="{colour}" flood-opacity="{a}"/><feComposite in2="b" operator="out"/>'
                 f'<feComposite in2="{last}" operator="atop" result="{name}"/>')
        last = name
    return effect(body, 15)


def solid(d, ramp, s=2, w=1.6, texture=None, light=.55):
    """A modelled object: an outline of its own hue, a graded face and rounded rims."""
    return line(d, ramp[0], w * 2) + path(d, fade(ramp[3], ramp[2], tone(ramp, .32), to=(.25, 1)), filter=form(s, light, .45, texture))


def grain(seed, d, amount=.1, freq=.7, colour='#3a2410'):
    return path(d, '#000', filter=effect(speckle(freq, colour, amount, seed) + '<feComposite in2="SourceAlpha" operator="in"/>', 0))


TIMBER = ('.008 .22', '#2a1208', .55)
