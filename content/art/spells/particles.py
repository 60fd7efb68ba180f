"""What emitters throw about. The white ones are tinted by the game."""
from functools import partial
from random import Random

from easel.catalogue import sprite
from easel.curves import polar
from easel.effects import ball, blur, glow
from easel.modelling import dot, posed, sunburst
from easel.shapes import group
from features.locks import chain_link
from features.roses import rose_petal
from features.water import bubble, water_drop
from figures.plants import maple_leaf, oak_leaf
from figures.treasure import gold_star, mote, sparkle

WHITE = '#ffffff'


def puff():
    lobes = ((-14, 6, 15), (13, 8, 14), (-6, -11, 15), (11, -8, 13), (0, 5, 18))
    return group(*(dot(x, y, r, ball(WHITE, '#c4c8d4')) for x, y, r in lobes), filter=blur(1.6))


def dust():
    rng = Random(7)
    return (glow(0, 0, 22, WHITE, .35)
            + ''.join((dot(*polar(rng.uniform(4, 20), a), rng.uniform(.7, 2), WHITE, .85) for a in range(0, 360, 33))))


def white_rays():
    return sunburst(14, 128, ball((.1, WHITE, 1), (1, WHITE, 0), c=(.5, .5), r=.5), .9)


sprite('effects/spark', 40, 40)(posed(sparkle, 1.5, shadow=False))
sprite('effects/star', 36, 36)(posed(gold_star, .32, shadow=False))
sprite('effects/mote', 36, 36)(mote)
sprite('effects/glow', 128, 128)(partial(glow, 0, 0, 64, WHITE))
sprite('effects/smoke', 72, 72)(puff)
sprite('effects/dust', 48, 48)(dust)
sprite('effects/rays', 256, 256)(white_rays)
sprite('effects/leaf', 36, 36)(posed(partial(oak_leaf, 'leaf'), .36, shadow=False))
sprite('effects/leaf-autumn', 36, 36)(posed(partial(maple_leaf, 'fox'), .36, shadow=False))
sprite('effects/petal', 28, 28)(posed(rose_petal, .5, joint=(0, -18), shadow=False))
sprite('effects/droplet', 20, 24)(posed(water_drop, .23, shadow=False))
sprite('effects/bubble', 20, 20)(partial(bubble, 0, 0, 8))
sprite('effects/link', 24, 16)(chain_link)
