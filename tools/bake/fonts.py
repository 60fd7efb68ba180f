"""Copies the game's typefaces into the asset folder, cut down to Latin and with lining figures."""
import io
import logging
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

import oven

FONTS = ['Vollkorn-Black', 'Vollkorn-ExtraBold', 'Vollkorn-Bold', 'Cabin-Medium', 'Cabin-Bold']
FONT_FOLDERS = [Path('/usr/share/fonts'), Path('/usr/local/share/fonts'), Path.home() / '.local/share/fonts']
LATIN = [*range(0x20, 0x7f), *range(0xa0, 0x250), *range(0x1e00, 0x1f00), *range(0x2010, 0x203b),
         *range(0x20a0, 0x20c0), *map(ord, '™←↑→↓−∞')]


def find(name):
    for folder in FONT_FOLDERS:
        for file in sorted(folder.rglob(f'{name}.[ot]tf')):
            return file
    raise SystemExit(f'the font "{name}" is not installed')


def use_lining_figures(font):
    """The engine sets letters one by one, without a font's features, so the figures themselves are changed."""
    glyphs = set(font.getGlyphOrder())
    for table in font['cmap'].tables:
        for digit in map(ord, '0123456789'):
            if (lining := f'{table.cmap.get(digit)}.lf') in glyphs:
                table.cmap[digit] = lining


def cut_down(source):
    logging.getLogger('fontTools').setLevel(logging.ERROR)
    font = TTFont(source)
    use_lining_figures(font)
    subsetter = subset.Subsetter(subset.Options(layout_features=['kern'], hinting=False, name_IDs=['*']))
    subsetter.populate(unicodes=LATIN)
    subsetter.subset(font)
    file = io.BytesIO()
    font.save(file)
    return file.getvalue()


def bake(name, assets, cache):
    source = find(name)
    key = Path(__file__).read_bytes() + source.read_bytes()
    return oven.install(assets / 'resources' / 'fonts' / f'{name}.ttf', cache, key, lambda: cut_down(source))


if __name__ == '__main__':
    oven.bake_all(FONTS, bake, oven.option_parser(__doc__).parse_args(), 'cut')
