"""The small animals that live in a landscape."""
from math import cos, pi, sin

from easel.colours import CREAM, INK, WOOD, mix
from easel.effects import ball, drop, fade, glow
from easel.shapes import both, group, line, oval, path, stamp


def butterfly_wing(ramp):
    """The right wing, hinged on the origin."""
    fore, hind = 'M1-2C5-20 22-29 29-23C32-14 25-2 20 0z', 'M1 0C14-3 25 2 22 12C20 22 6 22 1 4z'
    wing = ''.join(path(d, ball(ramp[4], ramp[3], ramp[2], c=(.1, .5), r=1), ramp[0], 2.4) for d in (hind, fore))
    wing += line('M2-2L23-20M2-2L24-10M2 1L19 8M2 1L12 16', ramp[0], .7, opacity=.6) + path('M21-25Q34-26 27-10Q26-19 21-25', ramp[0])
    return wing + ''.join(oval(x, y, 1.1, 1.1, CREAM) for x, y in ((26, -22), (28, -18), (27, -13), (21, 13), (16, 18)))


def butterfly_body():
    return both(line('M0-8Q2-17 7-20', INK, 1)) + oval(0, 3, 2.3, 10, WOOD[1], INK, .8) + oval(0, -8, 2.8, 2.8, INK)


def butterfly(ramp):
    return group(both(butterfly_wing(ramp)), butterfly_body(), filter=drop(6, .4))


def sheep():
    wool = [(10 * cos(a), -12 + 5.5 * sin(a)) for a in (i * pi / 5 for i in range(10))]
    return stamp(glow(4, 0, 20, '#12302c', .6, 5) + line('M-7-6v6M-3-6v7M5-6v7M9-6v6', INK, 2) + ''.join(oval(x, y, 4.6, 4.4, '#8c8478') for x, y in wool)
                 + ''.join(oval(x, y - .5, 4, 3.8, mix('#fffaea', '#d4c4b0', (y + 18) / 12)) for x, y in wool) + oval(-1, -13, 9, 5, '#fffaea')
                 + path('M-12-18q-7 0-8 8q3 4 7 0q3-4 1-8M-12-16l6 1l-5 2', '#4a3a38') + oval(-14, -18, 3.4, 2.4, '#fffaea') + oval(-16.5, -13.5, .8, .8, CREAM))


def duck():
    return stamp(oval(1, 1, 14, 3.5, 'none', '#e8fff8', .9, opacity=.7) + path('M-8-4Q-11-13-6-14Q-1-13-4-6Q3-8 11-8Q9 2 0 2Q-8 2-8-4z', fade('#ffffff', '#dcd8cc'), '#4c6470', .8)
                 + path('M-9-12l-5 2l5 1z', '#f59a20') + oval(-6.6, -11.4, .7, .7, INK) + line('M-1-4q4 3 7-1', '#9aa4a8', .9))
