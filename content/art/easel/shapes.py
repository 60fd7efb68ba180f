"""Plain shapes and their placing. Each function returns SVG text, or the data of a path."""
from math import cos, sin

from easel.svg import define, tag


def n(v):
    return f'{v:.1f}'.removesuffix('.0')


def group(*parts, **attrs):
    return tag('g', ''.join(parts), **attrs)


def at(x, y, body, s=1, turn=0, flip=False, **attrs):
    """Places `body`. The scale `s` is one number, or a pair that stretches it."""
    across, down = s if isinstance(s, tuple) else (s, s)
    return group(body, transform=f'translate({n(x)} {n(y)})rotate({n(turn)})scale({-across if flip else across:.3f} {down:.3f})', **attrs)


def stamp(body):
    return f'<use href="#{define(group(body, id="@"))}"/>'


def both(body):
    return body + group(body, transform='scale(-1 1)')


def path(d, fill, edge=None, w=1.5, **attrs):
    return tag('path', d=d, fill=fill, stroke=edge, stroke_width=w if edge else None, **attrs)


def line(d, colour, w, **attrs):
    return path(d, 'none', colour, w, **attrs)


def oval(x, y, rx, ry, fill, edge=None, w=1.5, **attrs):
    return tag('ellipse', cx=n(x), cy=n(y), rx=n(rx), ry=n(ry), fill=fill, stroke=edge, stroke_width=w if edge else None, **attrs)


def box(x, y, w, h, r=0):
    a = f'a{r} {r} 0 0 1'
    return f'M{n(x + r)} {n(y)}h{n(w - 2 * r)}{a} {r} {r}v{n(h - 2 * r)}{a} {-r} {r}h{n(2 * r - w)}{a} {-r} {-r}v{n(2 * r - h)}{a} {r} {-r}z'


def poly(pts, close='z'):
    return 'M' + ' '.join(f'{n(p[0])} {n(p[1])}' for p in pts) + close


def spline(pts, steps=12):
    """Samples a smooth curve through points; extra coordinates, such as a width, are carried along."""
    q = [pts[0], *pts, pts[-1]]
    return [tuple(b + .5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * b - a - 3 * c + d)))
                  for a, b, c, d in zip(*q[i:i + 4]))
            for i in range(len(pts) - 1) for t in (k / steps for k in range(steps))] + [pts[-1]]


def dab(x, y, length, a, fat=.4):
    """One leaf-shaped touch of the brush."""
    dx, dy = length * cos(a), length * sin(a)
    return f'M{n(x)} {n(y)}q{n(dx / 2 - dy * fat)} {n(dy / 2 + dx * fat)} {n(dx)} {n(dy)}q{n(dy * fat - dx / 2)} {n(-dy / 2 - dx * fat)} {n(-dx)} {n(-dy)}'
