"""Lettering as outlines, which keeps Vollkorn's lining figures and looks the same in any renderer."""
from functools import cache

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.ttLib import TTFont

from easel.shapes import at, line, path

FONT_FILES = dict(black='/usr/share/fonts/truetype/vollkorn/Vollkorn-Black.ttf',
                  extra_bold='/usr/share/fonts/truetype/vollkorn/Vollkorn-ExtraBold.ttf',
                  plain='/usr/share/fonts/opentype/cabin/Cabin-Bold.otf')


@cache
def _font(face):
    font = TTFont(FONT_FILES[face])
    return font.getGlyphSet(), font.getBestCmap(), font['head'].unitsPerEm


@cache
def _glyph(face, character, titling):
    """The pen strokes and the advance of one character, in ems."""
    glyphs, names, em = _font(face)
    name = names[ord(character)]
    variant = name + ('.lf' if character.isdigit() else '.titl' if titling else '')
    glyph, pen = glyphs[variant if variant in glyphs else name], DecomposingRecordingPen(glyphs)
    glyph.draw(pen)
    strokes = [(verb, [point and (point[0] / em, point[1] / em) for point in points]) for verb, points in pen.value]
    return strokes, glyph.width / em + (.07 if character == ' ' else 0)


def outline(words, x, y, size, face='black', anchor=.5, arch=0, track=0, squeeze=1, titling=False):
    """Path data of `words` on the baseline `y`. `arch` lifts the middle; `titling` keeps J and Q above the line."""
    glyphs = [_glyph(face, character, titling and character in 'JQ') for character in words]
    width = sum(advance + track for _, advance in glyphs) - track
    pen, left = SVGPathPen(None, ntos=lambda value: f'{value:.2f}'), 0

    def place(point):
        along = (left + point[0]) / width
        return x + (along - anchor) * width * size * squeeze, y - point[1] * size - arch * (1 - (2 * along - 1) ** 2)

    for strokes, advance in glyphs:
        for verb, points in strokes:
            getattr(pen, verb)(*(point and place(point) for point in points))
        left += advance + track
    return pen.getCommands()


def caption(words, x, y, size, fill, edge=None, w=2.5, **layout):
    """Lettering with an optional rim of half-width `w`, which also casts a short shadow."""
    d = outline(words, x, y, size, **layout)
    rim = at(w * .2, w * .7, line(d, edge, w * 2)) + line(d, edge, w * 2) if edge else ''
    return rim + path(d, fill)


def label(words, x, y, size, fill, edge=None, anchor=.5):
    return caption(words, x, y, size, fill, edge, 2, face='plain', anchor=anchor)
