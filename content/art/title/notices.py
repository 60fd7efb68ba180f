"""The pictures beside the news and the comments of content/game/intro.txt."""
from functools import partial

from easel.catalogue import streamed
from easel.effects import ball
from easel.shapes import at
from episodes import old_mill
from episodes.frame import PREVIEW, close_view, wash
from hud.lantern import blazing_lantern
from interface.portraits import SITTERS, portrait
from interface.treasure import chest


def showpiece(paint, scale):
    """One thing, lit against the night."""
    return wash(PREVIEW, ball('#2c5860', '#10202e')) + at(PREVIEW[0] / 2, PREVIEW[1] / 2 + 6, paint(), scale)


def photo(sitter):
    return at(48, 48, portrait(*sitter))


for _name, _paint in (('mill', close_view(old_mill.page, 500, 66, 467)),
                      ('lantern', partial(showpiece, partial(blazing_lantern, 104, .15), 1.1)),
                      ('collections', partial(showpiece, partial(chest, True), 1.6))):
    streamed(f'intro/news/{_name}.jpg', *PREVIEW, (480, 332))(_paint)

for _name in ('hare', 'owl', 'badger', 'fox', 'frog'):
    streamed(f'intro/feedbacks/{_name}.png', 96, 96, (192, 192), 'png')(partial(photo, SITTERS[_name]))
