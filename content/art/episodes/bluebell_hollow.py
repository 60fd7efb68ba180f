"""Bluebell Hollow: a burrow with a round door, under birches at noon in spring."""
from math import cos, degrees, pi, sin
from random import Random

from easel.colours import AMBER, BLUE, CREAM, GOLD, INK, ROSE, STONE, WOOD, tone
from easel.effects import ball, clip, fade, glow
from easel.shapes import at, box, dab, group, line, oval, path, poly, spline, stamp
from episodes.frame import BACKGROUND, CARD, PAGE, close_view, episode, vignette, wash
from episodes.layout import Stage, scatter, trail
from episodes.table import along_edge, moss, table
from scenery.air import in_light, mist, misted, shafts, smoke
from scenery.buildings import fence, masonry
from scenery.carpentry import barrel, beam, hanging_lamp, planks, round_window
from scenery.creatures import butterfly
from scenery.land import hill, road, rock
from scenery.plants import fern, flowers, grass, toadstool
from scenery.trees import bush, foliage
from scenery.woods import birch, thicket

TURF = ['#1c5048', '#35804c', '#62b050', '#a2d660', '#e8f8a0']
FRESH = ['#24583c', '#4c9440', '#86c444', '#c0e45c', '#f8ffb8']
BELLS = ['#24247c', '#3c44b8', '#5c6ce4', '#8ca0f8', '#d4dcff']
BARK = ['#2c3038', '#68747c', '#a8b8c0', '#dce0d8', '#fffcee']
DOOR = ['#5c3408', '#b87814', '#eab030', '#ffd858', '#fff4b0']
SPRING = dict(grass=TURF, road=['#6c5438', '#b09468', '#dcc498', '#f0e0b8', '#fff8dc'])
AIR = '#c4e8e4'


def _bluebell():
    bell = path('M-1.6 0Q-3 3-2.6 6L-4.2 8L-1.4 7.2L0 8.8L1.4 7.2L4.2 8L2.6 6Q3 3 1.6 0z', fade(BELLS[4], BELLS[3], BELLS[2], to=(1, .3)), BELLS[1], .5)
    bells = ''.join(at(x, y, bell, s, turn) for x, y, s, turn in ((0, -22, 1.1, -38), (1, -29, 1.05, -34), (5, -35, 1, -20), (11, -38, .9, -14), (17, -36, .75, -26)))
    return stamp(path(dab(0, 0, 24, -2.05, .13) + dab(0, 0, 20, -1, .14), TURF[2], TURF[0], .5) + line('M0 0Q-3-28 5-35Q12-41 17-36', TURF[1], 1.4) + bells)


def _drifts(seed, drifts, avoid=(), ramp=BELLS):
    """Carpets of bluebells, each (x, y, half-width), painted as a haze with touches upon it."""
    r, out = Random(seed), ''
    for x, y, q in drifts:
        layers, size = [''] * 5, max(2.6, y / 82)
        for u, v in scatter(r.random(), int(q * q / size * .42), (x - q, y - q * .3, x + q, y + q * .3), avoid, 3):
            if ((u - x) / q) ** 2 + ((v - y) / (q * .3)) ** 2 < r.uniform(.3, 1.1):
                k = r.randrange(1, 4)
                layers[k - 1] += dab(u + 1, v + 2, size * 1.2, -1.5, .5)
                layers[k + 1] += dab(u, v, size, r.uniform(-2, -1), .5)
        out += glow(x, y, q * 1.15, ramp[1], .6, q * .34) + ''.join(path(d, tone(ramp, .2 + k * .17)) for k, d in enumerate(layers) if d)
    return out


def _leafy_birch(seed, height, width, veil=0, air=AIR):
    r = Random(seed)
    clumps = [(side * height * r.uniform(.04, .19) * (1.5 - t), -height * t, height * r.uniform(.05, .075), r.uniform(.45, 1))
              for t in (.68 + i * .042 for i in range(10)) for side in (-1, 1)]
    leaves = misted(FRESH, air, veil)
    return foliage(seed, clumps[::2], leaves, height / 34 + 1) + birch(seed, height, width, misted(BARK, air, veil)) + foliage(seed + 1, clumps[1::2] + clumps[8::4], leaves, height / 34 + 1)


def _round_door(r):
    out = ''.join(at(50 * cos(a), 50 * sin(a), path('M-9-8H9L7 7H-7z', tone(STONE, r.uniform(.6, .9)), STONE[0], 1.1), 1, degrees(a) + 90) for a in (i * pi / 9 for i in range(18)))
    disc = 'M-43 0a43 43 0 1 0 86 0a43 43 0 1 0-86 0'
    out += planks(1, (-45, -44, 45, 44), disc, DOOR, .64, 13) + group(oval(3, 5, 46, 46, 'none', WOOD[0], 9, stroke_opacity=.3), clip_path=clip(disc))
    hinges = ''.join(f'M-39 {y}h24q8 0 8-5q-3-4-5 0M-15 {y}q8 0 8 5q-3 4-5 0' for y in (-15, 17))
    return out + line(hinges, '#3d3038', 2.4) + round_window(8, -21, 6) + oval(22, 6, 4.6, 4.6, ball(*GOLD[::-1]), GOLD[0], 1)


def burrow():
    """About 360 wide and 200 high; the origin is its doorstep."""
    r = Random(3)
    brow = spline([(-200, 8), (-158, -44), (-104, -128), (-10, -166), (90, -136), (150, -56), (204, 6)])
    mound, front = poly(brow), 'M-126 0Q-128-64-72-82Q-44-126 0-126Q46-126 72-82Q126-66 126 0Q0 8-126 0z'
    out = glow(30, 4, 250, '#123c40', .6, 30) + path(mound, ball(TURF[4], TURF[3], TURF[2], TURF[1], c=(.3, .1), r=.95))
    out += grass(1, [(x + r.uniform(-3, 3), y + r.uniform(2, 34) * (i % 3 > 0) + 2, r.uniform(7, 12)) for i, (x, y) in enumerate(brow[3:-3] * 3)], TURF, .3, .95)
    out += masonry(2, 62, -186, 90, -124, 'M64-132L66-180H86L88-126Q76-122 64-132z', .62, 10) + path(box(62, -186, 28, 7, 2), STONE[3], STONE[0], 1.2) + smoke(76, -192, .8)
    out += path(front, fade('#fff2cc', '#ecc88c', to=(1, .6)), WOOD[0]) + masonry(1, -128, -22, 128, 8, 'M-124-20H124L126 0Q0 8-126 0z', .66)
    out += group(at(2, 9, line(front, '#5c3820', 16, stroke_opacity=.3)), clip_path=clip(front)) + beam('M-64 2Q-68-50-62-90M64 2Q68-50 62-90', 6)
    eaves = spline([(-130, 0), (-118, -52), (-74, -84), (-42, -117), (0, -127), (44, -117), (74, -84), (118, -52), (130, 0)], 5)
    out += beam(poly(eaves, ''), 8) + at(0, -50, _round_door(r)) + round_window(-92, -46, 14) + round_window(92, -46, 14)
    out += foliage(4, [(x * 1.04, y - 9, r.uniform(9, 14), .85 - x / 330) for x, y in eaves[1:-1]], TURF, 6)
    for x in (-92, 92):
        out += flowers(x, x, -30, 16, '#ff8c9c', 1.2, 12) + path(box(x - 19, -26, 38, 9, 2), fade(WOOD[3], WOOD[2]), WOOD[0], 1.2)
    out += _drifts(5, [(-70, -134, 34), (122, -92, 24), (-150, -36, 26)]) + flowers(2, 10, -150, 50, '#fffaf0', 1.1) + at(52, -108, hanging_lamp(), .85)
    steps = ''.join(path(box(-w, y, w * 2, 9, 4), fade(STONE[4], STONE[2]), STONE[0], 1.1) for w, y in ((44, 8), (36, 1)))
    return out + steps + at(146, 10, barrel(), 1.05) + at(-136, 12, bush(1, FRESH, '#fffaf0'), .9)


def _rabbit():
    coat = ball('#f0d4a8', '#c6955e', '#90603a')
    ears = path(dab(7, -22, 17, -1.95, .3) + dab(10, -22, 17, -1.5, .3), coat, WOOD[1], .8) + path(dab(10, -24, 12, -1.5, .16), '#f0a098')
    return stamp(oval(-13, -5, 4.4, 4.4, CREAM, STONE[2], .6) + path('M-12 0C-17-18 2-22 8-14L11 0z', coat, WOOD[1], .9) + ears
                 + path('M4-20Q10-28 17-20Q21-14 12-13Q4-13 4-20z', coat, WOOD[1], .9) + oval(13, -19.5, 1.2, 1.3, INK) + line('M-4-10q7 1 4 9h5', WOOD[2], .9))


def _washing():
    cloths = ''.join(at(x, y, path(d, fade(ramp[4], ramp[3]), ramp[1], 1) + line('M-6-2v4M6-2v4', WOOD[1], 1.6)) for x, y, d, ramp in (
        (-27, -43, 'M-8 0H8L14 7L10 11L8 8L10 23H-7L-7 8L-10 11L-14 7z', ROSE), (1, -40, 'M-10 0H10Q11 14 14 27Q2 30-8 27Q-11 14-10 0z', BARK), (28, -43, 'M-8 0H8L11 22H3L0 9L-1 22H-8z', BLUE)))
    return beam('M-48 0V-52M48 0V-52', 2.6) + line('M-48-49Q0-31 48-49', CREAM, 1.1) + cloths


def _log():
    return (path('M-40-24L36-18Q46-8 36 3L-40 0z', fade(WOOD[3], WOOD[2], WOOD[1]), WOOD[0], 1.3) + line('M-26-15l34 2M-10-7l38 2M14-13l20 1', WOOD[0], .9)
            + oval(-40, -12, 8, 12, '#ecc88c', WOOD[0], 1.3) + oval(-40, -12, 4.6, 7.5, WOOD[0]) + foliage(1, [(-14, -23, 10, .9), (4, -21, 8, .7)], FRESH, 4) + at(24, -17, toadstool(AMBER), .36))


def page():
    r, way = Random(3), trail(3, {0: [(-30, 285)], 2: [(190, 405)], 3: [(100, 540)], 4: [(280, 570)], 6: [(448, 388), (490, 442)], 8: [(750, 618)], 9: [(815, 510)], 10: [(728, 418)]}, .9)
    out = wash(PAGE, fade((0, '#4ca4e4', 1), (.2, '#a4dcf4', 1), (.36, '#f4fce0', 1))) + glow(330, 40, 300, '#fffce0', .9, 200)
    out += thicket(1, range(-10, 1000, 40), 206, .75, '#a4d4c4', '#d0ecd4', -50) + hill(1, [(-20, 196), (200, 222), (420, 244), (640, 220), (990, 186)], 340, misted(TURF, AIR, .5))
    for veil, count, height, base in ((.62, 15, 150, 236), (.34, 9, 215, 262)):
        out += ''.join(at(x, base - abs(x - 420) * .07 + r.uniform(0, 8), _leafy_birch(i, height * r.uniform(.85, 1.1), height / 30, veil))
                       for i, x in enumerate(k * 967 // count + r.randrange(50) for k in range(count)) if not 330 < x < 470)
        out += _drifts(count, [(x, base + 12 - abs(x - 420) * .06, 90) for x in range(40, 967, 120)], ramp=misted(BELLS, AIR, veil * .7))
    out += hill(2, [(-20, 256), (200, 282), (430, 302), (680, 284), (990, 256)], 520, TURF, .86) + hill(3, [(-20, 420), (220, 440), (460, 470), (720, 446), (990, 420)], 690, TURF, .72)
    out += ''.join(glow(x, y, 120, TURF[4], .5, 30) for x, y in ((300, 350), (420, 450), (700, 520), (200, 520))) + road(3, way, SPRING)
    out += _drifts(1, [(50, 385, 85), (290, 322, 100), (285, 425, 72), (205, 500, 66), (455, 520, 92), (420, 620, 140), (710, 545, 74), (925, 490, 78), (60, 620, 100), (880, 648, 110), (490, 325, 70)], way)
    out += grass(3, [(x, y, y / 48) for x, y in scatter(3, 420, (0, 300, 967, 671), way)], TURF, .25, .95)
    out += ''.join(flowers(i, x, y, 30, ('#fffaf0', '#ffe870')[i % 2], y / 480, 9) for i, (x, y) in enumerate(((130, 372), (640, 480), (545, 590), (850, 468), (260, 640), (400, 440))))
    stage = Stage()
    stage.add(405, at(728, 402, burrow(), 1.12) + fence([(850, 440), (900, 448), (960, 440)]))
    for i, (x, y, height, width) in enumerate(((18, 440, 420, 21), (285, 312, 290, 13), (535, 322, 300, 14), (880, 318, 310, 15), (950, 540, 520, 25))):
        stage.put(_leafy_birch(i + 20, height, width), (x, y, 1), shadow=50)
    stage.put(_washing(), (405, 296, .8))
    stage.put(_log(), (450, 560, 1.15), shadow=56)
    stage.put(_rabbit(), (268, 452, .95), (420, 500, -1), (655, 512, .85), shadow=20)
    stage.put(rock(2), (38, 530, 1.2), (560, 560, .8), (340, 612, 1))
    stage.put(_bluebell(), *((x, y, r.choice((-1, 1)) * r.uniform(.9, 1.45)) for x, y in scatter(4, 54, (0, 655, 967, 690), way, 44)))
    stage.put(fern(2, 80, TURF), (4, 680, 1.3), (40, 690, -1), (960, 684, -1.3), (930, 694, 1))
    out += stage.paint() + shafts(300, -60, 640, '#fffcd0', .34, ((58, .05), (72, .07), (88, .05), (104, .06)))
    return out + at(470, 262, butterfly(GOLD), .42, 20) + at(590, 400, butterfly(ROSE), .36, -20) + vignette(PAGE, '#1d4a5a', .28)


def background():
    """The deep shade of the birch wood, with the noon light coming down on the door."""
    r, air = Random(5), '#2c6c74'
    out = wash(BACKGROUND, fade('#14383c', '#2c6c74', '#4c9490', '#1c4450')) + glow(600, 300, 420, '#a8d8a8', .5, 260)
    for i, (veil, ground, width, step) in enumerate(((.86, 430, 10, 62), (.7, 462, 17, 135))):
        bark = misted(BARK, air, veil)
        out += ''.join(at(x + r.uniform(-24, 24), ground + r.uniform(0, 14), birch(x, 520, width, bark)) for x in range(20, 1300, step))
        out += hill(i, [(-20, ground - 40), (300, ground - 6), (640, ground + 10), (980, ground - 6), (1300, ground - 40)], 720, misted(TURF, '#1c4c5c', veil), .7)
        out += _drifts(i, [(x, ground + 26 - abs(x - 640) * .05, 120) for x in range(40, 1300, 170)], ramp=misted(BELLS, '#24547c', veil * .85)) + mist(i, 1280, ground, '#78b0c0', .16)
    out += glow(690, 540, 300, '#78b060', .45, 50) + in_light('#a4c0b4', at(690, 530, burrow(), .9))
    out += in_light('#587c88', *(at(x, y, birch(x, 720, width, BARK)) for x, y, width in ((44, 610, 54), (215, 545, 29), (1040, 545, 27), (1228, 610, 58))))
    out += in_light('#788cb0', _drifts(4, [(x, 566, 130) for x in (90, 300, 1000, 1200)]), *(at(x, y, _bluebell(), r.uniform(1, 1.6), flip=x > 640) for x, y in scatter(1, 50, (0, 570, 1280, 610), [(680, 590, 420)])))
    out += thicket(1, range(-10, 1320, 56), 44, 1, '#245844', '#5c9858', 70) + thicket(2, range(-10, 1320, 56), -4, 1.1, '#143830', '#38703c', 70)
    return out + shafts(420, -120, 760, '#e8f8b8', .2, ((54, .04), (66, .06), (80, .04))) + vignette(BACKGROUND, '#061420', .68, .2)


def overlay():
    clumps = [(x + i * 9, 1.3 - abs(i) * .16, i * 9 - 8) for x in (60, 250, 330, 1075, 1420, 1480, 1640) for i in (-2, 2, 0)]
    out = along_edge(_bluebell(), *clumps) + table(3, ['#1c140e', '#382a1c', '#5c4830', '#7c6440', '#e0cc98'], '#e8e890') + moss(3, '#3f8040', '#a8d860', -.2)
    return out + ''.join(flowers(x, x, 58, 30, '#fff4b0', 1.6, 5) for x in (160, 590, 1130, 1560))


def card():
    out = wash(CARD, fade('#4ca4e4', '#b4e4f4', '#f4fce0', '#f4fce0')) + thicket(1, range(0, 220, 30), 150, .5, '#a4d4c4')
    out += ''.join(at(x, 176, _leafy_birch(x, height, 8, veil)) for x, height, veil in ((74, 130, .5), (130, 120, .5), (24, 170, 0), (178, 176, 0)))
    out += hill(1, [(-10, 176), (100, 182), (210, 172)], 290, TURF) + road(1, spline([(100, 216, 30), (106, 246, 34), (88, 296, 48)]), SPRING) + at(100, 214, burrow(), .66)
    out += _drifts(2, [(26, 250, 52), (176, 252, 50)]) + ''.join(at(x, 288, _bluebell(), s, flip=x > 100) for x, s in ((6, 1.5), (26, 1.2), (44, 1), (160, 1), (178, 1.3), (196, 1.5)))
    return out + at(138, 256, _rabbit(), .8, flip=True) + vignette(CARD, '#1d4a5a', .25)


episode(3, page, background, overlay, card, close_view(page, 505, 150, 425))
