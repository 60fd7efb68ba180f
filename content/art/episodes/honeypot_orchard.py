"""Honeypot Orchard: straw hives and a cider house among apple blossom, on a golden afternoon."""
from math import cos, pi, sin
from random import Random

from easel.colours import AMBER, CREAM, INK, ROSE, STONE, WOOD, tone
from easel.effects import ball, clip, fade, form, glow
from easel.shapes import at, box, dab, group, line, n, oval, path, poly, spline, stamp
from episodes.frame import BACKGROUND, CARD, PAGE, close_view, episode, vignette, wash
from episodes.layout import Stage, scatter, trail
from episodes.table import along_edge, moss, table
from scenery.air import in_light, mist, misted, shafts, smoke, sun
from scenery.buildings import cottage, fence, masonry, pane
from scenery.carpentry import STRAW, barrel, beam, planks, round_window, thatch
from scenery.land import hill, road
from scenery.plants import flowers, grass, spires, sprig
from scenery.sky import cloud
from scenery.trees import bush, foliage
from scenery.woods import limb

TURF = ['#3c4c28', '#6c7c2c', '#a4ac3c', '#d8d05c', '#fff0a0']
LEAVES = ['#2c4024', '#4c6c2c', '#80a038', '#bccc54', '#f4f098']
PINK = ['#7c3858', '#c86080', '#f098a8', '#ffccd0', '#fff8ec']
WHITE = ['#94586c', '#d894a0', '#f8ccc8', '#ffece0', '#fffff4']
BARN = ['#3c1418', '#742428', '#b04034', '#d86c48', '#ffb880']
GOLDEN = dict(grass=TURF, road=['#7c4824', '#c08448', '#e8b470', '#f8d898', '#fff4d0'], sun='#fff4d8')
AIR = '#fcd0a0'


def _apple_tree(seed, ramp, veil=0, air=AIR):
    """Low, wide and crooked, about 110 high."""
    r, wood, bloom = Random(seed), misted(WOOD, air, veil), misted(ramp, air, veil)
    bend = r.uniform(-7, 7)
    d = limb((0, 2, 19), (bend * .3, -8, 11), (bend, -26, 10), (0, -40, 10)) + ''.join(limb((bend * .5, -32, 8), (x * .55, -46, 5.5), (x * .7, -58, 4), (x, -74, 2)) for x in (-48, -14, 18, 50))
    clumps = [(x + r.uniform(-4, 4), y + r.uniform(-4, 4), q, min(1, max(.1, .55 - x / 130 - (y + 76) / 70)))
              for x, y, q in ((0, -82, 28), (52, -60, 16), (-52, -60, 17), (36, -78, 20), (-36, -80, 20), (20, -98, 18), (-14, -100, 19), (22, -64, 13), (-18, -68, 15))]
    out = foliage(seed, [(x + 3, y + 5, q, lit) for x, y, q, lit in clumps[1:5]], misted(LEAVES, air, veil), 6) + path(d, wood[0], wood[0], 2) + path(d, fade(wood[3], wood[1], to=(1, 0))) + foliage(seed, clumps, bloom, 5)
    return stamp(out + ''.join(oval(x + r.uniform(-q, q), y + r.uniform(-q, q) * .7, 1.5, 1.4, bloom[4]) for x, y, q, _ in clumps for _ in range(9)))


def _skep():
    """A hive of coiled straw on its stool, 64 high."""
    out = beam('M-15-12L-19 0M15-12L19 0M0-10V3', 3.4) + oval(0, -12, 26, 6, WOOD[2], WOOD[0], 1.2) + oval(0, -14, 26, 6, WOOD[4], WOOD[0], 1) + oval(0, -62, 4, 4, 'none', STRAW[1], 2)
    for i in range(7):
        half, y = 19 * (1 - (i / 6.35) ** 2.6) ** .6, -18 - i * 6.4
        coil = f'M{n(-half)} {n(y)}Q0 {n(y + half * .34)} {n(half)} {n(y)}'
        out += line(coil, STRAW[0], 9.4) + line(coil, fade(STRAW[4], STRAW[3], STRAW[2], STRAW[1], to=(1, 0)), 7.4) + line(coil, STRAW[1], 7, stroke_dasharray='.8 5.5', stroke_dashoffset=i * 3, stroke_linecap='butt', stroke_opacity=.7)
    return stamp(out + path('M-6-12v-5a5 6 0 0 1 10 0v5z', INK, STRAW[0], 1))


def _bee():
    return stamp(path(dab(0, -2, 9, -2, .6) + dab(1, -2, 8, -1.2, .6), '#ffffff', '#a89090', .5, fill_opacity=.9) + oval(0, 0, 6, 4.2, '#ffc830', INK, .8)
                 + line('M-2.6-3.2v6.4M1-3.6v7.2', INK, 1.6) + oval(6, -.4, 2.5, 2.5, INK))


def _flight(*points):
    return line(poly(spline(points), ''), '#fffbe0', 1.4, stroke_dasharray='1 5') + at(*points[-1], _bee(), 1.05, flip=points[-1][0] < points[-2][0])


def _honey_pot():
    return stamp(path('M-9-24Q-20-14-11-1Q0 3 11-1Q20-14 9-24z', ball('#f0b078', '#b86438', '#6c3020'), WOOD[0], 1.1) + oval(0, -25, 11, 3.6, AMBER[3], WOOD[0], 1.1)
                 + path('M-10-24Q0-20 10-24Q11-17 7-18Q5-8 2-17Q-2-19-4-13Q-8-11-7-18Q-11-17-10-24z', fade(AMBER[4], AMBER[3]), AMBER[1], .6) + beam('M2-26L11-38', 1.8))


def _press():
    return (planks(3, (-18, -28, 18, 0), 'M-17-26H17V-4Q0 1-17-4z', WOOD, .75, 6) + line('M-17-20Q0-16 17-20M-17-9Q0-5 17-9', STONE[0], 1.8) + beam('M-23 2V-50M23 2V-50M-27-46H27M-26 0H26', 5)
            + line('M0-28V-60', STONE[0], 5) + line('M0-28V-60', STONE[3], 3, stroke_dasharray='1.5 1.5', stroke_linecap='butt') + beam('M-14-60H14M-14-29H14', 3))


def cider_house():
    """About 310 wide and 215 high; the origin is the middle of its front."""
    r, front = Random(5), 'M-112 0L-114-92L-60-120H50L104-92L102 0z'
    out = glow(30, 2, 220, '#3c3020', .65, 28) + planks(1, (100, -84, 164, 2), 'M100 0V-80L160-52V-2z', BARN, .42) + beam('M98-84L168-52', 7)
    out += path(front, fade('#fff4d8', '#f4cc9c', to=(1, .4)), WOOD[1], filter=form(2, .2, .2, (.09, '#d89868', .35))) + masonry(1, -114, -26, 104, 2, 'M-112 0V-24H102V0z', .74)
    out += beam('M-112-25H102M-112 0V-90M102 0V-90M-44-26V-90M40-26V-90', 4)
    for x in (-88, 62):
        out += ''.join(path(box(x + dx, -67, 8, 28, 1), BARN[2], BARN[0], 1) for dx in (-10, 22)) + pane(x, -67, 20, 27) + flowers(x, x + 10, -37, 14, '#ff8ca0', 1, 9)
    doors = 'M-32 0V-44a30 28 0 0 1 60 0V0z'
    out += line(doors, STONE[0], 11) + line(doors, STONE[3], 8.5, stroke_dasharray='11 1.5', stroke_linecap='butt') + planks(2, (-32, -74, 28, 0), doors, BARN, .58, 10)
    out += line('M-2-71V0', BARN[0], 2) + line('M-29-42H25M-29-8H25M-29-8L-5-42M25-8L1-42', BARN[4], 2.4, stroke_opacity=.8)
    out += thatch(1, lambda u, v: ((u * 2 - 1) * (76 + 56 * v ** .6) - 5, -184 + 104 * v - 7 * sin(pi * u) - 22 * v ** 3 * max(0, cos((u - .51) * 7)) ** 2 * (abs(u - .51) < .23)), STRAW, 5, 190)
    scallops = 'M-84-184Q-5-202 74-184L84-170' + ''.join(f'Q{n(84 - 22.2 * (i + .5))} {n(-156 - 8 * sin(pi * (i + .5) / 8))} {n(84 - 22.2 * (i + 1))} {n(-170 - 8 * sin(pi * (i + 1) / 8))}' for i in range(8)) + 'z'
    out += at(1, 3, path(scallops, STRAW[0], opacity=.4)) + path(scallops, fade(STRAW[4], STRAW[2], to=(1, .3)), STRAW[0], 1.3) + line(poly([(-80 + i * 9.4, -180 - 8 * sin(pi * i / 16) + (-1) ** i * 4) for i in range(17)], ''), STRAW[1], 1.2)
    out += masonry(2, 36, -218, 62, -160, 'M38-166V-212H58V-162z', .68, 9) + path(box(35, -217, 26, 6, 2), STONE[3], STONE[0], 1.2) + smoke(48, -222, .7)
    out += path('M-34-118Q-28-152-3-152Q22-152 28-118z', '#f8dcac', STRAW[0]) + round_window(-3, -132, 9) + beam('M-40-117Q-30-156-3-156Q24-156 34-117', 7, STRAW[:2] + STRAW[3:] + ['#fffbe0'])
    out += foliage(3, [(-114 + r.uniform(-4, 4), -y, 11, .8) for y in range(10, 84, 15)], LEAVES, 5) + ''.join(oval(r.gauss(-114, 6), r.uniform(-80, -6), 2.6, 2.6, PINK[2], PINK[0], .6) for _ in range(16))
    apple = path('M0-5C-10-11-11 6-3 8H3C11 6 10-11 0-5z', ball(ROSE[3], ROSE[2], ROSE[1]), ROSE[0], .8) + path(dab(0, -6, 7, -.8, .5), LEAVES[2])
    out += beam('M-114-78H-156', 2.6) + line('M-150-78v6M-134-78v6', INK, 1) + oval(-142, -59, 14, 14, CREAM, WOOD[2], 2.6) + at(-142, -59, apple)
    cask = oval(0, 0, 14, 14, ball(WOOD[4], WOOD[3], WOOD[2]), STONE[0], 2.6) + line('M-5-11V11M2-12V12M8-9V9', WOOD[1], .8) + oval(0, 5, 2.2, 2.2, WOOD[0])
    return out + ''.join(at(x, y, cask) for x, y in ((116, -10), (145, -10), (130, -35))) + at(-66, 12, _press(), .8) + at(52, 10, barrel(), .95) + at(76, 10, _honey_pot(), .7)


def _ladder():
    return beam(''.join(f'M{-7 + i * 2.6} {-8 - i * 11}h14' for i in range(6)), 2, STRAW) + beam('M-9 0L8-72M5 0L22-72', 2.6, STRAW)


def _petals(seed, count, area):
    r = Random(seed)
    return ''.join(path(dab(x, y, r.uniform(4, 8), r.uniform(0, 6), .6), tone(PINK, r.uniform(.6, 1))) for x, y in scatter(seed, count, area))


def _mustard_field(ridge, depth):
    d = poly(spline(ridge) + [(ridge[-1][0] + 60, depth), (ridge[0][0], depth)])
    rows = ''.join(f'M{x} 150q-30 50 {(x - 420) * .7:.0f} 130' for x in range(100, 620, 17))
    return path(d, fade('#ffe890', '#f4c050')) + group(line(rows, '#d89c40', 2, stroke_opacity=.55), clip_path=clip(d))


def page():
    r, way = Random(5), trail(5, {0: [(-30, 620)], 3: [(425, 530)], 5: [(160, 372)], 7: [(490, 395)], 8: [(635, 530)], 9: [(830, 555)], 10: [(800, 410), (728, 385), (712, 352)]}, .95)
    out = wash(PAGE, fade((0, '#e898a0', 1), (.14, '#fcc098', 1), (.28, '#ffe8a0', 1))) + sun(330, 128, 27, '#fff0a0', 380)
    out += ''.join(at(x, y, cloud(x, GOLDEN), s) for x, y, s in ((130, 90, 1), (500, 112, .75), (860, 62, 1.15)))
    out += hill(1, [(-20, 186), (150, 166), (340, 192), (560, 160), (780, 176), (990, 150)], 300, misted(TURF, '#e8a8a8', .8)) + at(500, 178, cottage(), .6, opacity=.6)
    out += _mustard_field([(-20, 206), (200, 196), (420, 200), (640, 214)], 280)
    out += hill(2, [(-20, 214), (160, 236), (380, 238), (600, 212), (800, 196), (990, 204)], 380, misted(TURF, AIR, .35), .85)
    for row, (y, s, veil) in enumerate(((226, .24, .5), (246, .36, .32), (276, .52, .14))):
        kinds = _apple_tree(row, PINK, veil), _apple_tree(row + 5, WHITE, veil)
        for i, x in enumerate(range(-10 + row * 17, 1000, int(150 * s))):
            v = y + 14 * sin(x / 170) * (1 - row * .3)
            if not (row and 250 + row * 10 < x < 400 + row * 20):
                out += glow(x + 26 * s, v, 70 * s, TURF[1], .5, 12 * s) + at(x, v, kinds[i % 3 == 1], s, flip=i % 2 == 0)
    out += hill(3, [(-20, 300), (200, 292), (480, 312), (720, 296), (990, 312)], 520, TURF, .8) + hill(4, [(-20, 500), (220, 488), (500, 470), (760, 450), (990, 486)], 690, TURF, .66)
    out += glow(360, 400, 260, '#fff0a0', .45, 70) + road(5, way, GOLDEN) + grass(5, [(x, y, y / 44) for x, y in scatter(5, 620, (0, 305, 967, 671), way)], TURF, .2, .95)
    out += ''.join(flowers(i, x, y, 46, ('#fffaf0', '#ffd030', '#f890b0')[i % 3], y / 470, 13) for i, (x, y) in enumerate(((70, 500), (240, 505), (300, 390), (500, 480), (740, 490), (610, 630), (300, 645), (900, 560), (790, 635), (540, 350), (440, 440))))
    stage, pink, white = Stage('#4c3820'), _apple_tree(1, PINK), _apple_tree(2, WHITE)
    stage.add(345, at(712, 342, cider_house(), 1.08))
    stage.put(pink, (40, 420, 1.3), (968, 384, -1.25), (972, 600, 1.25), shadow=76)
    stage.put(white, (486, 318, .8), (35, 545, -.8), shadow=76)
    stage.put(_ladder(), (72, 428, 1.1))
    stage.put(_skep(), (688, 478, 1.05), (745, 496, 1.25), (795, 486, .85), (262, 418, .85), (312, 412, .72), (502, 570, 1.1), (562, 618, 1.4), shadow=36)
    stage.put(_honey_pot(), (612, 630, 1), (716, 508, .7), shadow=20)
    stage.put(spires(1, '#b080d8'), *((x, 668 + r.uniform(-6, 8), r.uniform(1, 1.35)) for x in (150, 185, 220, 400, 440, 660, 700, 740, 850, 885)), (480, 500, .8), (215, 412, .7))
    stage.put(bush(1, LEAVES, '#ffd0d8'), (20, 686, 1.8), (945, 684, 1.8), (565, 362, .8), shadow=30)
    out += stage.paint() + fence([(270, 650), (320, 654), (370, 660)]) + _flight((745, 440), (770, 425), (760, 408), (745, 420), (790, 432)) + _flight((530, 545), (545, 510), (520, 500), (525, 525), (570, 520))
    out += _flight((290, 385), (310, 362), (335, 372), (352, 395)) + at(655, 425, _bee()) + at(465, 535, _bee(), flip=True)
    return out + shafts(330, 128, 620, '#fff0b0', .3, ((24, .06), (48, .08), (78, .07), (116, .08))) + _petals(1, 110, (0, 150, 967, 660)) + vignette(PAGE, '#6c3030', .3)


def background():
    """Down the shaded aisle of the orchard, with the low sun behind the cider house."""
    r, air = Random(5), '#8c5458'
    out = wash(BACKGROUND, fade((0, '#3c2434', 1), (.26, '#6c3c48', 1), (.48, '#a86458', 1), (.6, '#d89858', 1))) + glow(520, 400, 440, '#ffc060', .7, 170)
    out += in_light('#d09078', *(at(x, y, cloud(x, GOLDEN), s, opacity=.35) for x, y, s in ((350, 270, 1.5), (800, 190, 1.9), (1020, 300, 1.2))))
    out += hill(1, [(-20, 400), (260, 384), (560, 420), (900, 388), (1300, 404)], 720, misted(TURF, air, .86))
    out += ''.join(at(x, 446 + r.uniform(-4, 4), _apple_tree(x % 2, PINK, .78, air), .5) for x in range(0, 1300, 63))
    out += hill(2, [(-20, 452), (400, 446), (800, 450), (1300, 446)], 720, misted(TURF, '#3c2c34', .62)) + mist(1, 1280, 450, '#e8a870', .25, 18) + glow(620, 520, 330, '#d8a048', .4, 50)
    trees = [at(x, y, glow(14, 1, 66, '#140c10', .6, 11) + _apple_tree(i % 2, PINK), s, flip=x > 640) for i, (x, y, s) in enumerate(((440, 478, .85), (935, 482, .95), (300, 508, 1.35), (1070, 515, 1.45)))]
    out += in_light('#a88480', *trees) + in_light('#c4a48c', at(690, 508, cider_house(), .8), *(at(x, y, _skep(), s) for x, y, s in ((500, 535, .8), (446, 552, 1), (890, 548, .95))))
    out += ''.join(glow(x, y, 24, '#ffb840', .7, blend='screen') for x, y in ((628, 466), (748, 466), (688, 402)))
    out += grass(1, [(x, y, r.uniform(12, 26)) for x, y in scatter(1, 200, (0, 535, 1280, 605))], misted(TURF, '#2c2028', .6), .2, .8)
    wood = limb((20, 640, 130), (44, 500, 70), (20, 330, 62), (60, 160, 48), (200, 60, 28), (400, 20, 8)) + limb((30, 260, 40), (-10, 120, 30), (20, -10, 20)) + limb((70, 150, 26), (110, 60, 18), (90, -10, 10))
    bark = ''.join(line(f'M{n(x)} {n(y)}q{n(r.uniform(-12, 8))} 30 0 60t0 60', r.choice(('#140a10', '#54342c')), r.uniform(1, 3)) for x, y in scatter(3, 80, (-10, 0, 110, 560)))
    bloom = misted(PINK, '#38202c', .55)
    crown = foliage(1, [(x + r.uniform(-14, 14), 110 - x * .26 - k * 62 + r.uniform(-16, 16), r.uniform(36, 50), r.uniform(.1, .7)) for k in (0, 1) for x in range(-10, 540, 56)], bloom, 10)
    side = stamp(at(3, 0, path(wood, '#6c4034')) + path(wood, '#2c1a1e') + group(bark, clip_path=clip(wood)) + crown)
    return out + side + at(1280, -12, side, 1.02, flip=True) + group(_petals(2, 46, (60, 80, 1220, 560)), opacity=.35) + vignette(BACKGROUND, '#160a18', .62, .16)


def overlay():
    out = table(5, ['#24100a', '#42220f', '#70421a', '#925c24', '#f8c878'], '#ffb840') + moss(5, '#66762c', '#c8cc58', .45)
    out += ''.join(sprig(x, [(x, 64), (x + side * 50, 52), (x + side * 110, 60)], .72) for x, side in ((20, 1), (300, 1), (1150, -1), (1420, -1), (1690, -1)))
    return out + along_edge(_honey_pot(), (262, 1.35, 0), (1456, 1.2, 0)) + at(300, 22, _bee(), 1.2, -10, flip=True) + group(_petals(3, 30, (0, 66, 1707, 96)), opacity=.7)


def card():
    out = wash(CARD, fade('#e898a0', '#fcc098', '#ffe8a0', '#ffe8a0')) + sun(40, 58, 13, '#fff0a0', 150) + at(150, 30, cloud(3, GOLDEN), .5) + hill(1, [(-10, 140), (90, 128), (210, 138)], 290, misted(TURF, AIR, .5))
    out += at(8, 166, _apple_tree(1, PINK), .7) + at(196, 160, _apple_tree(2, WHITE), .75) + hill(2, [(-10, 170), (100, 164), (210, 172)], 290, TURF) + at(100, 186, cider_house(), .56)
    out += flowers(1, 100, 250, 130, '#fffaf0', 1.1, 30) + glow(70, 266, 50, '#4c3820', .6, 10) + at(58, 266, _skep(), 1.2) + at(150, 250, _skep(), .8) + at(104, 272, _honey_pot(), .8) + at(186, 288, spires(1, '#b080d8'))
    return out + _flight((80, 232), (100, 222), (96, 208), (88, 218), (116, 212)) + _petals(2, 20, (0, 60, 200, 270)) + vignette(CARD, '#6c3030', .3)


episode(5, page, background, overlay, card, close_view(page, 470, 80, 490))
