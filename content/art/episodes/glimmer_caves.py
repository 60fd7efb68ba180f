"""Glimmer Caves: a great cluster of crystals in a cavern, lit by its own glow and the miners' lamps."""
from math import cos, radians, sin
from random import Random

from easel.colours import GOLD, INK, STONE, WOOD, tone
from easel.effects import clip, fade, glow
from easel.shapes import at, box, group, line, oval, path, poly, spline, stamp
from episodes.frame import BACKGROUND, CARD, PAGE, close_view, episode, vignette, wash
from episodes.layout import Stage, dapples, fringe, keep_clear, places, scatter, trail
from episodes.table import along_edge, table
from scenery.air import in_light, mist, misted
from scenery.carpentry import beam, hanging_lamp, lamp_post
from scenery.land import hill, road, rock
from scenery.lights import sparkle
from scenery.waters import pool

CAVE = ['#0c0a1a', '#1c1a34', '#34304c', '#5c5474', '#9c90b0']
AMETHYST = ['#2c1050', '#5c2c94', '#9c5cd8', '#d0a4ff', '#f8ecff']
AQUA = ['#0c3c4c', '#1c7c8c', '#3cc0c8', '#98f0ec', '#f0fffc']
FLOOR = ['#1c1828', '#3c3448', '#645870', '#948498', '#d0c0c8']
GLOW = dict(grass=FLOOR, road=['#3c3040', '#6c5c64', '#9c8c88', '#c8b8a8', '#f0e4d0'])
POOL = ['#08283c', '#104c68', '#2c7c9c', '#7cc8dc', '#e8fcff']


def crystal(ramp, height, width, lean=0):
    """One six-sided crystal standing on the origin, its point up."""
    tip, half = height, width / 2
    dx = tip * sin(radians(lean))
    left = poly([(-half, 0), (-half + dx * .8, -tip * .8), (dx, -tip), (dx * .9, -tip * .82), (0, 0)])
    right = poly([(0, 0), (dx * .9, -tip * .82), (dx, -tip), (half + dx * .8, -tip * .8), (half, 0)])
    return (path(left, fade(ramp[4], ramp[3], ramp[2], to=(1, .4)), ramp[0], 1.2) + path(right, fade(ramp[2], ramp[1], to=(1, 0)), ramp[0], 1.2)
            + line(f'M{-half * .5:.1f} -2L{dx * .5 - half * .4:.1f} {-tip * .7:.1f}', '#ffffff', 1.4, stroke_opacity=.6))


def cluster(seed, ramp, size=1, count=7):
    """Crystals that fan out of one bed of rock, about 120 wide and 130 high at size 1."""
    r, out = Random(seed), glow(0, -40 * size, 110 * size, ramp[3], .45, 70 * size)
    for i in range(count):
        lean = (i - (count - 1) / 2) * 14 + r.uniform(-5, 5)
        h = size * r.uniform(60, 125) * (1 - abs(lean) / 140)
        out += at((i - (count - 1) / 2) * 12 * size, 0, crystal(ramp, h, size * r.uniform(16, 26), lean))
    return stamp(out + rock(seed, FLOOR) + at(-30 * size, 4, rock(seed + 1, FLOOR), size * .8) + at(34 * size, 4, rock(seed + 2, FLOOR), size * .9))


def great_geode():
    """The cave's heart: a split stone full of crystals, about 240 wide and 230 high; the origin is its foot."""
    shell = 'M-118 0C-130-80-90-200 0-214C90-200 130-80 118 0z'
    inner = 'M-92-8C-100-80-70-174 0-186C70-174 100-80 92-8z'
    out = glow(0, -100, 220, AMETHYST[2], .5, 170) + line(shell, CAVE[0], 4) + path(shell, fade(CAVE[4], CAVE[3], CAVE[1], to=(1, 1)))
    r, gems = Random(11), ''
    for i in range(46):
        a = radians(r.uniform(-170, -10))
        d = r.uniform(.15, .95)
        x, y = 92 * d * cos(a), -96 + 90 * d * sin(a)
        gems += at(x, y + 30, crystal(r.choice((AMETHYST, AMETHYST, AQUA)), r.uniform(26, 52), r.uniform(10, 18), (x / 92) * 30))
    out += path(inner, fade(AMETHYST[1], AMETHYST[0])) + group(gems, clip_path=clip(inner)) + line(inner, AMETHYST[3], 2, stroke_opacity=.6)
    out += at(0, 0, cluster(3, AMETHYST, 1.1, 9)) + at(-92, 2, cluster(4, AQUA, .6, 5)) + at(96, 4, cluster(5, AQUA, .7, 5))
    return out + sparkle(-40, -150, 7) + sparkle(50, -120, 5) + sparkle(10, -60, 6)


def stalactites(seed, width, top, reach, ramp=CAVE):
    r, d = Random(seed), ''
    for x in range(-10, width + 20, 18):
        length = r.uniform(.3, 1) * reach
        d += f'M{x - 10:.0f} {top}L{x + r.uniform(-3, 3):.0f} {top + length:.0f}L{x + 10:.0f} {top}z'
    return path(d, fade(ramp[3], ramp[1], to=(1, 0)), ramp[0], 1.2) + path(f'M-20 -20H{width + 20}V{top + 4}H-20z', ramp[1])


def mine_cart():
    """About 60 wide and 50 high, on its rails at the origin."""
    body = 'M-28-34H28L22-6H-22z'
    ore = ''.join(at(x, -34, crystal(r, 12 + abs(x) % 7, 7, x), 1) for x, r in ((-14, AMETHYST), (-4, AQUA), (6, AMETHYST), (16, AQUA)))
    return stamp(line('M-40 0H40', '#8c8c9c', 2.4) + beam(''.join(f'M{x} 2v-3' for x in range(-36, 40, 12)), 3)
                 + ore + path(body, fade('#8c8ca0', '#3c3c4c'), INK, 1.4) + line('M-26-26H26M-24-14H24', '#2c2c3c', 1.4)
                 + ''.join(oval(x, -4, 7, 7, fade('#6c6c7c', '#2c2c34'), INK, 1.2) + oval(x, -4, 2, 2, GOLD[3]) for x in (-14, 14)))


def pick_and_shovel():
    return stamp(beam('M-16 0L10-44', 2.6) + path('M-2-46Q10-54 24-44Q10-48 2-40z', '#a0a8b8', INK, 1) + beam('M6 0L14-40', 2.4)
                 + path('M10 0L18 0L20 12L8 12z', '#a0a8b8', INK, 1))


def page():
    r = Random(11)
    way = trail(11, {0: [(-30, 260)], 2: [(130, 500)], 4: [(330, 560)], 6: [(640, 610)], 8: [(840, 620)], 9: [(900, 480)], 10: [(690, 300), (640, 280)]}, .85)
    out = wash(PAGE, fade((0, '#0c0a1a', 1), (.4, '#241c3c', 1), (.7, '#30284c', 1)))
    out += glow(620, 230, 420, AMETHYST[2], .35, 200) + glow(180, 330, 260, AQUA[2], .25, 140)
    out += hill(1, [(-20, 220), (200, 200), (420, 232), (700, 190), (990, 210)], 360, misted(CAVE, AMETHYST[1], .3), .6) + mist(1, 967, 240, AMETHYST[3], .25, 16)
    out += ''.join(at(x, y, cluster(i, (AMETHYST, AQUA)[i % 2], .45), 1) for i, (x, y) in enumerate(((60, 236), (250, 226), (400, 240), (800, 222), (920, 236))))
    out += hill(2, [(-20, 300), (240, 284), (480, 312), (740, 276), (990, 290)], 500, misted(FLOOR, AMETHYST[1], .25), .7)
    out += hill(3, [(-20, 430), (260, 412), (540, 440), (800, 420), (990, 430)], 690, FLOOR, .62)
    out += pool(11, [(420, 640), (470, 610), (560, 620), (600, 660), (560, 700), (440, 700)], POOL, FLOOR[0]) + glow(520, 650, 80, AQUA[3], .5, 30)
    out += road(11, way, GLOW) + ''.join(sparkle(x, y, 2.6, '#f0e8ff') for x, y in scatter(11, 50, (0, 280, 967, 671), way))
    clear = keep_clear(11, way, (610, 260, 380), (510, 655, 200))
    out += dapples(((200, 480, 140), (760, 560, 140), (420, 380, 100)), ((80, 600, 130), (330, 640, 150), (900, 600, 120)), AMETHYST[3], CAVE[0])
    out += ''.join(sparkle(x, y, 3.4, (AMETHYST[4], AQUA[4])[int(x) % 2]) for x, y in scatter(110, 160, (0, 300, 967, 671), clear))
    stage = Stage('#08060e')
    stage.add(300, at(610, 300, great_geode(), 1.0))
    stage.put(cluster(21, AMETHYST, .9), (40, 420, 1.1), (960, 360, 1), (930, 660, 1.2), (250, 640, .9), (650, 460, .7))
    stage.put(cluster(22, AQUA, .9), (200, 420, .8), (470, 480, .7), (800, 470, .8), (90, 660, 1.2), (720, 660, .8))
    stage.put(mine_cart(), (300, 396, 1.1), (830, 330, -.9))
    stage.put(pick_and_shovel(), (150, 612, 1.3), (420, 396, 1))
    stage.put(rock(11, FLOOR), (360, 640, 1.3), (600, 520, 1), (880, 420, 1.2))
    stage.put(lamp_post(), (60, 560, 1.1), (520, 556, .95), (940, 520, -1.05))
    stage.put(cluster(31, AMETHYST, .5), *places(111, 34, (20, 330, 947, 645), clear, (.7, 1)))
    stage.put(cluster(32, AQUA, .5), *places(112, 30, (20, 330, 947, 645), clear, (.7, 1)))
    stage.put(rock(31, FLOOR), *places(113, 16, (20, 330, 947, 650), clear, (.6, 1)))
    for art, place in fringe(114, (cluster(33, AMETHYST, .4), cluster(34, AQUA, .4), rock(32, FLOOR)), 11):
        stage.put(art, place)
    out += stage.paint() + stalactites(11, 967, 0, 70) + ''.join(at(x, 30, hanging_lamp(), 1.2) for x in (300, 640, 860))
    return out + vignette(PAGE, '#06040e', .55)


def background():
    """Deep in the cavern: the geode glows far off, and the dark rock stands close about the board."""
    out = wash(BACKGROUND, fade((0, '#06050e', 1), (.5, '#161230', 1), (.75, '#221c3c', 1)))
    out += glow(640, 400, 520, AMETHYST[2], .3, 220) + glow(300, 470, 300, AQUA[2], .18, 120) + glow(1000, 460, 300, AQUA[2], .18, 120)
    out += hill(1, [(-20, 440), (320, 420), (640, 452), (980, 416), (1300, 436)], 720, misted(CAVE, '#0c0a1a', .4), .6)
    out += ''.join(at(x, 450 + (x % 3) * 6, cluster(x, (AMETHYST, AQUA)[x % 2], .55), 1) for x in (90, 220, 370, 900, 1050, 1190))
    out += in_light('#a090c0', at(640, 520, great_geode(), .9))
    out += hill(2, [(-20, 540), (400, 528), (800, 546), (1300, 528)], 720, misted(FLOOR, '#0c0a1a', .5), .6)
    out += in_light('#7c70a0', at(330, 560, mine_cart(), 1.2), at(960, 570, cluster(41, AQUA, .8), 1), at(200, 580, cluster(42, AMETHYST, .8), 1))
    walls = 'M-20-20H320C260 80 200 200 190 340C180 470 220 560 280 620V740H-20z'
    rock_wall = path(walls, fade('#221c30', '#0a0812', to=(1, 0)), '#05040a', 3) + group(''.join(path(poly([(x, y), (x + 40, y + 14), (x + 30, y + 50), (x - 10, y + 40)]), '#2c2640', opacity=.6)
                                                                                                for x, y in ((40, 100), (120, 260), (60, 420), (180, 520), (20, 600))), clip_path=clip(walls))
    out += rock_wall + at(1300, 0, rock_wall, flip=True) + stalactites(41, 1280, 0, 110, misted(CAVE, '#05040a', .4))
    return out + ''.join(at(x, y, hanging_lamp(), 1.5) for x, y in ((360, 90), (920, 90))) + vignette(BACKGROUND, '#04030a', .62, .12)


def overlay():
    out = table(11, ['#100c10', '#241c20', '#443430', '#685040', '#b89070'], '#c0a0ff')
    gems = along_edge(cluster(51, AMETHYST, .4), (100, 1, 0), (1600, 1, 0)) + along_edge(cluster(52, AQUA, .35), (300, 1, 0), (1420, 1, 0))
    return out + gems + along_edge(pick_and_shovel(), (1500, .9, 0))


def card():
    out = wash(CARD, fade('#0c0a1a', '#241c3c', '#30284c')) + glow(100, 150, 140, AMETHYST[2], .45, 110) + stalactites(2, 200, 0, 40)
    out += hill(1, [(-10, 226), (100, 216), (210, 230)], 290, FLOOR, .7) + at(100, 226, great_geode(), .64) + at(26, 268, cluster(61, AQUA, .5), 1) + at(176, 272, cluster(62, AMETHYST, .5), 1)
    return out + vignette(CARD, '#06040e', .45)


episode(11, page, background, overlay, card, close_view(page, 440, 70, 340))
