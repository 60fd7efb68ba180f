"""The frog, jointed for its idle moves and its jump, and the digits on its belly."""
from functools import partial

from easel.catalogue import cutout
from easel.curves import ellipse, twin, whole
from easel.effects import glow
from easel.lettering import caption
from easel.modelling import PAINTS, dot, eye, figure, model, posed, tube
from easel.shapes import at, both, group, line, path

SCALE = .88
RIM = PAINTS['frog'][3]
EYES = (0, -27)
MOUTH = (0, 0)


def back_foot():
    return tube('M30 38L50 34M30 38L51 42M30 38L43 46', 'frog', 4.5)


def back_calf():
    return tube('M40 15Q42 29 30 38', 'frog', 8)


def back_thigh():
    return model('M18 18C24 2 42 -2 45 12C46 22 36 31 25 35Z', 'frog',
                 dot(37, 11, 3.2, '#3c8838', .7) + dot(34, 21, 2.2, '#3c8838', .7), 1.6)


def front_foot():
    return tube('M18 39L10 44M18 39L18 46M18 39L26 44', 'frog', 5.5)


def front_thigh():
    return tube('M22 15C25 24 20 30 18 38', 'frog', 5.5)


# The right limbs and the joints they turn about. The left ones are their mirror images.
LIMBS = {'back-foot': (back_foot, (30, 38)), 'back-calf': (back_calf, (40, 15)), 'back-thigh': (back_thigh, (22, 25)),
         'front-foot': (front_foot, (18, 39)), 'front-thigh': (front_thigh, (22, 15))}


@figure
def frog_body():
    """The trunk with its pale belly."""
    return model(whole('M0 -8C16 -8 26 4 27 20C28 34 16 41 0 41'), 'frog',
                 path(ellipse(0, 25, 17, 19), '#f6f2b8') + glow(0, 9, 30, '#1a4424', .6, 10), 1.6)


@figure
def frog_head():
    """The head without its eyes."""
    return group(model(whole('M0 -27L8 -28C9 -44 32 -44 32 -26C32 -23 32 -22 33 -20C43 -7 34 11 0 11'), 'frog',
                       path('M-40 -12C-16 4 16 4 40 -12V14H-40Z', '#f0f0b0') + glow(-27, -11, 8, '#ff8870', .8)
                       + glow(27, -11, 8, '#ff8870', .8) + dot(0, -21, 2.2, '#3c8838', .6) + dot(5, -24, 1.4, '#3c8838', .6),
                       1.6),
                 line('M-27 -6C-14 2 14 2 27 -6' + twin('M26 -8L29 -4.5M4 -12L4.5 -12'), '#1a4424', 1.8))


def frog_eyes():
    return ''.join(dot(x, -27, 9, RIM) + eye(x, -27, 7.6, '#ffd45a') for x in (-20, 20))


def eyelids():
    return ''.join(model(ellipse(x, -27, 8.6), 'frog', line(f'M{x - 9} -25q9 7 18 0', RIM, 1.5), .8, 1) for x in (-20, 20))


def tongue():
    """Stuck out downwards from the mouth."""
    return model(whole('M0 -1L4 -1C3 8 3 12 5 17C7 23 4 26 0 26'), 'pink', line('M0 2V17', '#c86c74', 1), 1, 1.2, '#f07a80')


def torso():
    return frog_body() + frog_head()


@figure
def sitting_frog():
    """The whole frog at rest."""
    return both(back_foot() + back_calf() + back_thigh()) + torso() + both(front_foot() + front_thigh()) + frog_eyes()


@figure
def leaping_frog():
    """The whole frog in the air, arms up and legs trailing."""
    leg = (tube('M24 72L17 84M24 72L26 87M24 72L35 82', 'frog', 4.5) + tube('M29 50Q22 60 24 72', 'frog', 7)
           + tube('M14 30L29 50', 'frog', 13))
    arm = tube('M20 14Q38 14 44 -2M44 -2L42 -12M44 -2L50 -10M44 -2L54 -2', 'frog', 5.5)
    return both(leg + arm) + at(0, 0, frog_body(), (.85, 1.05)) + frog_head() + frog_eyes()


for name, (limb, joint) in LIMBS.items():
    cutout(f'features/frog/right-{name}', (-16, -22, 24, 26), posed(limb, SCALE, joint=joint, shadow=False))
    cutout(f'features/frog/left-{name}', (-24, -22, 16, 26), posed(limb, (-SCALE, SCALE), joint=joint, shadow=False))
cutout('features/frog/torso', (-38, -40, 40, 46), posed(torso, SCALE))
cutout('features/frog/eyes', (-28, -10, 28, 10), posed(frog_eyes, SCALE, joint=EYES, shadow=False))
cutout('features/frog/eyelids', (-28, -10, 28, 10), posed(eyelids, SCALE, joint=EYES, shadow=False))
cutout('features/frog/tongue', (-8, -4, 8, 26), posed(tongue, SCALE, joint=MOUTH, shadow=False))
cutout('features/frog/sitting', (-52, -40, 54, 52), posed(sitting_frog, SCALE))
cutout('features/frog/jumping', (-56, -40, 58, 88), posed(leaping_frog, SCALE))
for digit in '0123456789':
    cutout(f'features/frog/digit/{digit}', (-12, -16, 12, 16), partial(caption, digit, 0, 10, 30, RIM, '#fffbd8', 1.5))
