"""The friends at their game of cards, around a stump."""
from math import cos

from atlas.surroundings import lantern
from easel.colours import BLUE, CREAM, GOLD, GREEN, INK, PLUM, ROSE, SHADE, WOOD, mix, tone
from easel.effects import ball, clip, drop, fade, glow, solid
from easel.lettering import caption
from easel.shapes import at, both, group, line, oval, path
from interface.animals import badger, fox, frog, fur, hare, hedgehog, owl
from interface.fittings import TEAL, UPRIGHT_TIMBER, centred
from interface.treasure import HEART, coin_stack
from scenery.plants import grass, toadstool


def playing_card(rank):
    return (path(centred(30, 42, 4), fade('#ffffff', '#ecd9b0'), WOOD[2], 1.3) + caption(rank, -5, -4, 18, ROSE[2]) + at(3, 9, path(HEART, ROSE[2]), .3))


def card_back():
    return path(centred(30, 42, 4), CREAM, WOOD[1], 1.2) + path(centred(25, 37, 2), fade(ROSE[2], ROSE[1])) + path('M0-14L9 0L0 14L-9 0z', TEAL[1], GOLD[3], 1) + oval(0, 0, 2.6, 3.6, GOLD[3])


def card_fan(cards, spread):
    return ''.join(at(0, 0, at(0, -20, card), 1, (i - (len(cards) - 1) / 2) * spread) for i, card in enumerate(cards))


def _sitter(head, ramp, paw, cheering=False):
    """A friend from the head, at the origin, down to the feet, 122 below it."""
    def arm(d, x, y):
        return line(d, ramp[0], 19) + line(d, tone(ramp, .56), 16) + oval(x, y, 9, 8.5, ball(mix(paw, CREAM, .3), paw), INK, 1.2)
    body = solid('M-14 26Q-40 30-44 70Q-52 120 0 120Q52 120 44 70Q40 30 14 26z', ramp, 4, 1.1) + both(oval(24, 119, 17, 8, ball(mix(paw, CREAM, .2), paw), INK, 1.2))
    bust = group(head(), clip_path=clip('M-70-90H70V30H26Q20 47 0 47T-26 30H-70z'))
    hand = at(0, 82, card_fan([card_back()] * 3, 22), .82) + arm('M-33 46Q-44 76-14 80', -10, 80)
    other = at(62, -4, playing_card('A'), .95, 16) + arm('M33 46Q56 44 58 22', 58, 17) if cheering else arm('M33 46Q44 76 14 80', 10, 80)
    return glow(0, 122, 70, '#02080c', .8, 16) + body + bust + hand + other


def _stump():
    side = 'M-150 0Q-146 50-176 78Q-130 84-112 76Q-80 104-40 92Q10 106 50 92Q96 100 116 78Q146 86 178 76Q146 50 150 0z'
    bark = ''.join(f'M{x} 10q{x % 7 - 3} 44 {x * .1:.0f} 90' for x in range(-140, 150, 13))
    rings = ''.join(oval(4 - q / 40, 0, q, q * .25, 'none', WOOD[3], 1.2, opacity=.7) for q in range(20, 150, 21))
    out = glow(0, 88, 230, '#02080c', .85, 36) + solid(side, WOOD, 4, 1.4, UPRIGHT_TIMBER, .2) + line(bark, WOOD[0], 2.4, opacity=.6, clip_path=clip(side))
    out += oval(0, 0, 152, 40, ball('#ffe0a0', '#e0a860', '#b07838', c=(.5, .45), r=.6), WOOD[1], 4) + rings
    dealt = [(x, y, card_back()) for x, y in ((-36, -30), (0, -30), (36, -30))] + [(x, 22, playing_card(rank)) for x, rank in ((-54, '5'), (-18, '6'), (18, '7'), (54, '8'))]
    out += group(*(at(x, y, card, 1.05, x % 5 * 2 - 4) for x, y, card in dealt), transform='translate(0 6)scale(1 .5)', filter=drop(2))
    return out + coin_stack(100, 4, 4) + coin_stack(120, -6, 2) + at(-108, -20, lantern(), .62)


def _frog_on_toadstool():
    legs = both(oval(30, 52, 17, 13, ball(GREEN[3], GREEN[2]), GREEN[0], 1.5) + path('M20 62l26-2l-7 5l8 4H20z', GREEN[2], GREEN[0], 1.4))
    return at(0, 0, toadstool(), 2) + at(0, -124, frog() + legs, .68, 5)


def card_party():
    """Centred on the top of the stump."""
    out = glow(0, 40, 420, '#ffa838', .5, 170, 'screen')
    out += at(-122, -122, _sitter(hare, BLUE, '#dab88c'), 1.02, -4) + at(128, -124, _sitter(fox, GREEN, '#4a2a18'), 1.08, 5)
    out += at(-2, -124, _sitter(hedgehog, ROSE, '#f0d0a0', cheering=True), 1.06) + at(-226, -52, _sitter(badger, PLUM, '#4a4654'), 1.08, -3)
    out += _stump() + at(244, 84, _frog_on_toadstool())
    return out + grass(3, [(x, 92 + 12 * cos(x / 110), 17) for x in range(-280, 290, 19)], SHADE, .45, 1) + glow(-60, -40, 330, '#ffb050', .55, 220, 'overlay')


def perched_owl():
    body = fur('M0 0H30Q50 44 26 76Q14 84 0 84z', ['#33200f', '#6a4424', '#8c6238', '#b4854e'])
    wings = both(solid('M32 18Q54 44 32 78Q20 48 32 18z', WOOD, 2, 1))
    return body + group(owl(), clip_path=clip('M-60-60H60V24H32Q30 70 0 72Q-30 70-32 24H-60z')) + wings + both(line('M9 80v8M14 80v9M19 79v8', GOLD[2], 3.6))
