"""Round portraits of the friends, and the ring that frames any portrait."""
from functools import partial

from easel.catalogue import sprite
from easel.colours import BLUE, CREAM, GOLD, GREEN, INK, PLUM, ROSE, SKY, STONE
from easel.effects import ball, clip, fade
from easel.shapes import at, group, oval, path
from interface.animals import badger, fox, frog, hare, hedgehog, owl, stranger
from interface.fittings import disc


def portrait(head, sky, drop_by):
    return group(path(disc(48), ball(sky[4], sky[3], sky[2])), at(0, drop_by, head(), 1.02 - drop_by * .014), clip_path=clip(disc(47.5)))


def brass_ring(q, w, metal=GOLD):
    """A ring of width `w` around a hole of radius `q`."""
    middle = q + w / 2
    return (oval(.5, 2, middle, middle, 'none', INK, w + 2, opacity=.4) + oval(0, 0, middle, middle, 'none', metal[0], w + 2.4)
            + oval(0, 0, middle, middle, 'none', fade(*metal[:0:-1], to=(.5, 1)), w - .6))


# Those with tall ears sit lower.
SITTERS = dict(hedgehog=(hedgehog, SKY, 1), hare=(hare, GREEN, 9), owl=(owl, [*PLUM[1:], CREAM], 2), fox=(fox, BLUE, 5),
               badger=(badger, GOLD, 1), frog=(frog, SKY, 1), unknown=(stranger, STONE, 2))
for _name, _sitter in SITTERS.items():
    sprite(f'portraits/{_name}', 96, 96, density=2)(partial(portrait, *_sitter))

sprite('ui/portrait_ring', 122, 122)(partial(brass_ring, 47, 8))
# The player's own ring, among friends' brass ones.
sprite('ui/portrait_ring_own', 122, 122)(partial(brass_ring, 47, 10, ROSE))
sprite('ui/portrait_mask', 96, 96)(lambda: path(disc(47.5), '#ffffff'))
