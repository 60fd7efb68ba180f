"""Heron Lake: a boathouse on its jetty across still water at sunrise, with mist, willows and a heron."""
from random import Random

from easel.colours import CREAM, INK, ROSE, WOOD
from easel.effects import clip, fade, glow
from easel.shapes import at, box, dab, group, line, oval, path, poly, spline, stamp
from episodes.frame import BACKGROUND, CARD, PAGE, close_view, episode, vignette, wash
from episodes.layout import Stage, dapples, flower_beds, fringe, keep_clear, places, scatter, trail
from episodes.table import along_edge, moss, table
from scenery.air import birds, in_light, mist, misted, shafts, sun
from scenery.carpentry import beam, planks, shingles
from scenery.land import hill, road, rock
from scenery.plants import flowers, grass, spires
from scenery.sky import cloud
from scenery.trees import bush, foliage, tree
from scenery.waters import lily, pool, ripples
from scenery.woods import framing_oak, limb, thicket

TURF = ['#1c3430', '#2c5c44', '#4c8450', '#8cb468', '#e0ecb0']
WILLOW = ['#1c3428', '#345c34', '#5c8c44', '#9cc060', '#e4f0a8']
LAKE = ['#2c3c64', '#4c648c', '#8098bc', '#c0d0e4', '#fff4ec']
SLATE_ROOF = ['#1c2434', '#34405c', '#56668c', '#8c9cbc', '#d0dcf0']
DAWN = dict(grass=TURF, road=['#6c5c4c', '#a08c74', '#c8b498', '#e8d8c0', '#fff8ec'], sun='#fff4e0')


def _sky(size, horizon):
    sky = wash(size, fade((0, '#6c7cb0', 1), (horizon / size[1] * .55, '#c8a8c8', 1), (horizon / size[1], '#ffe0c0', 1)))
    return sky + sun(size[0] * .62, horizon - 10, 30, '#fff0c8', 320)


def willow(seed, veil=0, air='#c8a8c8'):
    """A weeping willow about 150 high, standing on the origin."""
    r, ramp = Random(seed), misted(WILLOW, air, veil)
    wood = limb((0, 2, 16), (-4, -40, 11), (6, -80, 8), (0, -120, 4)) + limb((2, -60, 6), (30, -96, 4), (50, -110, 2)) + limb((0, -70, 6), (-30, -104, 4), (-50, -112, 2))
    strands = ''.join(line(f'M{x:.0f} {-120 + abs(x) * .4:.0f}q{r.uniform(-6, 6):.0f} 40 {r.uniform(-4, 4):.0f} {r.uniform(70, 110):.0f}', ramp[r.randrange(1, 4)], r.uniform(1.2, 2.4), stroke_opacity=.85)
                      for x in (r.uniform(-70, 70) for _ in range(110)))
    crown = foliage(seed, [(x, y, q, lit) for x, y, q, lit in ((0, -120, 30, .8), (-40, -104, 22, .9), (40, -104, 22, .4), (-20, -130, 20, .9), (22, -128, 20, .6))], ramp, 6)
    return stamp(path(wood, misted(WOOD, air, veil)[1]) + crown + strands)


def heron():
    """A grey heron standing in the shallows, about 60 high."""
    body = 'M-14-30Q-4-40 12-34Q18-30 16-24Q4-20-10-24L-18-22z'
    return stamp(line('M-2-22L-4 0M4-22L6 0', '#8c7c5c', 1.4) + path(body, fade('#e8ecf0', '#8c98a8', to=(0, 1)), '#3c4858', 1)
                 + line('M12-34Q20-44 14-52Q12-58 18-60', '#e8ecf0', 3.4) + line('M12-34Q20-44 14-52Q12-58 18-60', '#3c4858', .8, stroke_dasharray='2 3')
                 + path('M18-62L30-59L18-58z', '#e8b040', '#6c5020', .6) + oval(17, -60, 3, 2.4, '#f0f4f8', '#3c4858', .6) + line('M15-61l-6 2', INK, 1.2))


def swan():
    return stamp(path('M-16-2Q-18-14-2-12Q6-10 12-6Q14-2 8 0H-14z', fade('#ffffff', '#d8dce8'), '#6c7488', 1) + line('M8-8Q14-20 8-28Q6-32 10-33', '#ffffff', 3.4)
                 + path('M10-34L16-31L10-31z', '#ec7a26') + line('M-14 2H14', '#ffffff', 1.2, stroke_opacity=.6))


def rowing_boat():
    return stamp(path('M-30-8H30Q24 6 0 6Q-24 6-30-8z', fade(ROSE[3], ROSE[1]), ROSE[0], 1.2) + line('M-28-6H28', CREAM, 1.6) + line('M-10-4L-34 8M10-4L34 8', WOOD[2], 1.6))


def boathouse():
    """A boathouse on stilts over the water, about 200 wide and 170 high; the origin is the middle of its floor."""
    front = 'M-70 0V-70L0-120L70-70V0z'
    out = beam(''.join(f'M{x} 0V34' for x in range(-64, 70, 16)), 4) + path(box(-90, -4, 180, 8, 2), fade(WOOD[4], WOOD[2]), WOOD[0], 1.2)
    out += planks(8, (-70, -120, 70, 0), front, WOOD, .5, 10) + path('M-30 0V-44a30 26 0 0 1 60 0V0z', '#12202c', WOOD[0], 2)
    out += glow(0, -30, 40, '#2c4c6c', .6, 20) + at(0, -10, rowing_boat(), .8)
    out += path(box(-56, -66, 18, 20, 2), fade('#fff4b8', '#ffb030'), WOOD[0], 1.4) + path(box(38, -66, 18, 20, 2), fade('#fff4b8', '#ffb030'), WOOD[0], 1.4)
    out += shingles(8, lambda u, v: ((u * 2 - 1) * (12 + 74 * v), -140 + 72 * v), SLATE_ROOF, 4, 12) + beam('M-88-66L0-142L88-66', 4)
    out += line('M-90 2H90', '#ffffff', 1, stroke_opacity=.4) + at(104, -2, beam('M0 0H70M10 0V30M40 0V30M66 0V30', 3))
    return out + path('M0-100a8 8 0 1 1 0.1 0', CREAM, WOOD[0], 1.2)


def lake(seed, shore, ramp):
    """Still water inside the ring `shore`, the sky mirrored near the far bank."""
    return pool(seed, shore, ramp, TURF[1])


def page():
    r = Random(8)
    way = trail(8, {0: [(240, 230)], 3: [(190, 600)], 6: [(650, 620)], 8: [(910, 470)], 10: [(740, 270)]}, .85)
    out = _sky(PAGE, 250)
    out += hill(1, [(-20, 244), (200, 232), (440, 250), (700, 226), (990, 240)], 330, misted(TURF, '#c8a8c8', .7))
    out += ''.join(at(x, 252 + 6 * ((x * 3) % 4), tree(x % 5, misted(WILLOW, '#c8a8c8', .6)), .34) for x in range(-10, 990, 48))
    out += hill(2, [(-20, 270), (240, 262), (480, 280), (740, 262), (990, 272)], 690, TURF, .84)
    shore = [(190, 330), (320, 300), (500, 296), (680, 300), (800, 340), (820, 420), (760, 500), (600, 540), (400, 545), (230, 500), (180, 420)]
    out += lake(8, shore, LAKE) + glow(600, 330, 120, '#fff0c8', .55, 26) + ripples(9, (260, 320, 760, 520), '#ffffff', 40, .35)
    out += mist(2, 967, 330, '#ffffff', .35, 16) + road(8, way, DAWN)
    out += grass(8, [(x, y, y / 46) for x, y in scatter(8, 520, (0, 270, 967, 671), way + [(500, 420, 640)])], TURF, .2, .9)
    out += ''.join(flowers(i, x, y, 40, ('#fffaf0', '#f0b0d0', '#b592ec')[i % 3], y / 470, 11) for i, (x, y) in enumerate(((40, 470), (300, 640), (520, 630), (860, 630), (930, 380))))
    island = [(300, 412), (340, 396), (400, 404), (412, 428), (360, 440), (300, 436)]
    out += path(poly(spline([*island, island[0]], 6)), fade(TURF[3], TURF[1]), TURF[0], 1.4)
    clear = keep_clear(8, way, (500, 420, 660), (600, 300, 200))
    out += dapples(((120, 560, 130), (880, 560, 130), (500, 610, 150), (60, 400, 90)), ((240, 620, 130), (760, 620, 130), (920, 420, 100)), TURF[4], TURF[0])
    out += flower_beds(80, 120, (20, 300, 947, 650), clear, ('#fffaf0', '#f0b0d0', '#b592ec', '#ffd84e'))
    stage = Stage('#1c3438')
    stage.add(320, at(600, 318, boathouse(), .92))
    stage.put(willow(81), (350, 420, .8), (30, 340, 1.3), (950, 330, 1.2), (960, 640, 1.3), shadow=50)
    stage.put(heron(), (780, 470, 1.2), (220, 460, -1))
    stage.put(swan(), (450, 470, 1.1), (480, 480, .8))
    stage.put(rowing_boat(), (660, 440, 1.2))
    stage.put(lily(), (300, 500, 1.3), (620, 510, 1.1), (540, 500, .9), (720, 470, 1.2))
    stage.put(spires(8, '#8c7cc8'), *((x, 668 + r.uniform(-6, 8), r.uniform(1, 1.3)) for x in (120, 160, 640, 680, 800)))
    stage.put(rock(8), (190, 340, 1), (820, 360, 1.2), (170, 470, 1.1))
    stage.put(bush(8, WILLOW, '#f0b0d0'), (80, 620, 1.3), (460, 640, 1.1), shadow=30)
    stage.put(bush(18, WILLOW, '#f0b0d0'), *places(81, 40, (20, 330, 947, 640), clear, (.7, 1)), shadow=26)
    stage.put(spires(18, '#b592ec'), *places(82, 30, (20, 420, 947, 640), clear, (.8, 1.1)))
    stage.put(rock(18), *places(83, 12, (20, 330, 947, 650), clear, (.6, .9)))
    for art, place in fringe(84, (bush(8, WILLOW, '#f0b0d0'), bush(28, WILLOW), spires(28, '#8c7cc8')), 8):
        stage.put(art, place, shadow=30)
    out += stage.paint() + birds([(300, 120), (330, 110), (700, 150), (720, 160)], '#5c5c7c')
    return out + shafts(600, 240, 600, '#fff0d0', .25, ((160, .06), (130, .07), (30, .06), (60, .07))) + vignette(PAGE, '#3c3c6c', .32)


def background():
    """Across the lake before the sun is up: the boathouse far off, the water dark and still below the board."""
    out = wash(BACKGROUND, fade((0, '#1c2440', 1), (.4, '#4c4c74', 1), (.62, '#b08c9c', 1))) + glow(760, 470, 380, '#ffc8a0', .45, 90) + sun(860, 452, 20, '#ffd8b0', 200)
    out += in_light('#b098b0', *(at(x, y, cloud(x, DAWN), s, opacity=.45) for x, y, s in ((300, 230, 1.4), (700, 160, 1.7), (1040, 300, 1.1))))
    out += hill(1, [(-20, 460), (320, 448), (640, 466), (980, 446), (1300, 456)], 520, misted(TURF, '#3c3c5c', .7))
    out += ''.join(at(x, 470, willow(x % 3, .65, '#3c3c5c'), .45) for x in range(-20, 1320, 90) if not 560 < x < 900)
    out += in_light('#a0a0c0', at(760, 478, boathouse(), .7))
    water = 'M-20 480H1300V720H-20z'
    out += path(water, fade('#6c6c94', '#2c3458', '#141c34')) + group(ripples(31, (0, 486, 1280, 640), '#c8b8d0', 80, .35), clip_path=clip(water)) + glow(760, 500, 200, '#ffd8b0', .35, 14)
    out += in_light('#7c7ca0', *(at(x, y, lily(), s) for x, y, s in ((380, 600, 2), (470, 620, 1.6), (900, 590, 1.8), (1000, 630, 2.2), (560, 580, 1.2))))
    reeds = path(''.join(dab(x + k * 4, 580, 70 + k % 3 * 14, -1.62 + k * .06, .1) for x in (210, 300, 1000, 1080) for k in range(-4, 5)), fade('#4c6c58', '#1c2c28'), '#0c1814', .6)
    banks = ''.join(oval(x, 524, 150, 22, fade('#2c4c3c', '#142420'), '#0c1814', 1.4) for x in (230, 1060))
    out += banks + reeds + in_light('#6c7090', at(240, 520, willow(2), 1.5), at(1060, 516, willow(3), 1.4, flip=True))
    out += mist(3, 1280, 486, '#d0c8e0', .35, 18) + in_light('#8c8cac', at(420, 520, swan(), 1.4), at(460, 530, swan(), 1), at(1000, 540, heron(), 1.6))
    oak = framing_oak(8, '#0c1420', '#4c6c7c')
    out += oak + at(1296, 0, oak, flip=True) + thicket(8, range(-10, 1320, 62), 12, 1.1, '#102028', '#3c6068', 85) + thicket(9, range(-10, 1320, 62), -22, 1.1, '#08141c', '#24404c', 85)
    out += glow(290, 330, 330, '#080c18', .55, 260) + glow(1000, 330, 330, '#080c18', .55, 260)
    return out + vignette(BACKGROUND, '#04080e', .62, .12)


def overlay():
    out = table(8, ['#120e0c', '#2a1e18', '#4c3828', '#70543c', '#c8a884'], '#ffc890') + moss(8, '#3c6c48', '#8cb468', -.3)
    reeds = path(''.join(dab(x + k * 3, 60, 40, -1.6 + k * .08, .12) for x in (60, 250, 1450, 1640) for k in range(-3, 4)), fade(WILLOW[3], WILLOW[1]), WILLOW[0], .6)
    return out + reeds + along_edge(lily(), (480, 1.4, 0), (1200, 1.4, 0))


def card():
    out = _sky(CARD, 170) + hill(1, [(-10, 170), (100, 164), (210, 172)], 290, misted(TURF, '#c8a8c8', .5))
    out += path('M-10 190H210V290H-10z', fade(LAKE[3], LAKE[1])) + ripples(3, (0, 196, 200, 280), '#ffffff', 20, .35) + at(110, 204, boathouse(), .62)
    return out + at(30, 250, heron(), 1.3) + at(150, 250, swan(), 1.2) + at(186, 230, willow(2), .6) + vignette(CARD, '#3c3c6c', .3)


episode(8, page, background, overlay, card, close_view(page, 440, 150, 360))
