"""Reverberation."""
import numpy

from studio.waves import clock, fade, fast_length, mix, noise

FIRST_ECHO = .014


def _echoes(seconds):
    """The room's answer to a click. The treble dies first, as it does among wood and leaves."""
    decay = numpy.exp(-6.9 * clock(seconds) / seconds)
    answer = fade(noise(seconds, 180, 1800) * decay + .6 * noise(seconds, 1800, 6000) * decay ** 2, rise=.01)
    return mix((FIRST_ECHO, answer / numpy.linalg.norm(answer)))


def room(wave, seconds=.8, wet=.16):
    echoes = numpy.array([_echoes(seconds), _echoes(seconds)]) if wave.ndim == 2 else _echoes(seconds)
    count = wave.shape[-1] + echoes.shape[-1]
    size = fast_length(count)
    tail = numpy.fft.irfft(numpy.fft.rfft(wave, size) * numpy.fft.rfft(echoes, size), size)[..., :count]
    return mix(wave, wet * tail)
