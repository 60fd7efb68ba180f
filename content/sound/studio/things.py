"""Sounds without a key: paper, air, water and small voices."""
import numpy

from studio.instruments import ring
from studio.waves import between, clock, curve, fade, mix, noise, repeat, swell, tone, wander


def paper(seconds, crest=.3, brightness=3200):
    """A sheet sliding over another."""
    return noise(seconds, brightness / 4, brightness) * swell(seconds, crest) * wander(seconds, 160, .45, 1)


def snap(brightness=3000, life=.008):
    return fade(noise(8 * life, brightness / 3, brightness) * numpy.exp(-clock(8 * life) / life), .0008, life)


def thud(pitch=147, life=.05):
    return ring(pitch, 6 * life, ((1, 1, life), (1.59, .5, life / 2), (2.3, .3, life / 3), (3.6, .15, life / 4)))


def rush(seconds, *pitches, width=.3):
    """Noise gathered round a moving pitch."""
    path, spread = curve(seconds, *pitches), width * numpy.mean(pitches)
    return sum(noise(seconds, 5, spread * ratio) * tone(path * ratio) / ratio for ratio in (1, 1.5, 2.3))


def whoosh(seconds, *pitches, crest=.5):
    return rush(seconds, *pitches) * swell(seconds, crest)


def bubble(pitch, life=.025):
    seconds = 6 * life
    return fade(tone(curve(seconds, .7 * pitch, pitch, 1.2 * pitch, 1.35 * pitch)) * numpy.exp(-clock(seconds) / life))


def whistle(seconds, *pitches, harmonics=(1, .06), crest=.35):
    return tone(curve(seconds, *pitches) * wander(seconds, 60, .992, 1.008), harmonics) * swell(seconds, crest)


def croak(seconds, pitch, pulses_per_second=55):
    """A throat that rings at `pitch`, struck by quick pulses."""
    count = int(seconds * pulses_per_second)

    def pulse(index):
        throat = ring(pitch * (1 + .2 * index / count), .04, ((1, 1, .007), (2.4, .5, .004), (3.7, .15, .003)), .001)
        return throat * numpy.sin(numpy.pi * (index + .5) / count) * between(.8, 1)

    return repeat(count, 1 / pulses_per_second, pulse)


def ribbit(pitch):
    return mix(croak(.11, pitch), (.15, croak(.15, 1.25 * pitch, 70)))
