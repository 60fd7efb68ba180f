"""The woodland court, as busts about 100 wide with the face on the origin."""
from easel.colours import CREAM, INK
from easel.curves import along, ellipse, mirrored, polar, twin, whole
from easel.effects import glow
from easel.modelling import HONEY, bead, dot, eye, figure, gleam, model, pair, tint, tube
from easel.shapes import at, box, group, line, path


@figure
def fox_king():
    """The king: a fox in crown and ermine."""
    ermine = ''.join(path(f'M{x} {y}q3.4 6 0 7q-3.4-1 0-7Z', INK)
                     for x, y in ((-33, 29), (-23, 35), (-12, 35), (33, 29), (23, 35), (12, 35)))
    cheeks = path(whole('M0 21L4.5 21C7 13 11 5 20 4C28 3 36 6 46 3L46 36L0 36'), tint('fur'))
    fox_eye = path('M7 2C8 -6 16 -8 23 -6C21 1 15 4 7 2Z', INK) + path('M9 1C10 -4 15 -6 20.5 -4.5C19 0 15 2 9 1Z', '#ffd45a')
    return group(model(whole('M0 20C22 20 44 28 50 70L0 70'), 'rose', tube('M0 40L0 70', 'gold', 6)),
                 model(whole('M0 38C6 48 18 50 25 46C32 48 42 42 42 33C38 22 24 16 0 16'), 'fur', ermine), bead(0, 44, 6, 'gold'),
                 bead(0, 44, 3.2, 'water'),
                 pair('M9 -21C15 -34 25 -43 35 -45C40 -33 37 -18 29 -6Z', 'fox',
                      path('M17 -19C21 -28 26 -33 32 -36C34 -28 32 -20 28 -13L25 -19L23 -15Z', '#ffe6cc')
                      + glow(36, -46, 17, INK)),
                 model(whole('M0 -26C14 -26 26 -20 30 -7C32 -1 36 4 42 7L36 9L39 14L31 15L32 19C22 21 15 24 10 29C7 32 3 33 0 33'),
                       'fox', cheeks + glow(0, 8, 7, '#ffc880', .8, 18), depth=1.5),
                 fox_eye, at(0, 0, fox_eye, flip=True),
                 *(dot(x, -2, 3, INK) + dot(x - 1, -3.2, 1.1, '#fff') for x in (-14.5, 14.5)),
                 line(twin('M9 -11Q14 -14 20 -12'), '#7c2c10', 1.6), line(twin('M0 23L0 26Q6 30 12 22'), INK, 1.2),
                 model(whole('M0 16C4 16 6 17 6 19C5 22 2 24 0 24'), 'ink', gleam('M-3 18L0 17.6', 1.2), .6, 0),
                 model(whole('M0 -46L6 -32L12 -36L13 -31L21 -41L17 -20C10 -18 5 -17 0 -17'), 'gold',
                       line('M-18 -25Q0 -21 18 -25', '#a8661a', 1.2), depth=1.4),
                 bead(0, -47, 2.6, 'gold'), bead(-21, -42, 2.2, 'gold'), bead(21, -42, 2.2, 'gold'), bead(0, -26, 3.2, 'rose'))


@figure
def owl_queen():
    """The queen: an owl in tiara and pearls."""
    down = ''.join(f'M{x + y % 2 * 5} {y}q4 6 8 0' for y in (34, 41, 48, 55) for x in range(-24, 20, 10))
    speckles = ''.join(dot(*polar(r, a), .9, CREAM, .9) for r, o in ((31, 0), (34, 7)) for a in range(150 + o, 400, 14))
    rays = ''.join('M{:.1f} {:.1f}L{:.1f} {:.1f}'.format(*polar(11, a), *polar(15, a)) for a in range(-110, 130, 24))
    return group(model(whole('M0 14C20 14 36 28 40 70L0 70'), 'fur', line(down, '#c9a96e', 1.2)),
                 pair('M22 16C38 20 48 36 50 70L14 70C24 52 26 34 22 16Z', 'plum', line('M23 16C27 34 25 52 15 70', HONEY, 5)),
                 pair('M16 -24C24 -27 30 -32 35 -38C38 -28 36 -18 31 -10Z', 'hare',
                      line('M26 -22Q31 -26 33 -31', '#4c2c18', 1, stroke_opacity=.6)),
                 model(whole('M0 -29C22 -29 36 -17 36 2C36 20 20 30 0 30'), 'hare', speckles),
                 model(whole('M0 -10C5 -24 30 -24 30 0C30 15 14 23 0 28'), 'fur',
                       ''.join(glow(13.5 * s, 0, 17, '#d9a868', .7) + at(13.5 * s, 0, line(rays, '#c9a96e', .8), (s, 1))
                               + glow(19 * s, 12, 8, '#f08a88', .7)
                               for s in (-1, 1)),
                       .9, 1.2),
                 eye(-13.5, 0, 8, '#f5a623'), eye(13.5, 0, 8, '#f5a623'),
                 pair('M4.5 -1C5 -12 22 -12 22.5 -2C17 -6 10 -6 4.5 -1Z', 'plum', edge=.5, depth=0, base='#b784c4'),
                 line(twin('M4.5 -1C10 -6 17 -6 22.5 -2L27 -4M21 -3.5L25 -7.5'), INK, 1.5),
                 model(whole('M0 4C3 4 5 7 4.5 10C4 13 2 16 0 19'), 'gold', edge=.8, depth=1),
                 *(bead(x, y, 2.4, 'fur', .6) for x, y, _ in along('M-22 27C-14 41 14 41 22 27', 10)), bead(0, 44, 4.2, 'rose'),
                 model(whole('M0 -48C3 -43 7 -39 6 -33C9 -37 12 -38 15 -38C14 -34 15 -31 20 -31L17 -23C10 -26 5 -26 0 -26'),
                       'gold', depth=1.2),
                 bead(0, -34, 3, 'water'), bead(0, -48, 2.2, 'fur'), bead(-15, -39, 1.9, 'fur'), bead(15, -39, 1.9, 'fur'))


@figure
def hare_jack():
    """The jack: a hare in ruff and feathered cap."""
    ruff = ''.join(at(x, 35 - x * x / 70, model(ellipse(0, 0, 6.5, 9), 'fur', edge=.9, depth=1.4), 1, -x * 1.8)
                   for x in (-26, 26, -18, 18, -9, 9, 0))
    return group(model(whole('M0 24C20 24 40 32 46 70L0 70'), 'rose',
                       line(twin('M16 36L18 70M30 38L35 70'), HONEY, 2.4) + bead(0, 50, 2.6, 'gold')),
                 ruff,
                 model('M-12 -16C-22 -32 -18 -56 -6 -70C3 -56 3 -32 -1 -16Z', 'hare',
                       path('M-8 -20C-14 -34 -12 -50 -6.5 -60C-2 -48 -2 -34 -4 -20Z', tint('pink')) + glow(-6, -71, 11, INK)),
                 model('M4 -16C3 -32 10 -46 22 -49C30 -44 24 -26 16 -14Z', 'hare',
                       path('M9 -18C9 -30 13 -39 20 -43C22 -36 18 -26 13 -18Z', tint('pink'))),
                 model('M16 -47C26 -55 42 -44 45 -25C34 -27 24 -36 16 -47Z', 'hare', glow(46, -24, 11, INK)),
                 model(whole('M0 -23C13 -23 20 -14 21 -2C23 4 27 8 29 13L26 14L27 18C20 27 10 31 0 31'), 'hare',
                       glow(0, 26, 27, CREAM, 1, 19)
                       + path(ellipse(-11.5, 0, 7.5, 8.5) + ellipse(11.5, 0, 7.5, 8.5), CREAM, fill_opacity=.8)
                       + glow(-19, 13, 8, '#f08a88', .7) + glow(19, 13, 8, '#f08a88', .7),
                       depth=1.8),
                 eye(-11, .6, 5.4, '#8a4c1c'), eye(11, .6, 5.4, '#8a4c1c'), line(twin('M5 -2Q10 -9 17.5 -2'), INK, 1.4),
                 path(whole('M0 20L12 17C10 26 5 29.5 0 29.5'), '#6c1c28'), path(ellipse(0, 27.6, 4.4, 1.8), '#f07a80'),
                 model(box(-3, 19, 6, 6.4, 1.5), 'fur', line('M0 20V27', '#7d5c42', .6), .7, 0),
                 path(twin('M0 12C6 9 12 11 14 15C11 23 3 22 0 18Z'), CREAM),
                 line(twin('M0 15L0 18C3 22 11 23 14 15'), '#4c2c18', 1),
                 model(whole('M0 10C3 10 5 10.5 4.5 12C3 14.5 1 16 0 16'), 'pink', edge=.8, depth=0),
                 line(twin('M17 14Q27 10 38 12M17 17Q27 17 36 21'), '#fff', .7, stroke_opacity=.9),
                 model('M-18 -18C-32 -20 -40 -30 -42 -42C-30 -40 -20 -32 -18 -18Z', 'gold',
                       line('M-18 -18Q-28 -30 -39 -39', '#a8661a', 1), 1, 1),
                 model('M-25 -9C-34 -18 -20 -29 0 -29C16 -30 26 -23 21 -15C8 -19 -10 -16 -25 -9Z', 'rose'),
                 tube('M-23 -9C-10 -16 8 -19 20 -15', 'gold', 2.4, .8), bead(-18, -16, 3, 'gold'))


@figure
def jester_cap():
    """The joker's three-horned cap with its bells."""
    return group(model('M-12 12C-14 -14 -6 -36 14 -40C8 -28 14 -10 13 12Z', 'gold'),
                 model('M-26 18C-28 4 -34 -4 -43 4C-44 -24 -8 -28 1 14Z', 'rose'),
                 model(mirrored('M-26 18C-28 4 -34 -4 -43 4C-44 -24 -8 -28 1 14Z'), 'leaf'),
                 model(whole('M0 9C10 9 20 11 28 15L27 24C18 20 10 19 0 19'), 'gold', depth=1.4),
                 *(bead(x, 14.5 + x * x / 130, 2, 'rose', .5) for x in (-18, 0, 18)),
                 *(bead(x, y, 5, 'gold', 1.1) + line(f'M{x} {y + 1}v4', '#6b3a0e', 1.2)
                   for x, y in ((-43, 8), (43, 8), (17, -39))))


@figure
def badger_joker():
    """The joker: a badger in motley."""
    collar = ''.join(at(x, 19, model(whole('M0 0L10 0C11 12 5 22 0 29'), p) + bead(0, 30, 3, 'gold'), 1, -x * 3.6)
                     for x, p in ((-17, 'leaf'), (17, 'rose'), (-9, 'rose'), (9, 'leaf'), (0, 'gold')))
    return group(collar, *(model(ellipse(x, -7, 8), 'fur', dot(x, -7, 5.2, '#2a3450'), depth=1) for x in (-30, 30)),
                 model(whole('M0 -22C18 -22 29 -12 31 2L35 9L31 10L33 15C24 24 12 33 0 33'), 'fur',
                       path(twin('M6 18C5 6 6 -10 9 -24L28 -20C29 -4 22 10 10 20Z'), '#2f3650'), depth=1.5),
                 *(dot(x, 0, 6.2, CREAM) + eye(x + .6, .3, 3.9) for x in (-14.5, 14.5)),
                 path('M-10 22Q0 26 10 22Q7 31 0 31Q-7 31 -10 22Z', '#520f24'), path(ellipse(0, 28.6, 4, 2.2), '#f07a80'),
                 line('M-13 20Q0 28 13 20', INK, 1.2),
                 model(whole('M0 13C5 13 7 14 7 16.5C6 20 2 22 0 22'), 'ink', gleam('M-4 15.5L0 15', 1.3), .6, 0),
                 at(0, -30, jester_cap(), .95))
