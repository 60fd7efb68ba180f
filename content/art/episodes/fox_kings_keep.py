"""The Fox King's Keep: a castle of towers and banners on its hill, with fireworks and sky lanterns over it at nightfall."""
from math import cos, pi, sin
from random import Random

from easel.colours import CREAM, GOLD, INK, ROSE, WOOD
from easel.effects import clip, fade, glow
from easel.shapes import at, group, line, oval, path, stamp
from episodes.frame import BACKGROUND, CARD, PAGE, close_view, episode, vignette, wash
from episodes.layout import Stage, dapples, flower_beds, fringe, keep_clear, places, scatter, trail
from episodes.table import along_edge, moss, table
from scenery.air import in_light, mist, misted, stars
from scenery.buildings import masonry, pane
from scenery.carpentry import lamp_post
from scenery.land import hill, rock, road
from scenery.plants import flowers, grass
from scenery.trees import bush, pine, tree
from scenery.woods import framing_oak, thicket

TURF = ['#0e1c2c', '#1c3c40', '#2c5c48', '#4c8050', '#9cc070']
ROYAL = ['#10142c', '#1c2450', '#2c3c7c', '#5c70b0', '#b0c0f0']
FOX = ['#5e220e', '#b4481a', '#ec7a26', '#ffb45c', '#ffe8c0']
LEAVES = ['#0c1c24', '#163434', '#24503c', '#3c7048', '#8cb070']
NIGHTFALL = dict(grass=TURF, road=['#3c3444', '#6c6070', '#9c9094', '#c8bcb4', '#f0e4d8'])
SPARKS = ('#ffd366', '#ff7f80', '#a5e6fa', '#d8b0ff', '#b8ec84')


def _sky(size, horizon):
    sky = wash(size, fade((0, '#0a0c24', 1), (horizon / size[1] * .6, '#1c2454', 1), (horizon / size[1], '#5c4c7c', 1)))
    return sky + glow(size[0] * .6, horizon, size[0] * .5, '#c86c7c', .45, horizon * .3) + stars(14, size[0] // 10, size[0], horizon * .8)


def firework(seed, colour, q=1):
    """A burst of sparks, `q` times 60 across."""
    r, out = Random(seed), glow(0, 0, 40 * q, colour, .45)
    for i in range(22):
        a, reach = i * 2 * pi / 22 + r.uniform(-.08, .08), q * r.uniform(22, 30)
        x, y = reach * cos(a), reach * sin(a) + q * 3
        out += line(f'M{x * .3:.1f} {y * .3:.1f}Q{x * .7:.1f} {y * .6:.1f} {x:.1f} {y:.1f}', colour, 1.6 * q, stroke_opacity=.8) + oval(x, y, 1.8 * q, 1.8 * q, '#ffffff')
    return group(out, style='mix-blend-mode:screen')


def sky_lantern():
    """A paper lantern rising on its own flame, about 14 high."""
    return stamp(glow(0, 0, 22, '#ffa838', .55) + path('M-6-8H6L5 8H-5z', fade('#fff0b0', '#ff9c30'), '#a0501c', .8) + oval(0, 7, 2, 1.2, '#ffffff'))


def banner(colour=FOX):
    """A swallow-tailed flag on its pole, about 50 high; the origin is the pole's foot."""
    return (line('M0 0V-50', INK, 2) + oval(0, -51, 2, 2, GOLD[3], GOLD[0], .6)
            + path('M1-48Q12-52 26-46L20-40L28-34Q12-38 1-34z', fade(colour[3], colour[2], colour[1], to=(1, 0)), colour[0], 1))


def tower(height, width, roof=ROYAL, seed=0):
    """A round tower with a cone roof and a banner, standing on the origin."""
    half = width / 2
    wall = f'M{-half} 0V{-height}H{half}V0z'
    out = masonry(seed, int(-half), int(-height), int(half) + 1, 1, wall, .6, 11) + path(wall, fade('#ffffff', '#000000', to=(1, 0)), opacity=.18)
    out += pane(-6, -height * .55, 12, 18) + pane(-6, -height * .85, 12, 16)
    cone = f'M{-half - 8} {-height}L0 {-height - width * 1.25}L{half + 8} {-height}z'
    out += path(cone, fade(roof[3], roof[2], roof[1], to=(1, 0)), roof[0], 1.4) + line(f'M{-half - 8} {-height}H{half + 8}', GOLD[1], 2.6)
    return out + at(0, -height - width * 1.25, banner(), .8)


def pavilion(colours=(FOX[2], CREAM)):
    """A striped tent with a pennant, about 70 wide and 80 high, on the origin."""
    body = 'M-32 0L-26-40L0-62L26-40L32 0z'
    stripes = ''.join(path(f'M{x} 0L{x * .8:.0f} -40L0 -62L{(x + 10) * .8:.0f} -40L{x + 10} 0z', colours[k % 2]) for k, x in enumerate(range(-32, 32, 10)))
    out = glow(6, 2, 40, '#06101c', .6, 6) + line(body, INK, 2.4) + group(stripes, clip_path=clip(body))
    out += path('M-8 0V-22Q0-28 8-22V0z', '#2a1408') + line('M-26-40Q0-34 26-40', GOLD[1], 2)
    return stamp(out + at(0, -62, banner(), .5))


def keep():
    """The Fox King's castle, about 360 wide and 280 high; the origin is the middle of its gate at the ground."""
    out = glow(10, 6, 240, '#080a18', .7, 24)
    wall = 'M-150 0V-90' + ''.join(f'H{x + 12}V{-90 - 8 * ((x // 12 + 1) % 2)}' for x in range(-150, 150, 12)) + 'V0z'
    out += masonry(1, -150, -100, 151, 1, wall, .62, 12)
    hall = 'M-70-90V-190' + ''.join(f'H{x + 14}V{-190 - 10 * ((x // 14 + 1) % 2)}' for x in range(-70, 70, 14)) + 'V-90z'
    out += masonry(2, -70, -202, 71, -89, hall, .7, 12) + pane(-36, -170, 18, 30) + pane(18, -170, 18, 30) + pane(-9, -150, 18, 26)
    out += path('M-50-200L0-246L50-200z', fade(FOX[3], FOX[1], to=(1, 0)), FOX[0], 1.4) + at(0, -246, banner(ROSE), 1.1)
    out += at(-150, 0, tower(160, 54, ROYAL, 3)) + at(150, 0, tower(150, 50, ROYAL, 4)) + at(-84, -90, tower(70, 30, ROYAL, 5)) + at(84, -90, tower(76, 30, ROYAL, 6))
    gate = 'M-26 0V-48a26 26 0 0 1 52 0V0z'
    out += path(gate, '#1c1010', INK, 2) + line(''.join(f'M{x}-70V0' for x in range(-20, 24, 8)) + ''.join(f'M-26{y}H26' for y in range(-60, 0, 10)), '#6c6c7c', 1.6)
    out += glow(0, -20, 60, '#ffa848', .35, 30) + path('M-30 0L-34 36H34L30 0z', fade(WOOD[3], WOOD[1]), WOOD[0], 1.4) + line('M-32 12H32M-33 24H33', WOOD[0], 1)
    out += line('M-26-44L-40 0M26-44L40 0', INK, 1.4)
    hangings = ''.join(path(f'M{x - 9}-80H{x + 9}V-46L{x}-52L{x - 9}-46z', fade(FOX[3], FOX[1]), FOX[0], 1) + oval(x, -66, 3.4, 3.4, CREAM) for x in (-110, -60, 60, 110))
    return out + hangings


def page():
    r = Random(14)
    way = trail(14, {0: [(-30, 400)], 1: [(100, 560)], 4: [(690, 630)], 5: [(860, 600)], 6: [(900, 460)], 8: [(470, 500)], 9: [(260, 420)], 10: [(500, 330), (620, 350), (700, 368)]}, .85)
    out = _sky(PAGE, 250)
    out += ''.join(at(x, y, firework(i, SPARKS[i % 5], q)) for i, (x, y, q) in enumerate(((320, 120, 1.6), (560, 80, 1.1), (880, 110, 1.4), (200, 200, .9), (440, 190, .8))))
    out += ''.join(at(x, y, sky_lantern(), s) for x, y, s in ((130, 110, .9), (260, 60, .7), (640, 150, 1), (760, 60, .8), (420, 110, .7), (940, 190, .7), (520, 230, .9)))
    out += hill(1, [(-20, 252), (200, 238), (420, 258), (700, 232), (990, 246)], 360, misted(TURF, '#4c4c7c', .5)) + mist(1, 967, 256, '#8c7cb0', .3, 14)
    out += ''.join(at(x, 262 + 6 * ((x * 7) % 3), pine(x % 5, misted(TURF, '#3c3c6c', .5)), .3) for x in range(-10, 990, 24) if not 560 < x < 900)
    out += hill(2, [(-20, 300), (240, 288), (480, 310), (720, 362), (990, 330)], 480, TURF, .82)
    out += hill(3, [(-20, 420), (260, 404), (540, 430), (800, 420), (990, 426)], 690, TURF, .7)
    out += glow(730, 330, 240, '#ffb060', .25, 70) + road(14, way, NIGHTFALL)
    out += grass(14, [(x, y, y / 46) for x, y in scatter(14, 560, (0, 300, 967, 671), way + [(730, 300, 380)])], TURF, .15, .85)
    out += ''.join(flowers(i, x, y, 40, ('#fffaf0', '#ffd84e', '#ff8ca0')[i % 3], y / 470, 11) for i, (x, y) in enumerate(((60, 560), (270, 520), (470, 640), (640, 530), (880, 600), (160, 420))))
    clear = keep_clear(14, way, (730, 300, 400))
    out += dapples(((200, 480, 140), (560, 560, 150), (860, 560, 120), (400, 380, 110)), ((80, 600, 130), (360, 640, 150), (700, 620, 130), (930, 480, 100)), TURF[4], TURF[0])
    out += flower_beds(140, 120, (20, 320, 947, 650), clear, ('#fffaf0', '#ffd84e', '#ff8ca0', '#a5e6fa'))
    stage = Stage('#06101c')
    stage.add(370, at(730, 366, keep(), .95))
    stage.put(tree(141, LEAVES), (20, 380, 1.5), (960, 650, 1.4), (35, 650, -1.3), shadow=56)
    stage.put(bush(14, LEAVES, '#ffd84e'), (170, 340, .9), (540, 560, .9), (300, 660, 1.2), (820, 520, .8), shadow=30)
    stage.put(lamp_post(), (120, 500, 1.05), (480, 420, .9), (670, 540, 1), (930, 400, -1))
    stage.put(banner(), (250, 470, 1.1), (280, 470, 1.1), (560, 640, 1.2), (820, 646, 1.2))
    stage.put(pavilion(), (520, 380, .9), (180, 640, 1.1))
    stage.put(pavilion((ROSE[2], CREAM)), (400, 650, 1), (880, 360, .8))
    stage.put(pavilion(('#2f86c8', CREAM)), (600, 470, .8), (60, 470, .9))
    stage.put(bush(24, LEAVES, '#ffd84e'), *places(141, 36, (20, 330, 947, 640), clear, (.7, 1)), shadow=26)
    stage.put(banner(ROSE), *places(142, 8, (20, 360, 947, 640), clear, (.9, 1.1)))
    stage.put(rock(24), *places(143, 10, (20, 330, 947, 650), clear, (.6, .9)))
    stage.put(tree(142, LEAVES), *places(144, 6, (20, 340, 947, 560), clear, (.6, .8), 130), shadow=46)
    for art, place in fringe(145, (bush(14, LEAVES, '#ffd84e'), bush(34, LEAVES), bush(44, TURF, '#ff8ca0')), 14):
        stage.put(art, place, shadow=30)
    out += stage.paint()
    return out + vignette(PAGE, '#060818', .45)


def background():
    """Below the walls of the keep, with the fireworks high and far; the ground is dark about the board."""
    out = _sky(BACKGROUND, 480) + ''.join(at(x, y, firework(i + 20, SPARKS[i % 5], q), opacity=.7) for i, (x, y, q) in enumerate(((380, 150, 1.8), (900, 120, 2.1), (640, 240, 1.2))))
    out += ''.join(at(x, y, sky_lantern(), s, opacity=.8) for x, y, s in ((260, 260, 1), (500, 120, .8), (780, 300, 1.1), (1040, 260, .9), (700, 80, .7)))
    out += hill(1, [(-20, 480), (320, 462), (640, 430), (980, 460), (1300, 476)], 720, misted(TURF, '#1c1c3c', .55)) + mist(2, 1280, 480, '#8c7cb0', .25, 18)
    out += in_light('#9090c0', at(640, 470, keep(), 1.05))
    out += hill(2, [(-20, 540), (400, 528), (800, 546), (1300, 528)], 720, misted(TURF, '#0a1020', .5), .7)
    out += in_light('#7080a8', *(at(x, 560, banner(), 1.6) for x in (300, 360, 920, 980)))
    oak = framing_oak(14, '#0a1020', '#4c5c88')
    out += oak + at(1296, 0, oak, flip=True) + thicket(14, range(-10, 1320, 62), 12, 1.1, '#101c34', '#3c4c78', 85) + thicket(15, range(-10, 1320, 62), -22, 1.1, '#080e1c', '#24304c', 85)
    out += glow(290, 330, 330, '#060818', .55, 260) + glow(1000, 330, 330, '#060818', .55, 260)
    return out + vignette(BACKGROUND, '#04060e', .62, .12)


def overlay():
    out = table(14, ['#160c0a', '#2e1a12', '#54301c', '#7c4a28', '#dca068'], '#ffb050') + moss(14, '#2c5c48', '#6c9c60', -.3)
    return out + along_edge(banner(), (110, 1, 0), (140, 1, 0), (1570, 1, 0), (1600, 1, 0)) + along_edge(sky_lantern(), (400, 1.4, 0), (1300, 1.4, 0))


def card():
    out = _sky(CARD, 180) + at(60, 70, firework(1, SPARKS[0], 1.2)) + at(150, 40, firework(2, SPARKS[1], .9)) + at(170, 120, sky_lantern(), 1) + at(30, 140, sky_lantern(), .8)
    out += hill(1, [(-10, 200), (100, 190), (210, 200)], 290, TURF, .8) + at(100, 232, keep(), .52)
    return out + at(22, 276, banner(), 1.2) + at(180, 276, banner(), 1.2) + vignette(CARD, '#060818', .4)


episode(14, page, background, overlay, card, close_view(page, 520, 90, 420))
