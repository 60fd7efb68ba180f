"""The wood at dusk, from the sky to the ferns underfoot."""
from random import Random

from atlas.floor import BACKDROP
from easel.colours import AMBER, GOLD, INK, ROSE, SHADE, WOOD
from easel.effects import ball, clip, fade, glow, haze
from easel.shapes import at, group, line, oval, path
from scenery.land import hill
from scenery.lights import fireflies
from scenery.palettes import SUMMER
from scenery.plants import fern, flowers, grass, toadstool
from scenery.trees import bush, foliage, pine, tree

NIGHT_BARK = ['#0c0c16', '#20161e', '#3a2626', '#64402c', '#b07c44']


def _dusk_sky(r):
    out = path(BACKDROP, fade((0, '#101a38', 1), (.22, '#23386a', 1), (.42, '#6a5490', 1), (.54, '#e08c78', 1), (.62, '#ffc884', 1)))
    out += ''.join(oval(r.uniform(-200, 1490), r.uniform(-80, 260), q, q, '#fff8e0', opacity=r.uniform(.3, .9)) for q in (r.uniform(.6, 1.5) for _ in range(170)))
    craters = ''.join(oval(x, y, q, q * .85, '#d8d4b8', opacity=.6) for x, y, q in ((-10, -9, 7), (11, 6, 9), (-7, 15, 4), (12, -16, 3)))
    return out + at(772, 236, glow(0, 0, 190, '#b8c8ff', .5) + oval(0, 0, 33, 33, '#fff8dc') + craters) + glow(660, 440, 420, '#ffd890', .7, 130)


def _tree_lines(r):
    kinds = [tree(6, SHADE), tree(7, SHADE), pine(6, SUMMER['pine'])]
    out = ''
    for size, mist, amount, y, step, clearing in ((.62, '#7a6c9c', .8, 448, 34, 0), (1.35, '#3c5880', .62, 474, 80, 130), (2.7, '#1d3a58', .42, 520, 170, 260)):
        trees = (at(x + r.uniform(-18, 18), y, r.choice(kinds), size * r.uniform(.8, 1.2)) for x in range(-220, 1520, step) if abs(x - 730) >= clearing)
        ground = hill(y, [(x, y - 12 + r.uniform(-9, 9)) for x in range(-260, 1700, 230)], 820, SHADE, .85)
        out += group(ground, *trees, filter=haze(mist, amount)) + glow(700, y, 700, '#a8a0d0', .22, 34)
    return out


def old_oak(seed):
    """A trunk that rises out of the picture, lit from the right, standing on the origin."""
    r = Random(seed)
    d = 'M-170 14Q-84-20-80-150Q-70-400-120-760H20Q40-640 70-610Q190-690 330-700L336-676Q170-640 82-520Q56-330 74-150Q84-30 176 16Q100 24 60 2Q30 34-10 26Q-70 4-170 14z'
    bark = ''.join(f'M{x} {r.uniform(-760, -80):.0f}q{r.uniform(-12, 12):.0f} 60 {r.uniform(-6, 6):.0f} {r.uniform(90, 190):.0f}' for x in range(-96, 90, 3))
    wood = fade(NIGHT_BARK[0], (.3, NIGHT_BARK[1], 1), (.44, NIGHT_BARK[3], 1), (.6, NIGHT_BARK[3], 1), NIGHT_BARK[1], to=(1, 0))
    return path(d, wood, NIGHT_BARK[0], 3) + group(at(2, 0, line(bark, NIGHT_BARK[4], 1.4, opacity=.3)), line(bark, NIGHT_BARK[0], 2.6, opacity=.6), clip_path=clip(d))


def dusk_wood():
    r = Random(6)
    out = _dusk_sky(r) + _tree_lines(r) + hill(3, [(-260, 540), (100, 520), (420, 516), (760, 536), (1100, 524), (1540, 540)], 820, SHADE, .74)
    out += grass(4, [(x, y, (y - 400) / 12) for x, y in ((r.uniform(-214, 1494), r.uniform(540, 810)) for _ in range(520))], SHADE, .25, .85)
    out += at(10, 610, old_oak(1)) + at(1330, 620, old_oak(2), flip=True)
    out += ''.join(at(x, y, bush(x % 2, SHADE), s) for x, y, s in ((-130, 640, 1.8), (-40, 650, 1.5), (84, 640, 1.3), (168, 640, 1.2), (1176, 652, 1.4), (1270, 654, 1.6), (1460, 650, 1.8)))
    canopy = [(x + r.uniform(-20, 20), y + r.uniform(-22, 22) + abs(x - 640) ** 2 / 5200, r.uniform(60, 86), lit) for y, lit in ((-30, .05), (-85, .3)) for x in range(-220, 1520, 84)]
    return out + foliage(5, canopy, SHADE, 17)


def undergrowth():
    r, frond = Random(8), fern(6, 210, SHADE)
    out = ''.join(at(x, y, frond, r.uniform(.8, 1.1), a + k * 26) for x, y, a in ((-170, 810, 20), (10, 820, 14), (1290, 820, -14), (1470, 810, -20), (860, 890, 0)) for k in range(-2, 3))
    out += ''.join(at(x, y, toadstool(), s, a) for x, y, s, a in ((118, 700, 1.5, -6), (164, 712, .9, 10), (742, 690, 1.1, 8), (1150, 712, 1.3, 0)))
    out += flowers(2, 640, 690, 60, '#a8b8f8', 1.7, 12) + flowers(3, 220, 690, 40, '#fff0d0', 1.5, 8)
    out += path(BACKDROP, ball((.35, '#060c16', 0), (1, '#060c16', .7), c=(.42, .52), r=.68))
    return out + fireflies(2, [(r.uniform(-200, 1480), r.uniform(120, 780)) for _ in range(80)])


def lantern_string(x0, x1, y, sag, count, bare=0):
    """Paper lanterns in `count` places along a cord; the first `bare` places stay empty."""
    def height(t):
        return y + sag * 4 * t * (1 - t)
    out = line(f'M{x0} {y}Q{(x0 + x1) / 2} {y + 2 * sag} {x1} {y}', INK, 2)
    for i in range(bare, count):
        t, ramp = (i + .5) / count, (GOLD, ROSE, AMBER)[i % 3]
        shade = oval(0, 16, 10, 12, ball('#fffbe0', ramp[3], ramp[2], c=(.5, .55), r=.6), ramp[1], 1) + oval(0, 16, 5, 12, 'none', ramp[2], .7) + line('M-4 4h8M-3 28h6', WOOD[0], 3)
        out += at(x0 + (x1 - x0) * t, height(t), glow(0, 16, 44, '#ff9c30', .6, blend='screen') + shade)
    return out
