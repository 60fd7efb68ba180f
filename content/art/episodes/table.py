"""The table's edge that carries the deck, on which each episode's overlay grows its own plants."""
from math import sin
from random import Random

from easel.colours import tone
from easel.effects import clip, fade, glow
from easel.shapes import at, group, line, oval, path, poly
from episodes.frame import OVERLAY
from scenery.woods import boughs

OAK = ['#1c0f0a', '#321c14', '#5c361e', '#7a4a28', '#e0a868']
WIDTH, HEIGHT = OVERLAY


def brink(x):
    """The height of the table's far edge."""
    return 56 + 7 * ((x - WIDTH / 2) / (WIDTH / 2)) ** 2 + 1.2 * sin(x / 90)


def table(seed, wood=OAK, light='#ffae3c', joints=()):
    """A plank in the ramp `wood`, lit about the dock. `joints` are the x at which boards meet."""
    r, edge = Random(seed), [(x, brink(x)) for x in range(-20, WIDTH + 40, 20)]
    rim, plank = poly(edge, ''), poly(edge + [(WIDTH + 20, HEIGHT + 9), (-20, HEIGHT + 9)])
    marks = ''
    for _ in range(190):
        reach = r.uniform(150, 500)
        d = f'M{r.uniform(-250, WIDTH):.0f} {r.uniform(64, HEIGHT):.0f}q{reach / 4:.0f} {r.uniform(-3, 3):.1f} {reach / 2:.0f} 0t{reach / 2:.0f} 0'
        marks += line(d, wood[0], r.uniform(.6, 1.7), stroke_opacity=.3) + at(0, 1.4, line(d, wood[4], .8, stroke_opacity=.14))
    for x in range(130, WIDTH, 330):
        x, y = x + r.uniform(-70, 70), r.uniform(120, 190)
        marks += ''.join(oval(x, y, q * 2.6, q, 'none', wood[0], 1.3, stroke_opacity=.4) for q in (2, 5, 9))
    for x in joints:
        d = f'M{x} 50l{(x - WIDTH / 2) * .09:.0f} 160'
        marks += line(d, wood[0], 3, stroke_opacity=.75) + at(2.5, 0, line(d, wood[4], 1.2, stroke_opacity=.25))
        marks += ''.join(oval(x + side + (x - WIDTH / 2) * .024, 90, 2.6, 2, wood[0], tone(wood, .8), .8) for side in (-14, 14))
    marks += glow(WIDTH / 2 + 50, 110, 360, light, .36, 130) + glow(0, HEIGHT, 640, '#0a0810', .7, 240) + glow(WIDTH, HEIGHT, 640, '#0a0810', .7, 240)
    marks += line(rim, wood[4], 22, stroke_opacity=.2) + at(0, 15, line(rim, wood[0], 2, stroke_opacity=.5))
    return (glow(WIDTH / 2, 62, 1200, '#05080f', .6, 44) + path(plank, fade(wood[3], wood[2], wood[1]), wood[0], 3)
            + group(marks, clip_path=clip(plank)))


def moss(seed, colour='#35683c', rim='#7cb058', bare=-.45):
    """Cushions along the edge; `bare`, from -1 to 1, is how much wood is left between them."""
    r = Random(seed)
    cushions = [(x + r.uniform(-6, 6), brink(x) + r.uniform(-2, 5), r.uniform(.14, .27)) for x in range(0, WIDTH, 13) if sin(x / 62 + seed) > bare]
    return boughs(seed, [(x + 1, y + 5, s) for x, y, s in cushions], '#1a2418') + boughs(seed, cushions, colour, rim)


def along_edge(art, *places):
    """Stands `art` on the edge at each (x, scale, turn). It should not rise above 55."""
    return ''.join(at(x, brink(x) + 6, art, s, turn) for x, s, turn in places)
