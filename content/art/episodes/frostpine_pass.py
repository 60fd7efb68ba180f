"""Frostpine Pass: a chalet high in the snow under the northern lights, on a clear winter night."""
from math import sin
from random import Random

from easel.colours import CREAM, GOLD, INK, ROSE, WOOD, tone
from easel.effects import fade, form, glow
from easel.shapes import at, box, dab, group, line, n, oval, path, poly, stamp
from episodes.frame import BACKGROUND, CARD, PAGE, close_view, episode, vignette, wash
from episodes.layout import Stage, dapples, fringe, keep_clear, places, scatter, trail
from episodes.table import along_edge, moss, table
from scenery.air import in_light, mist, misted, smoke, stars
from scenery.buildings import pane
from scenery.carpentry import beam, lamp_post, planks
from scenery.land import hill, road, rock
from scenery.lights import sparkle
from scenery.sky import mountains
from scenery.trees import bush, pine
from scenery.woods import framing_oak, thicket

SNOW = ['#26344f', '#4c6088', '#8ca0c4', '#cad8ec', '#f8fcff']
PINES = ['#0c1c2c', '#15303c', '#24504c', '#4c7c6c', '#a8c8c0']
ICE = ['#1c3c6c', '#3c6ca0', '#7cb0dc', '#c0e4f8', '#ffffff']
NIGHT = dict(grass=SNOW, road=['#3c4c70', '#6c80a8', '#a4b4d4', '#d4deee', '#fbfdff'], haze='#34507c')
AURORA = ('#58f0b0', '#80d8ff', '#c890f0')


def _sky(size, horizon):
    width, _ = size
    sky = wash(size, fade((0, '#0a1028', 1), (horizon / size[1] * .6, '#16284c', 1), (horizon / size[1], '#2c4c74', 1)))
    return sky + stars(13, width // 8, width, horizon * .9) + aurora(width, horizon * .42)


def aurora(width, height):
    """Curtains of light that ripple across the sky, greener below and violet at their tops."""
    r, out = Random(13), ''
    for k, colour in enumerate(AURORA):
        base, swing, phase = height * (1 - k * .28), height * (.3 - k * .06), r.uniform(0, 6)
        for i in range(26):
            x = (i - 1) * width / 23
            y = base + swing * sin(i * .55 + phase)
            out += glow(x, y, width / 13, colour, .3 - k * .06, height * (.3 - k * .05))
            rays = paint_rays(colour)
            out += path(box(x - 2 + r.uniform(-9, 9), y - height * .55, r.uniform(2, 5), height * .6), rays)
    return group(out, style='mix-blend-mode:screen')


def paint_rays(colour):
    return fade((0, colour, 0), (.7, colour, .22), (1, colour, 0))


def _snowy_pine(seed, veil=0, air='#34507c'):
    """A fir 136 high with snow on its boughs."""
    r, ramp = Random(seed), misted(PINES, air, veil)
    snow = ''.join(dab(r.uniform(-1, 1) * (31 - i * 3.7) * .7, -18 - i * 12.5 + r.uniform(-3, 3), r.uniform(8, 14), r.uniform(-.3, .3), .3)
                   for i in range(8) for _ in range(4))
    return stamp(pine(seed, ramp) + path(snow, misted(SNOW, air, veil)[4], misted(SNOW, air, veil)[2], .6, fill_opacity=.92))


def _icicles(x0, x1, y, seed):
    r = Random(seed)
    return path(''.join(f'M{x} {y}l2.2 {r.uniform(5, 14):.0f}l2.2-{r.uniform(5, 14):.0f}' for x in range(int(x0), int(x1), 6)), fade(ICE[4], ICE[2]), ICE[1], .5)


def chalet():
    """About 210 wide and 190 high; the origin is the middle of its front at the ground."""
    front = 'M-74 0V-78L0-138L74-78V0z'
    out = glow(20, 4, 150, '#0c1428', .7, 18) + planks(13, (-74, -138, 74, 0), front, WOOD, .6, 10)
    out += path(box(-78, -28, 156, 28), fade('#8c90a0', '#4c5060'), INK, 1.2) + line('M-78-14H78M-50-28V0M-10-28V0M30-28V0M62-28V-14', '#2c3040', 1, stroke_opacity=.6)
    out += pane(-56, -70, 26, 32) + pane(30, -70, 26, 32) + pane(-11, -118, 22, 26)
    door = 'M-14-28V-58H14V-28z'
    out += path(door, fade(WOOD[3], WOOD[1]), WOOD[0], 1.4) + oval(8, -42, 1.8, 1.8, GOLD[3]) + glow(0, -34, 40, '#ffb040', .25, 10)
    out += beam('M-80-80H80M-80-80V-72M80-80V-72', 4) + beam(''.join(f'M{x}-80V-70' for x in range(-72, 80, 12)), 2)
    roof = 'M-104-70L0-158L104-70L92-62L0-142L-92-62z'
    out += path(roof, fade(WOOD[2], WOOD[0]), WOOD[0], 1.4)
    snow = 'M-110-70L0-166L110-70Q104-62 94-68Q70-60 58-76Q40-70 24-96Q8-92 0-116Q-10-96-26-94Q-40-72-60-76Q-72-60-94-68Q-102-62-110-70z'
    out += path(snow, fade(SNOW[4], SNOW[3], to=(.3, 1)), SNOW[2], 1.2, filter=form(2, .35, .35)) + _icicles(-94, 94, -68, 1)
    chimney = 'M44-150V-112L62-98V-150z'
    out += path(chimney, fade('#a09080', '#5c5048'), INK, 1.2) + path(box(40, -158, 26, 9, 3), SNOW[4], SNOW[2], 1) + smoke(53, -164, .8, '#d8e4f4')
    return out + at(-90, 0, lamp_post(), .9, flip=True)


def snowman():
    """About 64 high, standing on the origin."""
    out = glow(4, 1, 30, '#0c1830', .6, 6)
    for y, q in ((-14, 16), (-38, 12), (-56, 9)):
        out += oval(0, y, q, q * .95, fade(SNOW[4], SNOW[3], SNOW[2], to=(.4, 1)), SNOW[1], 1.2)
    out += path('M-10-47Q0-42 10-47L12-42Q0-37-12-42z', ROSE[2], ROSE[0], .8) + path('M6-44l6 16l-8-2z', ROSE[2], ROSE[0], .8)
    out += oval(-3, -58, 1.4, 1.4, INK) + oval(4, -58, 1.4, 1.4, INK) + path('M0-55l9 2l-9 2z', '#ec7a26', '#8e3a10', .6)
    out += path(box(-9, -74, 18, 10, 1), INK) + path(box(-12, -66, 24, 3, 1), INK) + line('M-11-36l-14-10M11-36l14-12', WOOD[1], 1.8)
    return stamp(out + ''.join(oval(0, y, 1.4, 1.4, INK) for y in (-40, -33, -26)))


def sleigh():
    """About 80 wide and 44 high, standing on the origin."""
    body = 'M-34-12Q-38-40-22-40H14Q24-40 26-30L40-30Q44-12 30-12z'
    return stamp(glow(4, 2, 46, '#0c1830', .6, 6) + line('M-40 0H36Q48 0 46-12', GOLD[1], 4) + line('M-40 0H36Q48 0 46-12', GOLD[3], 1.6)
                 + beam('M-24 0V-12M20 0V-12', 2.6) + path(body, fade(ROSE[3], ROSE[1]), ROSE[0], 1.4) + line('M-30-22H28', GOLD[3], 2)
                 + path('M-16-40Q-6-54 8-40z', SNOW[4], SNOW[2], .8) + path(box(-12, -50, 14, 10, 2), '#3f9fd0', '#235fa4', .8) + line('M-5-50v10', CREAM, 1.4))


def page():
    r = Random(13)
    way = trail(13, {0: [(-30, 630)], 2: [(435, 590)], 3: [(330, 500)], 5: [(150, 350)], 7: [(495, 360)], 8: [(680, 380)], 9: [(820, 440)], 10: [(800, 320), (760, 295)]}, .85)
    out = _sky(PAGE, 250)
    out += mountains(13, -60, 1040, 262, 150, '#5c76a4', NIGHT) + path('M0 262H967V300H0z', '#5c76a4')
    out += hill(1, [(-20, 256), (200, 244), (420, 262), (700, 240), (990, 252)], 360, misted(SNOW, '#34507c', .5)) + mist(1, 967, 258, '#a0c0ec', .3, 14)
    out += ''.join(at(x, 262 + 8 * ((x * 7) % 3), _snowy_pine(x % 5, .6), .36) for x in range(-10, 990, 23) if not 640 < x < 860)
    out += hill(2, [(-20, 300), (240, 290), (480, 312), (740, 282), (990, 298)], 480, SNOW, .84)
    out += hill(3, [(-20, 420), (260, 400), (540, 430), (800, 410), (990, 420)], 690, SNOW, .72)
    out += glow(760, 300, 220, '#ffc068', .3, 60) + road(13, way, NIGHT)
    out += ''.join(sparkle(x, y, 3, '#f0f8ff') for x, y in scatter(13, 40, (0, 300, 967, 671), way))
    clear = keep_clear(13, way, (760, 250, 280))
    out += dapples(((200, 480, 150), (600, 560, 150), (860, 600, 120), (420, 380, 110)), ((80, 620, 130), (380, 650, 150), (740, 640, 130), (920, 480, 100)), SNOW[4], SNOW[0])
    out += ''.join(sparkle(x, y, 3.4, '#f0f8ff') for x, y in scatter(130, 120, (0, 300, 967, 671), clear))
    stage = Stage('#142038')
    stage.add(300, at(760, 298, chalet(), 1.0))
    stage.put(_snowy_pine(1), (30, 380, 1.4), (960, 330, 1.3), (950, 650, 1.5), (40, 640, -1.35), shadow=50)
    stage.put(_snowy_pine(2), (130, 300, .9), (480, 300, .8), (560, 470, .9), (640, 300, .7), (900, 470, .9), (300, 420, -.8), shadow=40)
    stage.put(_snowy_pine(3), (200, 470, .7), (540, 650, 1.1), (700, 660, 1.2), shadow=40)
    stage.put(snowman(), (340, 640, 1.3), (650, 440, .9), shadow=0)
    stage.put(sleigh(), (880, 362, -1), (450, 450, .9))
    stage.put(rock(13, SNOW), (170, 580, 1.3), (620, 560, 1.1), (830, 620, 1.3), (60, 470, 1))
    stage.put(lamp_post(), (95, 530, 1.05), (520, 552, .95), (300, 320, .8))
    stage.put(bush(33, SNOW), *places(131, 30, (20, 330, 947, 640), clear, (.7, 1)), shadow=24)
    stage.put(rock(33, SNOW), *places(133, 14, (20, 330, 947, 650), clear, (.6, 1)))
    for art, place in fringe(134, (bush(13, SNOW), bush(43, SNOW), bush(23, SNOW)), 13):
        stage.put(art, place, shadow=30)
    out += stage.paint()
    return out + ''.join(oval(x, y, 1.4, 1.4, '#ffffff', fill_opacity=.7) for x, y in scatter(14, 160, (0, 0, 967, 671))) + vignette(PAGE, '#08102a', .45)


def background():
    """The pass below the chalet, dark and still; the lights ripple above."""
    r = Random(31)
    out = _sky(BACKGROUND, 470) + in_light('#7c8cb0', mountains(31, -80, 1380, 480, 200, '#34487a', NIGHT))
    out += hill(1, [(-20, 470), (300, 452), (640, 478), (980, 450), (1300, 466)], 720, misted(SNOW, '#1c2c50', .6)) + mist(2, 1280, 474, '#7c9cd0', .3, 18)
    out += ''.join(at(x, 484 + 10 * ((x // 31) % 3), _snowy_pine(x % 4, .55, '#1c2c50'), .55) for x in range(-20, 1320, 41) if not 520 < x < 780)
    out += in_light('#a8b8e0', at(640, 520, chalet(), .82))
    out += hill(2, [(-20, 530), (400, 520), (800, 536), (1300, 520)], 720, misted(SNOW, '#101c38', .5), .7)
    out += in_light('#8098c8', *(at(x, y, _snowy_pine(i), s) for i, (x, y, s) in enumerate(((250, 560, 1.1), (400, 545, .8), (900, 548, .8), (1050, 565, 1.2)))))
    out += in_light('#90a0c8', at(500, 560, snowman(), 1.1), at(800, 560, sleigh(), 1, flip=True))
    oak = framing_oak(13, '#0c1424', '#4c6890')
    out += oak + at(1296, 0, oak, flip=True) + thicket(13, range(-10, 1320, 62), 12, 1.1, '#102234', '#4c7090', 85) + thicket(14, range(-10, 1320, 62), -22, 1.1, '#0a1624', '#2c4c68', 85)
    out += glow(290, 330, 330, '#080c1c', .55, 260) + glow(1000, 330, 330, '#080c1c', .55, 260)
    return out + ''.join(oval(x, y, 1.5, 1.5, '#ffffff', fill_opacity=.6) for x, y in scatter(32, 90, (120, 60, 1160, 580))) + vignette(BACKGROUND, '#050a18', .62, .1)


def overlay():
    firs = along_edge(_snowy_pine(4), (90, .38, 0), (130, .26, 0), (1590, .4, 0), (1630, .28, 0))
    return table(13, ['#140e12', '#2a1c1c', '#4c3428', '#705038', '#c8a080'], '#ffb060') + moss(13, '#c0d0e8', '#ffffff', -.1) + firs + along_edge(snowman(), (320, .7, 0), (1420, .6, 0))


def card():
    out = _sky(CARD, 190) + mountains(2, -40, 260, 196, 80, '#5c76a4', NIGHT) + hill(1, [(-10, 196), (100, 186), (210, 196)], 290, SNOW, .8)
    out += at(100, 210, chalet(), .72) + at(20, 262, _snowy_pine(1), .8) + at(184, 268, _snowy_pine(2), .7) + at(62, 276, snowman(), .9)
    return out + ''.join(oval(x, y, 1.2, 1.2, '#ffffff', fill_opacity=.7) for x, y in scatter(3, 40, (0, 0, 200, 280))) + vignette(CARD, '#08102a', .4)


episode(13, page, background, overlay, card, close_view(page, 560, 110, 400))
