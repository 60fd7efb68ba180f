"""The cream symbols of the menus, each within 44 pixels so that it fits a round button."""
from easel.catalogue import sprite
from easel.colours import AMBER, CREAM, GOLD, INK, ROSE, WOOD
from easel.effects import solid
from easel.shapes import at, box, group, line, path
from interface.fittings import centred
from interface.treasure import heart, star

NOTES = 'M-7 11V-12L13-16V7M-7-6L13-10'
NOTE_HEADS = 'M-18 12a5.5 4.5 0 1 0 11 0a5.5 4.5 0 1 0-11 0M2 8a5.5 4.5 0 1 0 11 0a5.5 4.5 0 1 0-11 0'
SPEAKER = 'M-18-6h7L-1-15V15L-11 6h-7z'
SCREEN = 'M-19-14H19V11H-19zM-8 18H8M0 12v5'


def symbol(lines='', shapes='', details='', w=4):
    """Cream `lines` and filled `shapes` in one dark outline, with dark `details` drawn on top."""
    def coat_of(colour, spread):
        return (line(lines, colour, w + spread) if lines else '') + (path(shapes, colour, colour, 1.5 + spread) if shapes else '')
    return at(0, 1.5, coat_of(INK, 3.5), opacity=.6) + coat_of(INK, 3.5) + coat_of(CREAM, 0) + (line(details, WOOD[1], 2) if details else '')


def _struck(body):
    return group(body, opacity=.8) + line('M-17 17L17-17', ROSE[0], 8) + line('M-17 17L17-17', ROSE[3], 4.4)


def _figure(x, y, s=1):
    return at(x, y, symbol(shapes='M-6.5-9a6.5 6.5 0 1 0 13 0a6.5 6.5 0 1 0-13 0M-11 15Q-11 1 0 1T11 15z'), s)


def _friends():
    return _figure(9, -3, .88) + _figure(-7, 1)


def _corner_arrows(d):
    return ''.join(at(0, 0, symbol(d, w=3.6), 1, turn) for turn in range(0, 360, 90))


def satchel():
    return (line('M-10-13q10-17 20 0', WOOD[0], 6) + line('M-10-13q10-17 20 0', WOOD[4], 3) + solid('M-18-12H18Q23 6 19 17Q0 21-19 17Q-23 6-18-12z', AMBER, 2, 1.1)
            + solid('M-19-13H19Q21 3 0 6Q-21 3-19-13z', [WOOD[0], *WOOD[2:], WOOD[4]], 1.5, 1) + path(box(-4.5, 0, 9, 10, 2), GOLD[4], GOLD[0], 1.3) + line('M0 4v2', INK, 2))


ICONS = dict(
    music_on=lambda: symbol(NOTES, NOTE_HEADS, w=3.4),
    music_off=lambda: _struck(ICONS['music_on']()),
    sound_on=lambda: symbol('M6-6q5 6 0 12M12-12q11 12 0 24', SPEAKER, w=3.2),
    sound_off=lambda: _struck(ICONS['sound_on']()),
    fullscreen_on=lambda: _corner_arrows('M5 5L15 15M15 6v9h-9'),
    fullscreen_off=lambda: _corner_arrows('M15 15L6 6M5 14V5h9'),
    sign_in=_friends,
    sign_out=lambda: _struck(_friends()),
    key=lambda: symbol('M-16-8a8 8 0 1 0 16 0a8 8 0 1 0-16 0M-2-2L16 16M8 8l-5 5M14 14l-5 5', w=4.4),
    screen_small=lambda: symbol(SCREEN, centred(10, 6), w=3),
    screen_large=lambda: symbol(SCREEN, box(-12, -7.5, 24, 12), w=3),
    help=lambda: symbol('M-9-9C-9-21 10-21 10-9C10-2 0-3 0 6M0 17v.1', w=6),
    feedback=lambda: symbol(shapes=box(-19, -13, 38, 27, 3), details='M-17-11L0 3L17-11M-17 12L-6-1M17 12L6-1'),
    quit=lambda: symbol('M2-10v-7H-16V17H2v-7M-5 0H17M11-7l7 7l-7 7'),
    invite=lambda: _figure(-6, 1, 1.1) + symbol('M7-6h14M14-13v14', w=3.6),
    rate=lambda: at(0, 1, star(), .38),
    like=lambda: at(0, 1, heart(), .7),
    satchel=satchel,
    menu=lambda: symbol('M-14-11h28M-14 0h28M-14 11h28', w=4.8),
    replay=lambda: symbol('M10-9A14 14 0 1 0 13 6', 'M4-4L18-2L17-17z', w=5),
    next=lambda: symbol('M-6-14L8 0L-6 14', w=7),
    play=lambda: symbol(shapes='M-10-16L17 0L-10 16z'),
    map=lambda: symbol(shapes='M-19-12L-7-16L7-12L19-16V12L7 16L-7 12L-19 16z', details='M-7-15V11M7-11V15M-15 8l3-3M-3 1l5 1M10-7l6 6M16-7l-6 6'))

for _name, _paint in ICONS.items():
    sprite(f'ui/icon_{_name}', 60, 60)(_paint)
