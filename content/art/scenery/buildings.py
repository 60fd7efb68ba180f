"""Stonework, windows and the lesser works of a farm."""
from math import atan2, cos, degrees, pi, sin
from random import Random

from easel.colours import STONE, WOOD, mix, tone
from easel.effects import clip, fade, glow
from easel.shapes import at, box, dab, group, line, n, path, poly, spline, stamp
from scenery.plants import grass


def masonry(seed, x0, y0, x1, y1, d, light=.65, size=13):
    r, out = Random(seed), path(d, STONE[1])
    for y in range(y0, y1, int(size * .66)):
        x = x0 - r.uniform(0, size)
        while x < x1:
            w, c = size * r.uniform(.8, 1.5), mix(tone(STONE, light + r.uniform(-.17, .17)), '#d89858', r.uniform(0, .25))
            out += path(box(x, y + r.uniform(-.5, .5), w - 1, int(size * .66) - 1, 2.5), c) + line(f'M{n(x + 2)} {y + 1}h{n(w - 6)}', STONE[4], .8, opacity=.5)
            x += w
    return group(out, clip_path=clip(d)) + line(d, STONE[0], 1.4)


def pane(x, y, w, h):
    d = f'M{x} {y + h}v{w / 2 - h}a{w / 2} {w / 2} 0 0 1 {w} 0v{h - w / 2}z'
    return (path(d, fade('#fff4b8', '#ffb030'), WOOD[1], 2.6) + line(f'M{x + w / 2} {y}v{h}M{x} {y + h / 2}h{w}', WOOD[1], 1.3)
            + line(f'M{x - 2} {y + h + 1}h{w + 4}', WOOD[3], 2.6) + glow(x + w / 2, y + h / 2, w * 1.6, '#ffb840', .45, blend='screen'))


def bridge(seed, pal):
    r = Random(seed)
    brow = lambda x: -8 - 30 * cos(x / 88 * pi / 2) ** 1.3 if abs(x) < 88 else -8
    top = [(x, brow(x)) for x in range(-88, 89, 8)]
    shift = lambda dy, k=1: [(x * k, y + dy) for x, y in top]

    def coping(dy, k):
        return ''.join(at(x * k, brow(x) + dy, path(box(-7.5, -4, 15, 8, 2.5), fade(STONE[4], tone(STONE, r.uniform(.5, .72))), STONE[0], 1), 1, degrees(atan2(brow(x + 1) - brow(x - 1), 2))) for x in range(-84, 85, 14))

    def post(x, y):
        return at(x, y, masonry(seed, -7, -22, 7, 4, box(-7, -22, 14, 26, 2), .66, 10) + path('M-9-21v-4l9-6l9 6v4z', fade(STONE[4], STONE[2], to=(1, 0)), STONE[0], 1.1))
    out = glow(4, 30, 66, pal['water'][0], .85, 22) + path('M-44 24C-44-30 44-30 44 24Q0 8-44 24z', fade('#0c1c28', '#14384c', (1, pal['water'][1], .6)))
    out += masonry(seed, -88, -72, 88, -10, poly(shift(-28, .95) + shift(-14, .95)[::-1]), .45, 10) + coping(-28, .95) + post(-82, -23) + post(82, -23)
    out += path(poly(shift(-16, 1.04) + shift(8, 1.04)[::-1]), fade(pal['road'][2], pal['road'][3]))
    out += masonry(seed + 1, -90, -40, 90, 30, poly(top, '') + 'L88 16Q62 24 44 26C44-26-44-26-44 26Q-62 24-88 16z', .62, 12)
    for i in range(13):
        a = pi * (i + .5) / 13
        out += at(-46 * cos(a), 25 - 42 * sin(a), path('M-6-7H6L4.6 6H-4.6z', tone(STONE, r.uniform(.72, .95)), STONE[0], 1), 1.22 if i == 6 else 1, degrees(a) - 90)
    ivy = ''.join(dab(r.gauss(64, 7), r.uniform(-20, 16), 6, r.uniform(0, 6), .6) for _ in range(34))
    feet = [(side * x, 33 - x * .17, r.uniform(7, 13)) for side in (-1, 1) for x in range(52, 98, 5)]
    out += coping(0, 1) + path(ivy, fade(*pal['leaf'][3:0:-1]), pal['leaf'][0], .4) + post(-87, 13) + post(87, 13)
    return out + grass(seed, feet, pal['grass'], .15, .7) + line('M-52 28q9 4 20 0M32 28q10 4 20 0', pal['water'][4], 1.6, opacity=.8)


def haystack():
    straw = ''.join(f'M{i * 1.2:.1f} -21q{i * 2.2:.1f} 6 {i * 2.4:.1f} {18 - i % 3 * 4}' for i in range(-3, 4))
    return stamp(glow(7, 0, 24, '#12302c', .6, 6) + line('M0-24v-6', WOOD[1], 1.4) + path('M-14 0Q-15-18 0-25Q15-18 14 0Q0 4-14 0z', fade('#ffe488', '#e8b040', '#b07424', to=(1, .3)), '#8c5c1c', .9) + line(straw, '#b07424', .7))


def fence(pts):
    c = spline(pts, 3)
    rails = poly([(x, y - 12) for x, y in c], '') + poly([(x, y - 6) for x, y in c], '')
    posts = ''.join(f'M{n(x)} {n(y)}v-16' for x, y in c)
    return at(4, 2, line(poly(c, ''), '#12302c', 4, opacity=.25)) + line(rails, WOOD[1], 3) + line(rails, WOOD[4], 1.5) + line(posts, WOOD[1], 4.2) + at(-.5, 0, line(posts, WOOD[4], 2))


def cottage():
    return stamp(path('M-14 0V-12L-6-22L2-12V0z', '#fff0cc') + path('M2 0V-12H20V-1z', '#c0a890') + path('M-7-23H14L23-11H2z', '#c2522e')
                 + line('M-16-10L-6-23', '#8c3028', 2) + path('M-8-4v-6h4v6zM7-4v-4h3v4zM14-4v-4h3v4zM8-22v-5h3v5z', '#7a4a28'))
