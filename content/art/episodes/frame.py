"""The pictures that every episode supplies, their sizes and their files. Painters work from the top left corner.

page        967 x 671   The book's gutter is at x 483. The Card of Life hides x < 170, y < 220, and the title
                        220 < x < 750, y < 80. The road runs under the level spots of spots.json.
background  1280 x 720  Behind the board: calm and dark. The overlay hides what is below y 585.
overlay     1707 x 200  The table's edge, opaque in its lowest 135. A 16:9 screen shows 213 < x < 1494.
card        200 x 280   The Card of Life, without a frame.
preview     240 x 166   A close view of the landmark.
"""
from functools import cache

from easel.catalogue import streamed
from easel.effects import ball
from easel.shapes import at, box, path

PAGE, BACKGROUND, OVERLAY, CARD, PREVIEW = (967, 671), (1280, 720), (1707, 200), (200, 280), (240, 166)
EPISODES = {}


def episode(number, page, background, overlay, card, preview):
    """Registers an episode's painters, each a function without arguments."""
    EPISODES[number] = dict(page=page, background=background, overlay=overlay, card=card, preview=preview)
    overlay = cache(overlay)
    for kind, paint, size, pixels, encoding, grain in (
            ('Book', page, PAGE, (1218, 845), 'jpeg', 2.6),
            ('GameplayBG', background, BACKGROUND, (1920, 1080), 'jpeg', 1.5),
            ('Overlay', overlay, OVERLAY, (2560, 300), 'colour', 1.5),
            ('OverlayAlpha', overlay, OVERLAY, (2560, 300), 'alpha', 0),
            ('Card', card, CARD, (400, 560), 'jpeg', 2),
            ('Preview', preview, PREVIEW, (360, 250), 'jpeg', 1.5)):
        streamed(f'episodes/{number:03}/Episode{number:03}{kind}.resource', *size, pixels, encoding, grain)(paint)


def close_view(page, left, top, width):
    """A preview painter that shows the part of a page from (left, top), `width` across."""
    zoom = PREVIEW[0] / width
    return lambda: at(-left * zoom, -top * zoom, page(), zoom)


def wash(size, paint):
    """Covers a whole picture."""
    return path(box(0, 0, *size), paint)


def vignette(size, colour, edge=.35, middle=0):
    """Darkens a picture towards its corners; `middle` also veils its centre, to calm it behind the cards."""
    return wash(size, ball((.45, colour, middle), (1, colour, edge), c=(.5, .45), r=.75))
