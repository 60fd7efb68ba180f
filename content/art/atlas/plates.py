"""The frames printed on the book's contents and collections pages."""
from easel.catalogue import sprite
from easel.colours import GOLD, WOOD
from easel.effects import ball, blur, drop, effect, fade, form
from easel.shapes import at, both, dab, group, line, path
from interface.fittings import brass_corner, centred, disc, gold_lettering, rays
from interface.panels import DEEP_TEAL, GILDED_PAPER, raised, recess, sunken
from interface.portraits import brass_ring
from scenery.plants import leaf


@sprite('map/tile_frame', 190, 138)
def tile_frame():
    d = centred(170, 118, 8)
    out = group(line(d, WOOD[0], 9), line(d, fade(WOOD[4], WOOD[3], WOOD[2], to=(.6, 1)), 6.5), filter=drop(1.8, .45)) + line(centred(164, 112, 6), GOLD[3], 1.4)
    return out + ''.join(at(x, y, brass_corner(), .36, a) for x, y, a in ((-88, -62, 0), (88, -62, 90), (88, 62, 180), (-88, 62, 270)))


@sprite('map/collection_row', 760, 160, border=(40,) * 4)
def collection_row():
    curl = line('M6 24Q6 6 24 6', '#b8843c', 1.6) + path(dab(11, 11, 15, .79) + dab(24, 6, 12, .35) + dab(6, 24, 12, 1.22), '#b8843c')
    corners = both(at(-372, -72, curl) + group(at(-372, -72, curl), transform='scale(1 -1)'))
    return path(centred(752, 152, 16), '#d8b474', '#b8843c', 1.8, fill_opacity=.28) + line(centred(742, 142, 12), '#b8843c', .8) + corners


@sprite('map/ring_frame', 140, 140)
def empty_wreath():
    leaves = ''.join(at(0, 0, at(0, 36, leaf([GOLD[0], GOLD[1], GOLD[2], GOLD[3], GOLD[0]]), .42, -22 + i % 2 * 36), 1, -6 - i * 18) for i in range(8))
    return group(both(leaves), gold_lettering('?', 15, 46, 2), opacity=.85)


sprite('map/result_frame', 140, 140)(lambda: path(disc(57), ball(*DEEP_TEAL), filter=form(-3, .2, .6)) + rays(56, 12, .35) + brass_ring(56, 8))
sprite('map/item_tile', 104, 104)(lambda: sunken(centred(98, 98, 16)) + line(centred(86, 86, 11), '#b8843c', 1.2, stroke_dasharray='4 4'))
sprite('map/reward_frame', 104, 120)(lambda: raised('M-46-42q0-12 12-12H34q12 0 12 12V38L0 54L-46 38z', GILDED_PAPER))


def deckled(seed, freq, depth):
    """A torn paper edge, a little soft."""
    return effect(f'<feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="3" seed="{seed}"/>'
                  f'<feDisplacementMap in="SourceGraphic" scale="{depth}" xChannelSelector="R" yChannelSelector="G"/>'
                  '<feGaussianBlur stdDeviation=".7"/>', 8)


@sprite('map/tile_mask', 150, 208)
def tile_mask():
    """The two edges that an episode's preview may have: the lower shape is the first, the upper the second."""
    upper = at(0, -52, path(centred(130, 86, 16), '#ffffff', filter=deckled(7, .07, 16)))
    lower = at(0, 52, path(centred(134, 90, 4), '#ffffff', filter=deckled(23, .035, 13)))
    return upper + lower


sprite('map/tile_plate', 130, 34, border=(14, 0, 14, 0))(lambda: recess(centred(123, 27, 10), DEEP_TEAL))
sprite('map/tile_glow', 240, 190, density=1)(lambda: path(centred(190, 140, 18), '#ffc24b', filter=blur(9)))
