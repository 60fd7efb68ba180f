"""The carved frame that every window shares, and what is hung on it.

The frame is stretched to fit, so whatever has a shape of its own stays inside the corner slices.
"""
from functools import partial

from easel.catalogue import sprite
from easel.colours import AMBER, BLUE, GOLD, GREEN, LEAF, PLUM, ROSE, WOOD, tone
from easel.effects import TIMBER, ball, blur, clip, drop, fade, form, glow, solid
from easel.shapes import at, both, box, group, line, path
from easel.svg import define, tag
from interface.fittings import UPRIGHT_TIMBER, brass_corner, carving, gilt_edge, parchment, rays, ribbon, scroll, stud
from interface.treasure import acorn
from scenery.lights import sparkle
from scenery.plants import leaf, sprig

PAPER = 'M-232-237H232Q234-219 250-217V209Q234 211 232 229H-232Q-234 211-250 209V-217Q-234-219-232-237z'
BLOSSOM_RAMPS = (LEAF, LEAF, GREEN, GREEN, AMBER)


def _side_rail():
    rail = path('M253-215H287V211H253z', fade(WOOD[3], WOOD[2], WOOD[1], to=(1, 0)), WOOD[0], 1.4, filter=form(2, .4, .4, UPRIGHT_TIMBER))
    relief = leaf([WOOD[0], WOOD[2], WOOD[3], WOOD[4], WOOD[0]])
    laurel = group(*(at(270, y + way * i * 14, relief, .6, way * 90 + (-1) ** i * 27) for y, way in ((-207, 1), (199, -1)) for i in range(3, -1, -1)), filter=drop(1.5, .8))
    straps = ''.join(solid(box(250, y, 41, 11, 3), GOLD, 1.5, 1) + stud(261, y + 5.5, 2.2) + stud(280, y + 5.5, 2.2) for y in (-223, 203))
    return rail + carving('M261-146V138M279-146V138', 2) + line('M270-140V132', GOLD[0], 4.4) + line('M270-140V132', GOLD[2], 2) + laurel + straps


@sprite('ui/window', 632, 590, border=(110, 160, 110, 170))
def window():
    d = ('M-236-273H236Q262-297 286-275Q306-255 288-225V217Q308 247 284 267Q262 283 238 265'
         'H-238Q-262 283-284 267Q-308 247-288 217V-225Q-306-255-286-275Q-262-297-236-273z')
    out = at(2, 6, path(d, '#0a1014', opacity=.7, filter=blur(5))) + line(d, WOOD[0], 5) + path(d, fade(WOOD[3], WOOD[2], tone(WOOD, .4)), filter=form(5, .5, .6, TIMBER))
    out += both(_side_rail() + carving(scroll(270, -255, 20) + scroll(270, 245, 19)) + stud(270, -255, 6) + stud(270, 245, 6))
    out += carving('M-240-256H240M-240 248H240') + parchment(PAPER)
    return out + at(252, 231, brass_corner(), .66, 180) + at(-252, 231, brass_corner(), .66, 270)


def _arch(half, top):
    """A rise in the top rail. Its foot fades out, to blend with a rail of any length."""
    brow = f'M{-half} 22C{-half * .6} 22 {-half * .55} {top} 0 {top}C{half * .55} {top} {half * .6} 22 {half} 22'
    wood = path(brow + f'V60H{-half}z', fade(WOOD[3], tone(WOOD, .66)), filter=form(4, .5, .3, TIMBER))
    foot = define(tag('mask', path(box(-half, -80, 2 * half, 120), fade((.86, '#ffffff', 1), (1, '#ffffff', 0))), id='@'))
    return line(brow, WOOD[0], 5) + group(wood, mask=f'url(#{foot})')


def _garland(pts, size):
    return ''.join(at(0, 0, sprig(11 + flip, pts, size, BLOSSOM_RAMPS), flip=flip) for flip in (False, True))


def crest(half):
    d = f'M{-half}-14Q{-half / 2}-20 0-34Q{half / 2}-20 {half}-14Q{half + 18} 14 {half + 4} 48H{-half - 4}Q{-half - 18} 14 {-half}-14z'
    face = group(path(d, fade('#2b6d73', '#14303e'), GOLD[0], 1.5, filter=form(-3, .2, .6)), transform=f'translate(0 1.5)scale({1 - 6.5 / half:.3f} .86)')
    out = _arch(half + 80, -46) + _garland([(half - 20, -16), (half + 30, 2), (half + 80, 8), (half + 122, 2)], .9)
    return out + group(solid(d, GOLD, 2), filter=drop(3)) + face + at(0, -45, acorn(), .6, filter=drop(2))


@sprite('ui/crest_small', 380, 110)
def small_crest():
    return _arch(130, -12) + _garland([(14, 8), (56, 6), (100, 16), (142, 14)], .75) + at(0, -2, acorn(), .8, filter=drop(2))


@sprite('ui/night', 508, 210)
def night_band():
    d = 'M-232-100H232Q234-82 250-80V66Q0 126-250 66V-80Q-234-82-232-100z'
    out = path(d, ball('#f08a30', '#8c3860', '#3a2050', '#1c1838', c=(.5, .62), r=.68), filter=drop(3, .45, WOOD[1]))
    out += group(at(0, 18, rays(290, 22, .34)), glow(0, 24, 240, '#ff8a18', .55, 100), clip_path=clip(d)) + gilt_edge(d)
    return out + ''.join(sparkle(*p) for p in ((76, -26, 8), (-80, -24, 7), (206, -10, 9), (-216, 46, 8), (218, 42, 6), (74, 66, 7), (-206, -16, 6)))


@sprite('ui/ivy_left', 150, 262, origin=(42, 206))
def left_ivy():
    return sprig(21, [(0, -2), (4, -62), (16, -122), (4, -172)], .85) + sprig(22, [(0, 2), (30, 16), (68, 12)], .8)


sprite('ui/ivy_right', 120, 80, origin=(98, 28))(lambda: sprig(23, [(0, -2), (-28, 18), (-62, 16)], .8))
sprite('ui/crest', 560, 150)(partial(crest, 108))
sprite('ui/crest_wide', 660, 150)(partial(crest, 166))
for _suffix, _ramp in (('', ROSE), ('_green', GREEN), ('_blue', BLUE), ('_plum', PLUM)):
    sprite(f'ui/ribbon{_suffix}', 540, 104, border=(110, 0, 110, 0))(partial(ribbon, 206, 54, _ramp))
