"""The backdrops, the logo and the emblem."""
from functools import partial

from atlas.floor import BACKDROP, backdrop
from easel.catalogue import sprite, streamed
from easel.colours import GOLD, GREEN, LEAF, PLUM, SHADE, STONE, WOOD
from easel.effects import TIMBER, ball, clip, drop, fade, form, glow, haze, solid
from easel.lettering import outline
from easel.shapes import at, both, group, line, oval, path
from interface.fittings import centred, disc, gilt_edge, rays, stud
from interface.panels import DEEP_TEAL, board, recess
from interface.portraits import brass_ring
from interface.treasure import acorn
from interface.window import BLOSSOM_RAMPS
from scenery.buildings import masonry
from scenery.lights import sparkle
from scenery.plants import leaf, sprig
from scenery.trees import bush
from title.card_party import card_back, card_party, perched_owl, playing_card
from title.wood import NIGHT_BARK, dusk_wood, lantern_string, undergrowth


def _well():
    """Stands on the origin; the ridge of its roof is 150 above."""
    wall = 'M-46-46V-4Q0 16 46-4V-46Q0-28-46-46z'
    posts, roof = 'M-38-46V-118M38-46V-118M-38-92H52v10h9', 'M-62-108L-40-150H40L62-108Q0-100-62-108z'
    shingles = ''.join(f'M{x + row % 2 * 6} {-142 + row * 10}q6 9 12 0' for row in range(4) for x in range(-66, 60, 12))
    out = glow(0, 4, 80, '#02080c', .7, 18) + oval(0, -46, 47, 13, STONE[3], STONE[0]) + oval(0, -46, 36, 8, '#1c6a70') + line(posts, WOOD[0], 8) + line(posts, WOOD[3], 4.6)
    out += masonry(2, -48, -46, 48, 10, wall, .55) + line('M0-92v18', '#c9a96e', 1.6) + solid('M-9-74H9L7-58H-7z', WOOD, 1, .8)
    return out + solid(roof, PLUM, 2, 1.2) + line(shingles, PLUM[0], 1.2, clip_path=clip(roof)) + glow(0, -52, 54, '#60f0d8', .5, 30, 'screen')


def _arms():
    """The game's arms: an acorn before two cards, 210 wide."""
    cards = at(44, -14, card_back(), 3.1, 17) + at(-44, -14, playing_card('A'), 3.1, -17)
    return group(cards, filter=drop(4)) + at(4, 30, acorn(), 2.1, filter=drop(2))


@backdrop('intro/background')
def title_backdrop():
    out = dusk_wood() + at(744, 512, _well(), .86, filter=haze('#2c4470', .3)) + at(800, 524, bush(3, SHADE), 1.1)
    out += lantern_string(70, 1270, 226, 58, 15, bare=1) + at(400, 510, card_party())
    out += path('M50 334Q110 348 170 320Q130 356 52 372', fade((0, NIGHT_BARK[3], 0), (.2, NIGHT_BARK[3], 1), NIGHT_BARK[3], to=(1, 0)), filter=form(3, .2, .6)) + at(166, 326, leaf(LEAF), .8, -40) + at(164, 327, leaf(LEAF), .7, 20)
    return out + at(116, 280, perched_owl(), .68, 4) + undergrowth()


@backdrop('loading/background')
def loading_backdrop():
    return dusk_wood() + path(BACKDROP, '#0a1420', opacity=.42) + lantern_string(70, 1270, 110, 50, 15) + undergrowth()


@sprite('intro/logo', 720, 260)
def logo():
    d = 'M-290-44Q-160-52-110-72Q0-112 110-72Q160-52 290-44Q318-14 304 20Q318 56 290 82Q130 74 80 90Q0 118-80 90Q-130 74-290 82Q-318 56-304 20Q-318-14-290-44z'
    face = path(d, ball('#2b7478', '#1d3a4a', '#12202f', c=(.5, .5), r=.6), filter=form(-4, .2, .6)) + gilt_edge(d, 3.4)
    out = group(solid(d, WOOD, 5, 2.2, TIMBER), filter=drop(6, .7)) + group(face, transform='translate(0 2)scale(.95 .84)')
    out += sprig(3, [(-304, 10), (-292, -44), (-230, -62), (-160, -72)], 1.05, BLOSSOM_RAMPS) + sprig(5, [(308, 30), (292, 82), (230, 90), (166, 92)], 1, BLOSSOM_RAMPS)
    out += at(0, -74, _arms(), .46)
    name = outline('Brackwell', 0, 50, 104, arch=9)
    out += at(1, 5, line(name, '#140a04', 11)) + line(name, '#2a1408', 10) + line(name, GOLD[1], 3) + path(name, fade('#fffbe0', '#ffd366', '#e8961e'), filter=form(2, .8, .35))
    return out + both(line('M14 76Q60 58 130 66', GOLD[2], 2.4)) + stud(0, 78, 6) + sparkle(206, -20, 17) + sparkle(-236, -14, 11)


@sprite('loading/emblem', 260, 260)
def emblem():
    wreath = both(''.join(at(0, 0, at(0, 96, leaf((LEAF, GREEN)[i % 2]), .9, -24 + i % 2 * 44), 1, -4 - i * 13) for i in range(11)))
    face = path(disc(84), ball(*DEEP_TEAL)) + rays(84, 14, .5) + at(0, -4, _arms(), .66)
    return group(wreath, filter=drop(2.5)) + face + brass_ring(83, 10)


@streamed('resources/icon.png', 256, 256, encoding='png')
def application_icon():
    d = centred(238, 238, 50)
    return at(128, 128, recess(d, DEEP_TEAL, rays(170, 14, .6) + _arms()) + gilt_edge(d, 8))


sprite('intro/news_board', 440, 560, border=(70, 130, 70, 80))(partial(board, 200, -236, 258, -176))
sprite('loading/bar', 420, 44, border=(22, 0, 22, 0))(lambda: recess(centred(410, 34, 17), ('#12202f', '#0a161c')))
sprite('loading/bar_fill', 400, 24, border=(12, 0, 12, 0))(lambda: solid(centred(397, 21, 10), GOLD, 2, .6))
