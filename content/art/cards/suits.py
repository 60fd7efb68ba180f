"""The four suit marks, told apart by shape as well as by colour."""
from easel.curves import whole
from easel.modelling import figure, gleam, model
from figures.treasure import HEART

SUITS = dict(
    hearts=(HEART, 'rose'),
    diamonds=(whole('M0 -46C10 -28 22 -13 37 0C22 13 10 28 0 46'), 'rose'),
    clubs=(whole('M0 -44C20 -44 26 -22 13 -10C30 -20 44 -7 44 8C44 30 14 35 4 16C5 30 9 38 17 44L0 44'), 'ink'),
    spades=(whole('M0 -46C14 -26 41 -14 41 9C41 30 14 34 4 19C5 31 9 38 17 44L0 44'), 'ink'))
SHINES = dict(hearts='M-34 -16C-34 -28 -24 -32 -16 -29', diamonds='M-3 -29Q-11 -15 -22 -4',
              clubs='M-11 -25Q-9 -35 0 -36M-36 6Q-34 -4 -25 -6', spades='M-8 -24C-18 -14 -30 -7 -31 6')


@figure
def suit_mark(suit):
    """One enamelled mark, 90 high."""
    shape, paint = SUITS[suit]
    return model(shape, paint, gleam(SHINES[suit], 4.5, .6), 2, 4)
