"""Brass, enamel, cloth and paper: the materials of the interface."""
from math import cos, pi, sin

from easel.colours import CREAM, GOLD, INK, ROSE, WOOD, tone
from easel.effects import ball, blur, clip, drop, effect, fade, form, glow, grain, solid
from easel.lettering import caption
from easel.shapes import at, both, box, group, line, n, oval, path, poly, stamp

TEAL = ['#0e2430', '#1d4a56', '#2b7478', '#52a8a0', '#b0e8d8']
SILVER = ['#3c4450', '#7c8894', '#b4bec8', '#e4eaf0', '#ffffff']
UPRIGHT_TIMBER = ('.22 .008', '#2a1208', .55)
WEAVE = '.9 .3'


def stud(x, y, q=4):
    return oval(x + .6, y + 1.2, q + .6, q + .6, INK, opacity=.5) + oval(x, y, q, q, ball(*GOLD[:0:-1]), GOLD[0], .8)


def boss(q, ramp, rim=GOLD):
    """A domed enamel button in a metal rim."""
    k = q * .8
    return (glow(q * .06, q * .16, q * 1.14, '#081418') + oval(0, q * .13, q, q, rim[1], rim[0], 1.6) + oval(0, 0, q, q, fade(rim[4], rim[3], rim[2], rim[1], to=(.5, 1)), rim[0], 1.4)
            + oval(0, 0, k, k, ball(ramp[3], ramp[2], ramp[1], c=(.42, .32), r=.75), ramp[0], 1.4) + oval(-k * .08, -k * .5, k * .64, k * .4, fade((0, '#ffffff', .55), (1, '#ffffff', 0)))
            + line(f'M{n(-k * .5)} {n(k * .68)}q{n(k * .55)} {n(k * .36)} {n(k * 1.1)} {n(-k * .08)}', ramp[3], q * .06, opacity=.7))


def sign(d, ramp, w):
    """A raised cream symbol for a button's face."""
    return at(0, 1.5, line(d, ramp[0], w + 3.5)) + line(d, ramp[0], w + 3.5) + line(d, CREAM, w)


def brass_corner():
    """Fits an upper left corner."""
    return stamp(solid('M-2 64V12Q-2-2 12-2H64Q68 8 57 13Q46 10 42 19Q30 15 28 28Q15 30 19 42Q10 46 13 57Q8 68-2 64z', GOLD, 2, 1.1, (.15, GOLD[0], .25))
                 + line('M22 7q12-3 16 3q-4 4-7 1M7 22q-3 12 3 16q4-4 1-7', GOLD[0], 1.3, opacity=.8) + stud(13, 13, 5.5) + stud(53, 5, 2.6) + stud(5, 53, 2.6))


def rays(q, count=14, strength=.8):
    paint = ball((0, '#fffbe0', 1), (.5, '#ffdc70', .7), (1, '#ffc24b', 0), c=(.5, .5), r=.5)
    d = ''.join(poly([(0, 0), *((q * cos(a), q * sin(a)) for a in (2 * pi * i / count, 2 * pi * (i + .48) / count))]) for i in range(count))
    return path(d, paint, opacity=strength) + glow(0, 0, q * .7, '#fff4c0', strength)


def parchment(d, seed=1):
    age = grain(seed, d, .24, .014, '#dcb878') + grain(seed, d, .045, .6) + line(d, '#b8843c', 34, opacity=.55, filter=blur(12))
    return path(d, CREAM) + group(age, at(2, 4, line(d, WOOD[0], 9, opacity=.6, filter=blur(3))), clip_path=clip(d)) + gilt_edge(d)


def carving(d, w=2.4):
    return at(.8, 1.2, line(d, WOOD[4], w, opacity=.55)) + line(d, WOOD[0], w, opacity=.85)


def scroll(x, y, q, turns=1.8):
    return poly([(x + q * (1 - t / 46) * cos(t / 40 * turns * 2 * pi), y + q * (1 - t / 46) * sin(t / 40 * turns * 2 * pi)) for t in range(41)], '')


def disc(q):
    return box(-q, -q, 2 * q, 2 * q, q)


def centred(w, h, r=0):
    return box(-w / 2, -h / 2, w, h, r)


def gilt_edge(d, w=2.8):
    return line(d, GOLD[0], w + 2.4) + line(d, fade(GOLD[4], GOLD[2], GOLD[1], to=(.6, 1)), w)


def gold_lettering(words, y, size, w=2.6, **layout):
    return caption(words, 0, y, size, fade('#fffbe0', '#ffd366', '#e8961e'), '#2a1408', w, **layout)


def aura(body, spread):
    """The warm light that `body` sheds around itself."""
    return group(body, filter=effect(f'<feGaussianBlur stdDeviation="{spread}"/><feColorMatrix values="0 0 0 0 1 0 0 0 0 .85 0 0 0 0 .36 0 0 0 1.1 0"/>', 45))


def ribbon(half, h, ramp=ROSE):
    """A blank banner, bowed so little that a straight line of text sits well on it."""
    t, bow = h / 2, 10
    tail = solid(f'M{half - 26} {12 - t}Q{half + 16} {10 - t} {half + 56} {22 - t}L{half + 36} 18L{half + 52} {t + 16}Q{half + 10} {t + 8} {half - 26} {t + 11}z',
                 [ramp[0], ramp[0], ramp[1], ramp[2], ramp[3]], 2, 1, light=.25)
    tail += line(f'M{half} {17 - t}Q{half + 22} {18 - t} {half + 44} {24 - t}M{half - 10} {t + 5}Q{half + 16} {t + 4} {half + 41} {t + 8}', GOLD[2], 1.4)
    tail += path(f'M{half} {t}L{half - 26} {t + 11}V{t - 6}z', ramp[0])
    d = f'M{-half} {-t}Q0 {-t - bow} {half} {-t}Q{half + 4} 0 {half} {t}Q0 {t - bow} {-half} {t}Q{-half - 4} 0 {-half} {-t}z'
    cloth = fade(ramp[1], (.07, ramp[3], 1), (.16, ramp[2], 1), (.4, tone(ramp, .6), 1), (.85, ramp[2], 1), (.94, tone(ramp, .62), 1), ramp[1], to=(1, 0))
    trim = ''.join(f'M{1 - half} {y}Q0 {y - bow} {half - 1} {y}' for y in (5 - t, t - 5))
    return group(both(tail), line(d, ramp[0], 3), path(d, cloth, filter=form(3, .25, .4, (WEAVE, ramp[0], .14))), line(trim, GOLD[3], 1.6), filter=drop(3))
