"""What hangs, grows and flutters around the book."""
from functools import partial

from easel.catalogue import sprite
from easel.colours import AMBER, BLUE, CREAM, GOLD, INK, SHADE, WOOD
from easel.effects import TIMBER, ball, drop, fade, form, glow, solid
from easel.shapes import at, box, group, line, oval, path
from interface.fittings import centred, gold_lettering, stud
from interface.panels import raised
from interface.treasure import acorn
from scenery.creatures import butterfly_body, butterfly_wing
from scenery.lights import sparkle
from scenery.plants import flowers, grass, sprig, toadstool


def lantern():
    out = glow(0, 0, 105, '#ff8c1c', .7, blend='screen') + oval(0, -52, 9, 10, 'none', INK, 5) + oval(0, -52, 9, 10, 'none', GOLD[1], 2.4)
    out += path('M-21-24H21L17 28H-17z', ball('#ffffff', '#ffe9a8', '#ffb030', '#d9741f', c=(.5, .55), r=.65))
    out += path(box(-4, 10, 8, 18, 2), CREAM) + path('M0-10Q9 4 0 10Q-8 4 0-10z', '#ffffff', '#ffc24b', 1.2) + line('M-21-24L-17 28M21-24L17 28M-11-24L-9 28M11-24L9 28', WOOD[1], 2.8)
    dim = [INK, WOOD[1], GOLD[0], GOLD[1], GOLD[3]]
    return out + solid('M-27-22Q-12-30-7-43H7Q12-30 27-22z', dim, 1.5, 1) + solid('M-20 27H20L24 36H-24z', dim, 1.5, 1) + glow(0, 2, 36, '#ffd060', .5, blend='screen')


def chain(length):
    return ''.join(oval(0, y, 3.4, 6, 'none', INK, 3.6) + oval(0, y, 3.4, 6, 'none', GOLD[1], 1.5) + line(f'M0 {y + 4}v7', GOLD[2], 2) for y in range(0, length, 15))


def name_board():
    """The game's name on a carved board, 226 wide."""
    d = 'M-104-34Q-60-36-44-48Q0-70 44-48Q60-36 104-34Q116-20 110 2Q116 26 104 40Q50 40 30 50Q0 62-30 50Q-50 40-104 40Q-116 26-110 2Q-116-20-104-34z'
    out = group(solid(d, WOOD, 3, 1.6, TIMBER), filter=drop(4, .6)) + group(path(d, fade('#1d3a4a', '#12202f'), GOLD[2], 2), transform='scale(.93 .84)')
    out += glow(0, 0, 100, '#2b8d83', .5, 40) + gold_lettering('Brackwell', 15, 37, arch=4) + at(0, -32, acorn(), .4)
    out += line('M-44 31q22-6 38 2M44 31q-22-6-38 2', GOLD[2], 1.5) + stud(0, 34, 3)
    return out + sprig(3, [(-108, -20), (-92, -44), (-52, -52)], .62) + sprig(5, [(110, 24), (92, 50), (54, 56)], .6) + sparkle(72, -16, 8)


@sprite('map/ropes', 150, 340, origin=(75, 0))
def ropes():
    d = 'M-62-10V310M62-10V310'
    return group(line(d, WOOD[0], 8), line(d, '#c9a96e', 5), line(d, WOOD[2], 5, stroke_dasharray='2 5', stroke_linecap='butt'), filter=drop(4))


@sprite('map/counter', 210, 74, border=(40, 0, 40, 0))
def counter():
    return group(solid(centred(190, 54, 18), WOOD, 2.5, 1.4, TIMBER), filter=drop(3, .6)) + path(centred(150, 36, 12), '#2a1810', filter=form(-2, .35, .8))


@sprite('map/toadstools', 220, 130)
def toadstools():
    out = ''.join(at(x, y, toadstool(), s, a) for x, y, s, a in ((-41, 15, 1.55, -6), (7, 35, 1, 10), (-79, 45, .75, -14)))
    return out + grass(8, [(x, y, 20) for x, y in ((-53, 25), (-27, 27), (-5, 45), (19, 43), (-85, 53))], SHADE, .4, 1) + flowers(3, 58, -10, 32, '#a8b8f8', 1.7, 9)


for _name, _ramp in dict(blue=BLUE, amber=AMBER).items():
    sprite(f'map/butterfly_wing_{_name}', 40, 60, origin=(2, 30), density=2)(partial(butterfly_wing, _ramp))

sprite('map/butterfly_body', 24, 44, density=2)(butterfly_body)
sprite('map/sign', 270, 160, density=2)(name_board)
sprite('map/timer_tag', 150, 60, border=(20,) * 4)(lambda: raised(centred(134, 44, 10)))
sprite('map/lantern', 240, 330, origin=(120, 90))(lambda: at(0, -90, chain(150)) + at(0, 122, lantern(), 1.1))
sprite('map/twinkle', 40, 40)(lambda: sparkle(0, 0, 15))
sprite('map/firefly', 40, 40)(lambda: glow(0, 0, 19, '#e8e060', .6) + oval(0, 0, 2.4, 2.4, '#fffcd0'))
