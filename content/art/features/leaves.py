"""The fallen leaves that bury a card, each one a sprite so that they can blow away apart."""
from functools import partial

from easel.catalogue import cutout
from easel.modelling import posed
from easel.shapes import at
from figures.plants import maple_leaf, oak_leaf

# From the bottom of the heap to its top: the leaf, its paint, where it lies, its scale and its turn.
HEAP = ((oak_leaf, 'leaf', (28, 3), .62, 38), (maple_leaf, 'gold', (-25, 4), .64, -40), (oak_leaf, 'fox', (2, 4), .6, -6),
        (oak_leaf, 'gold', (33, 44), .62, 125), (oak_leaf, 'leaf', (-31, 46), .6, -130), (maple_leaf, 'rose', (6, 51), .56, 170),
        (maple_leaf, 'fox', (0, 27), .72, 14))


def leaf_heap():
    return ''.join(at(*place, leaf(paint), size, turn) for leaf, paint, place, size, turn in HEAP)


for number, (leaf, paint, _, size, turn) in enumerate(HEAP):
    cutout(f'features/leaves/{number}', (-34, -34, 38, 40), posed(partial(leaf, paint), size, turn))
cutout('features/leaves/heap', (-58, -26, 64, 84), posed(leaf_heap))
