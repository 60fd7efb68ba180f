"""The seven pages. Each leaves room for the labels that the template "windows/WindowHelp" lays over it."""
from easel.catalogue import streamed
from easel.effects import glow
from easel.modelling import HONEY
from easel.shapes import at, box, group, line
from episodes.frame import vignette
from help.pieces import arrow, backs, card, episode_picture, figures, piece

SIZE = WIDTH, HEIGHT = 712, 250


def page(name, episode, table_at=None):
    """Decorates the painter of what stands before an episode's background, and its table if that has a height."""
    def register(paint):
        def picture():
            table = episode_picture(episode, 'Overlay', -156, table_at - 34, .6) if table_at else ''
            return group(episode_picture(episode, 'GameplayBG', 0, -60, WIDTH / 1280), vignette(SIZE, '#0a1422', .55, .25), table, paint(),
                         line(box(0, 0, *SIZE), '#42240c', 7), line(box(0, 0, *SIZE), '#dba445', 4))
        streamed(f'help/Help{name}.jpg', *SIZE, (WIDTH * 2, HEIGHT * 2))(picture)
    return register


def deck(x, y, s):
    return backs([(x + 7 * i, y) for i in range(5)], s)


def dock(rank, suit, x, y, s):
    return piece('hud/dock', x, y, s) + card(rank, suit, x, y, s)


def sparks(*places):
    return ''.join(piece('effects/spark', x, y, s) for x, y, s in places)


@page('HowToPlay', 2, table_at=176)
def how_to_play():
    board = backs([(x, 52) for x in (256, 322, 388, 454, 520)], .6) + group(
        card('Q', 'spades', 223, 82, .6), card('6', 'clubs', 289, 82, .6, glowing=True), card('2', 'diamonds', 355, 82, .6),
        card('K', 'hearts', 421, 82, .6), card('J', 'clubs', 553, 82, .6), card('8', 'diamonds', 487, 82, .6, glowing=True))
    moves = arrow('M296 132C306 156 326 160 346 170', True) + arrow('M482 132C472 156 452 160 432 170', True)
    pointers = arrow('M96 68C110 92 146 96 176 90') + arrow('M176 208C186 208 194 208 204 208') + arrow('M536 208C510 214 480 214 452 208')
    return (board + deck(254, 196, .6) + dock('7', 'hearts', 389, 194, .6) + moves + pointers
            + figures('-1', 336, 150, 24) + figures('+1', 440, 150, 24))


@page('Score', 3)
def score():
    bar = group(piece('hud/score/plaque'), piece('hud/score/track', 0, 13), at(-42, 13, piece('hud/score/fill'), (.68, 1)),
                piece('hud/score/star-on', 45, 12), piece('hud/score/star-off', 84, 12), piece('hud/score/star-off', 123, 12),
                figures('12,450', -10, -6, 28, '#fff'))
    run = ''.join(card(rank, suit, 424 + 76 * i, 168 - 14 * i, .7, -9 + 6 * i, i == 3) + figures(f'+{100 + 50 * i}', 416 + 80 * i, 104 - 16 * i, 21 + 3 * i)
                  for i, (rank, suit) in enumerate((('9', 'spades'), ('10', 'hearts'), ('J', 'clubs'), ('Q', 'diamonds'))))
    return (glow(180, 66, 220, HONEY, .3, 80) + at(180, 62, bar) + run + arrow('M530 44C480 18 410 24 352 48', True)
            + arrow('M116 148C90 146 76 134 76 118') + sparks((690, 92, .6), (606, 28, .45)))


@page('Goals', 1, table_at=190)
def goals():
    board = piece('hud/goals/board') + piece('hud/goals/divider', -58, 6) + piece('hud/goals/divider', 58, 6)
    for x, goal, count in ((-117, 'cards', '12/28'), (0, 'butterflies', '3/3'), (117, 'combos', '0/1')):
        board += piece(f'hud/goals/icon/{goal}', x, -12, .64) + figures(count, x, 42, 25, '#fff')
    board += piece('hud/goals/yes', 32, -26, .7)
    butterfly = piece('features/butterfly/butterfly', 0, 18)
    return (glow(480, 164, 280, HONEY, .35, 110) + at(480, 162, board, 1.08) + card('5', 'spades', 80, 74, .7, -8)
            + card('4', 'hearts', 156, 70, .7, 6, True, butterfly) + arrow('M208 58C280 20 420 20 470 80', True)
            + piece('features/butterfly/butterfly', 336, 36, .55, 70) + arrow('M176 214C200 218 230 212 254 198'))


@page('Fireflies', 4)
def fireflies():
    lantern = piece('hud/lantern/chain', 0, -100) + piece('hud/lantern/glow/0') + piece('hud/lantern/door', -14, 2)
    lantern += piece('hud/lantern/plaque', 0, 64) + figures('19/20', 0, 72, 22)
    return (backs([(88, 98), (168, 98)], .8) + piece('features/firefly/aura', 128, 148, .85) + card('3', 'clubs', 128, 148, .85)
            + arrow('M196 104C270 20 330 150 400 100C440 70 490 70 534 90', True) + glow(322, 96, 60, '#f4f47c', .6)
            + piece('features/firefly/firefly', 322, 94, 1.15, 100) + at(610, 104, lantern, 1.25)
            + arrow('M300 168C300 158 304 148 310 140') + arrow('M478 168C490 150 516 140 544 138'))


@page('Boosters', 5)
def boosters():
    out = glow(356, 100, 380, HONEY, .35, 110)
    for i, (name, count) in enumerate((('more-cards', 4), ('joker', 2), ('open-locks', 3), ('broom', 1), ('show-cards', 4), ('tornado', 2))):
        x, y = 76 + 112 * i, 82 + 7 * (i - 2.5) ** 2
        out += at(x, y, piece(f'boosters/{name}') + piece('boosters/count', 27, 23) + figures(str(count), 27, 29, 18, '#fff'), 1.35)
    return (out + arrow('M290 212C250 212 216 196 200 166') + arrow('M422 212C462 212 496 196 512 166')
            + sparks((130, 44, .6), (356, 26, .5), (590, 44, .7), (40, 200, .45), (672, 204, .5)))


@page('Combo', 2, table_at=196)
def combo():
    run = (('4', 'clubs'), ('5', 'hearts'), ('6', 'spades'), ('7', 'diamonds'), ('6', 'clubs'))
    cards = ''.join(card(rank, suit, 58 + 62 * i, 128 + 3 * (i - 2) ** 2, .68, 4 * (i - 2), i == 4) + figures(str(i + 1), 52 + 65 * i, 66 + 3 * (i - 2) ** 2, 24 + 2 * i)
                    for i, (rank, suit) in enumerate(run))
    jar = piece('hud/combo/whole') + figures('5', 0, 30, 46, '#fff')
    return (cards + glow(466, 150, 130, HONEY, .55) + at(466, 142, jar, 1.45) + arrow('M340 62C370 22 420 18 450 42', True)
            + arrow('M616 128C606 106 580 102 552 114') + sparks((390, 120, .6), (534, 62, .55)))


@page('CardOfLife', 3)
def card_of_life():
    stars = piece('ui/star_on', 62, 92, .44, -15) + piece('ui/star_on', 178, 92, .44, 15) + piece('ui/star_on', 120, 74, .56)
    level = piece('map/level_green', 120, 164, 1.4) + figures('7', 120, 174, 40, '#fff')
    prize = piece('ui/rays', 0, 0, .7) + episode_picture(2, 'Card', -50, -70, .5) + piece('map/life_frame')
    next_episode = episode_picture(2, 'Preview', -84, -58, .7) + piece('map/tile_frame') + piece('features/lock/open', 70, 50, .8, 10)
    return (level + stars + at(356, 106, prize, 1.1) + at(594, 112, next_episode, .95)
            + arrow('M206 136C224 124 244 120 264 120', True) + arrow('M440 120C456 120 470 120 484 120', True))
