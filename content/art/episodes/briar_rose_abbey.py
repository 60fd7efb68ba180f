"""Briar Rose Abbey: an old abbey with a rose window, half ruined and overgrown with roses, in the clear light after rain."""
from math import cos, pi, sin
from random import Random

from easel.colours import GOLD, INK, ROSE, STONE, WOOD
from easel.effects import clip, fade, glow
from easel.shapes import at, box, dab, group, line, oval, path, poly, stamp
from episodes.frame import BACKGROUND, CARD, PAGE, close_view, episode, vignette, wash
from episodes.layout import Stage, dapples, flower_beds, fringe, keep_clear, places, scatter, trail
from episodes.table import along_edge, moss, table
from scenery.air import birds, in_light, mist, misted, shafts, sun
from scenery.buildings import masonry
from scenery.land import hill, road, rock
from scenery.plants import flowers, grass, leaf
from scenery.sky import cloud
from scenery.trees import bush, foliage, tree
from scenery.woods import framing_oak, thicket

TURF = ['#1c3428', '#2c5c38', '#4c8c44', '#8cc060', '#dcf0a0']
BRIAR = ['#142418', '#24402a', '#3c6c3c', '#6c9c50', '#c0dc8c']
PETAL = ['#5c0c24', '#a01c3c', '#d8405c', '#f48c9c', '#ffd8dc']
GLASS = ('#3f9fd0', '#c8324a', '#ffc24b', '#7b3f8c', '#3f7d46')
RAIN_WASHED = dict(grass=TURF, road=['#5c5448', '#8c8474', '#b8ac98', '#dcd0b8', '#f8f0e0'], sun='#fffaf0')


def _sky(size, horizon, q=22, reach=260):
    sky = wash(size, fade((0, '#6c94b8', 1), (horizon / size[1] * .6, '#a8c4d0', 1), (horizon / size[1], '#f0ecd8', 1)))
    bow = ''.join(path(f'M{-size[0] * .1:.0f} {horizon}A{size[0] * .62 - k * 6:.0f} {horizon * 1.1 - k * 6:.0f} 0 0 1 {size[0] * 1.1 - k * 12:.0f} {horizon}', 'none', c, 6, stroke_opacity=.22)
                  for k, c in enumerate(('#ff6060', '#ffb050', '#fff070', '#80e080', '#60a0ff', '#a070e0')))
    return sky + bow + sun(size[0] * .15, horizon * .4, q, '#fffaf0', reach)


def rose_bloom(colour=PETAL):
    """One open rose, about 14 across."""
    petals = ''.join(path(dab(0, 0, 8, a * 2 * pi / 5 + .3, .8), colour[3 if a % 2 else 2], colour[0], .5) for a in range(5))
    return stamp(petals + path(dab(0, 0, 5, 1, .9) + dab(0, 0, 5, 3.6, .9), colour[1], colour[0], .5) + oval(0, 0, 1.6, 1.6, colour[4]))


def briar(seed, points, blooms=8, size=1):
    """A thorny runner along `points`, in flower."""
    r, d = Random(seed), 'M' + ' '.join(f'{x:.0f} {y:.0f}' for x, y in points)
    out = line(d, BRIAR[0], 3 * size) + line(d, BRIAR[2], 1.4 * size)
    out += ''.join(at(x + r.uniform(-12, 12) * size, y + r.uniform(-8, 8) * size, leaf(BRIAR), .38 * size, r.uniform(0, 360)) for x, y in points for _ in range(3))
    return out + ''.join(at(x + r.uniform(-8, 8) * size, y + r.uniform(-8, 8) * size, rose_bloom(), size * r.uniform(.8, 1.2)) for x, y in r.choices(points, k=blooms))


def rose_window(q):
    """A round window of coloured glass in stone tracery, of radius `q`."""
    panes = ''.join(path(f'M0 0L{q * cos(a):.1f} {q * sin(a):.1f}A{q} {q} 0 0 1 {q * cos(a + pi / 6):.1f} {q * sin(a + pi / 6):.1f}z', GLASS[k % 5]) for k, a in enumerate(i * pi / 6 for i in range(12)))
    tracery = ''.join(f'M0 0L{q * cos(i * pi / 6):.1f} {q * sin(i * pi / 6):.1f}' for i in range(12))
    return (oval(0, 0, q + 6, q + 6, STONE[2], STONE[0], 2) + panes + glow(0, 0, q, '#fff4c0', .35) + line(tracery, STONE[3], 2.2)
            + oval(0, 0, q * .55, q * .55, 'none', STONE[3], 2) + oval(0, 0, q * .2, q * .2, GOLD[3], STONE[0], 1.4) + oval(0, 0, q, q, 'none', STONE[3], 2.4))


def lancet(x, y, w, h, glass=True):
    """A pointed window whose sill is at (x, y)."""
    d = f'M{x - w / 2} {y}V{y - h + w / 2}Q{x - w / 2} {y - h} {x} {y - h - w * .3}Q{x + w / 2} {y - h} {x + w / 2} {y - h + w / 2}V{y}z'
    return path(d, fade('#4c6c9c', '#2c3c5c') if glass else '#2c3440', STONE[0], 1.6) + line(f'M{x} {y}V{y - h + w * .2}', STONE[3], 1.2)


def abbey():
    """The abbey church's west front with its bell tower and a ruined cloister, about 360 wide and 280 high; the origin is the door's foot."""
    front = 'M-80 0V-150L0-226L80-150V0z'
    out = glow(20, 6, 230, '#0c2018', .6, 22) + masonry(7, -80, -226, 81, 1, front, .72, 12)
    out += at(0, -138, rose_window(34)) + lancet(-50, -40, 18, 56) + lancet(50, -40, 18, 56)
    door = 'M-22 0V-40Q-22-70 0-76Q22-70 22-40V0z'
    out += line(door, STONE[1], 10) + path(door, fade(WOOD[3], WOOD[1]), WOOD[0], 1.4) + line('M0 0V-74M-20-30H20', WOOD[0], 1.2) + oval(8, -26, 2, 2, GOLD[3])
    tower = 'M80 0V-210H140V0z'
    out += masonry(8, 80, -212, 141, 1, tower, .64, 11) + lancet(110, -150, 22, 40, False) + path('M74-210L110-262L146-210z', fade(STONE[3], STONE[1], to=(1, 0)), STONE[0], 1.4)
    out += path('M102-160Q110-174 118-160V-150H102z', fade(GOLD[3], GOLD[1]), GOLD[0], 1) + line('M110-262V-276M104-270H116', INK, 2)
    ruin = 'M-220 0V-80L-200-92L-190-70L-170-84L-150-62V-100L-120-96L-100-110L-80-104V0z'
    out += masonry(9, -220, -112, -79, 1, ruin, .6, 11)
    arches = ''.join(path(f'M{x - 12} 0V-30Q{x - 12} -48 {x} -52Q{x + 12} -48 {x + 12} -30V0z', '#1c2c28', STONE[0], 1.2) for x in (-196, -160, -124))
    out += arches + line('M-220 0H140', STONE[0], 2)
    out += briar(7, [(-214, -10), (-200, -50), (-176, -76), (-150, -70), (-120, -90), (-96, -100), (-82, -120), (-70, -160), (-40, -190)], 18)
    return out + briar(8, [(140, -20), (130, -70), (146, -120), (134, -170)], 10) + briar(9, [(-80, -10), (-64, -60), (-72, -100)], 6)


def ruined_tower():
    """The stump of a round tower, about 90 wide and 150 high, on the origin."""
    shell = 'M-40 0V-110L-30-124L-18-112L-8-140L6-128L18-146L28-120L40-130V0z'
    out = glow(14, 4, 70, '#0c2018', .6, 10) + masonry(12, -40, -148, 41, 1, shell, .6, 10) + path(shell, fade('#ffffff', '#000000', to=(1, 0)), opacity=.16)
    out += lancet(0, -60, 18, 40, False) + path('M-12 0V-24a12 12 0 0 1 24 0V0z', '#1c2c28', STONE[0], 1.2)
    return stamp(out + briar(12, [(-40, -10), (-34, -60), (-22, -100), (-10, -130)], 8) + briar(13, [(40, -20), (34, -80), (24, -116)], 6))


def page():
    r = Random(7)
    way = trail(7, {0: [(-30, 640)], 2: [(160, 380)], 4: [(410, 420)], 5: [(230, 550)], 7: [(660, 640)], 9: [(880, 460)], 10: [(730, 400), (720, 370)]}, .9)
    out = _sky(PAGE, 260) + ''.join(at(x, y, cloud(x, RAIN_WASHED), s) for x, y, s in ((350, 90, 1), (620, 150, .8), (880, 60, .9)))
    out += hill(1, [(-20, 246), (200, 232), (440, 252), (700, 226), (990, 240)], 330, misted(TURF, '#a8c4d0', .65)) + mist(1, 967, 250, '#ffffff', .3, 14)
    out += ''.join(at(x, 254 + 6 * ((x * 3) % 4), tree(x % 5, misted(TURF, '#a8c4d0', .5)), .32) for x in range(-10, 990, 44) if not 520 < x < 900)
    out += hill(2, [(-20, 290), (240, 280), (480, 298), (740, 366), (990, 330)], 480, TURF, .84)
    out += hill(3, [(-20, 430), (260, 414), (540, 440), (800, 424), (990, 430)], 690, TURF, .7)
    out += dapples(((330, 330, 150), (560, 420, 140), (120, 420, 120), (840, 520, 150), (300, 610, 130)),
                   ((60, 560, 140), (420, 470, 110), (640, 610, 150), (930, 470, 120), (220, 380, 90)), TURF[4], TURF[0])
    clear = keep_clear(7, way, (720, 310, 400), (150, 265, 110), (470, 525, 110))
    out += road(7, way, RAIN_WASHED) + grass(7, [(x, y, y / 46) for x, y in scatter(7, 760, (0, 300, 967, 671), way + [(720, 330, 380)])], TURF, .2, .9)
    out += ''.join(flowers(i, x, y, 40, ('#fffaf0', '#f48c9c', '#ffd84e')[i % 3], y / 470, 11) for i, (x, y) in enumerate(((40, 500), (300, 420), (500, 520), (640, 520), (880, 640), (180, 640))))
    out += flower_beds(70, 140, (20, 310, 947, 650), clear, ('#fffaf0', PETAL[3], '#ffd84e', PETAL[2]))
    stage = Stage('#102418')
    stage.put(bush(27, BRIAR, PETAL[2]), *places(71, 40, (20, 320, 947, 640), clear, (.7, 1)), shadow=26)
    stage.put(tree(72, BRIAR), *places(72, 8, (20, 330, 947, 560), clear, (.6, .8), 130), shadow=46)
    stage.put(rock(17), *places(73, 14, (20, 320, 947, 650), clear, (.6, .9)))
    for art, place in fringe(74, (bush(7, BRIAR, PETAL[2]), bush(17, BRIAR, PETAL[3]), bush(37, BRIAR)), 7):
        stage.put(art, place, shadow=30)
    stage.add(370, at(720, 368, abbey(), .9))
    stage.put(tree(71, BRIAR), (20, 350, 1.4), (960, 640, 1.4), (940, 380, 1.1), shadow=56)
    stage.put(bush(7, BRIAR, PETAL[2]), (170, 470, 1), (470, 640, 1.3), (540, 470, .9), (820, 480, .9), (60, 650, 1.4), (300, 330, .8), shadow=30)
    stage.put(rock(7), (250, 420, 1), (600, 640, 1.2), (450, 360, 1))
    stage.put(ruined_tower(), (150, 300, .8), (470, 560, .9))
    stage.put(bush(17, BRIAR, PETAL[3]), (330, 520, 1), (640, 560, 1.1), (880, 560, 1), (230, 640, 1.1), (760, 640, 1.2), shadow=30)
    out += stage.paint() + briar(71, [(0, 700), (80, 668), (160, 690), (260, 672), (360, 696)], 12, 1.3) + briar(72, [(600, 700), (700, 672), (800, 690), (967, 668)], 12, 1.3)
    out += birds([(300, 180), (330, 170), (520, 120)], '#4c5c78')
    return out + shafts(145, 104, 620, '#fffaf0', .22, ((20, .05), (40, .07), (62, .06))) + vignette(PAGE, '#1c2c3c', .32)


def background():
    """In the roofless nave: broken arches frame the sky, roses over the stones; calm behind the board."""
    out = wash(BACKGROUND, fade((0, '#1c2c40', 1), (.4, '#4c6478', 1), (.66, '#a8a898', 1))) + glow(640, 420, 420, '#f0e0c0', .3, 140)
    out += hill(1, [(-20, 470), (320, 456), (640, 476), (980, 452), (1300, 466)], 720, misted(TURF, '#2c3c48', .6)) + mist(2, 1280, 476, '#d8e0e0', .25, 18)
    out += in_light('#a0a8b0', at(640, 500, abbey(), 1.05))
    nave = 'M-20 740V-20H1300V740H1040V200Q1040 40 640 30Q240 40 240 200V740z'
    out += masonry(31, -20, -20, 1300, 740, nave, .3, 22) + path(nave, '#0c1420', opacity=.45)
    out += in_light('#809088', briar(31, [(250, 600), (236, 480), (250, 360), (270, 240), (330, 130), (440, 70), (560, 44)], 20, 1.8), briar(32, [(1030, 600), (1044, 470), (1030, 340), (1000, 220), (930, 120), (820, 66), (700, 42)], 20, 1.8))
    out += glow(290, 330, 330, '#08101a', .5, 260) + glow(1000, 330, 330, '#08101a', .5, 260)
    return out + vignette(BACKGROUND, '#060a10', .62, .14)


def overlay():
    out = table(7, ['#141010', '#2c2220', '#4c3c34', '#706050', '#c8b8a0'], '#ffd8a0') + moss(7, '#2c5c38', '#6c9c50', -.3)
    return out + briar(41, [(0, 62), (120, 56), (260, 64), (380, 56)], 10) + briar(42, [(1330, 60), (1460, 54), (1600, 62), (1720, 56)], 10)


def card():
    out = _sky(CARD, 190, 11, 110) + hill(1, [(-10, 206), (100, 196), (210, 208)], 290, TURF, .8) + at(104, 236, abbey(), .58)
    return out + briar(3, [(0, 280), (40, 250), (90, 270), (140, 256), (200, 276)], 10, 1.2) + vignette(CARD, '#1c2c3c', .3)


episode(7, page, background, overlay, card, close_view(page, 500, 100, 420))
