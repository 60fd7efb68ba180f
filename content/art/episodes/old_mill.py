"""The Old Mill: a water mill and a stone bridge on a summer morning."""
from math import hypot
from random import Random

from easel.colours import AMBER, SHADE, WOOD, mix
from easel.effects import clip, fade, glow, haze
from easel.shapes import at, box, dab, group, line, oval, path, spline, stamp
from episodes.frame import BACKGROUND, CARD, PAGE, close_view, episode, vignette, wash
from episodes.layout import scatter, trail
from episodes.table import along_edge, moss, table
from scenery.air import birds, in_light, mist, misted, shafts, sun
from scenery.buildings import bridge, cottage, fence, haystack
from scenery.creatures import duck, sheep
from scenery.land import band, hill, road, rock
from scenery.palettes import SUMMER
from scenery.plants import flowers, grass, spires
from scenery.sky import cloud, mountains
from scenery.trees import bush, pine, tree
from scenery.watermill import mill
from scenery.waters import foam, lily, pool, water
from scenery.woods import framing_oak, thicket

SEED, TURF = 4, SUMMER['grass']
# The valley is drawn in a space of its own: the page shows it from this corner, at this zoom.
LEFT, TOP, ZOOM = 144, 68, 1.191


def _trees():
    oaks, firs = [tree(SEED + i, SUMMER['leaf']) for i in range(3)], [pine(SEED + i, SUMMER['pine']) for i in range(2)]
    return oaks, firs, tree(SEED + 5, SUMMER['turning']), tree(SEED + 6, SUMMER['blossom'])


def _bushes():
    return bush(SEED, SUMMER['leaf']), bush(SEED + 1, SUMMER['leaf'], '#ffc8d0'), bush(SEED + 2, SUMMER['pine'])


def _distance(r):
    (oaks, firs, gold, _), (shrub, _, dark) = _trees(), _bushes()

    def wood(ridge, count, size, kinds, gap=(0, 0)):
        spots = sorted((y + r.uniform(0, 10), x + r.uniform(-5, 5)) for x, y in r.choices(spline(ridge, 24), k=count))
        return ''.join(at(x, y, r.choice(kinds), size * r.uniform(.7, 1.2)) for y, x in spots if not gap[0] < x < gap[1])

    out = path(box(110, 50, 880, 175), fade(*SUMMER['sky'])) + glow(280, 176, 290, '#ffe090', .95, 150) + glow(280, 168, 80, '#ffffff') + oval(280, 168, 21, 21, '#fffdf0')
    out += ''.join(at(x, y, cloud(x, SUMMER), s) for x, y, s in ((275, 112, .85), (455, 152, .6), (665, 148, .7), (830, 108, 1.05)))
    out += mountains(SEED, 420, 1020, 222, 84, SUMMER['peak'], SUMMER) + mountains(SEED + 1, 120, 480, 222, 52, mix(SUMMER['peak'], '#f0c0a8', .5), SUMMER)
    far = [(110, 205), (220, 198), (340, 214), (470, 200), (580, 216), (760, 200), (990, 206)]
    out += group(wood(far, 120, .17, oaks + firs), hill(SEED, [(x, y + 6) for x, y in far], 290, TURF), filter=haze(SUMMER['haze'], .64))
    mid = [(110, 226), (230, 238), (330, 232), (440, 222), (530, 230), (600, 238), (720, 228), (990, 232)]
    field = 'M300 238Q380 226 440 225Q490 226 520 232Q500 250 470 262Q370 256 262 268z'
    out += group(hill(SEED + 1, mid, 330, TURF, .9), path(field, fade('#ffe488', '#e0a838')),
                 group(*(line(f'M{310 + i * 13} 220q-12 20-{52 - i} 50', '#b87c24', 1.5, opacity=.6) for i in range(19)), clip_path=clip(field)),
                 wood(mid[:2], 14, .3, oaks + firs), wood(mid[4:], 48, .32, oaks + firs + [gold], (555, 640)),
                 at(424, 226, cottage(), .85), at(452, 229, cottage(), .62), at(402, 226, oaks[0], .23), at(478, 230, oaks[1], .2), filter=haze(SUMMER['haze'], .3))
    near = [(110, 262), (200, 276), (320, 268), (440, 270), (540, 262), (610, 276), (720, 272), (990, 258)]
    out += group(wood(near[1:5], 26, .4, [shrub, dark]), wood(near[5:], 20, .55, oaks + firs, (0, 668)), filter=haze(SUMMER['haze'], .16))
    return out + hill(SEED + 2, near, 440, TURF, .86)


def _meadows():
    out = hill(SEED + 3, [(110, 392), (240, 372), (380, 366), (520, 398), (650, 420), (800, 372), (990, 360)], 560, TURF, .76)
    out += hill(SEED + 4, [(110, 488), (260, 496), (400, 470), (540, 478), (660, 520), (820, 494), (990, 500)], 660, TURF, .68)
    for x, y, q in ((330, 350, 170), (400, 465, 150), (470, 570, 130), (810, 460, 140), (250, 300, 90)):
        out += glow(x, y, q, TURF[4], .42, q * .26)
    for x, y, q in ((190, 400, 130), (520, 420, 110), (200, 570, 130), (920, 400, 110), (900, 590, 140), (330, 625, 200)):
        out += glow(x, y, q, TURF[0], .55, q * .3)
    return out


def _millstream(r, stream):
    out = water(SEED, stream, SUMMER)
    out += ''.join(at(x, y, lily(), s) for x, y, s in ((632, 432, .8), (645, 441, .6), (684, 596, 1.1), (668, 610, .8), (690, 436, .7)))
    # The weir above the wheel.
    out += path('M598 302Q620 296 646 301Q654 312 656 332Q632 338 606 333Q606 314 598 302z', fade(SUMMER['water'][2], SUMMER['water'][3], '#ffffff'))
    out += line(''.join(f'M{603 + i * 5} {302 + r.uniform(-2, 5):.0f}q5 9 6 {r.uniform(16, 28):.0f}' for i in range(9)), '#ffffff', 1.4, opacity=.8) + foam(SEED, 634, 336, 24, SUMMER)
    banks = [(x + r.uniform(-3, 3), y + 3, y / 52 * r.uniform(.6, 1.2)) for x, y in band(stream, 1.08, 2) for _ in range(2) if r.random() < .75]
    return out + grass(SEED, banks, TURF, .1, .7)


def _verges(r, way, stream):
    spots = scatter(SEED, 720, (130, 280, 970, 640), way + stream)
    spots += [(x + r.uniform(-3, 3), y + 2) for x, y in band(way, 1, 2)[::2] if all(hypot(x - p[0], y - p[1]) > p[2] / 2 for p in stream)]
    out = grass(SEED, [(x, y, (y - 120) / 52 * r.uniform(.6, 1.1)) for x, y in spots], TURF, .22, .88)
    for i, (x, y) in enumerate(((268, 368), (410, 478), (312, 482), (520, 448), (392, 592), (760, 452), (800, 474), (770, 596), (520, 590), (165, 420), (505, 300), (915, 410), (250, 596), (840, 590))):
        out += flowers(i, x, y, 26, SUMMER['flowers'][i % 4], y / 540) + flowers(i + 40, x + 8, y + 5, 32, SUMMER['flowers'][0], y / 680, 6)
    return out + fence([(250, 292), (285, 280), (330, 277)]) + fence([(340, 588), (390, 584), (440, 590)]) + fence([(880, 392), (915, 400), (955, 396)])


def _standing_things(r):
    (oaks, firs, gold, pink), (shrub, rose, dark) = _trees(), _bushes()
    plants = [(150, 268, firs[1], 1.15), (178, 280, oaks[0], 1.02), (226, 284, gold, .62), (150, 318, firs[0], .75), (184, 298, shrub, .8), (520, 322, firs[1], .66), (562, 356, oaks[0], .66), (528, 378, gold, .52), (586, 420, firs[0], .55),
              (922, 300, firs[1], 1.25), (890, 282, gold, 1), (958, 372, oaks[2], 1.15), (690, 290, firs[0], .72), (152, 470, oaks[2], .74), (142, 530, firs[1], .8), (372, 506, pink, .56),
              (752, 462, pink, .5), (960, 545, firs[0], .95), (572, 436, shrub, .7), (500, 402, rose, .65), (922, 366, rose, .8), (768, 388, shrub, .75), (338, 505, shrub, .5),
              (574, 574, rose, .7), (736, 578, shrub, .7), (176, 392, rose, .55), (578, 306, shrub, .6), (408, 292, shrub, .45)]
    things = [(y, glow(x + 20 * s, y + 1, 56 * s, '#0e3438', .7, 14 * s) + at(x, y, art, s)) for x, y, art, s in plants]
    things += [(y, at(x, y, rock(x % 3), s)) for x, y, s in ((594, 318, 1), (600, 340, .9), (662, 312, .9), (612, 384, .7), (716, 440, .75), (618, 452, .6), (592, 590, 1.1), (606, 602, .7), (714, 606, 1.2), (672, 585, .55), (275, 496, .6))]
    things += [(y, at(x, y, sheep(), s, flip=f)) for x, y, s, f in ((318, 372, .85, False), (372, 356, .72, True), (282, 388, .62, True))]
    things += [(y, at(x, y, haystack(), s)) for x, y, s in ((372, 280, .85), (396, 274, .62))]
    things += [(y, at(x, y, spires(x % 2, SUMMER['flowers'][k]), s)) for x, y, k, s in ((238, 618, 3, 1.05), (320, 626, 2, .9), (440, 622, 3, .85), (528, 622, 1, .9), (756, 626, 3, 1), (858, 618, 2, .95), (914, 580, 3, .85), (184, 560, 1, .8))]
    things += [(364, at(796, 364, mill(SEED, SUMMER), 1.12)), (522, at(655, 522, bridge(SEED, SUMMER))), (590, at(640, 588, duck(), 1.1) + at(660, 604, duck(), .65)), (420, at(668, 422, duck(), .8))]
    out = ''.join(art for _, art in sorted(things))
    for x, y in ((578, 612), (722, 628), (734, 420), (612, 410)):
        out += grass(x, [(x + r.uniform(-9, 9), y + r.uniform(-2, 3), y / 24) for _ in range(4)], SUMMER['leaf'], .15, .75)
        out += line(''.join(f'M{x + i * 7} {y - y // 24 - i % 2 * 5}v7' for i in (-1, 0, 1)), WOOD[2], 3)
    return out + ''.join(at(x, y, art, s) for x, y, art, s in ((150, 610, dark, 1.7), (205, 640, dark, 1.5), (280, 648, shrub, 1.1), (480, 650, dark, 1), (950, 606, dark, 1.6), (895, 642, dark, 1.5), (805, 650, rose, 1.2)))


def page():
    r = Random(SEED)
    bends = {0: [(-40, 338)], 3: [(386, 357)], 5: [(81, 514)], 7: [(495, 529), (615, 507), (712, 529)], 8: [(872, 552)], 9: [(855, 443)], 10: [(836, 355)]}
    way = [(x / ZOOM + LEFT, y / ZOOM + TOP, w / ZOOM) for x, y, w in trail(1, bends)]
    stream = spline([(575, 232, 5), (622, 246, 14), (596, 270, 26), (622, 300, 42), (640, 335, 52), (688, 388, 128), (660, 445, 78), (655, 505, 78), (655, 570, 112), (610, 680, 200)])
    valley = _distance(r) + _meadows() + _millstream(r, stream) + road(SEED, way, SUMMER) + _verges(r, way, stream) + _standing_things(r)
    valley += shafts(280, 168, 560, '#fff0b0', .3, ((21, .06), (40, .08), (60, .06), (85, .09))) + birds(((590, 158), (612, 168), (572, 174)))
    return at(-LEFT * ZOOM, -TOP * ZOOM, valley, ZOOM) + vignette(PAGE, '#1d3a4a', .3)


def background():
    """The mill pond before the sun has cleared the hills, seen from under the oaks."""
    r, air, (oaks, firs, _, _) = Random(1), '#4c7c8c', _trees()
    out = wash(BACKGROUND, fade((0, '#173454', 1), (.26, '#2c5c7c', 1), (.48, '#6c8c94', 1), (.58, '#c8a478', 1))) + glow(430, 400, 460, '#ffc070', .7, 170)
    out += in_light('#8c8ca4', *(at(x, y, cloud(x, SUMMER), s, opacity=.5) for x, y, s in ((330, 200, 1.5), (850, 150, 1.8), (1060, 270, 1.1))))
    out += in_light('#8c98b4', mountains(3, -40, 1400, 430, 120, SUMMER['peak'], SUMMER))
    for i, (y, size, veil) in enumerate(((415, .34, .62), (450, .6, .38))):
        ridge = [(x, y + r.uniform(-16, 16)) for x in range(-40, 1500, 220)]
        kinds = [tree(i, misted(SHADE, air, veil)), tree(i + 3, misted(SHADE, air, veil)), pine(i, misted(SHADE, air, veil))]
        out += ''.join(at(u, v + 8, r.choice(kinds), size * r.uniform(.7, 1.2)) for u, v in r.choices(spline(ridge), k=70 - i * 34))
        out += hill(i, ridge, 720, misted(SHADE, air, veil), .8) + mist(i, 1280, y + 16, '#b8c8c0', .22)
    pond = [(470, 482), (560, 474), (690, 488), (730, 530), (800, 600), (560, 640), (380, 590), (450, 545), (420, 508)]
    out += in_light('#8c9ca8', pool(2, pond, SUMMER['water'], TURF[0]), at(900, 470, firs[0], 1.7), at(965, 505, oaks[1], 1.5), at(765, 512, mill(SEED, SUMMER), 1.05),
                    at(540, 560, duck(), 1.1), at(566, 570, duck(), .7), at(610, 572, lily()), fence([(880, 545), (960, 552), (1060, 545)]),
                    at(260, 520, oaks[0], 1.35), at(350, 520, haystack(), 1.3), at(700, 545, _bushes()[0], .9))
    out += ''.join(glow(x, y, 24, '#ffb840', .75, blend='screen') for x, y in ((714, 428), (713, 387), (822, 429), (858, 426), (853, 474)))
    out += grass(2, [(x, y, r.uniform(14, 30)) for x, y in scatter(2, 220, (0, 530, 1280, 610), [(585, 570, 420)])], SHADE, .3, .75)
    oak = framing_oak(1, '#18242a', '#a89868')
    out += at(-30, 0, oak) + at(1320, 0, oak, flip=True)
    out += thicket(1, range(-10, 1320, 60), 0, 1.1, '#1c4438', '#4c7c50', 110) + thicket(2, range(-10, 1320, 60), -36, 1.1, '#10282a', '#2c5840', 110)
    return out + vignette(BACKGROUND, '#08141c', .62, .1)


def _wheat():
    ear = ''.join(dab(0, -26 - i * 4, 9, -1.57 + side * .55, .42) for i in range(6) for side in (-1, 1)) + dab(0, -48, 9, -1.57)
    return stamp(line('M0 0V-30', AMBER[2], 1.4) + path(ear, fade(AMBER[4], AMBER[2]), AMBER[0], .6))


def overlay():
    sheaves = [(x + i * 5, .95 - abs(i) * .09, i * 13) for x in (40, 268, 1080, 1450, 1660) for i in (-2, 2, -1, 1, 0)]
    tufts = [(x + i * 11, 66, 26 - abs(i) * 4) for x in (120, 310, 560, 1040, 1400, 1580) for i in range(-2, 3)]
    out = grass(1, tufts, SUMMER['leaf'], .2, .7) + along_edge(_wheat(), *sheaves) + table(1) + moss(1, '#40742f', '#9cc858', .1)
    return out + ''.join(flowers(x, x, 54, 34, SUMMER['flowers'][x % 3], 1.7, 6) for x in (132, 321, 565, 1035, 1118, 1398, 1570))


def card():
    oaks, firs, _, pink = _trees()
    out = wash(CARD, fade(*SUMMER['sky'], SUMMER['sky'][3])) + sun(32, 84, 11, '#ffe090', 130) + at(140, 34, cloud(2, SUMMER), .55) + birds(((50, 40), (68, 50)))
    out += mountains(2, -20, 260, 160, 56, SUMMER['peak'], SUMMER) + hill(1, [(-10, 156), (80, 150), (210, 160)], 290, TURF) + at(188, 190, oaks[0], .8) + at(10, 180, firs[0], .6)
    out += water(1, spline([(20, 160, 8), (34, 190, 34), (52, 222, 80), (80, 300, 150)]), SUMMER) + at(112, 208, mill(SEED, SUMMER), .74)
    out += at(76, 256, duck(), 1.1) + at(98, 266, duck(), .65) + at(40, 262, lily()) + at(182, 262, pink, .48)
    return out + at(160, 284, spires(1, SUMMER['flowers'][3]), .9) + at(4, 286, _bushes()[2]) + vignette(CARD, '#1d3a4a')


episode(1, page, background, overlay, card, close_view(page, 500, 66, 467))
