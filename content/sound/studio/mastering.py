"""Brings a finished wave to its level."""
import numpy

from studio.waves import band, fade, samples

CEILING = 10 ** (-2.5 / 20)  # Leaves room for the encoder's overshoot.
KNEE = .7 * CEILING
SILENCE = 10 ** (-52 / 20)


def loudness(wave, window):
    """The level in dBFS of the loudest `window` seconds, without the bass that the ear hardly counts."""
    power = numpy.atleast_2d(band(wave, 100, 16000) ** 2).mean(axis=0)
    count = samples(window)
    energy = numpy.cumsum(numpy.pad(power, count))
    return 10 * numpy.log10((energy[count:] - energy[:-count]).max() / count)


def trim(wave):
    level = numpy.atleast_2d(abs(wave)).max(axis=0)
    return wave[..., :numpy.flatnonzero(level > SILENCE * level.max())[-1]]


def _round_off_peaks(wave):
    headroom = CEILING - KNEE
    return numpy.where(abs(wave) < KNEE, wave,
                       numpy.sign(wave) * (KNEE + headroom * numpy.tanh((abs(wave) - KNEE) / headroom)))


def master(wave, kind, loops):
    if not loops:
        wave = fade(wave if kind.keeps_length else trim(wave))
    return _round_off_peaks(wave * 10 ** ((kind.loudness - loudness(wave, kind.window)) / 20))
