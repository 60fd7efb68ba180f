"""What the player wins: stars, acorns, coins, hearts and the chests they come in."""
from functools import partial
from math import cos, pi, sin
from random import Random

from easel.catalogue import sprite
from easel.colours import AMBER, GOLD, GREEN, INK, PLUM, ROSE, WOOD, tone
from easel.effects import TIMBER, ball, clip, drop, fade, form, glow, solid
from easel.shapes import at, both, box, group, line, oval, path, poly, stamp
from figures.treasure import coin
from interface.fittings import WEAVE, aura, rays
from scenery.lights import sparkle
from scenery.plants import leaf

HEART = 'M0 25C-12 15-27 5-27-9C-27-25-6-28 0-13C6-28 27-25 27-9C27 5 12 15 0 25z'


def star(lit=True):
    """A faceted star of radius 50."""
    p = [((50, 26)[i % 2] * sin(i * pi / 5), -(50, 26)[i % 2] * cos(i * pi / 5)) for i in range(10)]
    d = poly(p)
    if not lit:
        return stamp(path(d, '#7a6650', '#3a2a20', 16) + path(d, fade('#5c4a3c', '#94805f'), '#7a6650', 4))
    out = at(0, 3, line(d, GOLD[0], 13)) + line(d, GOLD[0], 13) + line(d, fade(GOLD[4], GOLD[2], GOLD[1], to=(.5, 1)), 8)
    for i in range(10):
        facing = (i // 2 * 2 + i % 2 * 2) * pi / 5 + (-1 if i % 2 else 1) * 1.1
        out += path(poly([(0, 0), p[i], p[(i + 1) % 10]]), tone(['#e08410', '#ffb622', '#ffd83e', '#fff5a0'], .52 + .48 * cos(facing + .7)))
    return stamp(out + path(d, ball((0, '#fffad0', .75), (.6, '#ffd84e', .1), (1, '#ff9a10', .2), c=(.42, .42), r=.55)) + line(poly([p[8], p[9], p[0]], ''), '#ffffff', 1.8, opacity=.85))


def acorn():
    cap = 'M-23-6C-25-30 25-30 23-6Q0 2-23-6z'
    scales = ''.join(f'M{x + row % 2 * 4} {-23 + row * 5}q4 7 8 0' for row in range(5) for x in range(-28, 24, 8))
    out = at(2, -27, leaf(GREEN), .75, -22) + line('M0-22Q-1-31-6-35', GOLD[0], 6.5) + line('M0-22Q-1-31-6-35', GOLD[2], 3.5)
    out += path('M-19-6C-22 14-10 27 0 32C10 27 22 14 19-6z', ball('#fff2a0', '#ffb028', '#e06810', '#8c300c', c=(.55, .62), r=.7), AMBER[0], 2) + line('M-13 3Q-13 14-7 20', '#ffffff', 3, opacity=.8)
    return out + solid(cap, GOLD, 2, 1.1) + line(scales, GOLD[0], 1, clip_path=clip(cap), opacity=.7)


def chest(lid_open=False):
    out = glow(3, 22, 45, '#0a1014', .6, 12)
    if lid_open:
        out += solid('M-30-8L-35-32Q0-46 35-32L30-8z', GOLD, 1.5, 1.2) + path('M-25-9L-29-29Q0-40 29-29L25-9z', fade(ROSE[1], ROSE[3])) + path('M-33-4L-29-11H29L33-4z', '#fff4c4', GOLD[1])
    out += solid('M-33-4H33L30 24H-30z', WOOD, 2, 1.3, TIMBER) + line('M-32 6H32M-31 15H31', WOOD[0], .9, opacity=.6)
    if not lid_open:
        out += solid('M-34-4C-35-34 35-34 34-4z', WOOD, 2, 1.3, TIMBER) + both(path('M17-4Q18-18 13-25L21-23Q26-15 25-4z', GOLD[3], GOLD[0], 1))
    out += both(path('M17-4H25L23 24H16z', fade(GOLD[3], GOLD[1]), GOLD[0], 1)) + path(box(-35, -6, 70, 6, 2), fade(GOLD[4], GOLD[2]), GOLD[0], 1.1)
    return out + path('M-7-7H7V6L0 12L-7 6z', fade(GOLD[4], GOLD[2]), GOLD[0], 1.1) + line('M0-1v5', INK, 3)


def heart():
    return line(HEART, ROSE[0], 4) + path(HEART, ball('#ff8088', '#e83450', ROSE[1]), filter=form(3, .4, .4)) + line('M-21-9Q-20-18-12-18', '#ffffff', 3.4, opacity=.8)


def small_coin():
    return at(0, 0, coin(), .6)


def coin_stack(x, y, count):
    lying = stamp(path('M-17 0v5a17 7 0 0 0 34 0v-5z', fade(GOLD[3], GOLD[2], GOLD[1], to=(1, 0)), GOLD[0], 1.1)
                  + oval(0, 0, 17, 7, fade(GOLD[4], GOLD[3], to=(1, 1)), GOLD[0], 1.1) + oval(0, 0, 11, 4, GOLD[3], GOLD[1], .9))
    return ''.join(at(x + 1.6 * sin(i * 2.4 + x), y - i * 6, lying) for i in range(count))


def coin_heap(y, half, rows):
    r = Random(rows)
    return ''.join(at(half * (i / (row + 1) * 2 - 1) * (row + 1) / rows, y - (rows - row) * 6 + r.uniform(-2, 2), small_coin(), .36, r.uniform(-40, 40))
                   for row in range(rows) for i in range(row + 2))


def purse():
    cloth = solid('M-18-18Q-46 8-36 34Q0 48 36 34Q46 8 18-18L29-30Q0-22-29-30z', PLUM, 4, 1.3, (WEAVE, PLUM[0], .2))
    cord = 'M-19-16Q0-9 19-16M10-13q14 8 12 22M10-13q2 12-3 18'
    return coin_heap(-22, 20, 3) + cloth + line('M-12-8Q-24 8-22 24', PLUM[3], 2, opacity=.6) + line(cord, GOLD[0], 5) + line(cord, GOLD[3], 2.6)


def coin_pack(size):
    """The shop's packs, from a few coins (1) to a brimming chest (5)."""
    piles = {1: lambda: coin_stack(-15, 26, 3) + at(14, 14, small_coin(), .85, 10),
             2: lambda: coin_stack(2, 14, 7) + coin_stack(-24, 28, 4) + at(20, 18, small_coin(), .85, 10),
             3: lambda: coin_stack(-12, 10, 8) + coin_stack(20, 14, 6) + coin_stack(-38, 26, 4) + coin_stack(40, 28, 3) + coin_stack(-14, 34, 3) + at(14, 22, small_coin(), .8, 10),
             4: lambda: at(0, -2, purse()) + coin_stack(-40, 34, 4) + at(36, 25, small_coin(), .7, 10),
             5: lambda: at(0, 4, chest(True), 1.25) + coin_heap(-2, 32, 4) + coin_stack(-42, 36, 4) + coin_stack(44, 34, 5) + at(22, 31, small_coin(), .55, 10)}
    return glow(2, 38, 36 + size * 5, WOOD[0], .5, 12) + piles[size]() + sparkle(-18, 8 - size * 8, 8) + sparkle(14 + size * 5, 4 - size * 5, 5)


for _size in range(1, 6):
    sprite(f'ui/coins_{_size}', 130, 110)(partial(coin_pack, _size))


@sprite('ui/star_on', 170, 170, density=2)
def shining_star():
    return aura(at(0, 0, star(), 1.12), 8) + star() + sparkle(-17, -27, 13)


@sprite('ui/heart_glowing', 180, 180)
def glowing_heart():
    return rays(88, 14, .7) + glow(0, 0, 80, '#ff7088', .7) + at(0, 2, heart(), 2) + sparkle(40, -38, 13) + sparkle(-48, 26, 8)


@sprite('ui/heart_broken', 150, 130)
def broken_heart():
    crack = 'M0-30V-13L-5-5L4 2L-3 10L2 16L0 25V30'
    halves = (at(side * 3, 0, group(heart(), clip_path=clip(f'{crack}H{side * 40}V-30z')) + line(crack, ROSE[0], 2, clip_path=clip(HEART)), 1, side * 8) for side in (-1, 1))
    return at(0, 0, group(*halves, filter=drop(1.5)), 2)


@sprite('ui/seal', 96, 96)
def seal():
    d = poly([((45, 39)[i % 2] * cos(i * pi / 16), (45, 39)[i % 2] * sin(i * pi / 16)) for i in range(32)])
    return at(0, 0, solid(d, ROSE, 2, 1) + oval(0, 0, 34, 34, 'none', GOLD[3], 1.4), .92, filter=drop(2, .4))


sprite('ui/star_off', 170, 170, density=2)(partial(star, False))
sprite('ui/acorn', 80, 90)(lambda: at(0, 5, acorn(), filter=drop(2)))
sprite('ui/chest_closed', 170, 170)(lambda: at(0, 10, chest(), 1.7))
sprite('ui/chest_open', 170, 170)(lambda: at(0, 10, chest(True), 1.7) + glow(0, -8, 66, '#fff4c0', .85, 40))
sprite('ui/rays', 400, 400, density=1)(lambda: rays(198, 18))
sprite('ui/glow', 128, 128, density=1)(lambda: glow(0, 0, 63, '#ffffff'))
sprite('ui/sparkle', 48, 48)(lambda: sparkle(0, 0, 18))
