"""Toadstool Market: stalls under striped awnings about a toadstool hall, lit by lanterns as the day goes."""
from math import sin
from random import Random

from easel.colours import AMBER, CREAM, GOLD, INK, ROSE, WOOD, mix, tone
from easel.effects import clip, fade, form, glow
from easel.shapes import at, box, group, line, n, oval, path, poly, spline, stamp
from episodes.frame import BACKGROUND, CARD, PAGE, close_view, episode, vignette, wash
from episodes.layout import Stage, scatter, trail
from episodes.table import along_edge, moss, table
from scenery.air import in_light, mist, misted, shafts, smoke, sun
from scenery.buildings import masonry
from scenery.carpentry import barrel, beam, hanging_lamp, lamp_post, planks, round_window
from scenery.land import hill, road
from scenery.lights import fireflies
from scenery.plants import flowers, grass, spires, toadstool
from scenery.sky import cloud
from scenery.trees import bush, tree
from scenery.woods import framing_oak, thicket, trunks

TURF = ['#24301c', '#435428', '#728436', '#aeaa4c', '#ecdc88']
AUTUMN = ['#3c1a14', '#7c3418', '#c0641c', '#eca034', '#ffe08a']
OCHRE = ['#4c2a10', '#9c5a18', '#d89030', '#f8c860', '#fff0c0']
PLUM = ['#2a1430', '#4c2450', '#7c3c74', '#b86c98', '#f0c0d8']
STEM = ['#6c4c38', '#b0906c', '#e0c8a0', '#f8ecd0', '#fffaf0']
EVENING = dict(grass=TURF, road=['#5c3c2c', '#9c7454', '#c8a07c', '#e8c8a0', '#fff0d8'], sun='#ffe8c8')
AWNINGS = ((ROSE[2], CREAM), (OCHRE[2], CREAM), ('#3f7d46', '#ecd9b0'), (PLUM[2], '#fbf3df'))


def _cap(width, height, ramp, spots):
    """A toadstool's cap on the origin, the middle of its rim, with its gills below."""
    d = f'M{-width} 0C{n(-width * .92)} {-height} {n(width * .92)} {-height} {width} 0Q0 {n(height * .16)} {-width} 0z'
    dots = ''.join(oval(x * width, -y * height, q * width, q * width * .62, CREAM) for x, y, q in spots)
    return (oval(0, 2, width * .94, height * .14, fade(STEM[2], STEM[0]), STEM[0], 1.2) + line(d, ramp[0], 3)
            + path(d, fade(ramp[4], ramp[3], ramp[2], ramp[1], to=(.3, 1)), filter=form(4, .45, .45)) + group(dots, clip_path=clip(d)))


def hall():
    """The market's toadstool hall, about 300 wide and 290 high; the origin is the middle of its doorstep."""
    stem = 'M-52 0C-44-44-40-96-46-140H46C40-96 44-44 52 0z'
    out = glow(20, 4, 190, '#1c1008', .7, 22) + line(stem, STEM[0], 3) + path(stem, fade(STEM[4], STEM[3], STEM[1], to=(1, .2)), filter=form(3, .4, .5, (.05, STEM[0], .3)))
    out += line('M-30-20Q-34-70-28-130M22-10Q28-60 24-134', STEM[1], 1.4, stroke_opacity=.6)
    door = 'M-17 0V-34a17 17 0 0 1 34 0V0z'
    out += line(door, WOOD[0], 8) + planks(6, (-17, -52, 17, 0), door, WOOD, .55, 8) + oval(9, -22, 2.2, 2.2, GOLD[3], GOLD[0], .8) + glow(0, -8, 60, '#ffb040', .3, 14)
    out += round_window(-26, -82, 10) + round_window(24, -104, 9)
    out += path(box(-30, -2, 60, 6, 2), tone(STEM, .3), STEM[0], 1) + path(box(-24, 3, 48, 6, 2), tone(STEM, .2), STEM[0], 1)
    out += at(0, -138, _cap(150, 150, ROSE, ((-.62, .3, .1), (-.2, .6, .12), (.28, .66, .09), (.64, .34, .11), (.02, .32, .08), (-.4, .8, .06), (.5, .82, .05), (.9, .08, .05))))
    out += masonry(3, 52, -258, 78, -196, 'M54-202V-254H76V-200z', .68, 9) + path(box(51, -260, 28, 7, 2), '#c9b8a0', INK, 1.2) + smoke(64, -266, .8)
    out += path('M-40-196Q-34-228-8-228Q18-228 24-196z', '#f8e0b0', ROSE[0], 1.4) + round_window(-8, -208, 9)
    sign = path(box(-34, -62, 68, 20, 4), fade(WOOD[4], WOOD[2]), WOOD[0], 1.4) + line('M-22-52h44', WOOD[0], 1.2, stroke_dasharray='5 3')
    return out + sign + at(-46, -118, hanging_lamp(), 1.2) + at(46, -118, hanging_lamp(), 1.2)


def _striped(d, colours, width=12):
    """Fills the outline `d` with upright stripes of the two colours."""
    stripes = ''.join(path(box(x, -140, width, 160), colours[i % 2]) for i, x in enumerate(range(-80, 80, width)))
    return line(d, mix(colours[0], INK, .5), 2.6) + group(stripes, line('M-80-108H80', '#ffffff', 8, stroke_opacity=.18), clip_path=clip(d))


def stall(seed, colours):
    """A market stall with its awning and its wares, about 120 wide and 112 high, standing on the origin."""
    r = Random(seed)
    counter = 'M-50 0V-40H50V0z'
    out = glow(8, 2, 70, '#140a08', .65, 10) + beam('M-44-40V-96M44-40V-96', 4.2) + planks(seed, (-50, -40, 50, 0), counter, WOOD, .62, 10)
    out += path(box(-54, -44, 108, 7, 2), fade(WOOD[4], WOOD[3]), WOOD[0], 1.2)
    wares = ''
    for i in range(7):
        x = -40 + i * 13
        if (i + seed) % 3 == 0:
            wares += path(box(x - 5, -56, 10, 12, 2), fade(AMBER[4], AMBER[2]), AMBER[0], 1) + oval(x, -56, 5, 1.8, CREAM, WOOD[1], .7)
        else:
            colour = r.choice((ROSE, OCHRE, TURF))
            wares += ''.join(oval(x + dx, -47 - dy, 4.4, 4.2, fade(colour[3], colour[2]), colour[0], .8) for dx, dy in ((-3, 0), (3, 0), (0, 6)))
    awning = 'M-62-92L-52-118H52L62-92' + ''.join(f'Q{n(62 - 15.5 * (k + .5))} -82 {n(62 - 15.5 * (k + 1))} -92' for k in range(8)) + 'z'
    return stamp(out + wares + _striped(awning, colours) + line('M-52-118H52', WOOD[0], 3) + at(46, -92, hanging_lamp(), .9))


def bunting(points, seed=6):
    """A sagging string of pennants through `points`."""
    r, rope = Random(seed), spline(points, 10)
    flags = ''.join(path(poly([(x - 5, y), (x + 5, y), (x, y + 12)]), r.choice((ROSE[2], OCHRE[3], CREAM, '#3f9fd0', PLUM[3])), INK, .6) for x, y in rope[2::3])
    return line(poly(rope, ''), INK, 1.1) + flags


def _sky(size, horizon, glow_x):
    width, height = size
    sky = wash(size, fade((0, '#3c2850', 1), (horizon / height * .45, '#9c5474', 1), (horizon / height * .8, '#f08c5c', 1), (horizon / height, '#ffc880', 1)))
    return sky + glow(glow_x, horizon, width * .5, '#ffb468', .7, horizon * .5) + sun(glow_x, horizon - 36, 24, '#ffd8a0', 260)


def page():
    r = Random(6)
    way = trail(6, {0: [(-30, 330)], 2: [(205, 612)], 4: [(360, 450)], 5: [(450, 420), (520, 440)], 7: [(700, 612)], 9: [(860, 440)], 10: [(730, 392), (700, 372)]}, .9)
    out = _sky(PAGE, 250, 300) + ''.join(at(x, y, cloud(x, EVENING), s, opacity=.8) for x, y, s in ((120, 110, .9), (560, 84, .7), (880, 130, 1)))
    out += hill(1, [(-20, 232), (180, 214), (420, 236), (680, 206), (990, 226)], 330, misted(TURF, '#c87c8c', .75)) + mist(1, 967, 236, '#ffb090', .35, 14)
    out += trunks(2, (30, 110, 190, 560, 640, 910), 244, 9, '#7c5068') + thicket(2, range(0, 1000, 46), 236, .5, misted(AUTUMN, '#c87c8c', .6)[2], misted(AUTUMN, '#c87c8c', .5)[3])
    out += hill(2, [(-20, 262), (240, 252), (480, 272), (720, 250), (990, 262)], 420, misted(TURF, '#e0a080', .35), .85)
    out += hill(3, [(-20, 330), (220, 316), (480, 336), (760, 320), (990, 330)], 560, TURF, .82) + hill(4, [(-20, 500), (260, 486), (540, 470), (800, 462), (990, 480)], 690, TURF, .66)
    out += glow(720, 380, 260, '#ffc060', .45, 80) + road(6, way, EVENING)
    out += grass(6, [(x, y, y / 46) for x, y in scatter(6, 620, (0, 300, 967, 671), way + [(720, 372, 300)])], TURF, .15, .9)
    out += ''.join(flowers(i, x, y, 40, ('#fffaf0', '#ffd84e', '#f890b0')[i % 3], y / 470, 11) for i, (x, y) in enumerate(((60, 470), (235, 500), (420, 600), (560, 640), (890, 600), (700, 470), (180, 360))))
    stage = Stage('#2c1a10')
    stage.add(372, at(720, 372, hall(), 1.02))
    stalls = [stall(k, colours) for k, colours in enumerate(AWNINGS)]
    stage.put(stalls[0], (255, 332, .82), shadow=0)
    stage.put(stalls[1], (420, 338, .78), shadow=0)
    stage.put(stalls[2], (900, 388, -.9), shadow=0)
    stage.put(stalls[3], (520, 660, 1.1), shadow=0)
    stage.put(tree(61, AUTUMN), (20, 372, 1.5), (965, 330, 1.3), (960, 640, 1.4), shadow=56)
    stage.put(tree(62, OCHRE), (150, 330, .9), (590, 322, .8), shadow=50)
    stage.put(toadstool(), *((x, y, s) for x, y, s in ((60, 640, 1.5), (92, 650, .9), (336, 640, 1.2), (612, 470, .9), (632, 478, .6), (860, 468, .8), (205, 462, 1.1), (470, 512, .9))))
    stage.put(toadstool(OCHRE), (352, 650, .8), (880, 476, .6), (228, 470, .7), (440, 590, 1))
    stage.put(barrel(), (805, 380, .9), (826, 384, .8), (300, 342, .7))
    stage.put(lamp_post(), (40, 560, 1.1), (575, 512, .95), (930, 560, -1.05), (345, 512, .9))
    stage.put(spires(6, '#c080c8'), *((x, 668 + r.uniform(-6, 8), r.uniform(1, 1.3)) for x in (150, 190, 640, 680, 800, 840)))
    stage.put(bush(6, misted(AUTUMN, '#5c4c28', .3), '#ffe08a'), (175, 640, 1.2), (700, 660, 1.3), (660, 338, .7), shadow=30)
    out += stage.paint() + bunting([(640, 260), (560, 300), (470, 292)]) + bunting([(800, 262), (860, 320), (905, 305)], 7)
    out += shafts(300, 214, 660, '#ffd8a0', .22, ((14, .05), (34, .07), (58, .06)))
    return out + fireflies(6, scatter(6, 30, (40, 240, 940, 640))) + vignette(PAGE, '#3c1830', .4)


def background():
    """The market street at lantern time: the hall at its end, stalls to either side, calm under the board."""
    r = Random(16)
    out = _sky(BACKGROUND, 470, 640) + mist(2, 1280, 470, '#ff9c78', .3, 20)
    for i, (colour, rim, ground, width, xs) in enumerate((('#6c3c5c', None, 472, 14, (120, 230, 330, 930, 1030, 1140)),
                                                          ('#4c2844', '#7c4c68', 496, 26, (160, 380, 900, 1120)))):
        out += trunks(i * 11, xs, ground, width, colour, rim) + thicket(i + 3, list(xs), 140 - i * 40, .9 + i * .2, colour, rim)
        out += path(f'M0 {ground}Q360 {ground - 10} 640 {ground + 4}T1280 {ground}V720H0z', colour) + glow(640, ground, 700, '#ffa060', .22, 50)
    out += in_light('#d8a088', at(640, 512, hall(), .9)) + glow(640, 480, 300, '#ffb050', .25, 120)
    out += in_light('#b08090', at(330, 540, stall(1, AWNINGS[0]), 1.05), at(960, 540, stall(2, AWNINGS[1]), 1.05, flip=True), at(180, 560, stall(3, AWNINGS[2]), .9), at(1110, 560, stall(4, AWNINGS[3]), .9, flip=True))
    out += in_light('#c8a0a0', bunting([(300, 380), (460, 430), (560, 400)], 8), bunting([(720, 400), (840, 434), (980, 382)], 9))
    out += grass(2, [(x, y, r.uniform(14, 26)) for x, y in scatter(2, 160, (60, 540, 1220, 600))], misted(TURF, '#2c1c24', .5), .25, .75)
    oak = framing_oak(6, '#1c1018', '#8c5c58')
    out += oak + at(1296, 0, oak, flip=True) + thicket(5, range(-10, 1320, 62), 10, 1.1, '#2c1624', '#6c3c4c', 85) + thicket(6, range(-10, 1320, 62), -24, 1.1, '#1a0c18', '#4c2438', 85)
    out += ''.join(at(x, y, hanging_lamp(), 1.5) for x, y in ((200, 250), (1080, 250), (420, 190), (860, 190)))
    out += glow(290, 330, 330, '#140a14', .55, 260) + glow(1000, 330, 330, '#140a14', .55, 260)
    return out + vignette(BACKGROUND, '#0c0610', .62, .1) + fireflies(16, scatter(16, 14, (140, 120, 1140, 540)))


def overlay():
    caps = along_edge(toadstool(), (80, 1, 6), (112, .6, -10), (1060, .8, 8), (1620, 1.05, -6), (1648, .62, 12))
    amber = along_edge(toadstool(OCHRE), (300, .9, -8), (326, .55, 10), (1440, .9, 4))
    return table(6, ['#1c0e0a', '#3a1c12', '#64341e', '#8a5028', '#f0b070'], '#ffa848') + moss(6, '#55602c', '#b0b050', -.2) + caps + amber


def card():
    out = _sky(CARD, 170, 150) + hill(1, [(-10, 178), (100, 170), (210, 180)], 290, misted(TURF, '#e0a080', .4)) + at(100, 214, hall(), .56)
    out += hill(2, [(-10, 226), (100, 216), (210, 230)], 290, TURF, .8) + at(32, 250, stall(1, AWNINGS[0]), .5) + at(170, 252, stall(3, AWNINGS[2]), .5, flip=True)
    out += at(20, 280, toadstool(), 1) + at(186, 282, toadstool(OCHRE), .8) + bunting([(18, 140), (70, 170), (120, 150)])
    return out + fireflies(6, scatter(3, 10, (10, 60, 190, 250))) + vignette(CARD, '#3c1830', .4)


episode(6, page, background, overlay, card, close_view(page, 500, 80, 460))
