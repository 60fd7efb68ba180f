"""Panels, fields and boards that text and pictures are laid on."""
from functools import partial

from easel.catalogue import sprite
from easel.colours import AMBER, CREAM, GOLD, INK, WOOD
from easel.effects import TIMBER, ball, blur, clip, drop, fade, form, solid
from easel.shapes import at, both, box, dab, group, line, oval, path
from interface.fittings import SILVER, UPRIGHT_TIMBER, brass_corner, centred, gilt_edge, parchment, rays, stud

CARD_PAPER = [WOOD[2], '#dcc08c', '#f6e8c4', '#fffaf0']
GILDED_PAPER = [GOLD[0], '#f0b040', '#ffd872', '#fff0b0']
DEEP_TEAL = ('#2b7478', '#1d4a56', '#12202f')


def sunken(d, fill='#e8d0a0'):
    return path(d, fill, '#b8945c', 1.2, filter=form(-2.5, .8, .3))


def raised(d, ramp=CARD_PAPER):
    return group(solid(d, ramp, 2.5, 1), filter=drop(2, .35, WOOD[1]))


def recess(d, colours, inside=''):
    """A dark hollow with a gilt edge."""
    return path(d, ball(*colours, c=(.5, .4), r=.8), filter=form(-3, .2, .6)) + group(inside, clip_path=clip(d)) + gilt_edge(d)


def board(half, top, bottom, paper_top):
    """An upright wooden board with an arched head for a title, and a sheet of paper below it."""
    x, side = half - 22, half - 52
    d = (f'M{-half} {top + 22}q0-22 22-22H{-side}Q0 {top - 32} {side} {top}H{x}q22 0 22 22V{bottom - 22}q0 22-22 22H{-x}q-22 0-22-22z')
    out = at(3, 7, path(d, '#0a1014', opacity=.65, filter=blur(5))) + solid(d, WOOD, 4, 2, UPRIGHT_TIMBER)
    rail = 16 if half < 150 else 22
    return out + parchment(box(rail - half, paper_top, 2 * (half - rail), bottom - rail - paper_top, 12), 4) + both(stud(half - 16, top + 18))


@sprite('ui/menu_panel', 420, 420, border=(70, 70, 70, 70))
def menu_panel():
    d = centred(400, 400, 24)
    out = at(1, 3, path(d, '#0a1014', opacity=.7, filter=blur(3))) + solid(d, WOOD, 4, 2, TIMBER) + recess(centred(356, 356, 14), DEEP_TEAL)
    return out + ''.join(at(0, 0, at(-198, -198, brass_corner(), .78), 1, turn) for turn in range(0, 360, 90))


@sprite('ui/divider', 320, 24)
def divider():
    leaves = ''.join(dab(x, 0, 14, turn) for x, turn in ((22, -.6), (22, .6), (58, -.5), (84, .5)))
    return both(path('M10-1.4L154 0L10 1.4z' + leaves, '#b8843c')) + path('M0-8L8 0L0 8L-8 0z', fade(GOLD[4], GOLD[2]), GOLD[1], 1.4)


@sprite('ui/tooltip', 160, 90, border=(26, 26, 26, 26))
def tooltip():
    d = centred(148, 76, 16)
    return path(d, CREAM, filter=drop(2, .5)) + gilt_edge(d, 2.2)


@sprite('ui/tooltip_tail', 36, 26)
def tooltip_tail():
    return path('M-13-11H13V-7L0 9L-13-7z', CREAM) + line('M-14-7L0 9L14-7', GOLD[0], 4.6) + line('M-15-7h1L0 9L14-7h1', GOLD[1], 2.2)


def medal(ramp):
    return oval(.5, 1.5, 13.5, 13.5, INK, opacity=.4) + oval(0, 0, 13, 13, ball(*ramp[3:0:-1]), ramp[0], 1.6) + oval(0, 0, 10.5, 10.5, 'none', ramp[4], .8, opacity=.6)


for _name, _ramp in dict(gold=[GOLD[0], GOLD[2], '#ffd83e', '#fff5a0', CREAM], silver=SILVER, bronze=[AMBER[0], '#8c4418', '#c0702c', '#e8a060', AMBER[4]], wood=WOOD).items():
    sprite(f'ui/medal_{_name}', 32, 32)(partial(medal, _ramp))

sprite('ui/inset', 120, 120, border=(20,) * 4)(lambda: sunken(centred(116, 116, 14)))
sprite('ui/inset_teal', 160, 160, border=(22,) * 4)(lambda: recess(centred(152, 152, 14), DEEP_TEAL))
sprite('ui/inset_night', 160, 160, border=(22,) * 4)(lambda: recess(centred(152, 152, 14), ('#8c3860', '#3a2050', '#1c1838')))
sprite('ui/niche', 204, 154)(lambda: recess(centred(198, 148, 14), ('#5cc0a8', '#2b6d73', '#12202f'), at(0, -16, rays(112, 16, .85))))
sprite('ui/slot', 110, 110, border=(24,) * 4)(lambda: raised(centred(98, 98, 14)))
sprite('ui/row', 240, 100, border=(24,) * 4)(lambda: raised(centred(224, 88, 14)))
sprite('ui/row_highlight', 240, 100, border=(24,) * 4)(lambda: raised(centred(224, 88, 14), GILDED_PAPER))
sprite('ui/input', 200, 56, border=(18,) * 4)(lambda: sunken(centred(194, 50, 11), '#fffcf2') + line(centred(194, 50, 11), WOOD[3], 2))
sprite('ui/dotted_line', 180, 6)(lambda: line('M-87 0H88', '#c9a96e', 1.8, stroke_dasharray='1 5'))
sprite('ui/white', 8, 8, density=1)(lambda: path(centred(10, 10), '#ffffff'))
sprite('ui/friends_board', 280, 540, border=(40, 130, 40, 60))(partial(board, 122, -222, 246, -168))
sprite('ui/hinge', 84, 40)(lambda: group(solid(centred(72, 26, 8), GOLD, 2, 1.2), stud(0, 0), filter=drop(2)))
