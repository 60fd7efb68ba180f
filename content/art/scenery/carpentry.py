"""Boards, roofs and the wooden things that stand about a house."""
from math import cos, pi, sin
from random import Random

from easel.colours import GOLD, INK, WOOD, mix, tone
from easel.effects import clip, fade, glow
from easel.shapes import at, box, group, line, n, oval, path, poly, stamp

STRAW = ['#54300e', '#96601e', '#d29a3a', '#f2c65c', '#fff0a8']


def planks(seed, area, d, ramp, light=.6, width=11):
    """Upright boards across (left, top, right, bottom), cut to the outline `d`."""
    r, (left, top, right, bottom), out = Random(seed), area, ''
    for x in range(left, right, width):
        veins = ''.join(f'M{n(x + r.uniform(2, width - 2))} {n(r.uniform(top, bottom))}q1 8 0 {n(r.uniform(10, 30))}' for _ in range(4))
        out += path(box(x, top, width, bottom - top), tone(ramp, light + r.uniform(-.1, .1)), ramp[0], 1) + line(veins, ramp[1], .6, stroke_opacity=.6)
        out += line(f'M{x + 1.4} {top}V{bottom}', ramp[4], .8, stroke_opacity=.35)
    return group(out, clip_path=clip(d)) + line(d, ramp[0], 1.6)


def beam(d, w, ramp=WOOD):
    return line(d, ramp[0], w + 2) + line(d, ramp[2], w) + at(-w * .2, -w * .2, line(d, tone(ramp, .88), w * .3))


def _outline(surface):
    steps = [i / 12 for i in range(13)]
    return poly([surface(t, 0) for t in steps] + [surface(1, t) for t in steps] + [surface(1 - t, 1) for t in steps] + [surface(0, 1 - t) for t in steps])


def thatch(seed, surface, ramp=STRAW, courses=5, straws=110):
    """A roof of straw. `surface(u, v)` is the point u along the ridge and v down to the eaves, each from 0 to 1."""
    r, d = Random(seed), _outline(surface)
    out = at(2, 8, path(d, INK, opacity=.3)) + path(d, ramp[1], ramp[0], 3)
    for course in range(courses, 0, -1):
        foot = course / courses
        if course < courses:
            out += line(poly([surface(.02 + i * .06, foot) for i in range(17)], ''), ramp[0], 7, stroke_opacity=.4)
        for _ in range(straws):
            u, end = r.random(), foot + r.uniform(-.04, .02)
            stroke = poly([surface(u, max(0, end - k / courses)) for k in (1.1, .55, 0)], '')
            out += line(stroke, tone(ramp, .86 - u * .36 - foot * .1 + r.uniform(-.13, .13)), r.uniform(1.6, 3.6))
    return out


def shingles(seed, surface, ramp, rows=5, columns=11):
    """A roof of round-ended shingles, on a surface like that of `thatch`."""
    r, out = Random(seed), path(_outline(surface), ramp[0], ramp[0], 3)
    for row in range(rows - 1, -1, -1):
        for column in range(columns + 1):
            u0, u1 = max(0, (column - row % 2 / 2) / columns), min(1, (column + 1 - row % 2 / 2) / columns)
            if u0 < u1:
                a, b, c, d = (surface(u, v / rows) for u, v in ((u0, row), (u0, row + 1), (u1, row + 1), (u1, row)))
                out += path(poly([a, b], '') + f'Q{n((b[0] + c[0]) / 2)} {n(b[1] + 8)} {n(c[0])} {n(c[1])}L{n(d[0])} {n(d[1])}z',
                            tone(ramp, .8 - u0 * .36 - row * .025 + r.uniform(-.09, .09)), ramp[0], .8)
    return out


def round_window(x, y, q, frame=WOOD):
    bars = ''.join(f'M{x} {y}l{n(q * cos(a))} {n(q * sin(a))}' for a in (i * pi / 2 for i in range(4)))
    return (oval(x, y, q + 2, q + 2, frame[3], frame[0], 2.6) + oval(x, y, q - 1, q - 1, fade('#fff4b8', '#ffb030'), frame[1], 1.2) + line(bars, frame[1], 1.5)
            + glow(x, y, q * 2.6, '#ffb840', .4, blend='screen'))


def barrel(ramp=WOOD):
    d = 'M-11-30Q-17-15-11 0Q0 4 11 0Q17-15 11-30z'
    return stamp(path(d, fade(ramp[4], ramp[3], ramp[1], to=(1, 0)), ramp[0], 1.3) + line('M-6-28Q-9-14-6 1M0-27V2M6-28Q9-14 6 1', ramp[1], .8)
                 + line('M-13-22Q0-17 13-22M-13-7Q0-2 13-7', '#3d3a48', 2.4) + oval(0, -30, 11, 3.4, ramp[4], ramp[0], 1.2))


def hanging_lamp():
    """A small lit lantern, hanging from the origin."""
    return (glow(0, 14, 44, '#ffa838', .75, blend='screen') + line('M0 0v5', INK, 1.2) + path('M-5 9H5L4 21H-4z', fade('#fffbe0', GOLD[3]), INK, 1.2)
            + path('M-7 9L0 3L7 9zM-5 21H5V23H-5z', mix(INK, GOLD[1], .3), INK, .8) + oval(0, 16, 1.6, 3, '#ffffff'))


def lamp_post():
    return stamp(glow(14, 2, 64, '#ffb848', .55, 20) + beam('M0 0Q-3-30 0-56Q3-68 17-62', 3.6) + at(16, -61, hanging_lamp()))
