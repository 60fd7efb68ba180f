"""The game's pieces, taken from the catalogue so that a page always shows what the player will meet."""
import importlib
import pkgutil
from functools import cache

from easel.catalogue import PICTURES
from easel.curves import along, polar
from easel.effects import clip
from easel.lettering import caption
from easel.modelling import CANDLE, gilt
from easel.shapes import at, box, group, line, path, poly, stamp

SUITS = dict(hearts='red', diamonds='red', clubs='black', spades='black')
RANKS = 'A 2 3 4 5 6 7 8 9 10 J Q K'.split()
NIGHT = '#14161c'


@cache
def _load_painters():
    for package in ('cards', 'features', 'hud', 'spells', 'interface', 'atlas', 'episodes'):
        for module in pkgutil.iter_modules(importlib.import_module(package).__path__):
            importlib.import_module(f'{package}.{module.name}')


def piece(name, x=0, y=0, s=1, turn=0):
    """A sprite with its pivot at (x, y), or a streamed picture with its top left corner there."""
    _load_painters()
    picture = PICTURES[name]
    return at(x, y, stamp(group(picture.paint(), clip_path=clip(box(*picture.view)))), s, turn)


def episode_picture(number, kind, x=0, y=0, s=1):
    return piece(f'episodes/{number:03}/Episode{number:03}{kind}.resource', x, y, s)


def card(rank, suit, x, y, s, turn=0, glowing=False, feature=''):
    """A face-up card. A `feature` takes the place of its middle picture."""
    index, ink = RANKS.index(rank), SUITS[suit]
    middle = feature or piece(f'cards/large/middle/{suit}/{"pip" if rank.isdigit() else index}')
    face = group(piece('cards/halo') if glowing else '', piece('cards/background/0'), piece('cards/frame/0'), middle,
                 piece(f'cards/large/rank/{ink}/{index}'), piece(f'cards/suit/{suit}'))
    return at(x, y, face, s, turn)


def backs(places, s):
    return ''.join(piece('cards/back', x, y, s) for x, y in places)


def figures(text, x, y, size, fill=None):
    """Numbers are the only lettering in these pictures; the window draws the words."""
    return caption(text, x, y, size, fill or gilt(), NIGHT, size / 11)


def arrow(d, dotted=False):
    """Along the cubic curves `d`. A dotted one is a flight; a plain one points something out."""
    x, y, heading = along(d, 12)[-1]
    head = poly([(x + dx, y + dy) for dx, dy in (polar(10, heading), polar(9, heading + 125), polar(9, heading - 125))])
    dashes = '0 11' if dotted else None
    width = 6 if dotted else 4
    return group(line(d, NIGHT, width + 4, stroke_dasharray=dashes), path(head, NIGHT, NIGHT, 4),
                 line(d, CANDLE, width, stroke_dasharray=dashes), path(head, CANDLE))
