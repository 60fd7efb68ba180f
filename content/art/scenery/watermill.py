"""The water mill."""
from math import cos, pi, sin
from random import Random

from easel.colours import BLUE, CREAM, GOLD, INK, STONE, WOOD, mix, tone
from easel.effects import ball, fade, form, glow, rough
from easel.shapes import at, box, dab, group, line, n, oval, path, poly
from scenery.buildings import masonry, pane
from scenery.waters import foam


def mill_wheel():
    ring = lambda q, c, w: oval(0, 0, q, q, 'none', c, w)
    angles = [i * pi / 8 + .15 for i in range(16)]
    spokes = ''.join(f'M0 0L{n(44 * cos(a))} {n(44 * sin(a))}' for a in angles[::2])
    out = at(13, -4, ring(44, WOOD[0], 11) + ring(44, WOOD[1], 7) + line(spokes, WOOD[0], 4))
    for a in angles:
        c, s = cos(a), sin(a)
        out += path(poly([(38 * c, 38 * s), (54 * c, 54 * s), (54 * c + 13, 54 * s - 4), (38 * c + 13, 38 * s - 4)]), tone(WOOD, .55 - s * .25), WOOD[0], 1.3)
    out += line(spokes, WOOD[0], 6.5) + line(spokes, WOOD[3], 4) + ring(24, WOOD[0], 5.5) + ring(24, WOOD[3], 3)
    out += ring(44, WOOD[0], 11) + ring(44, fade(WOOD[4], WOOD[3], WOOD[2], to=(1, 1)), 8)
    out += ''.join(oval(44 * cos(a), 44 * sin(a), 1.2, 1.2, WOOD[0]) for a in angles)
    return group(out, oval(0, 0, 9, 9, ball(*STONE[3::-1]), INK), oval(0, 0, 3, 3, INK), transform='scale(.88 1)')


def mill(seed, pal):
    r, tiles = Random(seed), ['#4c1c20', '#8c3028', '#c2522e', '#e8843e', '#ffc070']
    out = glow(40, 0, 135, '#12302c', .75, 28)
    out += masonry(seed, -96, -58, 0, 14, 'M-96 8L-94-56H0V4z', .76) + masonry(seed + 1, 0, -66, 104, 8, 'M0 4V-56L102-64L104-9z', .45)
    gable, side = 'M-100-54L-98-104L-50-166L2-100L3-52z', 'M3-52L2-100L106-108L107-63z'
    out += path('M-95-54H0L102-63V-55L0-45H-95z', INK, opacity=.35)
    out += path(gable, fade('#fff2cc', '#f2d498'), WOOD[0], filter=form(2, .2, .2, (.09, '#b98c52', .4))) + path(side, fade('#8c7468', '#d2b48c'), WOOD[0])
    beams = 'M-100-55L3-53L107-63M-98-101L2-99M-98-55V-102M2-53V-100M-68-55V-100M-30-54V-100M-97-57L-69-98M1-56L-29-97M-72-137H-27M-68-101V-136M-31-101V-136M36-57V-102M72-60V-104M105-63V-106M4-55L35-98'
    out += line(beams, WOOD[1], 4.6) + at(-.8, -.8, line(beams, WOOD[3], 1.2, opacity=.7))
    out += pane(-58, -93, 18, 27) + pane(-57, -130, 15, 21) + pane(46, -90, 16, 22) + pane(81, -93, 15, 21) + pane(76, -47, 15, 21)
    out += path('M30 0V-30a15 16 0 0 1 30-2V-4z', fade(BLUE[1], '#2b5d63'), STONE[3], 4) + line('M38-1V-41M45-2V-45M52-3V-43', BLUE[0], 1) + line('M31-28l12-1M31-11l12-1', INK, 2) + oval(55, -19, 1.8, 1.8, GOLD[3])
    out += path('M25 1L64-4L70 2L29 8z', STONE[3], STONE[0], 1)

    def roof(u, v):
        return -50 + 118 * u + (60 - 6 * u) * v ** 1.15, -172 - 6 * u + 78 * v - 4 * u * v + 7 * sin(pi * u) * (1 - v * .6)
    out += path(poly([roof(u / 8, 0) for u in range(9)] + [roof(u / 8, 1.02) for u in range(8, -1, -1)]), tiles[0], tiles[0], 3)
    for row in range(8, -1, -1):
        for col in range(13):
            u0, u1 = max(0, (col - row % 2 / 2) / 12), min(1, (col + 1 - row % 2 / 2) / 12)
            if u0 < u1:
                a, b, c, d = roof(u0, row / 9), roof(u0, (row + 1) / 9), roof(u1, (row + 1) / 9), roof(u1, row / 9)
                colour = mix(tone(tiles, .78 - u0 * .3 - row * .018 + r.uniform(-.12, .12)), '#7c9440', .7 * (r.random() < .06))
                out += path(poly([a, b], '') + f'Q{n((b[0] + c[0]) / 2 + 3)} {n(b[1] + 6)} {n(c[0])} {n(c[1])}L{n(d[0])} {n(d[1])}z', colour, tiles[0], .7)
    ridge = poly([roof(u / 8, 0) for u in range(9)], '')
    out += line(ridge, tiles[0], 6.5) + line(ridge, tiles[3], 4, stroke_dasharray='7 5')
    out += masonry(seed, 34, -200, 56, -148, 'M35-160V-194H54V-151z', .62, 9) + path(box(32, -199, 25, 6, 2), STONE[3], STONE[0], 1.2)
    out += group(*(oval(44 + i * i * .75 + sin(i * 1.3) * 3, -205 - i * 6, 4 + i * 1.5, 4 + i, '#fff6e8', opacity=.7 - i * .07) for i in range(9)), filter=rough(8, .1))
    out += path('M40-143L62-143L72-121L55-119z', tiles[1], tiles[0], 1.2) + path('M27-109V-125L40-141L53-124V-110z', '#f2d498', WOOD[1], 2) + pane(34, -128, 12, 16) + line('M23-121L40-143L57-121', WOOD[1], 4)
    barge = 'M-110-95Q-76-126-50-172Q-24-126 10-93'
    out += at(1, 5, line(barge, INK, 7, opacity=.25)) + line(barge, WOOD[0], 8) + line(barge, WOOD[3], 5) + at(-1, -1, line(barge, WOOD[4], 1.4))
    out += path(''.join(dab(r.gauss(3, 5 + (y + 70) / 14), y, 6, r.uniform(0, 6), .6) for y in (r.uniform(-66, 2) for _ in range(70))), fade(*pal['leaf'][3:0:-1]), pal['leaf'][0], .4)
    sack = path('M-7 0Q-10-11-3-16L-5-20H5L3-16Q10-11 7 0Q0 2-7 0z', ball(CREAM, '#dcc08c', '#9c7c50'), WOOD[1], 1) + line('M-3-16h6', WOOD[1], 1.5)
    out += at(80, -3, sack) + at(92, -2, sack, .9, 12) + glow(-66, -22, 62, INK, .6) + at(-80, -26, mill_wheel())
    out += line('M-126-40q-5 24-3 56M-121-20q-3 18-2 38M-128-12q-4 14-4 30', pal['water'][4], 1.8, opacity=.85, stroke_dasharray='13 4 4 5')
    return out + glow(-82, 36, 46, pal['water'][0], .6, 14) + foam(seed, -98, 17, 26, pal) + foam(seed + 1, -72, 20, 22, pal)
