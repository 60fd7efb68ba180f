"""The list of pictures to bake. A painting module adds its own when it is imported.

Sizes are in design pixels: those of a screen 720 pixels high, of which one is 0.015 world units.
"""
from dataclasses import dataclass
from typing import Callable

WORLD_UNITS_PER_PIXEL = 0.015
FULL_HD = 1.5


@dataclass(frozen=True)
class Picture:
    name: str
    file: str                 # below the asset folder
    encoding: str             # 'png', 'jpeg', or one half of a cut-out: 'colour' (JPEG) or 'alpha' (grey PNG)
    paint: Callable[[], str]  # gives the SVG body
    view: tuple               # left, top, width and height of what is baked
    pixels: tuple             # width and height of the file
    border: tuple = None      # sprites only: the nine-slice margins (left, top, right, bottom)
    grain: float = 0          # paper texture, in grey levels; far cheaper than a noise filter over a large picture


PICTURES = {}


def _add(entry):
    if entry.name in PICTURES:
        raise ValueError(f'two pictures are named "{entry.name}"')
    PICTURES[entry.name] = entry
    return entry.paint


def sprite(name, width, height, origin=None, border=(0, 0, 0, 0), density=FULL_HD, opaque=False):
    """Decorates the painter of a built-in sprite, which the game and its templates find by `name`.

    The painter's (0, 0) is the sprite's pivot. It lies in the middle, or at `origin`, measured from the top
    left corner. `density` is file pixels per design pixel. An `opaque` sprite is stored as JPEG.
    """
    x, y = origin or (width / 2, height / 2)
    file = f'resources/sprites/{name}.{"jpg" if opaque else "png"}'
    return lambda paint: _add(Picture(name, file, 'jpeg' if opaque else 'png', paint, (-x, -y, width, height),
                                      (round(width * density), round(height * density)), border))


def cutout(name, bounds, paint, **options):
    """Adds a sprite cut to `bounds` (left, top, right, bottom), which are measured from its pivot and need not hold it."""
    left, top, right, bottom = bounds
    sprite(name, right - left, bottom - top, origin=(-left, -top), **options)(paint)


def streamed(file, width, height, pixels=None, encoding='jpeg', grain=0):
    """Decorates the painter of a picture that the game reads from `file` when it needs it.

    The painter's (0, 0) is the top left corner. `pixels` is the file's size, where it is not the painter's.
    """
    return lambda paint: _add(Picture(file, file, encoding, paint, (0, 0, width, height), pixels or (width, height), grain=grain))
