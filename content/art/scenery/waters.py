"""Streams, and what floats on them."""
from random import Random

from easel.colours import LEAF, mix
from easel.effects import blur, clip, fade, glow, rough
from easel.shapes import at, dab, group, line, oval, path, poly, spline, stamp
from scenery.land import band


def water(seed, pts, pal):
    r, c, d = Random(seed), pal['water'], poly(band(pts))
    out = path(poly(band(pts, .55)), c[3], opacity=.4, filter=blur(7)) + at(2, 5, line(d, c[0], 11, opacity=.6, filter=blur(3)))
    for colour, count, a in ((c[1], 130, .55), (c[3], 150, .65), (c[4], 80, .9)):
        out += path(''.join(dab(x + r.uniform(-.6, .4) * w, y + r.uniform(-4, 4), r.uniform(.08, .3) * w, r.uniform(-.08, .08), .09)
                            for x, y, w in r.choices(pts, k=count)), colour, opacity=a)
    out += line(d, c[4], 3, opacity=.6, stroke_dasharray='22 9 7 14')
    return group(path(poly(band(pts, 1.12, 5)), pal['grass'][0], opacity=.55), at(0, -1.5, path(poly(band(pts, 1.08, .5)), mix(pal['road'][1], pal['grass'][0], .4))),
                 path(d, fade(c[3], c[2], c[2], c[1])), filter=rough(5)) + group(out, clip_path=clip(d))


def foam(seed, x, y, spread, pal):
    r = Random(seed)
    return glow(x, y - 3, spread * 1.5, '#ffffff', .6, spread * .55) + ''.join(
        oval(r.gauss(x, spread / 2), y + dy - abs(r.gauss(0, 3.5)), q, q * .7, c)
        for c, dy in ((pal['water'][3], 5), (pal['water'][4], 2)) for q in (r.uniform(1, 4.2) for _ in range(38)))


def lily():
    return stamp(path('M0 0L9 3A11 4.6 0 1 1 11 0z', fade(LEAF[3], LEAF[2]), LEAF[1], .8) + path(''.join(dab(-2, -1, 6, -.2 - i * .68, .45) for i in range(5)), '#ffe4ec', '#d87898', .5))


def pool(seed, shore, ramp, bank):
    """Still water inside a ring of points."""
    r, ring = Random(seed), spline([shore[-1], *shore, *shore[:2]])[12:-12]
    d, xs, ys = poly(ring), [p[0] for p in ring], [p[1] for p in ring]
    area = min(xs), min(ys), max(xs), max(ys)
    marks = at(1, 4, line(d, ramp[0], 10, stroke_opacity=.35)) + ripples(seed, area, ramp[1], 50) + ripples(r.random(), area, ramp[3], 60)
    return (at(0, -2, line(d, bank, 7)) + path(d, fade(ramp[3], ramp[2], ramp[1]))
            + group(marks, line(d, ramp[4], 2.4, stroke_opacity=.5, stroke_dasharray='22 9 7 14'), clip_path=clip(d)))


def ripples(seed, area, colour, count, strength=.55):
    """Level strokes over (left, top, right, bottom), longer as they come near."""
    r, (left, top, right, bottom) = Random(seed), area
    return path(''.join(dab(r.uniform(left - 20, right), top + t * (bottom - top), r.uniform(12, 34) * (.6 + t), 0, .05)
                        for t in (r.random() for _ in range(count))), colour, fill_opacity=strength)
