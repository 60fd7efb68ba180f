"""The Owl's Library: a great hollow oak full of books, its windows lit, in the blue hour before night."""
from math import cos, pi, sin
from random import Random

from easel.colours import CREAM, GOLD, INK, PLUM, ROSE, WOOD, tone
from easel.effects import clip, fade, glow
from easel.shapes import at, box, group, line, oval, path, poly, stamp
from episodes.frame import BACKGROUND, CARD, PAGE, close_view, episode, vignette, wash
from episodes.layout import Stage, dapples, flower_beds, fringe, keep_clear, places, scatter, trail
from episodes.table import along_edge, moss, table
from scenery.air import in_light, mist, misted, moon, stars
from scenery.buildings import pane
from scenery.carpentry import beam, hanging_lamp, lamp_post, round_window
from scenery.land import hill, road, rock
from scenery.lights import fireflies
from scenery.plants import fern, flowers, grass, toadstool
from scenery.trees import bush, foliage, tree
from scenery.woods import framing_oak, limb, thicket, trunks

TURF = ['#0c2024', '#163c3c', '#24604c', '#4c8c5c', '#a8d090']
CROWN = ['#0c1c20', '#163830', '#245c3c', '#4c8448', '#a0c470']
BARK = ['#1c120e', '#3c2818', '#64442a', '#8c6840', '#c8a070']
BINDINGS = (ROSE[2], '#3f7d46', '#2f86c8', PLUM[2], GOLD[2], '#a0502c')
BLUE_HOUR = dict(grass=TURF, road=['#3c3c4c', '#6c6878', '#9c94a0', '#c8bcc4', '#f0e8ec'])


def _sky(size, horizon):
    sky = wash(size, fade((0, '#0c1830', 1), (horizon / size[1] * .6, '#1c3c5c', 1), (horizon / size[1], '#4c7c8c', 1)))
    return sky + stars(9, size[0] // 12, size[0], horizon * .8)


def books(seed, count, height=14):
    """Books standing side by side on the origin, about 5 across each."""
    r, out, x = Random(seed), '', 0
    for _ in range(count):
        w, h = r.uniform(3.5, 6), height * r.uniform(.75, 1)
        colour = r.choice(BINDINGS)
        out += path(box(x, -h, w, h, .8), colour, INK, .6) + line(f'M{x + .8} {-h * .8:.1f}h{w - 1.6:.1f}M{x + .8} {-h * .25:.1f}h{w - 1.6:.1f}', GOLD[3], .6)
        x += w
    return at(-x / 2, 0, out)


def pile(seed):
    """A heap of books lying flat, about 30 wide."""
    r, out = Random(seed), ''
    for k in range(5):
        w = r.uniform(24, 32)
        out += path(box(-w / 2 + r.uniform(-3, 3), -7 - k * 7, w, 7, 1.5), r.choice(BINDINGS), INK, .7) + line(f'M{-w / 2 + 3:.0f} {-4 - k * 7}h{w - 6:.0f}', CREAM, 1, stroke_opacity=.7)
    return stamp(glow(3, 1, 24, '#04100c', .6, 5) + out)


def owl():
    """A tawny owl on its perch, about 40 high."""
    return stamp(path('M-12 0C-16-14-12-30 0-32C12-30 16-14 12 0z', fade('#c8955e', '#7c5030'), '#3c2414', 1.2) + path('M-12-26L-14-36L-6-30zM12-26L14-36L6-30z', '#7c5030', '#3c2414', .8)
                 + oval(-5, -22, 5, 5, CREAM, '#3c2414', .8) + oval(5, -22, 5, 5, CREAM, '#3c2414', .8) + oval(-5, -22, 2.6, 2.6, '#ffb020') + oval(5, -22, 2.6, 2.6, '#ffb020')
                 + oval(-5, -22, 1.2, 1.2, INK) + oval(5, -22, 1.2, 1.2, INK) + path('M-2-18L0-14L2-18z', GOLD[2]) + line('M-6-8q6 4 12 0M-5-3q5 3 10 0', '#3c2414', .8))


def library_oak():
    """The hollow oak, about 300 wide and 300 high; the origin is the middle of its foot."""
    r = Random(9)
    trunk = 'M-84 0C-64-14-60-40-62-90C-64-140-56-170-40-190H40C56-170 64-140 62-90C60-40 64-14 84 0z'
    roots = line('M-84 0Q-110 4-124 14M-60-4Q-80 12-84 24M84 0Q110 4 124 14M60-4Q80 12 84 24', BARK[1], 9)
    grooves = ''.join(line(f'M{x:.0f} -4Q{x + r.uniform(-10, 10):.0f} -90 {x * .7:.0f} -186', BARK[0], r.uniform(1.5, 3), stroke_opacity=.6) for x in range(-56, 60, 14))
    out = glow(14, 6, 180, '#040c0c', .7, 24) + roots + path(trunk, fade(BARK[3], BARK[2], BARK[1], to=(1, .2)), BARK[0], 2.4) + group(grooves, clip_path=clip(trunk))
    arch = 'M-30 0V-52a30 30 0 0 1 60 0V0z'
    shelves = ''.join(at(0, y, books(int(y), 11, 13)) for y in (-60, -40, -20, -2))
    out += path(arch, '#3c2414', BARK[0], 3) + group(glow(0, -30, 50, '#ffb040', .6) + shelves + line('M-30-60H30M-30-40H30M-30-20H30', BARK[3], 2), clip_path=clip(arch))
    out += round_window(-34, -112, 11) + round_window(30, -142, 10) + pane(-8, -176, 16, 20)
    stair = ''.join(path(box(-78 + k * 10 + 56 * (1 - cos(k * pi / 12)), -22 - k * 9, 16, 4, 1), fade(WOOD[4], WOOD[2]), WOOD[0], .9) for k in range(12))
    out += stair + beam('M40-118H98M92-118V-150M60-118V-150M40-150H98', 3) + at(70, -150, owl(), 1)
    sign = path(box(-26, -86, 52, 16, 3), fade(WOOD[4], WOOD[2]), WOOD[0], 1.2) + at(0, -77, books(3, 6, 8))
    boughs = limb((-40, -186, 22), (-90, -220, 14), (-130, -226, 6)) + limb((40, -186, 22), (96, -214, 14), (138, -218, 6)) + limb((0, -190, 24), (4, -230, 14), (-6, -260, 6))
    crown = foliage(9, [(x + r.uniform(-8, 8), y + r.uniform(-6, 6), q, max(0, min(1, .6 - x / 240 - (y + 240) / 160))) for x, y, q in
                        ((-120, -230, 40), (-70, -260, 46), (0, -280, 52), (70, -262, 46), (124, -232, 40), (-40, -226, 36), (40, -226, 36), (0, -240, 40))], CROWN, 12)
    return out + sign + path(boughs, BARK[1], BARK[0], 1.6) + crown + at(-96, -204, hanging_lamp(), 1.2) + at(110, -206, hanging_lamp(), 1.2)


def page():
    r = Random(9)
    way = trail(9, {0: [(-30, 480)], 3: [(450, 560)], 4: [(520, 440)], 6: [(760, 640)], 8: [(720, 420)], 10: [(740, 330), (700, 350)]}, .9)
    out = _sky(PAGE, 260) + moon(170, 90, 20, '#7cc0c0')
    out += trunks(9, (30, 130, 240, 330, 420, 860, 930), 262, 12, '#2c5060') + thicket(9, range(0, 1000, 46), 250, .55, '#24485c', '#4c7c88')
    out += hill(1, [(-20, 266), (200, 254), (420, 272), (700, 250), (990, 262)], 400, misted(TURF, '#2c5c6c', .4)) + mist(1, 967, 270, '#80b0b0', .3, 14)
    out += hill(2, [(-20, 330), (240, 318), (480, 340), (740, 320), (990, 330)], 520, TURF, .8) + hill(3, [(-20, 480), (260, 464), (540, 490), (800, 470), (990, 480)], 690, TURF, .66)
    out += glow(660, 320, 240, '#ffb050', .3, 80) + road(9, way, BLUE_HOUR)
    out += grass(9, [(x, y, y / 46) for x, y in scatter(9, 560, (0, 300, 967, 671), way + [(660, 330, 320)])], TURF, .15, .85)
    out += ''.join(flowers(i, x, y, 36, ('#e4dcff', '#fffaf0')[i % 2], y / 470, 10) for i, (x, y) in enumerate(((60, 420), (280, 440), (520, 640), (880, 640), (900, 420))))
    clear = keep_clear(9, way, (660, 340, 340))
    out += dapples(((140, 520, 120), (560, 560, 130), (860, 580, 120)), ((300, 620, 140), (700, 620, 130), (60, 460, 100), (920, 450, 100)), TURF[4], TURF[0])
    out += flower_beds(90, 110, (20, 320, 947, 650), clear, ('#e4dcff', '#fffaf0', '#a8d0ff'))
    stage = Stage('#040e10')
    stage.add(350, at(660, 346, library_oak(), .95))
    stage.put(tree(91, CROWN), (20, 380, 1.5), (960, 360, 1.3), (960, 650, 1.4), shadow=56)
    stage.put(pile(1), (240, 470, 1.1), (500, 600, 1), (860, 480, .9), (120, 640, 1.2))
    stage.put(pile(2), (270, 476, .8), (540, 610, .7), (330, 380, .8))
    stage.put(lamp_post(), (60, 560, 1.1), (400, 420, .9), (620, 520, 1), (900, 560, -1))
    stage.put(toadstool(), (200, 640, 1), (220, 648, .6), (770, 520, .7))
    stage.put(rock(9), (170, 360, 1), (460, 480, 1.1), (820, 640, 1.2))
    stage.put(bush(9, CROWN, '#e4dcff'), (130, 470, .9), (380, 660, 1.2), (700, 650, 1), shadow=30)
    stage.put(bush(19, CROWN, '#e4dcff'), *places(91, 36, (20, 330, 947, 640), clear, (.7, 1)), shadow=26)
    stage.put(toadstool(), *places(92, 24, (20, 330, 947, 650), clear, (.6, 1)))
    stage.put(rock(19), *places(93, 10, (20, 330, 947, 650), clear, (.6, .9)))
    stage.put(tree(92, CROWN), *places(94, 6, (20, 340, 947, 560), clear, (.6, .8), 130), shadow=46)
    for art, place in fringe(95, (bush(9, CROWN, '#e4dcff'), bush(29, CROWN), toadstool()), 9):
        stage.put(art, place, shadow=30)
    out += stage.paint()
    return out + fireflies(9, scatter(19, 40, (20, 200, 950, 640))) + vignette(PAGE, '#04101c', .42)


def background():
    """Inside the hollow of the oak: shelves climb the walls in candlelight, dark about the board."""
    r = Random(29)
    out = wash(BACKGROUND, fade((0, '#140c08', 1), (.5, '#2c1c10', 1), (1, '#1c120c', 1))) + glow(640, 380, 520, '#ffb050', .35, 260)
    for k, y in enumerate(range(110, 560, 70)):
        out += path(box(120, y, 1040, 8, 2), fade(WOOD[3], WOOD[1]), WOOD[0], 1.2)
        out += ''.join(at(x, y, books(k * 31 + x, 12, 46 + (x % 3) * 6), 1.6) for x in range(200, 1120, 118))
    out += group(path(box(-20, -20, 1320, 760), '#1c1008'), opacity=.55)
    window = 'M540 470V290a100 100 0 0 1 200 0V470z'
    out += path(window, fade('#1c3c5c', '#4c7c8c')) + group(stars(3, 30, 1280, 480) + moon(690, 270, 16, '#7cc0c0') + thicket(5, range(520, 780, 40), 420, .8, '#143040', '#2c5060'), clip_path=clip(window))
    out += line(window, WOOD[1], 14) + line('M640 190V470M540 350H740', WOOD[1], 7)
    out += in_light('#c09070', at(470, 520, pile(3), 2.4), at(830, 520, pile(4), 2), at(780, 330, owl(), 2.2))
    out += ''.join(at(x, y, hanging_lamp(), 1.8) for x, y in ((300, 60), (980, 60)))
    walls = 'M-20-20H330C250 60 190 200 180 340C170 470 200 560 260 620V740H-20z'
    bark = path(walls, fade(BARK[2], BARK[0], to=(1, 0)), BARK[0], 3) + group(''.join(line(f'M{x}-20Q{x + 30} 300 {x - 10} 740', BARK[0], 3, stroke_opacity=.6) for x in range(0, 300, 26)), clip_path=clip(walls))
    out += bark + at(1300, 0, bark, flip=True)
    return out + vignette(BACKGROUND, '#080402', .62, .24)


def overlay():
    out = table(9, ['#140a08', '#2c180e', '#52301a', '#784a26', '#d8a060'], '#ffb040') + moss(9, '#2c5c44', '#6c9c68', -.5)
    return out + along_edge(pile(5), (100, 1.4, 0), (1610, 1.3, 0)) + along_edge(books(7, 9, 34), (330, 1, 0), (1400, 1, 0)) + along_edge(owl(), (1500, 1.1, 0))


def card():
    out = _sky(CARD, 190) + moon(40, 40, 12, '#7cc0c0') + hill(1, [(-10, 210), (100, 200), (210, 212)], 290, TURF, .8)
    out += at(100, 232, library_oak(), .58) + at(30, 272, pile(6), 1.2) + at(176, 276, pile(7), 1)
    return out + fireflies(3, scatter(4, 10, (10, 60, 190, 250))) + vignette(CARD, '#04101c', .4)


episode(9, page, background, overlay, card, close_view(page, 480, 40, 360))
