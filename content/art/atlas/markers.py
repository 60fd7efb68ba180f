"""What stands on a page of the map: levels, their stars and chests, and the players."""
from functools import partial

from easel.catalogue import sprite
from easel.colours import BLUE, CREAM, GOLD, GREEN, SKY, STONE, tone
from easel.effects import drop, fade, solid
from easel.lettering import caption
from easel.shapes import at, both, group, line, path
from interface.fittings import SILVER, boss, brass_corner, centred, disc, rays
from interface.panels import DEEP_TEAL, recess
from interface.portraits import brass_ring
from interface.treasure import acorn, chest, heart, star
from scenery.lights import sparkle
from scenery.plants import leaf


def unwon_level(ramp):
    """Plain enamel in a pewter rim; winning the level turns the rim to gold."""
    return boss(28, [ramp[0], tone(ramp, .3), tone(ramp, .42), tone(ramp, .58)], [SILVER[0], *SILVER[1:4], CREAM])


def pin(q):
    """A brass pin whose head holds a portrait of radius `q`."""
    point = solid(f'M{-q * .62} {q * .8}L0 {q * 1.6}L{q * .62} {q * .8}z', GOLD, 2, 1)
    return group(point, path(disc(q), SKY[3]), brass_ring(q - .5, q * .19), filter=drop(2))


@sprite('map/life_frame', 132, 172)
def life_frame():
    d = centred(102, 142, 8)
    out = group(line(d, GOLD[0], 11), line(d, fade(*GOLD[:0:-1], to=(.6, 1)), 8), line(d, GOLD[1], 1, opacity=.7), filter=drop(2.5))
    out += ''.join(at(x, y, brass_corner(), .42, a) for x, y, a in ((-55, -75, 0), (55, -75, 90), (55, 75, 180), (-55, 75, 270)))
    return out + both(at(4, -72, leaf(GREEN), .55, -8)) + at(0, -72, heart(), .38)


@sprite('map/life_back', 100, 140)
def life_back():
    d = centred(98, 138, 8)
    wreath = ''.join(at(0, 0, at(0, 31, leaf(GOLD), .36, -20 + i % 2 * 34), 1, -8 - i * 19) for i in range(8))
    return recess(d, DEEP_TEAL, rays(80, 14, .3)) + line(centred(84, 124, 5), GOLD[2], 1, stroke_dasharray='4 3') + both(wreath) + at(0, 2, acorn(), .62) + sparkle(0, -50, 6) + sparkle(0, 50, 6)


for _name, _ramp in dict(blue=BLUE, green=GREEN).items():
    sprite(f'map/level_{_name}', 84, 84, density=2)(partial(boss, 28, _ramp))
    sprite(f'map/level_{_name}_flat', 84, 84, density=2)(partial(unwon_level, _ramp))
for _digit in '0123456789':
    sprite(f'map/digit_{_digit}', 26, 34, density=2)(partial(caption, _digit, 0, 9, 30, '#ffffff', '#14202c', 2))

sprite('map/level_locked', 84, 84, density=2)(partial(boss, 26, ['#262c3c', '#444e62', '#667286', '#8c98a8'], STONE))
sprite('map/level_glow', 160, 160)(partial(rays, 78, 14, .95))
sprite('map/star_filled', 28, 28, density=2)(lambda: at(0, .5, star(), .22))
sprite('map/star_empty', 28, 28, density=2)(lambda: at(0, .5, star(False), .22))
sprite('map/chest_closed', 60, 60, density=2)(lambda: at(0, 2, chest(), .56))
sprite('map/chest_open', 60, 60, density=2)(lambda: at(0, 2, chest(True), .56))
sprite('map/player_marker', 96, 112, origin=(48, 48))(partial(pin, 31))
sprite('map/friend_marker', 64, 76, origin=(32, 32))(partial(pin, 20))
