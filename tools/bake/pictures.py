"""Bakes the paintings under content/art into the asset folder, and lists the sprites for the engine."""
import io
import json
import subprocess
import sys
from pathlib import Path

import numpy
from PIL import Image, ImageDraw

import oven

ART = Path(__file__).resolve().parents[2] / 'content' / 'art'
sys.path.insert(0, str(ART))

from easel import svg  # noqa: E402
from easel.catalogue import PICTURES, WORLD_UNITS_PER_PIXEL  # noqa: E402

RECIPE = 1  # Raise it when render() changes, so that cached pictures are made again.
SUPERSAMPLE_UP_TO = 500_000  # pixels; filters on larger pictures are too slow to render at twice the size
BLEED_PIXELS = 2
JPEG_BLOCK = 8


def bleed(image, reach=BLEED_PIXELS):
    """Spreads colour into the clear pixels along each edge, so that filtering draws no dark fringe."""
    pixels = numpy.array(image)
    painted = pixels[..., 3] > 0
    for _ in range(reach):
        for axis, step in ((0, 1), (0, -1), (1, 1), (1, -1)):
            reached = numpy.roll(painted, step, axis) & ~painted
            pixels[reached, :3] = numpy.roll(pixels, step, axis)[reached, :3]
            painted |= reached
    return Image.fromarray(pixels)


def add_grain(image, amount):
    """The tooth of the paper and the broad mottling of a wash, the same at every bake."""
    chance = numpy.random.default_rng(0)

    def noise(cell):
        field = chance.standard_normal((image.height // cell + 2, image.width // cell + 2), numpy.float32)
        return numpy.array(Image.fromarray(field).resize(image.size, Image.BICUBIC))

    pixels = numpy.array(image, numpy.float32)
    pixels[..., :3] += (amount * (noise(2) + .35 * noise(9) + .5 * noise(48)))[..., None]
    return Image.fromarray(pixels.round().clip(0, 255).astype(numpy.uint8))


def encode(image, encoding):
    encoded = io.BytesIO()
    if encoding == 'png':
        bleed(image).save(encoded, 'PNG')
    elif encoding == 'alpha':
        image.getchannel('A').save(encoded, 'PNG')
    else:
        colour = bleed(image, JPEG_BLOCK) if encoding == 'colour' else image
        colour.convert('RGB').save(encoded, 'JPEG', quality=90, subsampling=0)
    return encoded.getvalue()


def render(picture, source):
    width, height = picture.pixels
    zoom = 2 if width * height <= SUPERSAMPLE_UP_TO else 1
    command = ['rsvg-convert', '--unlimited', '-w', str(width * zoom), '-h', str(height * zoom)]
    done = subprocess.run(command, input=source, capture_output=True)
    if done.returncode:
        raise RuntimeError(done.stderr.decode().strip())
    image = Image.open(io.BytesIO(done.stdout)).convert('RGBA').resize((width, height), Image.LANCZOS)
    return encode(add_grain(image, picture.grain) if picture.grain else image, picture.encoding)


def bake(name, assets, cache):
    """Puts one picture in the asset folder, and says whether it had to be rendered."""
    picture = PICTURES[name]
    try:
        source = svg.document(picture.paint(), *picture.view).encode()
        key = repr((RECIPE, picture.pixels, picture.encoding, picture.grain)).encode() + source
        return oven.install(assets / picture.file, cache, key, lambda: render(picture, source))
    except Exception as error:
        raise RuntimeError(f'picture "{name}": {error}') from error


def write_sprite_list(assets):
    def describe(picture):
        left, top, width, height = picture.view
        return dict(file=picture.file, pixels=picture.pixels, pivot=[-left / width, 1 + top / height],
                    size=[round(side * WORLD_UNITS_PER_PIXEL, 5) for side in (width, height)],
                    border=[round(margin * WORLD_UNITS_PER_PIXEL, 5) for margin in picture.border])

    sprites = {name: describe(picture) for name, picture in sorted(PICTURES.items()) if picture.border}
    (assets / 'resources').mkdir(parents=True, exist_ok=True)
    (assets / 'resources' / 'sprites.json').write_text(json.dumps(sprites))


def write_contact_sheet(names, assets, file, sheet_width=1800, gap=14):
    images = [Image.open(assets / PICTURES[name].file).convert('RGBA') for name in names]
    largest = sheet_width // (1 if len(images) == 1 else 2 if len(images) <= 4 else 4) - 2 * gap
    x, y, row_height, places = gap, gap, 0, []
    for name, image in zip(names, images):
        image.thumbnail((largest, largest))
        width = max(image.width, 6 * len(Path(name).name))
        if x + width > sheet_width:
            x, y, row_height = gap, y + row_height + 2 * gap, 0
        places.append((x, y))
        x, row_height = x + width + gap, max(row_height, image.height)
    sheet = Image.new('RGBA', (sheet_width, y + row_height + 2 * gap), '#2b5d63')
    for name, image, (x, y) in zip(names, images, places):
        sheet.alpha_composite(image, (x, y))
        ImageDraw.Draw(sheet).text((x, y + image.height + 2), Path(name).name)
    sheet.save(file)


def main():
    parser = oven.option_parser(__doc__)
    parser.add_argument('--sheet', type=Path, help='also write a contact sheet of what was baked')
    options = parser.parse_args()

    oven.import_modules(ART)
    names = oven.bake_all(PICTURES, bake, options, 'painted')
    write_sprite_list(options.assets)
    if options.sheet:
        write_contact_sheet(names, options.assets, options.sheet)


if __name__ == '__main__':
    main()
