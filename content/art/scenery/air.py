"""Light and distance: mist, shafts, moon and stars. None of it needs a costly filter."""
from math import cos, sin
from random import Random

from easel.colours import mix, rgb
from easel.effects import effect, fade, glow
from easel.shapes import at, group, line, oval, path, poly


def misted(ramp, colour, amount):
    """A ramp as seen through air of that colour."""
    return [mix(c, colour, amount) for c in ramp]


def in_light(colour, *parts):
    """Things painted for daylight, as they look in light of that colour."""
    r, g, b = (v / 255 for v in rgb(colour))
    return group(*parts, filter=effect(f'<feColorMatrix values="{r:.2f} 0 0 0 .02 0 {g:.2f} 0 0 .03 0 0 {b:.2f} 0 .05 0 0 0 1 0"/>', 2))


def mist(seed, width, y, colour, strength=.5, depth=26):
    r = Random(seed)
    return ''.join(glow(x, y + r.uniform(-.6, .6) * depth, r.uniform(170, 300), colour, strength * r.uniform(.6, 1), depth * r.uniform(.7, 1.3))
                   for x in range(0, width + 100, 170))


def shafts(x, y, reach, colour, strength, angles):
    """Beams from (x, y) at each (angle, spread). Nested wedges give them soft sides."""
    paint = fade((0, colour, strength / 4), (.5, colour, strength / 6), (1, colour, 0), to=(1, 0))
    return ''.join(at(x, y, path(poly([(0, 0), (reach, -reach * spread * k), (reach, reach * spread * k)]), paint), turn=angle)
                   for angle, spread in angles for k in (1, .8, .6, .4))


def sun(x, y, q, halo, reach=300):
    return glow(x, y, reach, halo, .9, reach * .6) + glow(x, y, q * 3.6, '#fffbe8', .9) + oval(x, y, q, q, '#fffdf0')


def moon(x, y, q, halo='#7cb0e0'):
    seas = ''.join(oval(u, v, s, s, '#b8ccc0', opacity=.5) for u, v, s in ((9, -6, 6), (-7, 11, 4), (-10, -8, 3), (11, 10, 2.5)))
    return glow(x, y, q * 9.5, halo, .5) + glow(x, y, q * 2.6, '#e8f4e8', .6) + at(x, y, oval(0, 0, 27, 27, '#eef2d8') + seas, q / 27)


def stars(seed, count, width, height):
    r = Random(seed)
    return ''.join(oval(r.uniform(0, width), r.uniform(0, height), q, q, '#e8f4ff', fill_opacity=.75) for q in (r.uniform(.5, 1.3) for _ in range(count)))


def birds(places, colour='#4c4c68'):
    return line(''.join(f'M{x} {y}q4-4 7 1q3-5 8-3' for x, y in places), colour, 1.4)


def smoke(x, y, size=1, colour='#fff6e8'):
    return ''.join(glow(x + (i * i * .5 + sin(i * 1.1) * 4) * size, y - i * 7 * size, (7 + i * 1.9 + cos(i * 2)) * size, colour, .75 - i * .055) for i in range(12))
