"""The mossy ground under the book."""
from random import Random

from easel.catalogue import sprite
from easel.colours import AMBER, LEAF, SHADE, WOOD, mix
from easel.effects import ball, drop, fade, glow, grain
from easel.shapes import at, box, group, path
from scenery.lights import fireflies
from scenery.palettes import SUMMER
from scenery.plants import fern, flowers, grass, leaf, toadstool
from scenery.trees import bush

# Backdrops are laid out for a 1280 x 720 screen and run on past it, to fill wider and taller ones.
BACKDROP = box(-214, -85, 1708, 890)


def backdrop(name):
    def register(paint):
        return sprite(name, 1708, 890, density=1.25, opaque=True)(lambda: at(-640, -360, paint()))
    return register


@backdrop('map/background')
def forest_floor(seed=2):
    r = Random(seed)

    def around_book(count):
        spots = ((r.uniform(-214, 1494), r.uniform(-85, 820)) for _ in range(count))
        return [(x, y) for x, y in spots if not (220 < x < 940 and 110 < y < 610)]
    out = path(BACKDROP, fade('#28503c', '#1a3e3c', '#12282f', to=(1, 1))) + grain(seed, BACKDROP, .9, .012, '#0a161c') + grain(seed + 1, BACKDROP, .4, .03, '#4c8446')
    cushions = [bush(seed + i, SHADE) for i in range(2)]
    out += group(*(at(x, y, r.choice(cushions), r.uniform(.6, 1.2)) for x, y in sorted(around_book(400), key=lambda p: p[1])), opacity=.6)
    out += grass(seed, [(x, y, r.uniform(8, 16)) for x, y in around_book(700)], SHADE, .3, .8)
    fallen = [leaf([mix(c, '#12282f', .42) for c in ramp]) for ramp in (AMBER, SUMMER['turning'], LEAF, WOOD)]
    out += group(*(at(x, y, r.choice(fallen), r.uniform(.5, .85), r.uniform(0, 360)) for x, y in around_book(250)), filter=drop(2))
    fronds = [fern(seed + i, 170, SHADE) for i in (0, 3)]
    for x, y, aim, s in ((-25, 470, 70, 1), (1310, 760, -42, 1.35), (1040, 810, 10, 1.1), (1320, -30, -130, 1.2), (1000, -85, 160, 1.1), (-30, 770, 40, 1.1), (1330, 400, -90, .8),
                         (300, -90, 180, .95), (-20, 250, 100, .7), (560, 830, 0, .9), (-215, 120, 100, 1.2), (-215, 640, 70, 1.2), (1495, 200, -100, 1.2), (1495, 620, -70, 1.1)):
        out += ''.join(at(x, y, r.choice(fronds), s * r.uniform(.8, 1.05), aim + k * 32) for k in (-1.7, 1.7, -.6, .6)) + at(x, y + 14, cushions[0], 1.3)
    out += flowers(5, 40, 290, 36, '#fff0d0', 1.5, 7) + flowers(6, -120, 420, 50, '#a8b8f8', 1.6, 9) + at(-110, 700, toadstool(), 1.3) + at(1410, 420, toadstool(), 1.2)
    out += path(BACKDROP, ball((.4, '#060e18', 0), (1, '#060e18', .65), c=(.44, .44), r=.7))
    return out + glow(60, 110, 420, '#ff9048', .7, blend='overlay') + glow(50, 122, 230, '#e06818', .4, blend='screen') + fireflies(1, around_book(50))
