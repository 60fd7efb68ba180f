"""Frogsong Marsh: a hut on stilts among boardwalks and giant lily pads, in the mist of dawn."""
from math import cos, hypot, pi, sin
from random import Random

from easel.colours import CREAM, INK, tone
from easel.effects import ball, fade, glow
from easel.shapes import at, both, box, dab, group, line, n, oval, path, poly, spline, stamp
from episodes.frame import BACKGROUND, CARD, PAGE, close_view, episode, vignette, wash
from episodes.layout import Stage, scatter, trail
from episodes.table import along_edge, moss, table
from scenery.air import birds, in_light, mist, misted, smoke, sun
from scenery.buildings import pane
from scenery.carpentry import barrel, beam, hanging_lamp, lamp_post, planks, round_window, thatch
from scenery.land import band
from scenery.lights import fireflies
from scenery.plants import grass
from scenery.trees import foliage
from scenery.waters import lily, ripples
from scenery.woods import limb, thicket

OLIVE = ['#222e1c', '#44562a', '#72843a', '#a8b458', '#e4e69c']
PAD = ['#1c3c28', '#3c6c34', '#6c9c40', '#a4c858', '#e4f098']
DRIFTWOOD = ['#2a221c', '#54442f', '#87704c', '#b8a070', '#eadcb0']
REED = ['#3a2c14', '#6c5826', '#a08c40', '#ccba68', '#f4ecb0']
PEARL, DEEP = '#eee8dc', '#1c3c3c'


def stilt_hut():
    """About 250 wide and 270 high; the origin is on the water beneath it."""
    legs = ((-84, -4), (-34, 6), (30, 6), (86, -4))
    out = glow(0, 14, 150, DEEP, .6, 34) + ''.join(line(f'M{x} {y}q-4 8 0 14t0 14t0 12', DEEP, 6, stroke_opacity=.3) + oval(x, y + 1, 14, 3.6, 'none', PEARL, 1.1, stroke_opacity=.7) for x, y in legs)
    out += line('M-58-14V-60M58-14V-60', DRIFTWOOD[0], 7) + beam('M-82-54L-36-10M-34-54L-82-14M84-54L32-10M32-54L84-14', 3, DRIFTWOOD) + beam(''.join(f'M{x} {y}Q{x - 4}-30 {x * .96}-62' for x, y in legs), 7, DRIFTWOOD)
    out += path('M-82-80H82L104-62H-104z', DRIFTWOOD[2], DRIFTWOOD[0]) + planks(1, (-80, -160, 80, -68), 'M-66-70L-74-156H74L66-70z', ['#1c3030', '#34544c', '#54806c', '#88ac88', '#d0e0b4'], .58, 12)
    out += planks(2, (-16, -132, 18, -68), 'M-15-70V-114a16 16 0 0 1 32 0V-70z', ['#3c1810', '#7c3820', '#b85c30', '#e08c48', '#ffd090'], .55, 8) + oval(10, -94, 2, 2, '#ffd366', INK, .8)
    out += round_window(-43, -108, 12, DRIFTWOOD) + pane(35, -121, 18, 26) + at(-84, -66, barrel(DRIFTWOOD), .8) + beam('M-106-60H106', 7, DRIFTWOOD)
    out += beam('M-102-62V-90M-64-62V-88M-26-62V-90M102-62V-90M66-62V-88M28-62V-90M-102-85Q-64-80-26-85M102-85Q66-80 28-85', 2.8, DRIFTWOOD)
    out += beam('M46-180V-216l9-9v-12', 7, ['#20242c', '', '#5c6068', '#8c9094', '#c0c4c0']) + smoke(55, -244, .75)
    out += thatch(1, lambda u, v: ((u * 2 - 1) * (7 + 50 * v + 50 * v * v) - 14 * (1 - v) ** 2, -246 + 102 * v + 14 * v * sin(pi * u)), REED, 5, 120)
    out += path(''.join(dab(-13, -240, 22, -1.75 + i * .22, .12) for i in range(-2, 3)), REED[3], REED[1], .6) + beam('M-21-238l17-2', 3, DRIFTWOOD)
    out += foliage(2, [(-52, -168, 13, .9), (-68, -154, 10, .7), (44, -160, 10, .5)], OLIVE, 4.5) + at(-101, -140, hanging_lamp())
    rungs = ''.join(f'M{-13 - i * .6} {-50 + i * 13}h{28 + i * 1.2}' for i in range(6))
    return out + beam(rungs, 3, DRIFTWOOD) + beam('M-12-62L-17 24M14-62L19 24', 3.6, DRIFTWOOD)


def _boardwalk(seed, way):
    r, boards, walked = Random(seed), [way[0]], 0
    fine = spline(way, 8)
    for p, q in zip(fine, fine[1:]):
        walked += hypot(q[0] - p[0], (q[1] - p[1]) * 1.3)
        if walked > q[2] * .21:
            boards.append(q)
            walked = 0
    rim = band(boards)
    left, right = rim[:len(boards)], rim[len(boards):][::-1]
    piles = [(x, y, y / 480) for x, y in left[::6] + right[::6]]
    out = at(4, 14, path(poly(rim), DEEP, opacity=.35))
    out += ''.join(at(x, y, oval(0, 17, 10, 3, 'none', PEARL, 1, stroke_opacity=.6) + beam('M0 0V15', 5, DRIFTWOOD), s) for x, y, s in piles) + at(0, 4, path(poly(rim), DRIFTWOOD[1], DRIFTWOOD[0]))
    for a, b, c, d in zip(left, left[1:], right[1:], right):
        out += at(r.uniform(-1, 1), r.uniform(-1, 1), path(poly([a, b, c, d]), tone(DRIFTWOOD, r.uniform(.58, .86)), DRIFTWOOD[1], 1.1) + line(poly([a, d], ''), DRIFTWOOD[0], 1.3, stroke_opacity=.6))
    return out + ''.join(at(x, y, beam('M0 0V-7', 5.4, DRIFTWOOD) + oval(0, -8, 2.8, 1.6, DRIFTWOOD[4]), s) for x, y, s in piles)


def _giant_pad():
    veins = ''.join(f'M0-2L{n(46 * cos(a))} {n(15 * sin(a) - 2)}' for a in (i * pi / 8 + .2 for i in range(16)))
    return stamp(oval(3, 5, 56, 19, DEEP, opacity=.35) + oval(0, 3, 58, 20, 'none', PEARL, .9, stroke_opacity=.5) + oval(0, 1, 50, 18, fade('#c87868', '#7c3c48', to=(1, 0)), PAD[0], 1)
                 + oval(0, -4, 50, 17, PAD[1], PAD[4], 1.3) + oval(0, -1.6, 46.5, 14, ball(PAD[4], PAD[3], PAD[2], c=(.4, .45))) + line(veins, PAD[1], .7, stroke_opacity=.55))


def _lotus():
    petal = lambda a, reach: path(dab(0, 0, reach, -pi / 2 + a, .42), fade('#f8a8c0', '#fff8f0'), '#b86888', .7)
    return stamp(glow(0, -8, 34, '#fff0e0', .5) + ''.join(petal(a, 23) for a in (-.9, .9, -.45, .45, 0)) + oval(0, -10, 6, 4, '#ffd050') + ''.join(petal(a, q) for a, q in ((-1.4, 22), (1.4, 22), (-.75, 16), (.75, 16), (0, 11))))


def _frog(singing=False):
    skin = ball('#d4ee7c', '#7cbc3c', '#3c8838')
    out = both(oval(12, -6, 7, 7, skin, PAD[0], 1) + path('M8 0l12-2l-2 2l3 2z', '#7cbc3c', PAD[0], .8)) + oval(0, -11, 11, 11.5, skin, PAD[0], 1) + oval(0, -8, 6.5, 7, '#f4f4c0')
    out += both(line('M7-11L6 0', PAD[0], 4) + line('M7-11L6 0', '#8cc848', 2.4)) + oval(0, -21, 13, 7.5, skin, PAD[0], 1)
    out += both(oval(7, -28, 4.6, 4.6, skin, PAD[0], 1) + oval(7, -28, 3, 3, CREAM) + oval(6.6, -28, 1.7, 1.9, INK))
    return stamp(out + (oval(0, -13, 8, 6.5, ball('#fffce8', '#f4d898'), '#a89040', .7) + oval(0, -21, 3.2, 2.6, '#8c2c38') if singing else line('M-8-21Q0-15 8-21', PAD[0], 1)))


def _song(x, y):
    note = oval(0, 0, 3.4, 2.5, '#fffbe0') + line('M3 0V-13q1 4 6 5', '#fffbe0', 1.4)
    return ''.join(at(x + i * 13, y - i * 11 - i % 2 * 5, note, 1 - i * .1, i * 14 - 12) for i in range(3))


def _reeds(seed, ramp=OLIVE):
    """A clump of bulrushes about 75 high."""
    r, out = Random(seed), ''
    for i in range(15):
        x, tall = r.uniform(-13, 13), r.uniform(32, 66)
        lean = x * 1.2 + r.uniform(-12, 12)
        out += path(f'M{n(x - 1.8)} 0q0 {n(-tall * .7)} {n(lean)} {n(-tall)}Q{n(x + 3)} {n(-tall * .6)} {n(x + 1.8)} 0z', tone(ramp, .2 + i * .045))
        if i % 4 == 1:
            out += at(x, 0, line(f'M0 0V{n(-tall - 16)}', ramp[2], 1.2) + path(box(-2.6, -tall - 10, 5.2, 17, 2.6), fade('#a06c3c', '#4a2a18', to=(1, 0))), turn=lean / 2)
    return stamp(out)


def _willow(seed, ramp):
    """A hollow-footed marsh willow about 190 high, hung with trailing leaves."""
    r = Random(seed)
    wood = limb((0, 2, 30), (2, -24, 17), (-6, -70, 14), (4, -130, 7)) + limb((-4, -62, 10), (-30, -96, 7), (-48, -132, 3)) + limb((-3, -74, 9), (28, -100, 6), (50, -128, 3))
    wood += limb((0, -20, 12), (-14, -6, 8), (-27, 4, 2)) + limb((2, -20, 12), (16, -6, 8), (28, 4, 2))
    out = path(wood, fade(ramp[1], ramp[0], to=(1, 0)))
    for x, y, q, lit in ((48, -130, 34, .2), (-50, -132, 34, .6), (18, -160, 38, .5), (-20, -164, 34, .9)):
        out += foliage(seed, [(x, y, q, lit)], ramp, 7)
        for k in range(3):
            strands = [(x + r.uniform(-1, 1) * q, y + r.uniform(-4, 12), r.randrange(4, 12)) for _ in range(6)]
            out += path(''.join(dab(u + (u - x) * .03 * i ** .8, v + i * 7, 11, pi / 2 + (-1) ** i * .3, .2) for u, v, count in strands for i in range(count)), tone(ramp, .25 + k * .16 + lit * .2))
    return stamp(out)


def _islet(seed, q, ramp=OLIVE):
    r = Random(seed)
    tufts = [(q * k * cos(a), q * k * .17 * sin(a), r.uniform(8, 16)) for a, k in ((r.uniform(0, 2 * pi), r.random() ** .4) for _ in range(int(q * 1.3)))]
    return (glow(0, q * .16, q * 1.35, DEEP, .45, q * .3) + oval(0, 3, q * 1.12, q * .22, 'none', PEARL, 1, stroke_opacity=.5, stroke_dasharray='30 12 8 14')
            + oval(0, 0, q, q * .2, fade(ramp[2], ramp[1])) + grass(seed, tufts, ramp, .25, .9))


def _punt():
    return (glow(2, 6, 62, DEEP, .6, 14) + path('M-50-18Q0-26 50-20Q0 0-50-18z', DRIFTWOOD[1], DRIFTWOOD[0]) + beam('M-16-21l-3 10M18-21l2 9', 4, DRIFTWOOD)
            + path('M-50-18Q0-4 50-20Q42 2 26 4Q0 8-30 4Q-44 0-50-18z', fade('#d87848', '#7c3820'), DRIFTWOOD[0]) + line('M-45-8Q0 4 45-9', '#5c2818', .9) + beam('M-50-18Q0-4 50-20M-6-18L52 6', 2.2, DRIFTWOOD))


def _dragonfly():
    return both(path(dab(0, 0, 19, -.25, .24) + dab(0, 2, 16, .3, .24), '#f4ffff', '#6c9ca0', .5, fill_opacity=.75)) + line('M0-3V20', '#1c7c9c', 2) + oval(0, -4, 2.4, 2.4, '#145c7c')


def _dawn(size, horizon, sun_x):
    t = horizon / size[1]
    return (wash(size, fade((0, '#94a8b0', 1), (t * .5, '#d8d0cc', 1), (t * .95, '#fce4c8', 1), (t + .04, '#dcdcc4', 1), (t + .25, '#8cac98', 1), (1, '#3c6864', 1)))
            + sun(sun_x, horizon * .62, size[0] * .02 + 8, '#ffe0b8', size[0] * .34) + glow(sun_x, horizon * 1.35, size[0] * .1, '#fff4d8', .75, horizon * .6))


def page():
    r, way = Random(4), trail(4, {0: [(-40, 420)], 4: [(470, 440)], 5: [(622, 480)], 7: [(870, 560)], 8: [(835, 440)], 9: [(770, 352)], 10: [(1000, 270)]}, 1.05)
    out = _dawn(PAGE, 222, 590) + birds(((680, 112), (704, 124), (726, 104)), '#787880') + thicket(1, range(-10, 1000, 38), 212, .42, '#c4c8b4') + mist(1, 967, 226, PEARL, .9, 14)
    for veil, places in ((.7, ((60, 234, .55), (410, 230, .42), (470, 234, .3), (735, 232, .5), (820, 230, .38))), (.42, ((30, 290, .95), (905, 258, .9)))):
        ramp = misted(OLIVE, '#d8dcc8', veil)
        for i, (x, y, s) in enumerate(places):
            out += at(x, y, group(_willow(i % 2, ramp), transform='scale(1 -.5)', opacity=.2) + _islet(i, 80, ramp) + _willow(i % 2, ramp) + at(54, 4, _reeds(i, ramp), .7), s)
        out += mist(len(places), 967, 244, PEARL, .5, 18)
    out += ripples(1, (0, 240, 967, 671), '#f8f4e0', 260, .4) + ripples(2, (0, 330, 967, 671), DEEP, 200, .2) + ripples(3, (545, 235, 620, 400), '#fffdf0', 46, .85)
    out += ''.join(oval(x, y, y / 85, y / 230, tone(PAD, r.uniform(.4, .8))) for u, v in ((90, 360), (480, 330), (690, 320), (270, 520), (740, 540), (520, 620), (920, 380), (60, 620)) for x, y in ((r.gauss(u, 30), r.gauss(v, 9)) for _ in range(26)))
    out += ''.join(at(x, y, _islet(x, q)) for x, y, q in ((455, 322, 52), (935, 400, 56), (20, 655, 110), (950, 655, 100), (690, 290, 40), (92, 340, 46)))
    pad, stage = _giant_pad(), Stage(DEEP)
    out += ''.join(at(x, y, pad, s) for x, y, s in ((560, 345, .62), (640, 372, .8), (690, 440, .55), (748, 510, 1.15), (505, 530, 1.1), (440, 600, .8), (540, 632, 1.35), (280, 515, .7), (40, 545, .9), (170, 655, 1), (720, 662, .8)))
    out += _boardwalk(2, spline([(256, 436, 36), (215, 470, 38), (118, 502, 40)])) + _boardwalk(1, way)
    stage.add(420, at(255, 412, stilt_hut(), 1.1))
    stage.put(_punt(), (405, 398, .95))
    stage.put(_frog(True), (745, 508, 1.4), (505, 528, 1.15))
    stage.put(_frog(), (640, 371, .8), (40, 544, .95))
    stage.put(_lotus(), (552, 634, 1.4), (562, 344, .7), (282, 514, .85), (690, 440, .65))
    stage.put(lily(), (350, 648, 1.5), (110, 385, 1), (820, 380, 1), (655, 640, 1.3))
    stage.put(lamp_post(), (505, 414, .9), (880, 462, -.95))
    for i in range(3):
        stage.put(_reeds(i), (430 + i * 24, 322 + i % 2 * 4, .72), (672 + i * 17, 290, .5), (925 + i * 20, 398, .95), (4 + i * 38, 672 + i * 8, 1.6 - i * .2), (962 - i * 36, 668 + i * 9, 1.7 - i * .25), (70 + i * 22, 340, .6))
    out += stage.paint() + _song(772, 470) + _song(528, 492) + at(600, 280, _dragonfly(), .9, 50) + at(385, 630, _dragonfly(), 1.1, -40)
    return out + mist(5, 967, 330, PEARL, .26, 24) + vignette(PAGE, '#24403c', .36)


def background():
    r, air = Random(4), '#54706c'
    out = wash(BACKGROUND, fade((0, '#1c3038', 1), (.3, '#3c5458', 1), (.56, '#88907c', 1), (.62, '#5c7c70', 1), (.82, '#1c3c3c', 1)))
    out += glow(520, 340, 420, '#e8c8a0', .5, 190) + glow(520, 330, 90, '#fff0d0', .5) + oval(520, 330, 30, 30, '#f0e4c8', opacity=.7) + thicket(1, range(-10, 1320, 44), 412, .55, '#60786c') + mist(1, 1280, 432, '#a8b4a4', .6, 16)
    for veil, places in ((.85, ((330, 440, .8), (660, 436, .5), (1010, 440, .9))), (.55, ((190, 474, 1.35), (1110, 478, 1.25)))):
        ramp = misted(misted(OLIVE, '#102828', .5), air, veil)
        out += ''.join(at(x, y, _islet(i, 80, ramp) + _willow(i, ramp), s) for i, (x, y, s) in enumerate(places)) + mist(len(places), 1280, 462, '#98aca0', .3)
    out += ripples(1, (0, 440, 1280, 600), '#b8c8b4', 170, .2) + ripples(2, (470, 436, 560, 540), '#f0e4c8', 40, .4)
    pads = [at(x, y, _giant_pad(), s) for x, y, s in ((420, 505, .7), (545, 540, 1), (320, 556, 1.15), (1010, 552, 1.1), (650, 572, .7))]
    out += in_light('#849c98', *pads, _boardwalk(1, spline([(810, 532, 26), (900, 526, 26), (990, 500, 20), (1050, 480, 15), (1085, 474, 13)])), at(800, 508, stilt_hut(), .88), at(545, 538, _frog(True)), at(322, 555, _lotus()))
    out += ''.join(glow(x, y, 30, '#ffb840', .75, blend='screen') for x, y in ((762, 413), (839, 414), (711, 398)))
    near = misted(OLIVE, '#0c2024', .74)
    out += at(-10, 640, _willow(3, near), 3.5) + at(1310, 640, _willow(4, near), 3.4, flip=True)
    out += in_light('#587070', *(at(x, 612, _reeds(x % 3), r.uniform(1.2, 2)) for x in (40, 100, 160, 214, 1100, 1160, 1220, 1271)))
    return out + vignette(BACKGROUND, '#061416', .64, .14) + fireflies(1, scatter(1, 8, (140, 380, 1160, 540)))


def overlay():
    rushes = ''.join(along_edge(_reeds(i), *((x + i * 20, .72 - i % 2 * .14, 0) for x in (30, 236, 1060, 1430, 1630))) for i in range(3))
    boards = table(4, ['#12140e', '#26281c', '#46462e', '#646040', '#d0cc9c'], '#e8e0b0', range(110, 1707, 212))
    return rushes + boards + moss(4, '#4c6430', '#a0b458', .2) + along_edge(_lotus(), (330, 1.1, -6), (1130, .85, 5), (1560, 1.1, 0))


def card():
    far = misted(OLIVE, '#d8dcc8', .62)
    out = _dawn(CARD, 150, 22) + thicket(1, range(0, 220, 26), 146, .3, '#c4c8b4') + at(186, 160, _willow(1, far), .5) + mist(1, 200, 158, PEARL, .7, 10) + ripples(1, (0, 165, 200, 280), '#f8f4e0', 40, .4)
    out += at(104, 204, stilt_hut(), .66) + at(56, 256, _giant_pad(), .85) + at(56, 254, _frog(True), 1.05) + at(142, 262, _giant_pad(), .55) + at(142, 261, _lotus(), .8)
    return out + at(194, 286, _reeds(1), 1.15) + at(2, 230, _reeds(2), .8) + vignette(CARD, '#24403c')


episode(4, page, background, overlay, card, close_view(page, 10, 112, 505))
