"""Ranks and middle pictures of the two card sets.

The large set has a big corner rank above a picture. The set for small screens fills the middle with the rank itself; where a
feature hides that, the card borrows the large set's corner rank.
"""
from functools import partial

from cards.court import fox_king, hare_jack, owl_queen
from cards.stock import FIELD, RULE, dawn, feature_field
from cards.suits import SUITS, suit_mark
from easel.catalogue import cutout
from easel.curves import along, whole
from easel.effects import glow
from easel.lettering import caption
from easel.modelling import CANDLE, PAINTS, bead, figure, inside, metal, model, sunburst
from easel.shapes import at, both, line, path
from figures.plants import oak_leaf, small_leaf

RANKS = 'A 2 3 4 5 6 7 8 9 10 J Q K'.split()
INKS = dict(red='#c0223e', black='#1c2540')
COURT = {10: hare_jack, 11: owl_queen, 12: fox_king}
GROUNDS = dict(hearts='teal', diamonds='pine', clubs='night', spades='plum')


def rank_lettering(rank, x, y, size, ink, narrow=.92, **options):
    """One rank; the ten is squeezed to `narrow` of its width."""
    return caption(RANKS[rank], x, y, size, ink, face='extra_bold', track=-.05, titling=True,
                   squeeze=narrow if RANKS[rank] == '10' else 1, **options)


@figure
def wreath(paint):
    """Two sprigs that rise from a knot of berries at the card's foot."""
    stem = 'M2 58C22 58 39 42 36 6'
    sprig = line(stem, PAINTS[paint][2], 1.2) + ''.join(
        at(x, y, small_leaf(paint), .52 - i * .012, heading + (34 if i % 2 else -36)) for i, (x, y, heading) in enumerate(along(stem, 11)))
    return both(sprig) + ''.join(bead(x, y, 2.3, 'rose', .5) for x, y in ((-3, 57), (3, 57), (0, 60)))


def pip_picture(suit):
    return glow(0, 20, 44, '#f0cf8a', .55) + wreath('leaf') + glow(3, 44, 24, '#7a4a28', .35, 7) + at(0, 17, suit_mark(suit), .62)


def ace_picture(suit):
    shape, _ = SUITS[suit]
    setting = line(shape, '#6b3a0e', 15) + line(shape, metal(), 11)
    return (at(0, 17, dawn(20, 41, .9)) + wreath('gold') + at(0, 17, setting, .62) + at(0, 17, suit_mark(suit), .6)
            + at(0, 15, oak_leaf('gold'), .3))


def court_picture(suit, rank):
    """The sitter under a gilt arch, on the suit's own ground."""
    arch = whole('M0 -26C22 -26 43 -18 43 6L43 58Q43 63 38 63L0 63')
    light = at(0, 16, sunburst(16, 80, '#fff', .09)) + glow(0, 12, 46, CANDLE, .5)
    return (model(arch, GROUNDS[suit], light, .5, 0) + line(arch, metal(), 2.2)
            + inside('M-50 -70H50V30H42V62H-42V30H-50Z', at(0, 19, COURT[rank](), .88)))


def great_rank(rank, ink):
    """A rank that fills the card. A court card's sitter looks out from behind it."""
    if rank not in COURT:
        return feature_field() + rank_lettering(rank, 0, 43, 98, ink, .78, edge='#fffdf4', w=1.6)
    sitter = inside(FIELD, at(-21, 41, COURT[rank](), .52))
    return feature_field() + sitter + rank_lettering(rank, 13, 25, 74, ink, edge='#fffdf4', w=2)


def foot_rank(rank, ink):
    """A small rank on a tab in the lower right corner, for a card whose top is hidden."""
    return (path('M45.5 47H33Q26 47 26 54V65.5H40Q45.5 65.5 45.5 60Z', '#f7ebcb', RULE, .9)
            + rank_lettering(rank, 36, 62.5, 18, ink, .8))


for suit in SUITS:
    cutout(f'cards/suit/{suit}', (12, -64, 44, -30), partial(lambda suit: at(28, -47, suit_mark(suit), .3), suit))
    cutout(f'cards/large/middle/{suit}/pip', (-44, -24, 44, 64), partial(pip_picture, suit))
    cutout(f'cards/large/middle/{suit}/0', (-44, -26, 44, 64), partial(ace_picture, suit))
    for rank in COURT:
        cutout(f'cards/large/middle/{suit}/{rank}', (-46, -46, 46, 66), partial(court_picture, suit, rank))

for colour, ink in INKS.items():
    for rank in range(len(RANKS)):
        cutout(f'cards/large/rank/{colour}/{rank}', (-42, -66, 4, -26), partial(rank_lettering, rank, -41.5, -28.5, 49, ink, anchor=0))
        cutout(f'cards/small/rank/{colour}/{rank}', (-42, -64, -6, -32), partial(rank_lettering, rank, -41, -35, 38, ink, anchor=0))
        cutout(f'cards/small/middle/{colour}/{rank}', (-48, -32, 46, 68), partial(great_rank, rank, ink))
        cutout(f'cards/foot/{colour}/{rank}', (24, 44, 48, 68), partial(foot_rank, rank, ink))
