"""The woodland friends, as busts that fit a circle of radius 50."""
from math import cos, sin
from random import Random

from easel.colours import AMBER, BLUE, CREAM, GOLD, GREEN, INK, PLUM, ROSE, WOOD, tone
from easel.effects import ball, fade, form, glow, solid
from easel.shapes import at, both, box, dab, group, line, oval, path
from interface.fittings import TEAL, stud


def eye(x, y, q, iris='#5a3418'):
    return oval(x, y, q, q * 1.12, ball(iris, iris, INK, c=(.5, .7), r=.7), INK, 1.2) + oval(x, y - .3, q * .62, q * .72, '#140c0c')


def glints(x, y, q):
    return ''.join(oval(s * x - q * .3, y - q * .42, q * .33, q * .33, '#ffffff') + oval(s * x + q * .35, y + q * .42, q * .14, q * .14, '#ffffff') for s in (-1, 1))


def fur(half, ramp, s=4):
    """A furry mass from its right half."""
    return both(line(half, ramp[0], 3)) + group(both(path(half, fade(ramp[3], ramp[2]), fade(ramp[3], ramp[2]), .6)), filter=form(s, .4, .35, ('.5 .12', ramp[1], .3)))


def muzzle(y, q, colour=INK):
    return (line(f'M0 {y}v7M-9 {y + 7}q5 6 9 0q4 6 9 0', '#4a2a18', 1.5) + path(f'M{-q} {y - 2}Q0 {y - 6} {q} {y - 2}Q{q - 1} {y + 3} 0 {y + 4.5}Q{1 - q} {y + 3} {-q} {y - 2}z', colour, INK, .8)
            + oval(-1.5, y - 2, 2, 1, '#ffffff', opacity=.7))


def coat(ramp):
    return solid('M-38 60Q-36 30-14 26H14Q36 30 38 60z', ramp, 3, 1) + line('M-20 33Q0 50 20 33', ramp[3], 5)


def fox():
    c = ['#5a220c', '#b04a14', '#e8701e', '#f89838']
    ears = fur('M8-24Q18-44 35-52Q42-30 32-8z', c, 2) + both(path('M17-23Q23-36 32-42Q35-28 29-15z', fade('#4a2a18', '#f8dcc0')) + path('M26-47L35-52Q38-45 38-38Q33-45 26-47', INK))
    cheek = path('M0 14Q6 12 8 4Q22-2 33 3L43 12L35 13L38 19L29 19Q16 33 0 35z', fade('#fffaf0', '#ecd9b0'))
    return (coat(GREEN) + ears + fur('M0-29Q26-29 33-6L44 12L36 13L39 20L29 20Q16 34 0 36z', c) + both(cheek + eye(15, -3, 5.4, '#a86418') + line('M9-14q6-3 12 1M19-7l4-1', c[0], 1.6))
            + glints(15, -3, 5.4) + muzzle(17, 6))


def hare():
    c = ['#46301f', '#8a6644', '#b99068', '#dab88c']
    ears = fur('M4-16C0-40 8-66 21-68C32-58 27-32 18-12z', c, 2) + both(path('M10-22C8-38 12-56 20-60C25-50 21-34 15-20z', fade('#d87880', '#f8c8b8')))
    face = both(oval(14, -1, 8.5, 9.5, '#f6e6c8') + eye(14, -1, 5.6) + glow(21, 14, 9, '#f07878', .6) + oval(7, 20, 10.5, 8.5, '#fffaf0'))
    return (coat(BLUE) + at(0, 5, ears + fur('M0-24Q21-24 25-2Q33 10 31 15L34 19L28 21Q20 34 0 34z', c) + path(box(-4.5, 24, 9, 9, 2), '#ffffff', c[0], 1) + line('M0 25v8', c[1], .8) + face
            + glints(14, -1, 5.6) + muzzle(14, 4.6, '#d86878') + both(line('M14 19l22-4M14 22l21 4', CREAM, .9))))


def owl():
    c = ['#33200f', '#6a4424', '#8c6238', '#b4854e']
    breast = ''.join(f'M{x + row % 2 * 5} {28 + row * 7}q4 6 8 0' for row in range(4) for x in range(-22, 16, 10))
    disc = both(oval(16, -3, 19, 20, ball(CREAM, '#f0dcb0', '#c9a068', c=(.5, .5), r=.55), c[1], 1.4))
    eyes = both(oval(15, -3, 11, 11, ball('#ffe060', '#f09a18', c=(.5, .7)), INK, 1.8) + oval(14.5, -3, 6.6, 6.8, '#140c0c') + path('M0-8Q10-27 38-36Q30-22 18-20Q8-18 0-8z', c[1], c[0], 1))
    return (fur('M0 10H30Q44 34 40 60H0z', c) + oval(0, 46, 24, 24, '#ecd9b0') + line(breast, c[2], 1.6) + fur('M0-33Q14-34 22-30L39-44Q41-30 35-20Q46 24 0 28z', c) + disc + eyes + glints(14.5, -3, 8)
            + path('M0 1Q9 5 0 21Q-9 5 0 1z', fade(GOLD[3], GOLD[1], to=(1, 1)), GOLD[0], 1.1))


def hedgehog():
    r, out = Random(3), ''
    for q, t in ((25, .35), (21, .58), (16, .85)):
        out += path(''.join(dab(q * cos(a), 3 + q * sin(a), r.uniform(14, 18), a + r.uniform(-.15, .15), .3) for a in (2.45 + i * 4.55 / 23 for i in range(24))), tone(WOOD, t), WOOD[0], .8)
    c = ['#5c3c22', '#d8b080', '#f0d0a0', '#fdeccc']
    return (coat(ROSE) + out + both(oval(24, -11, 6.5, 7, c[2], c[0], 1.2) + oval(24, -10, 3.4, 4, '#e09888')) + fur('M0-13Q8-24 18-17Q27-8 29 10Q26 32 0 34z', c)
            + both(eye(12, 3, 4.9) + glow(19, 16, 9, '#f07068', .7) + line('M8-7q5-3 9 1', c[0], 1.3)) + glints(12, 3, 4.9) + muzzle(16, 5))


def badger():
    c = ['#24222c', '#8c8890', '#dcd8d4', '#fffaf0']
    ears = both(oval(27, -25, 10, 10, '#fffaf0', c[0], 1.5) + oval(26.5, -24, 6.5, 6.5, '#3d3a48'))
    stripe = path('M7 17Q6-8 9-29Q20-28 26-21Q33-8 27 4Q17 9 7 17z', fade('#4a4654', '#24222c'))
    return (coat(PLUM) + ears + fur('M0-30Q28-30 33-6L40 9L34 11L36 18L28 19Q16 34 0 35z', c) + both(stripe + oval(16, -4, 6.6, 7.2, '#c9b8a0') + eye(16, -4, 5.2)
            + glow(24, 15, 8, '#f07878', .5)) + glints(16, -4, 5.2) + muzzle(16, 7))


def frog():
    c = [GREEN[0], GREEN[1], '#62b43c', '#9cd850']
    head = fur('M0-17Q4-17 5-20C8-38 34-37 34-17Q34-11 33-8Q45 4 40 16Q32 33 0 33z', c)
    chin = path('M-36 14Q0 28 36 14Q28 32 0 32T-36 14z', '#eef4b8', opacity=.9)
    face = both(oval(19.5, -18, 10, 10.5, CREAM, c[0], 1.2) + eye(18.5, -17.5, 7, '#c88a20') + glow(29, 5, 9, '#f08868', .7) + oval(4.5, -1, 1.3, 1.7, c[0]))
    return coat(AMBER) + head + chin + face + glints(18.5, -17.5, 7) + line('M-29 10Q0 28 29 10M-31 12l3-4M31 12l-3-4', c[0], 2)


def stranger():
    """A hooded traveller, for a friend whose picture has not come."""
    hood = solid('M0-42Q30-30 32 6Q32 26 0 34Q-32 26-32 6Q-30-30 0-42z', TEAL, 3, 1.2)
    return (coat(TEAL) + hood + path('M0-22Q21-14 21 6Q19 22 0 26Q-19 22-21 6Q-21-14 0-22z', '#0a161c', TEAL[3], 1.5)
            + both(glow(8, 2, 9, '#ffd366', .7) + oval(8, 2, 3, 4.4, '#fff4c4')) + stud(0, 35, 4.5))
