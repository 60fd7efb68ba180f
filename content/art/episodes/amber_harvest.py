"""Amber Harvest: a windmill above fields of stooks and pumpkins, on a warm autumn afternoon."""
from math import cos, radians, sin
from random import Random

from easel.colours import CREAM, GOLD, INK, ROSE, STONE, WOOD
from easel.effects import clip, fade, form, glow
from easel.shapes import at, box, dab, group, line, oval, path, poly, spline, stamp
from episodes.frame import BACKGROUND, CARD, PAGE, close_view, episode, vignette, wash
from episodes.layout import Stage, dapples, flower_beds, fringe, keep_clear, places, scatter, trail
from episodes.table import along_edge, moss, table
from scenery.air import birds, in_light, mist, misted, shafts, sun
from scenery.buildings import fence, haystack, masonry, pane
from scenery.carpentry import STRAW, beam, planks
from scenery.land import hill, rock, road
from scenery.plants import flowers, grass
from scenery.sky import cloud
from scenery.trees import bush, tree
from scenery.woods import framing_oak, limb, thicket

TURF = ['#4c3c1c', '#7c6428', '#b09038', '#dcbc5c', '#fff0b0']
MEADOW = ['#34401c', '#5c6c28', '#8c9438', '#c0b850', '#f4e894']
MAPLE = ['#4c1410', '#8c2c14', '#cc5418', '#f0902c', '#ffd070']
PUMPKIN = ['#6c2808', '#b85414', '#ec8a24', '#ffbc54', '#ffe8b0']
AMBER_DAY = dict(grass=MEADOW, road=['#7c5024', '#b88444', '#e0b070', '#f4d49c', '#fff4d8'], sun='#fff0d0')


def _sky(size, horizon):
    sky = wash(size, fade((0, '#5c8cbc', 1), (horizon / size[1] * .5, '#b4c0b8', 1), (horizon / size[1], '#ffd08c', 1)))
    return sky + sun(size[0] * .3, horizon * .45, 26, '#fff0b0', 340)


def sails(turn):
    """Four latticed sails about the origin."""
    one = path('M-3 0L-3-120H3L3 0z', fade(WOOD[3], WOOD[1]), WOOD[0], 1)
    frame = path('M3-24H26V-118H3z', fade(CREAM, '#e0cca0', to=(1, 0)), WOOD[1], 1.2, fill_opacity=.9) + line(''.join(f'M3 {y}H26' for y in range(-112, -24, 11)) + 'M14-118V-24', WOOD[1], .9)
    return ''.join(at(0, 0, one + frame, 1, turn + k * 90) for k in range(4)) + oval(0, 0, 8, 8, fade(WOOD[4], WOOD[2]), WOOD[0], 1.4)


def windmill(turn=18):
    """A tower mill about 260 wide with its sails and 300 high; the origin is the middle of its foot."""
    body = 'M-46 0L-30-170H30L46 0z'
    out = glow(24, 4, 150, '#4c3010', .6, 18) + masonry(10, -46, -172, 47, 1, body, .78, 12) + path(body, fade('#ffffff', '#3c2000', to=(1, 0)), opacity=.2)
    out += path('M-12 0V-30a12 12 0 0 1 24 0V0z', fade(WOOD[3], WOOD[1]), WOOD[0], 1.4) + pane(-7, -96, 14, 20) + pane(-6, -140, 12, 16)
    out += beam('M-40-64H40M-40-64L-52-56M40-64L52-56', 3.5) + beam(''.join(f'M{x}-64V-56' for x in range(-36, 40, 9)), 1.6)
    cap = 'M-38-168Q-40-214 0-222Q40-214 38-168z'
    out += path(cap, fade(ROSE[3], ROSE[1], ROSE[0], to=(1, .4)), ROSE[0], 1.4) + line('M-38-168H38', WOOD[0], 3) + line('M-30-190Q0-200 30-190', ROSE[4], 1.4, stroke_opacity=.5)
    return out + at(0, -190, sails(turn))


def stook(seed=0):
    """Sheaves of wheat stood together, about 34 high."""
    r = Random(seed)
    stalks = ''.join(line(f'M{x * .3:.1f} 0L{x:.1f} -28', STRAW[1], 2.2) for x in range(-12, 13, 3))
    ears = path(''.join(dab(x + r.uniform(-1, 1), -30 + r.uniform(-2, 2), 8, -1.57 + x / 30, .45) for x in range(-12, 13, 3)), STRAW[3], STRAW[0], .6)
    return stamp(glow(4, 1, 20, '#5c3c10', .55, 5) + stalks + ears + line('M-6-12H6', ROSE[1], 2.4))


def pumpkin():
    lobes = ''.join(oval(x, -9, rx, 9, fade(PUMPKIN[3], PUMPKIN[2], PUMPKIN[1], to=(.4, 1)), PUMPKIN[0], 1) for x, rx in ((-6, 7), (6, 7), (0, 7)))
    return stamp(glow(3, 1, 16, '#3c2000', .6, 4) + lobes + line('M0-17Q-1-22 3-24', '#3f7d46', 2.4))


def scarecrow():
    """About 70 high, standing on the origin."""
    return stamp(beam('M0 0V-62M-24-44H24', 3) + path('M-12-46H12L16-16H-16z', fade('#5c8cbc', '#2c5c8c'), '#1c3458', 1.2) + line('M-10-34H10M-6-24h12', '#c8324a', 1.4)
                 + oval(0, -54, 8, 8, fade(STRAW[4], STRAW[2]), STRAW[0], 1) + path('M-14-58H14L10-62Q0-74-10-62z', WOOD[2], WOOD[0], 1)
                 + line('M-24-44l-4 6M-24-44l-6 2M24-44l4 6M24-44l6 2', STRAW[2], 1.6) + oval(-3, -55, 1.2, 1.2, INK) + oval(3, -55, 1.2, 1.2, INK))


def hay_wain():
    """A cart heaped with hay, about 90 wide and 60 high, standing on the origin."""
    return stamp(glow(6, 2, 50, '#3c2000', .55, 6) + path('M-40-40Q-30-70 0-72Q34-70 42-40z', fade(STRAW[4], STRAW[2], STRAW[1], to=(.4, 1)), STRAW[0], 1.2)
                 + line('M-30-52Q0-60 32-52M-20-64Q0-68 22-62', STRAW[1], 1.2) + planks(3, (-44, -40, 46, -20), 'M-44-40H46L42-20H-40z', WOOD, .6, 9)
                 + beam('M46-30L70-22', 2.6) + ''.join(oval(x, -14, 13, 13, 'none', WOOD[0], 3) + line(f'M{x - 12}-14H{x + 12}M{x}-26V-2', WOOD[1], 1.6) for x in (-26, 26)))


def fields(seed, ridge, depth, colours, slant=.6):
    """Strips of stubble and ploughland between a ridge and `depth`, the furrows leaning towards the middle."""
    d = poly(spline(ridge) + [(ridge[-1][0], depth), (ridge[0][0], depth)])
    left, right = ridge[0][0], ridge[-1][0]
    rows = ''.join(f'M{x} {min(y for _, y in ridge) - 10}l{(x - (left + right) / 2) * slant:.0f} {depth}' for x in range(int(left), int(right), 14))
    bands = ''.join(path(f'M{left + k * (right - left) / len(colours):.0f} 0h{(right - left) / len(colours) + 2:.0f}V{depth}H{left + k * (right - left) / len(colours) - 60:.0f}z', c) for k, c in enumerate(colours))
    return group(path(d, colours[0]) + bands + line(rows, '#5c3c10', 1.6, stroke_opacity=.3), clip_path=clip(d))


def page():
    r = Random(10)
    way = trail(10, {0: [(-30, 330)], 3: [(330, 400)], 5: [(100, 560)], 7: [(470, 610)], 9: [(880, 520)], 10: [(700, 400), (760, 380)]}, .9)
    out = _sky(PAGE, 230) + ''.join(at(x, y, cloud(x, AMBER_DAY), s) for x, y, s in ((150, 80, .9), (520, 60, 1.1), (880, 140, .8)))
    out += hill(1, [(-20, 214), (200, 200), (460, 222), (700, 196), (990, 212)], 300, misted(MEADOW, '#e0b890', .7)) + mist(1, 967, 224, '#ffe0b0', .35, 12)
    out += fields(10, [(-20, 240), (240, 226), (520, 246), (760, 228), (990, 236)], 330, ['#e8c060', '#c89c44', '#f0d478', '#a87c3c', '#e0b454'])
    out += ''.join(at(x, 236 + 8 * sin(x / 60), tree(x % 4, misted(MAPLE, '#e0b890', .5)), .3) for x in range(-10, 990, 70) if not 700 < x < 940)
    out += hill(2, [(-20, 300), (240, 286), (480, 306), (740, 290), (990, 300)], 500, TURF, .86)
    out += hill(3, [(-20, 440), (260, 424), (540, 452), (800, 432), (990, 440)], 690, MEADOW, .72)
    out += road(10, way, AMBER_DAY) + grass(10, [(x, y, y / 46) for x, y in scatter(10, 520, (0, 300, 967, 671), way + [(820, 340, 260)])], MEADOW, .2, .9)
    out += ''.join(flowers(i, x, y, 40, ('#fffaf0', '#ffd84e', '#c8324a')[i % 3], y / 470, 11) for i, (x, y) in enumerate(((50, 420), (300, 470), (520, 520), (660, 630), (880, 610))))
    clear = keep_clear(10, way, (830, 300, 260))
    out += dapples(((200, 480, 140), (560, 560, 150), (840, 600, 120), (420, 380, 110)), ((80, 600, 130), (360, 640, 150), (700, 620, 130), (930, 500, 100)), MEADOW[4], MEADOW[0])
    out += flower_beds(100, 120, (20, 320, 947, 650), clear, ('#fffaf0', '#ffd84e', '#c8324a', '#ec8a24'))
    stage = Stage('#4c3010')
    stage.add(350, at(830, 346, windmill(), .98))
    stage.put(tree(101, MAPLE), (20, 250, 1.0), (960, 640, 1.4), (40, 640, -1.3), (620, 330, .8), shadow=56)
    stage.put(stook(1), *((x, y, 1) for x, y in ((380, 430), (410, 440), (450, 428), (520, 470), (300, 560), (330, 568), (700, 500), (730, 508))))
    stage.put(pumpkin(), *((x, y, r.uniform(.9, 1.3)) for x, y in ((160, 600), (190, 612), (150, 640), (620, 530), (650, 540), (880, 600), (470, 660), (500, 650))))
    stage.put(scarecrow(), (520, 404, 1.2), (300, 360, .8))
    stage.put(hay_wain(), (150, 380, -1.1), (620, 640, 1.2))
    stage.put(haystack(), (700, 300, 1.2), (680, 310, .9), (940, 420, 1.4))
    stage.put(bush(10, misted(MAPLE, '#5c4c28', .3), '#ffd070'), (860, 460, .9), (60, 520, 1), shadow=30)
    stage.put(bush(20, misted(MAPLE, '#5c4c28', .3), '#ffd070'), *places(101, 30, (20, 330, 947, 640), clear, (.7, 1)), shadow=26)
    stage.put(pumpkin(), *places(102, 26, (20, 360, 947, 650), clear, (.8, 1.2)))
    stage.put(stook(2), *places(103, 14, (20, 340, 947, 600), clear, (.8, 1)))
    stage.put(rock(20), *places(104, 8, (20, 340, 947, 650), clear, (.6, .9)))
    for art, place in fringe(105, (bush(10, misted(MAPLE, '#5c4c28', .3), '#ffd070'), bush(30, MEADOW), stook(3)), 10):
        stage.put(art, place, shadow=30)
    out += stage.paint() + fence([(560, 330), (610, 336), (660, 340)]) + birds([(460, 110), (490, 100), (620, 150), (300, 160)])
    return out + shafts(290, 104, 620, '#fff0b0', .28, ((20, .06), (44, .08), (70, .07))) + vignette(PAGE, '#5c3010', .32)


def background():
    """The fields at sundown from the stubble, the windmill against the sky; dark and warm behind the board."""
    r = Random(20)
    out = wash(BACKGROUND, fade((0, '#2c2440', 1), (.35, '#7c4c50', 1), (.6, '#e09054', 1))) + sun(900, 400, 26, '#ffc878', 380)
    out += in_light('#d0a080', *(at(x, y, cloud(x, AMBER_DAY), s, opacity=.5) for x, y, s in ((260, 220, 1.5), (720, 160, 1.8))))
    out += hill(1, [(-20, 450), (320, 436), (640, 458), (980, 430), (1300, 446)], 720, misted(MEADOW, '#6c3c3c', .65))
    out += in_light('#b08070', fields(20, [(-20, 470), (400, 460), (800, 476), (1300, 462)], 600, ['#a87c3c', '#8c6430', '#b88c48', '#7c5428']))
    out += in_light('#c09080', at(430, 480, windmill(34), .95))
    out += in_light('#a07868', *(at(x, y, stook(i), 1.4) for i, (x, y) in enumerate(((640, 520), (700, 530), (760, 518), (880, 540), (980, 530), (300, 540)))), at(820, 560, hay_wain(), 1.3), at(1020, 570, scarecrow(), 1.4))
    out += grass(2, [(x, y, r.uniform(14, 26)) for x, y in scatter(2, 160, (0, 540, 1280, 605))], misted(MEADOW, '#2c1c14', .5), .25, .75)
    oak = framing_oak(10, '#1c1008', '#8c5c38')
    out += oak + at(1296, 0, oak, flip=True) + thicket(10, range(-10, 1320, 62), 12, 1.1, '#3c1a10', '#8c3c18', 85) + thicket(11, range(-10, 1320, 62), -22, 1.1, '#24100a', '#5c2410', 85)
    out += glow(290, 330, 330, '#140a08', .55, 260) + glow(1000, 330, 330, '#140a08', .55, 260)
    return out + vignette(BACKGROUND, '#0c0604', .62, .12)


def overlay():
    out = table(10, ['#1c0e08', '#3a1c10', '#66341a', '#8c5028', '#f0b070'], '#ffb040') + moss(10, '#7c6428', '#dcbc5c', -.2)
    return out + along_edge(pumpkin(), (90, 1.8, 0), (130, 1.3, 0), (1580, 1.8, 0)) + along_edge(stook(3), (300, 1.4, 0), (1420, 1.4, 0), (1620, 1.2, 0))


def card():
    out = _sky(CARD, 190) + at(50, 40, cloud(3, AMBER_DAY), .4) + fields(2, [(-10, 200), (100, 192), (210, 202)], 290, ['#e8c060', '#c89c44', '#f0d478'])
    out += at(110, 220, windmill(10), .62) + hill(1, [(-10, 240), (100, 232), (210, 244)], 290, TURF, .8)
    return out + at(30, 270, stook(2), 1.2) + at(60, 276, pumpkin(), 1.3) + at(174, 274, scarecrow(), .9) + vignette(CARD, '#5c3010', .3)


episode(10, page, background, overlay, card, close_view(page, 540, 40, 420))
