"""Raw material. A wave is an array of samples: (n,) for mono, (2, n) for stereo. Times are in seconds."""
import zlib

import numpy

RATE = 44100
TAU = 2 * numpy.pi
_dice = numpy.random.RandomState()


def seed(name):
    _dice.seed(zlib.crc32(name.encode()))


def between(low, high):
    return _dice.uniform(low, high)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return numpy.arange(samples(seconds)) / RATE


def curve(seconds, *points):
    """Passes through evenly spaced points."""
    return numpy.interp(clock(seconds), numpy.linspace(0, seconds, len(points)), points)


def wander(seconds, turns_per_second, low, high):
    return curve(seconds, *_dice.uniform(low, high, 2 + int(seconds * turns_per_second)))


def swell(seconds, crest=.5):
    """Rises from silence to 1 at the fraction `crest` of its length, and falls back."""
    return numpy.sin(numpy.interp(clock(seconds), (0, crest * seconds, seconds), (0, TAU / 4, TAU / 2))) ** 2


def fade(wave, rise=.002, fall=.02):
    time = numpy.arange(wave.shape[-1]) / RATE
    return wave * numpy.minimum(time / rise, 1) * numpy.minimum(time[::-1] / fall, 1)


def tone(pitches, harmonics=(1,)):
    """Follows a pitch in hertz that is given for every sample."""
    phase = TAU * numpy.cumsum(pitches) / RATE
    return sum(level * numpy.sin(number * phase) for number, level in enumerate(harmonics, 1))


def fast_length(count):
    """The next length that the Fourier transform is quick at."""
    return min(odd << (-(-count // odd) - 1).bit_length() for odd in (1, 3, 5))


def band(wave, low, high):
    """Keeps what lies between two frequencies, falling by 12 dB an octave outside them."""
    count = wave.shape[-1]
    size = fast_length(count + 1024)
    hertz = numpy.fft.rfftfreq(size, 1 / RATE) + 1e-6
    gain = ((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 4)) ** -.5
    return numpy.fft.irfft(numpy.fft.rfft(wave, size) * gain, size)[..., :count]


def noise(seconds, low, high):
    wave = band(_dice.standard_normal(samples(seconds)), low, high)
    return wave / wave.std() / 3


def stereo(wave, pan=0):
    angle = (pan + 1) * TAU / 8
    return numpy.outer((numpy.cos(angle), numpy.sin(angle)), wave) * 2 ** .5


def mix(*parts):
    """Adds up waves, each given alone or as (start, wave)."""
    placed = [(samples(part[0]), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    channels = max(wave.shape[:-1] for _, wave in placed)
    total = numpy.zeros((*channels, max(start + wave.shape[-1] for start, wave in placed)))
    for start, wave in placed:
        total[..., start:start + wave.shape[-1]] += wave
    return total


def scatter(seconds, count, make):
    """`count` waves from make(), at random moments."""
    return mix(*((between(0, seconds), make()) for _ in range(count)))


def repeat(count, gap, make):
    """The waves make(0), make(1) and so on, at a steady pace."""
    return mix(*((index * gap, make(index)) for index in range(count)))


def fit(wave, seconds):
    return mix(wave, numpy.zeros(samples(seconds)))[..., :samples(seconds)]


def wrap(wave, seconds):
    """Makes a loop: what rings on past the end sounds over the beginning."""
    return mix(*numpy.split(wave, range(samples(seconds), wave.shape[-1], samples(seconds)), axis=-1))
