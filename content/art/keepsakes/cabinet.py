"""Registers a collection's pictures: each item alone, and under number 0 all of them laid together."""
from easel.catalogue import sprite
from easel.modelling import lifted
from easel.shapes import at

ITEM = 100  # design pixels; the map shows an item at 84 and the finished set at 104
# Where the items of a set of three or four lie in its picture, and how large: the back ones first.
HEAPS = {3: ((-17, -13, .62), (19, -11, .62), (0, 14, .7)),
         4: ((-19, -17, .56), (19, -17, .56), (-18, 15, .6), (18, 15, .6))}


def collection(number, *items):
    """Adds "collections/<number>/<i>" for each item painter, i from 1, and the whole set as 0."""
    for index, paint in enumerate(items, 1):
        sprite(f'collections/{number}/{index}', ITEM, ITEM)(lambda paint=paint: lifted(paint()))
    heap = HEAPS[len(items)]
    sprite(f'collections/{number}/0', ITEM, ITEM)(
        lambda: lifted(''.join(at(x, y, paint(), s) for (x, y, s), paint in zip(heap, items))))
