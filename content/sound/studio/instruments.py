"""The band. Each instrument takes a pitch in hertz and the length of the note; struck ones ring on past it."""
from functools import lru_cache

import numpy

from studio.waves import TAU, clock, curve, fade, noise, tone

HIGHEST_PARTIAL = 11000


def ring(pitch, seconds, modes, attack=.002):
    """A struck body, whose modes are (ratio to the pitch, level, seconds to fall by a factor e)."""
    time = clock(seconds)
    wave = sum(level * numpy.sin(TAU * pitch * ratio * time) * numpy.exp(-time / life)
               for ratio, level, life in modes if pitch * ratio < HIGHEST_PARTIAL)
    return fade(wave, attack, seconds / 3)


def _string(pluck_point, slope, life):
    return [(n * (1 + .00008 * n * n), numpy.sin(n * pluck_point * TAU / 2) / n ** slope, life / n ** .85)
            for n in range(1, 11)]


@lru_cache(maxsize=None)
def harp(pitch, seconds=.3):
    return ring(pitch, seconds + 1, _string(.29, 1.6, .7 * (294 / pitch) ** .5), attack=.003)


@lru_cache(maxsize=None)
def pizzicato(pitch, seconds=.3):
    life = .16 * (294 / pitch) ** .5
    second_player = ring(pitch * 1.004, 5 * life, _string(.17, 1.3, life), attack=.012)
    return .7 * ring(pitch, 5 * life, _string(.22, 1.2, life), attack=.004) + .4 * second_player


@lru_cache(maxsize=None)
def celesta(pitch, seconds=.3):
    life = .45 * (880 / pitch) ** .5
    modes = ((1, .7, life), (1.002, .15, life), (2, .12, life / 2), (4, .13, life / 5), (6.27, .04, .03))
    return ring(pitch, seconds + .9, modes)


def bell(pitch, seconds=3):
    modes = ((.5, .3, 1.8), (1, .6, 1.3), (1.003, .25, 1.3), (1.5, .12, .8), (2, .4, .8), (2.99, .15, .4),
             (4.2, .07, .2))
    return ring(pitch, seconds + 1, modes)


def wood(pitch, seconds=.2):
    return ring(pitch, .25, ((1, 1, .04), (2.76, .3, .015), (5.4, .1, .006)), attack=.001)


def flute(pitch, seconds):
    seconds += .06  # The notes of a phrase are slurred.
    time = clock(seconds)
    vibrato = .005 * numpy.sin(TAU * 5.1 * time) * numpy.clip((time - .18) / .4, 0, 1)
    body = tone(pitch * (1 + vibrato - .008 * numpy.exp(-time / .025)), (1, .28, .12, .04, .015))
    breath = noise(seconds, pitch, 3 * pitch) * (.035 + .13 * numpy.exp(-time / .05))
    return .45 * fade((body + breath) * (1 + 14 * vibrato) * curve(seconds, .85, 1, .9, .7), .05, .1)
