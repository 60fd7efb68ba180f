"""Copies the game's typefaces into the asset folder, cut down to Latin and with lining figures."""
import argparse
import hashlib
import logging
import os
import shutil
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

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


def cut_down(source, target):
    logging.getLogger('fontTools').setLevel(logging.ERROR)
    font = TTFont(source)
    use_lining_figures(font)
    subsetter = subset.Subsetter(subset.Options(layout_features=['kern'], hinting=False, name_IDs=['*']))
    subsetter.populate(unicodes=LATIN)
    subsetter.subset(font)
    font.save(target)


def bake(name, assets, cache):
    source = find(name)
    cached = cache / hashlib.sha1(Path(__file__).read_bytes() + source.read_bytes()).hexdigest()
    if not cached.exists():
        unfinished = cached.with_suffix(f'.{os.getpid()}')
        cut_down(source, unfinished)
        unfinished.replace(cached)
    shutil.copyfile(cached, assets / 'resources' / 'fonts' / f'{name}.ttf')


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--assets', type=Path, required=True)
    parser.add_argument('--cache', type=Path, required=True)
    options = parser.parse_args()

    options.cache.mkdir(parents=True, exist_ok=True)
    (options.assets / 'resources' / 'fonts').mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor() as pool:
        for job in [pool.submit(bake, name, options.assets, options.cache) for name in FONTS]:
            job.result()


if __name__ == '__main__':
    main()
