"""Chains, padlocks and the key that opens them."""
from functools import partial

from easel.catalogue import cutout
from easel.curves import along, ellipse, whole
from easel.modelling import bead, figure, gleam, model, posed, tube
from easel.shapes import at, box, group, line, path
from features.frames import emblem

CHAINS = (('M-48 -14C-20 8 20 34 48 60', 13), ('M48 -14C20 8 -20 34 -48 60', 13), ('M-50 40C-20 50 20 50 50 40', 11))
LOCK_SCALE = .7
SHACKLE_HINGE = (20, -12)


@figure
def chain_link():
    """A link of a chain, seen flat."""
    return tube(box(-7.5, -4.5, 15, 9, 4.5), 'steel', 2.8, .9)


@figure
def chain_link_edge():
    """A link of a chain, seen edge on."""
    return tube('M-6 0H6', 'steel', 3.4, .9)


def chain(d, links, keep=lambda x: True):
    """A chain along a path, of just the links whose x is one to `keep`."""
    points = along(d, links)
    return ''.join(at(x, y, link(), 1, heading) for first, link in enumerate((chain_link, chain_link_edge))
                   for x, y, heading in points[first::2] if keep(x))


def crossed_chains():
    return chain(*CHAINS[0]) + chain(*CHAINS[1])


@figure
def lock_body():
    """The brass shield with its keyhole."""
    shield = whole('M0 -14L27 -14Q35 -14 35 -6L35 10C35 30 16 40 0 46')
    return group(model(shield, 'gold',
                       at(0, 3, line(shield, '#a8661a', 1.8, stroke_opacity=.8), .8) + gleam('M-29 -6L-29 12', 2.6), 2, 3.4),
                 *(bead(x, y, 2.2, 'brass', .6) for x, y in ((-21, -2), (21, -2), (-18, 22), (18, 22))),
                 *(at(o, o, path(whole('M0 1C9 1 10 12 4 15L6.5 29L0 29'), c)) for c, o in (('#fff3c0', 1), ('#3a1c0c', 0))))


def shackle():
    return tube('M-20 -12V-22A20 20 0 0 1 20 -22V-12', 'steel', 10, 2)


def padlock():
    return shackle() + lock_body()


@figure
def open_padlock():
    """The padlock with its shackle sprung."""
    return group(tube('M20 -12V-32A17 17 0 0 0 -12 -40L-15 -32', 'steel', 10, 2), lock_body())


@figure
def gold_key():
    """A trefoil key with a garnet, bow uppermost."""
    return group(model('M2 22H21V29H14V34H21V42H2Z', 'gold', edge=1.6, depth=1.5), tube('M0 -12V45', 'gold', 8, 1.6),
                 tube(ellipse(0, -41, 8) + ellipse(-12, -26, 8) + ellipse(12, -26, 8), 'gold', 5.5, 1.6),
                 bead(0, -29, 5.5, 'rose', 1.2), tube('M-6 -11H6', 'gold', 4.5, 1.4), tube('M-5 -3H5', 'gold', 3, 1.2))


def ribboned_key():
    """The key as it lies on a card."""
    ribbon = 'M-20 -4C-40 0 -22 24 -38 38M-20 -4C-30 14 -12 34 -24 50'
    return line(ribbon, '#8e1a38', 5.4) + line(ribbon, '#e84a5c', 3.4) + at(3, 23, gold_key(), 1, -40)


cutout('features/lock/chains', (-62, -26, 64, 78), posed(crossed_chains))
for number, (course, links) in enumerate(CHAINS):
    cutout(f'features/lock/chain/{number}', (-64, -26, 66, 78), posed(partial(chain, course, links)))
    cutout(f'features/lock/chain-left/{number}', (-64, -26, 16, 78), posed(partial(chain, course, links, lambda x: x < 0)))
    cutout(f'features/lock/chain-right/{number}', (-12, -26, 66, 78), posed(partial(chain, course, links, lambda x: x >= 0)))
cutout('features/lock/padlock', (-30, -38, 32, 42), posed(padlock, LOCK_SCALE))
cutout('features/lock/open', (-30, -42, 32, 42), posed(open_padlock, LOCK_SCALE))
cutout('features/lock/body', (-30, -14, 32, 42), posed(lock_body, LOCK_SCALE))
cutout('features/lock/shackle', (-34, -28, 6, 6), posed(shackle, LOCK_SCALE, joint=SHACKLE_HINGE, shadow=False))
cutout('features/key/key', (-44, -24, 54, 72), posed(ribboned_key))
cutout('features/key/corner', (-18, -16, 20, 22), emblem(gold_key, 'night', .23, -40))
cutout('effects/key', (-34, -68, 36, 68), posed(gold_key, 1.2), density=2.25)
