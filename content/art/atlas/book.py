"""The open book. Its parts are laid out around the point (550, 355), where the page picture has its middle."""
from functools import partial

from easel.catalogue import sprite
from easel.colours import BLUE, CREAM, GOLD, GREEN, INK, PLUM, SKY, mix
from easel.effects import blur, drop, fade, grain, rough, solid
from easel.shapes import at, box, group, line, path
from easel.svg import define, tag
from interface.buttons import leaf_arrow
from interface.fittings import WEAVE, brass_corner, ribbon
from interface.icons import ICONS
from interface.treasure import acorn
from scenery.plants import sprig

HIDE = ['#22090c', '#45161a', '#6c2622', '#8c3c2a', '#b86440']


def _book_sprite(name, width, height, paint):
    sprite(f'map/{name}', width, height)(lambda: at(-550, -355, paint()))


def spread(x, top, bottom, lift=14):
    """The outline of two open pages, `x` to each side of the spine."""
    return (f'M550 {top + lift}C520 {top - 8} 380 {top - 7} {550 - x} {top + 6}V{bottom}C380 {bottom - 10} 510 {bottom - 14} 550 {bottom + 6}'
            f'C590 {bottom - 14} 720 {bottom - 10} {550 + x} {bottom}V{top + 6}C720 {top - 7} 580 {top - 8} 550 {top + lift}z')


def cover():
    d, leather = box(97, 48, 906, 626, 16), (.35, HIDE[0], .5)
    out = at(6, 9, path(d, '#02060a', opacity=.85, filter=blur(8))) + at(0, 4, path(d, HIDE[1], HIDE[0], 3)) + solid(d, HIDE, 4, 1.4, leather, .35)
    out += line(box(104, 55, 892, 612, 11), GOLD[2], 1.3, stroke_dasharray='6 4', opacity=.8) + solid(box(514, 44, 72, 636, 12), HIDE, 5, 1.2, leather, .3)
    return out + ''.join(at(x, y, brass_corner(), 1.12, a) for x, y, a in ((97, 48, 0), (1003, 48, 90), (1003, 675, 180), (97, 675, 270)))


def _paper():
    edges = ''.join(path(spread(420 + i * 2, 60 + i * 1.3, 638 + i * 2.5), mix('#f6e8c4', '#c9a96e', i / 9 + i % 2 * .15), '#8c6c3c', .6) for i in range(7, 0, -1))
    page = spread(420, 60, 638)
    return edges + path(page, CREAM, '#a88850', 1) + grain(1, page, .25, .02, '#d8b474') + line(spread(412, 68, 631), '#b88c40', 1, opacity=.8)


def _gutter_shade():
    return path(spread(420, 60, 638), fade(
        (0, '#4a2a18', .16), (.03, '#4a2a18', 0), (.36, '#ffffff', 0), (.43, '#fff8e0', .14), (.465, '#4a2a18', .05), (.49, '#3a2014', .26), (.5, '#2a140c', .6),
        (.506, '#3a2014', .24), (.53, '#4a2a18', .03), (.56, '#fff8e0', .15), (.63, '#ffffff', 0), (.96, '#4a2a18', 0), (1, '#4a2a18', .22), to=(1, 0)))


def pages():
    return path(spread(435, 68, 657), INK, opacity=.7, filter=blur(3)) + _paper() + _gutter_shade()


def page_overlay():
    """The paper again, with a ragged hole just smaller than the page picture."""
    hole = path(box(100, 40, 900, 630), '#ffffff') + path(spread(402, 82, 624, 8), '#000000', filter=rough(9, .05))
    return group(_paper(), mask=f'url(#{define(tag("mask", hole, id="@"))})') + _gutter_shade()


def book_ivy():
    return (sprig(1, [(60, 690), (84, 640), (92, 580), (108, 536)], .85) + sprig(2, [(70, 684), (130, 683), (200, 682)], .8)
            + sprig(4, [(1030, 20), (985, 40), (930, 38), (880, 50)], .8))


def bookmark(ramp, emblem):
    d = 'M-76-34H76V38L0 28L-76 38z'
    return (group(solid(d, ramp, 2, 1, (WEAVE, ramp[0], .2), .3), filter=drop(3, .6)) + line('M-70-34V31L0 22L70 31V-34', GOLD[3], 1.3, stroke_dasharray='5 4')
            + path(box(-76, -34, 152, 22), fade((0, INK, .8), (1, INK, 0))) + at(-54, 2, emblem()))


def _open_book_emblem():
    return path('M0-6Q-5-10-12-8V7Q-5 5 0 9Q5 5 12 7V-8Q5-10 0-6z', CREAM, BLUE[0], 1.4) + line('M0-6V8M-9-4l6 1M-9 1l6 1M9-4l-6 1M9 1l-6 1', BLUE[1], 1)


_book_sprite('cover', 980, 700, cover)
_book_sprite('pages', 900, 630, pages)
_book_sprite('book', 980, 700, lambda: cover() + pages())
_book_sprite('page_overlay', 900, 630, page_overlay)
_book_sprite('book_ivy', 1060, 720, book_ivy)
for _name, _ramp, _emblem in (('contents', BLUE, _open_book_emblem), ('contents_out', SKY, _open_book_emblem),
                              ('collections', PLUM, lambda: at(-1, 1, acorn(), .38)), ('map', GREEN, lambda: at(0, 0, ICONS['map'](), .6))):
    sprite(f'map/bookmark_{_name}', 170, 96)(partial(bookmark, _ramp, _emblem))
for _name, _ramp in dict(green=GREEN, magenta=['#3c1038', '#80246c', '#b83c98', '#e470c0', '#ffd0f0'], blue=BLUE).items():
    sprite(f'map/arrow_{_name}', 90, 90)(partial(leaf_arrow, _ramp))
sprite('map/ribbon', 500, 110, border=(110, 0, 110, 0))(partial(ribbon, 186, 58))
