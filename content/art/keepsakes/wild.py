"""Things found out of doors: the wood's treasures, the frogs' instruments, what the sea leaves on the shore."""
from math import cos, radians, sin

from easel.colours import INK
from easel.curves import ellipse, polar, whole
from easel.effects import glow
from easel.modelling import bead, dot, gleam, model, tube
from easel.shapes import at, dab, line, oval, path, poly
from figures.plants import acorn
from keepsakes.cabinet import collection


def golden_acorn():
    return at(0, 2, acorn(), .95, 12)


def pine_cone():
    scales = ''.join(at(x, y, model('M-7 0Q-8 7 0 10Q8 7 7 0Q0-3-7 0Z', 'wood', edge=.9, depth=1.2), 1 - abs(y) / 90)
                     for row, y in enumerate(range(-28, 34, 8)) for x in [(k - (row % 2) / 2) * 11 * (1 - ((y - 2) / 40) ** 2) for k in (-1.5, -.5, .5, 1.5)])
    return model(ellipse(0, 2, 20, 36), 'oak', edge=1.2, depth=0) + scales + tube('M0-34Q2-40-2-44', 'wood', 3)


def feather():
    vane = 'M2 36C-14 20-22-6-8-36Q4-44 10-38C20-14 16 14 2 36Z'
    bars = line(''.join(f'M-30 {y}L30 {y - 14}' for y in range(-34, 40, 8)), '#4a2260', 2.6, stroke_opacity=.6)
    return at(0, 0, model(vane, 'hare', bars + gleam('M-10-20Q-12-4-4 14', 2, .5), 1.2, 2) + tube('M2 44Q4 6 2-38', 'paper', 1.6, .6), 1, 18)


def snail_shell():
    spiral = ''.join(f'{"M" if i == 0 else "L"}{2 + r * cos(radians(a)):.1f} {r * sin(radians(a)):.1f}'
                     for i, (a, r) in enumerate((a, 30 - a / 36) for a in range(0, 1000, 20)))
    return (model(ellipse(2, 0, 31, 30), 'fox', line(spiral, '#5e220e', 3) + line(spiral, '#ffd09c', 1, stroke_opacity=.6)
                  + gleam('M-20-14Q-14-26 0-28', 3, .7), 1.5, 3) + model('M-30 10Q-40 26-26 32H12Q0 24-12 20Z', 'pink', edge=1, depth=1))


def fiddle():
    body = whole('M0-26C10-26 18-22 18-12C18-4 12-2 12 4C12 8 22 12 22 24C22 34 10 40 0 40')
    holes = line('M-8 4q-3 6 0 12M8 4q3 6 0 12', INK, 2)
    strings = line('M-3-42V34M-1-42V34M1-42V34M3-42V34', '#fff3c0', .6)
    return (model(body, 'fox', holes + gleam('M-14-16Q-16-6-10 0', 2.5, .6), 1.5, 3) + tube('M0-26V-44', 'oak', 6) + model(ellipse(0, -47, 4.5, 4.5), 'oak', edge=1, depth=1)
            + model('M-8 24H8V30H-8Z', 'oak', edge=.8, depth=0) + strings + at(0, 0, tube('M-34 30L34-30', 'wood', 2), 1, 0))


def drum():
    cords = line('M-30-8L-18 22L-6-8L6 22L18-8L30 22', '#fbf3df', 1.8)
    return (tube('M-20-40L2-14', 'wood', 3.5) + tube('M22-42L4-14', 'wood', 3.5) + bead(-20, -40, 4, 'paper') + bead(22, -42, 4, 'paper')
            + model('M-32-10V24Q0 36 32 24V-10Z', 'rose', cords + gleam('M-26-4V20', 3, .6), 1.5, 3)
            + model('M-33 22Q0 34 33 22L33 28Q0 40-33 28Z', 'gold', edge=1, depth=1) + model(ellipse(0, -10, 32, 9), 'paper', edge=1.3, depth=1.5))


def flute():
    holes = ''.join(dot(x, -x * .55, 2.4, '#2a1c18') for x in (-14, -6, 2, 10, 18))
    return at(0, 0, tube('M-40 22L40-22', 'steel', 9) + holes + ''.join(model(ellipse(x, -x * .55, 3.5, 3.5), 'brass', edge=.7, depth=0) for x in (-26, 26, 34)), 1, 0)


def sheet_music():
    staves = line(''.join(f'M-24 {y}H26' for y in range(-22, -6, 4)) + ''.join(f'M-24 {y}H26' for y in range(6, 22, 4)), '#7a6650', .8)
    notes = ''.join(oval(x, y, 3, 2.2, INK) + line(f'M{x + 2.6} {y}v-11', INK, 1.1) for x, y in ((-16, -12), (-6, -16), (4, -10), (14, -18), (-12, 16), (2, 12), (16, 18)))
    return (model('M-30-34H30Q36-34 34-26L30 36H-30Q-36 36-34 28Z', 'paper', staves + notes, 1.2, 2)
            + model(ellipse(-30, 34, 6, 4), 'paper', edge=.9, depth=0) + at(18, 32, path('M0 0C-8 4-10-4-4-6C4-8 10 0 0 0Z', '#84c444', '#1a4424', 1), 1.4))


def scallop():
    ribs = line(''.join(f'M0 28L{40 * sin(radians(a)):.1f} {-40 * cos(radians(a)):.1f}' for a in range(-60, 61, 12)), '#c86c74', 2.2)
    return (model('M-6 28L-30-2C-32-22-14-32 0-32C14-32 32-22 30-2L6 28Z', 'pink', ribs + gleam('M-22-14Q-14-26 0-28', 3, .7), 1.5, 3)
            + model('M-14 22H14L10 34H-10Z', 'pink', edge=1, depth=1))


def starfish():
    tips = [polar(38 if i % 2 == 0 else 15, i * 36 - 90) for i in range(10)]
    d = 'M' + ' '.join(f'{x:.1f} {y:.1f}' for x, y in tips) + 'Z'
    dots = ''.join(dot(*polar(r, a * 72 - 90), 1.8, '#ffe9a8') for a in range(5) for r in (10, 18, 26))
    return at(0, 2, model(d, 'fox', dots, 2.4, 3), 1, 8)


def message_bottle():
    glass = 'M-8-36H8V-22C20-14 22-4 22 10V30Q0 38-22 30V10C-22-4-20-14-8-22Z'
    letter = model('M-12-4H12V24H-12Z', 'paper', line('M-8 2H8M-8 8H6M-8 14H8', '#8a6a3c', 1), .8, 0) + line('M-12 10H12', '#c8324a', 2)
    return at(0, 0, path(glass, '#3f9fd0', '#235fa4', 2.4, fill_opacity=.4) + letter + gleam('M-16 4V24', 3, .7) + gleam('M-4-32V-22', 2, .6)
              + model('M-6-44H6V-34H-6Z', 'wood', edge=1, depth=1), 1, 30)


def oyster_pearl():
    return (model('M-38 0Q-20-36 6-30Q34-26 36-6Q10-14-38 0Z', 'stone', line('M-28-6Q0-30 30-10M-18-4Q4-20 24-8', '#6c949c', 1.4), 1.4, 2)
            + model('M-38 0Q0-10 36-6Q34 20 4 26Q-30 26-38 0Z', 'stone', edge=1.4, depth=2) + oval(0, 4, 26, 11, '#f0c8d0', '#c86c74', 1)
            + glow(0, 0, 16, '#ffffff', .5) + bead(0, 0, 9, 'paper', 1) + at(0, 0, line('M-4-4Q-1-7 3-6', '#ffffff', 2), 1))


collection(2, golden_acorn, pine_cone, feather, snail_shell)
collection(4, fiddle, drum, flute, sheet_music)
collection(8, scallop, starfish, message_bottle, oyster_pearl)
