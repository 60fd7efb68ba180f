"""Gull's Rest Cove: a striped lighthouse on the rocks above a sandy bay, on a bright and breezy afternoon."""
from math import sin
from random import Random

from easel.colours import CREAM, GOLD, INK, ROSE, WOOD
from easel.curves import polar
from easel.effects import clip, fade, form, glow
from easel.shapes import at, box, group, line, oval, path, poly, spline, stamp
from episodes.frame import BACKGROUND, CARD, PAGE, close_view, episode, vignette, wash
from episodes.layout import Stage, dapples, fringe, keep_clear, places, scatter, trail
from episodes.table import along_edge, table
from scenery.air import birds, in_light, mist, misted, shafts, sun
from scenery.buildings import cottage, fence
from scenery.carpentry import beam
from scenery.land import hill, road, rock
from scenery.plants import grass
from scenery.sky import cloud
from scenery.waters import ripples

SAND = ['#6c5434', '#b08c5c', '#dcc08c', '#f4e0b0', '#fff8e4']
DUNE_GRASS = ['#3c5030', '#62783c', '#94a454', '#c8cc78', '#f4f0b8']
SEA = ['#0c4c6c', '#13708c', '#2c9cb0', '#7cd0d0', '#e8fff8']
CLIFF = ['#3c3848', '#6c6470', '#9c9088', '#c9b8a0', '#f0e2c2']
BREEZY = dict(grass=DUNE_GRASS, road=['#8c6c44', '#c8a474', '#e8cc98', '#f8e4bc', '#fffaec'], sun='#ffffff')


def _sky(size, horizon):
    sky = wash(size, fade((0, '#3c8cc8', 1), (horizon / size[1] * .7, '#88c4e4', 1), (horizon / size[1], '#d8f0f4', 1)))
    return sky + sun(size[0] * .18, horizon * .35, 24, '#fffbe0', 300)


def sea(seed, width, top, bottom):
    """Open water from the horizon at `top` to `bottom`, paler towards the far haze."""
    d = f'M-20 {top}H{width + 20}V{bottom}H-20z'
    marks = ripples(seed, (0, top + 4, width, bottom), SEA[4], 70, .5) + ripples(seed + 1, (0, top + 10, width, bottom), SEA[0], 40, .35)
    return path(d, fade(SEA[3], SEA[2], SEA[1], SEA[0])) + group(marks, clip_path=clip(d)) + line(f'M-20 {top}H{width + 20}', '#f0fcff', 2, stroke_opacity=.7)


def surf(seed, points):
    """Foam where the waves break along a shore through `points`."""
    r, edge = Random(seed), spline(points, 10)
    lace = ''.join(oval(x + r.uniform(-6, 6), y + r.uniform(-3, 2), r.uniform(3, 9), r.uniform(1.2, 2.6), '#ffffff', fill_opacity=.85) for x, y in edge for _ in range(2))
    return line(poly(edge, ''), '#ffffff', 5, stroke_opacity=.8) + at(0, 8, line(poly(edge, ''), '#ffffff', 2, stroke_opacity=.4)) + lace


def rock_face(seed, d, ramp, area):
    """Cliffs of layered stone, cut to the outline `d` within (left, top, right, bottom)."""
    r, (left, top, right, bottom) = Random(seed), area
    strata = ''.join(f'M{left - 20} {y:.0f}' + ''.join(f'Q{x + 30:.0f} {y + r.uniform(-9, 9):.0f} {x + 60:.0f} {y + r.uniform(-4, 4):.0f}' for x in range(int(left) - 20, int(right) + 40, 60))
                     for y in (top + (bottom - top) * k / 14 + r.uniform(-4, 4) for k in range(1, 15)))
    cracks = ''.join(f'M{r.uniform(left, right):.0f} {r.uniform(top, bottom):.0f}l{r.uniform(-6, 6):.0f} {r.uniform(10, 30):.0f}' for _ in range(40))
    marks = line(strata, ramp[0], 2.2, stroke_opacity=.5) + at(0, 2.5, line(strata, ramp[4], 1, stroke_opacity=.25)) + line(cracks, ramp[0], 1.2, stroke_opacity=.5)
    return line(d, ramp[0], 3) + path(d, fade(ramp[3], ramp[2], ramp[1], to=(1, 1))) + group(marks, clip_path=clip(d))


def lighthouse():
    """About 110 wide at its foot and 280 high; the origin is the middle of its foot."""
    tower = 'M-40 0L-24-196H24L40 0z'
    bands = ''.join(path(box(-60, -36 - k * 56, 120, 28), ROSE[2]) for k in range(4))
    out = glow(16, 2, 120, '#1c2c34', .6, 16) + line(tower, INK, 3) + path(tower, fade(CREAM, '#e4d8c4', '#b4a894', to=(1, 0)), filter=form(3, .4, .5))
    out += group(bands, path('M-40 0L-24-196H-8L-20 0z', '#ffffff', opacity=.25), clip_path=clip(tower))
    out += path('M-10 0V-30a10 10 0 0 1 20 0V0z', fade(WOOD[3], WOOD[1]), WOOD[0], 1.2) + path(box(-6, -120, 12, 18, 5), '#2c4c6c', INK, 1) + path(box(-5, -170, 10, 16, 5), '#2c4c6c', INK, 1)
    out += path(box(-36, -206, 72, 10, 2), fade('#4c4c58', '#1c1c24'), INK, 1.2) + beam('M-34-206V-222M-17-206V-222M0-206V-222M17-206V-222M34-206V-222M-36-222H36', 1.8, ['#141418', '#2a2a34', '#4c4c58', '#6c6c7c', '#9c9cb0'])
    out += glow(0, -238, 90, '#fff4b0', .65, blend='screen') + path(box(-20, -252, 40, 32, 3), fade('#fffbe0', '#ffd060'), INK, 1.6) + line('M-7-252V-220M7-252V-220', INK, 1.4)
    out += path('M-26-252L0-276L26-252z', fade(ROSE[3], ROSE[1]), ROSE[0], 1.4) + oval(0, -278, 4, 4, GOLD[3], GOLD[0], 1)
    return out + shafts(0, -238, 260, '#fff8d0', .5, ((-8, .05), (188, .05)))


def sailing_boat(sail=CREAM):
    """About 70 wide and 80 high, floating on the origin."""
    return stamp(path('M0-76L2-8H34Q12-40 0-76z', fade(sail, '#d8c8a8', to=(1, 0)), '#6c5c48', 1) + path('M-2-66L-2-10H-28Q-14-36-2-66z', fade('#ffffff', sail, to=(1, 0)), '#6c5c48', 1)
                 + beam('M0-80V-6', 2) + path('M-36-6H38L28 6H-26z', fade(WOOD[3], WOOD[1]), WOOD[0], 1.2) + line('M-34-2H36', ROSE[2], 2) + line('M-40 8h84', '#ffffff', 1.6, stroke_opacity=.7))


def crab():
    """About 40 wide, on the origin."""
    legs = line('M-10-6l-12-4l-4 6M-10-3l-13 2l-3 7M10-6l12-4l4 6M10-3l13 2l3 7', '#8e1a38', 2)
    return stamp(legs + oval(0, -8, 13, 8, fade('#ff8a70', '#c8324a'), '#520f24', 1.2) + path('M-12-12l-8-10l6 1l2 5zM12-12l8-10l-6 1l-2 5z', '#e05050', '#520f24', 1)
                 + oval(-4, -17, 2, 2, '#ffffff', INK, .8) + oval(4, -17, 2, 2, '#ffffff', INK, .8))


def sandcastle():
    """About 60 wide and 54 high, on the origin."""
    body = 'M-30 0V-22H-24V-28H-18V-22H-8V-34H-4V-40H4V-34H8V-22H18V-28H24V-22H30V0z'
    return stamp(glow(4, 2, 40, '#6c5434', .5, 6) + path(body, fade(SAND[4], SAND[2], SAND[1], to=(1, .4)), SAND[0], 1.2) + path('M-4 0V-8a4 4 0 0 1 8 0V0z', SAND[0])
                 + line('M0-40V-54', WOOD[1], 1.2) + path('M0-54L12-50L0-46z', ROSE[2]))


def starfish():
    tips = [polar(14 if i % 2 == 0 else 6, i * 36 - 90) for i in range(10)]
    return stamp(path(poly(tips), fade('#ffb45c', '#ec7a26'), '#8e3a10', 1))


def whale():
    """A whale's back and spout far out, about 80 wide."""
    return stamp(path('M-40 0Q-20-22 10-20Q30-18 40 0z', fade('#4c6c8c', '#1c3c5c'), '#0c2440', 1.2) + path('M34-4L46-16L44-4L52-10L46 2z', '#2c4c6c', '#0c2440', 1)
                 + line('M0-22Q-4-34-12-40M0-22Q0-36 0-44M0-22Q4-34 12-40', '#ffffff', 2.4, stroke_opacity=.85) + line('M-44 2H50', '#ffffff', 1.6, stroke_opacity=.6))


def anchor():
    """An old anchor half in the sand, about 40 high."""
    return stamp(line('M0 0V-34M-8-30H8M-18-10Q-14 4 0 4Q14 4 18-10', '#3c3c4c', 5) + line('M0 0V-34M-8-30H8M-18-10Q-14 4 0 4Q14 4 18-10', '#8c8c9c', 2.4)
                 + oval(0, -38, 5, 5, 'none', '#3c3c4c', 3) + path('M-22-12l4-6l4 6zM14-12l4-6l4 6z', '#3c3c4c'))


def jetty(length):
    """Boards on piles running out to the left of the origin."""
    return (beam(''.join(f'M{-x} 0V16' for x in range(0, length, 18)), 3.4) + path(box(-length, -6, length, 8, 2), fade(WOOD[4], WOOD[2]), WOOD[0], 1.2)
            + line(''.join(f'M{-x} -6V2' for x in range(6, length, 12)), WOOD[1], .8))


def page():
    r = Random(12)
    way = trail(12, {0: [(-30, 640)], 3: [(300, 520)], 4: [(480, 480)], 6: [(790, 630)], 8: [(690, 430)], 9: [(640, 350)], 10: [(820, 300), (880, 300)]}, .9)
    out = _sky(PAGE, 236) + ''.join(at(x, y, cloud(x, BREEZY), s) for x, y, s in ((330, 70, 1), (620, 120, .7), (120, 170, .6)))
    out += sea(12, 967, 236, 420) + at(560, 300, whale(), .7) + at(604, 340, jetty(150)) + ''.join(at(x, y, sailing_boat(c), s) for x, y, s, c in ((260, 280, .5, CREAM), (470, 262, .35, '#f8d0c0'), (120, 318, .6, '#ffffff')))
    cliff = 'M600 420L620 330L680 300L740 268L800 250L870 236L930 240L990 250V420z'
    out += rock_face(12, cliff, CLIFF, (600, 236, 990, 420)) + grass(13, [(x, 250 + (990 - x) * .26, 14) for x in range(620, 990, 9)], DUNE_GRASS, .3, .9)
    out += hill(1, [(-20, 360), (180, 350), (400, 372), (640, 330), (990, 300)], 520, SAND, .82) + surf(12, [(-20, 362), (180, 352), (400, 374), (600, 360), (640, 332)])
    out += hill(2, [(-20, 430), (260, 420), (520, 444), (780, 410), (990, 420)], 690, SAND, .72)
    out += hill(3, [(-20, 560), (300, 540), (600, 560), (990, 530)], 690, misted(DUNE_GRASS, SAND[2], .45), .7)
    out += road(12, way, BREEZY) + grass(12, [(x, y, y / 36) for x, y in scatter(12, 420, (0, 420, 967, 671), way)], DUNE_GRASS, .2, .9)
    clear = keep_clear(12, way, (880, 300, 160), (768, 320, 120), (600, 330, 140))
    out += dapples(((200, 500, 150), (600, 590, 150), (880, 560, 120)), ((80, 620, 130), (420, 640, 150), (760, 640, 130)), SAND[4], SAND[0])
    out += grass(120, [(x, y, y / 30) for x, y in scatter(120, 260, (0, 440, 967, 671), clear)], DUNE_GRASS, .25, .9)
    stage = Stage('#5c4c30')
    stage.add(300, at(880, 298, lighthouse(), 1.02))
    stage.put(cottage(), (768, 326, 2.2))
    stage.put(rock(12, CLIFF), (620, 372, 1.6), (560, 380, 1.1), (40, 420, 1.4), (470, 620, 1.3), (940, 460, 1.5))
    stage.put(sandcastle(), (260, 480, 1.1), (540, 600, .9))
    stage.put(crab(), (150, 470, 1), (660, 520, .8), (870, 620, 1.1))
    stage.put(starfish(), (120, 620, 1), (420, 520, .8), (700, 470, .9), (340, 660, 1.1))
    stage.put(sailing_boat(), (330, 410, -.8))
    stage.put(anchor(), (80, 520, 1.2), (640, 660, 1))
    tuft = grass(121, [(x, 0, 18 - abs(x) / 3) for x in (-16, -9, -3, 3, 9, 16)], DUNE_GRASS, .3, .95)
    stage.put(tuft, *places(122, 40, (20, 430, 947, 645), clear, (.9, 1.3)))
    stage.put(starfish(), *places(123, 14, (20, 440, 947, 650), clear, (.7, 1)))
    stage.put(rock(21, CLIFF), *places(124, 14, (20, 430, 947, 650), clear, (.6, 1)))
    for art, place in fringe(125, (tuft, rock(22, CLIFF), tuft), 12):
        stage.put(art, place)
    out += stage.paint() + fence([(700, 330), (740, 320), (790, 318)]) + birds([(400, 140), (430, 130), (520, 170), (700, 90), (730, 105), (160, 240)], '#4c5c78')
    return out + mist(3, 967, 236, '#ffffff', .35, 10) + vignette(PAGE, '#2c4c64', .3)


def background():
    """The cove from the sand, with the lighthouse on its headland; the sea quiet and deep behind the board."""
    r = Random(21)
    out = wash(BACKGROUND, fade((0, '#0e2c48', 1), (.35, '#1f5276', 1), (.62, '#4c8cac', 1))) + sun(360, 200, 20, '#dcecf0', 260)
    out += in_light('#90b0c8', *(at(x, y, cloud(x, BREEZY), s, opacity=.5) for x, y, s in ((220, 160, 1.4), (760, 110, 1.8), (1100, 220, 1.2))))
    out += in_light('#6c8ca8', sea(21, 1280, 440, 560))
    headland = 'M780 560L820 470L900 430L1000 410L1120 400L1300 410V560z'
    out += rock_face(21, headland, misted(CLIFF, '#0c1828', .55), (780, 400, 1300, 560)) + in_light('#a0b0c0', at(1010, 414, lighthouse(), .8), at(900, 432, cottage(), .42))
    out += in_light('#90a8b8', at(300, 470, sailing_boat(), .7), at(560, 452, sailing_boat('#f8d0c0'), .45))
    out += hill(1, [(-20, 560), (400, 548), (800, 564), (1300, 548)], 720, misted(SAND, '#1c3448', .55), .7) + surf(21, [(-20, 560), (400, 548), (780, 562)])
    out += grass(2, [(x, y, r.uniform(14, 28)) for x, y in scatter(2, 160, (0, 560, 1280, 610))], misted(DUNE_GRASS, '#1c2c38', .5), .25, .75)
    cliffs = 'M-20-20H300C230 60 190 180 170 320C150 460 200 560 260 620V740H-20z'
    dark = ['#06080c', '#141a24', '#1f2834', '#2c3848', '#5c6c80']
    out += rock_face(22, cliffs, dark, (-20, -20, 300, 740)) + at(1300, 0, rock_face(23, cliffs, dark, (-20, -20, 300, 740)), flip=True)
    out += birds([(500, 200), (530, 190), (640, 260), (900, 180), (930, 196)], '#c0d0e0')
    return out + glow(640, 320, 600, '#08101c', .35, 300) + vignette(BACKGROUND, '#06101c', .6, .12)


def overlay():
    out = table(12, ['#1c140e', '#3c2a1c', '#6c5034', '#94744c', '#e8c898'], '#ffd080')
    sand = ''.join(oval(x, 60 + 6 * sin(x / 70), 40, 9, SAND[3], fill_opacity=.85) for x in range(0, 1720, 44) if sin(x / 90) > -.3)
    return out + sand + along_edge(crab(), (120, 1.2, 0), (1560, 1, 0)) + along_edge(starfish(), (320, 1.3, 8), (1400, 1.2, -10)) + along_edge(sandcastle(), (1630, .8, 0))


def card():
    out = _sky(CARD, 170) + sea(3, 200, 170, 230) + at(60, 196, sailing_boat(), .4)
    out += path('M90 230L110 180L150 160L210 150V230z', fade(CLIFF[3], CLIFF[1]), CLIFF[0], 1.6) + at(150, 168, lighthouse(), .5)
    out += hill(1, [(-10, 230), (100, 222), (210, 232)], 290, SAND, .8) + surf(3, [(-10, 230), (100, 222), (150, 226)]) + at(50, 262, sandcastle(), 1) + at(150, 272, crab(), 1.2)
    return out + birds([(40, 60), (64, 52), (120, 90)]) + vignette(CARD, '#2c4c64', .3)


episode(12, page, background, overlay, card, close_view(page, 620, 40, 340))
