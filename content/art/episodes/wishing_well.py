"""Wishing Well Glade: an old well with a light in its water, in a moonlit wood at dusk."""
from math import cos, pi, sin
from random import Random

from easel.colours import SHADE, tone
from easel.effects import clip, fade, glow
from easel.shapes import at, box, dab, group, line, oval, path, stamp
from episodes.frame import BACKGROUND, CARD, PAGE, close_view, episode, vignette, wash
from episodes.layout import Stage, scatter, trail
from episodes.table import along_edge, moss, table
from scenery.air import in_light, mist, moon, shafts, stars
from scenery.carpentry import beam, lamp_post, shingles
from scenery.land import hill, road, rock
from scenery.lights import fireflies, sparkle
from scenery.plants import fern, flowers, grass, spires, toadstool
from scenery.trees import bush, foliage, tree
from scenery.waters import lily, pool
from scenery.woods import boughs, framing_oak, thicket, trunks

TURF = ['#0e2638', '#17485a', '#25706c', '#489c84', '#a4dcb4']
LEAVES = ['#0c1c34', '#143c50', '#1f6464', '#3f9480', '#a0dcc0']
VIOLET = ['#1c1840', '#38306c', '#5c4c9c', '#9078c8', '#dcc4f4']
SLATE = ['#141f34', '#2c4460', '#52748c', '#8cacb8', '#d4ece8']
ROOF = ['#1c1430', '#402c54', '#6c4470', '#a06c8c', '#e0b0b8']
POOL = ['#101c40', '#203c74', '#3c5c9c', '#7c94d0', '#e8f4ff']
MOONLIT = dict(grass=TURF, road=['#28304c', '#5c6488', '#8c90b0', '#b8b8cc', '#e8e4ec'])


def _well_wall(r):
    d, stones = 'M-62-6Q0 14 62-6V44Q0 72-62 44z', ''
    for row in range(4):
        edges = [-62 * cos(min(1, max(0, (i - row % 2 / 2) / 8)) * pi) for i in range(10)]
        for left, right in zip(edges, edges[1:]):
            x = (left + right) / 2
            if right - left > 5:
                face = path(box((left - right) / 2 + .7, 0, right - left - 1.4, 12, 2), tone(SLATE, .6 - x / 230 + r.uniform(-.09, .09)), SLATE[0], .8)
                face += line(f'M{(left - right) / 2 + 3:.1f} 1.6H{(right - left) / 2 - 3:.1f}', SLATE[4], 1, stroke_opacity=.4)
                stones += group(face, transform=f'translate({x:.1f} {row * 13 - 6 + 14 * (1 - (x / 62) ** 2):.1f})skewY({-x * .38:.1f})')
    joints = ''.join(f'M{51 * cos(a):.1f} {10 * sin(a) - 7:.1f}L{66 * cos(a):.1f} {16 * sin(a) - 7:.1f}v4' for a in (i * pi / 7 + .2 for i in range(14)))
    return (path(d, SLATE[0], SLATE[0], 3) + group(stones, clip_path=clip(d)) + oval(0, -2, 66, 16, SLATE[1], SLATE[0])
            + oval(0, -7, 66, 16, fade(SLATE[4], SLATE[3], SLATE[2], to=(1, .4)), SLATE[0]) + line(joints, SLATE[1], 1) + oval(0, -7, 51, 10, '#14485c', SLATE[0]))


def well():
    """About 160 wide and 190 high; the origin is the middle of its mouth."""
    r = Random(9)
    out = glow(8, 54, 130, '#06121c', .8, 26) + _well_wall(r) + beam('M-55-8V-92M55-8V-92M-55-64L-34-88M55-64L34-88', 7, ROOF) + beam('M-55-58H70V-44H81', 4.5, ROOF)
    out += glow(0, -6, 54, '#a8ffe8', 1, 11) + glow(0, -26, 70, '#5ce8d0', .55, 50, 'screen')
    out += beam(''.join(f'M{x}-61v6' for x in range(-10, 11, 4)), 2.4, SLATE[1:] + ['#ffffff']) + line('M0-54V-42M-9-32Q0-50 9-32', SLATE[0], 1.6)
    out += path('M-10-33H10L8-16Q0-13-8-16z', fade(ROOF[4], ROOF[2], to=(1, 0)), ROOF[0], 1.2) + line('M-9-28H9M-8-20H8', SLATE[1], 1.8)
    out += shingles(2, lambda u, v: ((u * 2 - 1) * (46 + 36 * v ** 1.6), -132 + 46 * v + 4 * sin(pi * u)), ROOF) + beam('M-49-133Q0-125 49-133', 4, ROOF)
    ivy = [(-57 + 5 * sin(y / 9) + r.uniform(-6, 6), y) for y in (r.uniform(-86, 40) for _ in range(90))]
    out += path(''.join(dab(x, y, 8, r.uniform(0, 6), .6) for x, y in ivy), fade(LEAVES[4], LEAVES[3], LEAVES[2]), LEAVES[0], .5)
    out += foliage(3, [(-34, -128, 13, .9), (-54, -106, 10, .8), (-64, 44, 19, .9), (-42, 56, 12, .7), (62, 48, 16, .4)], LEAVES, 5)
    return out + ''.join(oval(x, y, 2.2, 2.2, '#f4e4ff', VIOLET[2], .6) for x, y in ivy[::7]) + sparkle(-24, -26, 5) + sparkle(26, -38, 4) + sparkle(18, -16, 3)


def _glowcap():
    return stamp(glow(0, -14, 34, '#5ce8d8', .4) + line('M0 0Q3-8 0-17', '#8cd4d0', 2.8)
                 + path('M-11-15C-9-29 9-29 11-15Q0-11-11-15z', fade('#d8fff4', '#3cb0b8'), '#1c6c7c', .7))


def _doe():
    body = 'M-24-34Q-8-39 10-36L17-56L12-66L20-61L23-68L25-59L35-52L33-48L24-49L21-28L19 0H16L14-22H10L9 0H6L4-22Q-6-20-14-24L-19-12L-17 0H-20L-24-13L-23-22L-28-11L-28 0H-31L-31-14L-28-28L-32-35z'
    return (glow(0, -30, 62, '#b8e0ff', .35) + path(body, fade('#f4f8ff', '#9cb4dc'), '#4c5c94', 1) + oval(26, -55, 1.1, 1.1, SLATE[0])
            + ''.join(oval(x, y, 1.3, 1, '#ffffff') for x, y in ((-18, -31), (-11, -29), (-5, -32), (2, -29))))


def _fronds():
    return stamp(''.join(at(0, 0, fern(i, 70, LEAVES), s, turn) for i, s, turn in ((1, .8, -42), (2, .8, 42), (1, 1, -10), (2, .9, 14))))


def _dusk(size, horizon, afterglow):
    width = size[0]
    sky = wash(size, fade((0, '#161f4c', 1), (horizon / size[1] * .5, '#2c4074', 1), (horizon / size[1], '#6c609c', 1)))
    return sky + glow(afterglow, horizon - 30, width * .42, '#e0748c', .85, horizon * .5) + glow(afterglow, horizon - 20, width * .26, '#ffc070', 1, horizon * .3) + stars(1, width // 12, width, horizon * .55)


def page():
    r, way = Random(2), trail(2, {0: [(-30, 440)], 4: [(470, 385)], 7: [(850, 405)], 9: [(715, 600)], 10: [(1000, 560)]})
    out = _dusk(PAGE, 255, 270) + moon(640, 128, 30)
    out += trunks(1, (20, 85, 160, 375, 430, 500, 555, 740, 800, 880, 940), 240, 10, '#565c94') + thicket(1, range(0, 1000, 44), 244, .55, '#565c94') + mist(1, 967, 246, '#e0a0b0', .35, 16)
    out += trunks(7, (110, 455, 775, 905), 256, 21, '#2c4470', '#6c84b4') + thicket(2, range(0, 1000, 52), 266, .5, '#2c4c74', '#5c84ac')
    out += hill(1, [(-20, 272), (200, 280), (420, 268), (700, 256), (990, 268)], 480, TURF, .72) + mist(2, 967, 272, '#a8b8e8', .3, 14)
    out += hill(2, [(-20, 392), (200, 372), (460, 410), (700, 392), (990, 400)], 600, TURF, .64) + hill(3, [(-20, 540), (240, 524), (520, 500), (760, 500), (990, 480)], 690, TURF, .56)
    out += glow(245, 480, 230, '#7cf0d0', .5, 80) + glow(700, 370, 200, '#c0e8f0', .35, 60) + road(2, way, MOONLIT)
    out += pool(1, [(430, 575), (480, 535), (550, 540), (572, 590), (620, 640), (540, 690), (400, 670), (405, 620)], POOL, TURF[0]) + glow(520, 600, 46, '#f0f8e0', .75, 26)
    out += ''.join(path(dab(520 - w / 2, 584 + i * 6, w, 0, .09), '#f4f8e0') for i, w in enumerate((18, 36, 44, 34, 22, 12)))
    out += grass(2, [(x, y, r.uniform(12, 22)) for x, y in scatter(2, 150, (385, 520, 640, 671), way + [(502, 585, 140), (515, 650, 210)])], TURF, .2, .8)
    clear = way + [(505, 610, 210)]
    out += grass(1, [(x, y, y / 46) for x, y in scatter(1, 620, (0, 280, 967, 671), clear)], TURF, .15, .85)
    out += ''.join(flowers(i, x, y, 44, ('#e4dcff', '#b8a4f4')[i % 2], y / 470, 10) for i, (x, y) in enumerate(((90, 385), (385, 340), (590, 440), (770, 520), (260, 636), (890, 470), (700, 648), (590, 290))))
    stage, oak, plum = Stage('#06142c'), in_light('#b4dcff', tree(3, LEAVES)), in_light('#c8d8ff', tree(5, VIOLET))
    stage.add(500, at(245, 428, well(), 1.42))
    stage.put(oak, (20, 370, 1.6), (955, 330, 1.5), (975, 520, 1.1), shadow=56)
    stage.put(plum, (100, 330, .9), (505, 322, .8), (548, 476, .62), shadow=56)
    stage.put(_doe(), (400, 326, -.85), shadow=30)
    stage.put(lamp_post(), (42, 548, 1.15), (588, 296, .8), (812, 512, 1.05), (482, 462, -.95))
    stage.put(_glowcap(), *((705 + 58 * cos(i * pi / 6), 368 + 20 * sin(i * pi / 6), r.uniform(.5, .75)) for i in range(12)), (375, 640, 1.1), (356, 648, .7), (128, 462, .8), (900, 640, 1))
    stage.put(rock(1, SLATE), (432, 560, 1.1), (570, 560, .8), (398, 625, 1.3), (622, 630, 1.2), (912, 420, 1.2))
    stage.put(lily(), (462, 590, 1.2), (565, 630, 1.4), (478, 640, 1.1))
    stage.put(toadstool(), (92, 640, .8), (116, 650, .5), (730, 540, .5), (745, 546, .34))
    stage.put(spires(1, '#b592ec'), (150, 400, .8), (655, 470, .9), (300, 668, 1.2), (770, 672, 1.2), (350, 470, .8))
    stage.put(bush(2, LEAVES, '#d8c8ff'), (160, 330, .9), (790, 282, .7), (605, 490, .9), (925, 535, 1.1), shadow=36)
    stage.put(_fronds(), (20, 690, 1.5), (190, 700, .9), (660, 700, 1), (950, 695, 1.4), (52, 405, .6))
    out += stage.paint() + shafts(640, 128, 520, '#b8dcff', .26, ((72, .07), (98, .09), (122, .06), (142, .07)))
    out += thicket(3, range(-20, 1000, 52), 8, 1, '#1c3c58', '#4c80a0', 95) + thicket(4, range(-20, 1000, 52), -26, 1, '#10243c', '#2b5d73', 85)
    return out + fireflies(2, scatter(5, 46, (20, 200, 950, 640))) + vignette(PAGE, '#0a1030', .45)


def background():
    r, out = Random(11), _dusk(BACKGROUND, 450, 690) + moon(520, 112, 27)
    for i, (colour, rim, ground, width, xs) in enumerate((('#41527c', None, 452, 15, (150, 230, 310, 385, 440, 610, 775, 835, 900, 985, 1060, 1140)),
                                                          ('#274462', '#4a6a90', 478, 27, (200, 400, 815, 935, 1100)),
                                                          ('#163044', '#30607a', 520, 48, (285, 1010, 1165)))):
        crowns = [(x + r.uniform(-70, 70), r.uniform(0, 150 - i * 40), r.uniform(.6, 1) + i * .15) for x in xs for _ in range(2 + i) if not 390 < x < 640]
        scrub = [(x, ground + r.uniform(-12, 8), r.uniform(.5, .9)) for x in range(0, 1300, 64) if i == 0 or not 540 < x < 840]
        out += trunks(i * 20, xs, ground, width, colour, rim) + boughs(i, crowns + scrub, colour, rim)
        out += path(f'M0 {ground}Q340 {ground - 12} 690 {ground + 6}T1280 {ground}V720H0z', colour) + glow(690, ground - 6, 760, ('#c890a0', '#6898b8', '#58a8a8')[i], .28 - i * .05, 56)
    out += shafts(520, 100, 560, '#a8d4ff', .2, ((101, .06), (80, .09), (64, .06), (50, .08))) + glow(690, 535, 260, '#4f9c8c', .5, 44)
    out += in_light('#b0c0d0', at(690, 462, well(), .95)) + grass(1, [(x, y, r.uniform(14, 28)) for x, y in scatter(1, 160, (100, 520, 1240, 600))], SHADE, .35, .7)
    oak = framing_oak(2, '#13222f', '#5a98a0')
    out += oak + at(1296, 0, oak, flip=True) + thicket(1, range(-10, 1320, 62), 12, 1.1, '#143440', '#2b5d63', 85) + thicket(2, range(-10, 1320, 62), -22, 1.1, '#0d202c', '#1f4a50', 85)
    out += in_light('#88a8a8', *(at(x, 604, _fronds(), s) for x, s in ((170, 1.6), (320, 1.1), (470, .8), (930, .8), (1060, 1.1), (1220, 1.7))))
    out += ''.join(at(x, y, _glowcap(), s) for x, y, s in ((584, 528, .9), (570, 532, .6), (906, 546, .8), (920, 549, .55), (396, 540, .8), (1096, 530, 1), (1112, 534, .6)))
    out += glow(290, 330, 330, '#0c1828', .55, 260) + glow(1090, 330, 330, '#0c1828', .55, 260)
    return out + vignette(BACKGROUND, '#070c18', .62, .08) + fireflies(3, scatter(3, 14, (120, 110, 1240, 540)))


def overlay():
    caps = along_edge(toadstool(), (70, 1, 6), (275, 1.05, -8), (306, .65, 14), (1071, .7, 8), (1050, .46, -12), (1600, 1, -6), (1632, .6, 12))
    return table(2) + moss(2) + caps + along_edge(_glowcap(), (600, .8, -6), (614, .55, 12), (1460, 1.1, 4), (1442, .7, -14))


def card():
    out = _dusk(CARD, 200, 100) + moon(44, 48, 15) + trunks(3, (8, 60, 150, 192), 196, 8, '#4c548c') + thicket(1, range(0, 220, 30), 198, .4, '#3c5080')
    out += hill(1, [(-10, 208), (100, 202), (210, 210)], 290, TURF, .7) + glow(100, 246, 110, '#7cf0d0', .45, 30) + at(100, 194, well(), .92)
    out += thicket(2, range(-10, 220, 36), -6, .6, '#10243c', '#2b5d73', 22) + at(4, 292, _fronds(), .8) + at(198, 292, _fronds(), .8)
    return out + at(62, 272, _glowcap(), .8) + at(140, 274, toadstool(), .5) + fireflies(1, scatter(2, 10, (8, 60, 192, 240))) + vignette(CARD, '#0a1030')


episode(2, page, background, overlay, card, close_view(page, 10, 200, 480))
