"""The steady sound of each place.

The game restarts a clip up to a frame late, so a bed is not a loop. It swells from silence and back, and a
composition plays it twice, half its length apart: the two add up to an even power and neither start is heard.
"""
import numpy

from studio.catalogue import BED, sound
from studio.room import room
from studio.score import hertz
from studio.things import bubble, rush, snap, whistle
from studio.waves import between, curve, fit, mix, noise, repeat, scatter, swell, tone, wander

SECONDS = 12


def bed(make_channel):
    """Registers a bed. Each ear gets a take of its own, which makes it wide."""
    @sound(f'bed_{make_channel.__name__}', BED)
    def make():
        return numpy.array([fit(make_channel(), SECONDS) for _ in range(2)]) * numpy.sqrt(swell(SECONDS))
    return make


def gusts(low, high, turns_per_second=.7, lull=.4):
    return noise(SECONDS, low, high) * wander(SECONDS, turns_per_second, lull, 1)


def bubbles(count, low, high):
    return scatter(SECONDS, count, lambda: bubble(between(low, high), between(.006, .02)) * between(.3, 1) ** 3)


@bed
def leaves():
    return gusts(900, 3200) * wander(SECONDS, 25, .6, 1) + .6 * gusts(120, 500)


@bed
def reeds():
    return gusts(1500, 4200, 1.2, .2) * wander(SECONDS, 60, .3, 1) + .5 * gusts(200, 700)


@bed
def wind():
    howl = rush(SECONDS, *(between(260, 520) for _ in range(7)), width=.07)
    return howl * wander(SECONDS, .6, .4, 1) + .7 * gusts(90, 450)


@bed
def brook():
    return mix(bubbles(700, 450, 1900), .3 * gusts(350, 2400, 9, .6))


@bed
def lake():
    return mix(gusts(160, 750, 1.8, .1), .7 * bubbles(60, 280, 750))


@bed
def surf():
    breaker = noise(SECONDS, 150, 1100) * curve(SECONDS, .2, .2, .3, .5, 1, .6, .3, .2, .2, .2)
    foam = noise(SECONDS, 1200, 3800) * curve(SECONDS, 0, 0, 0, .05, .3, .5, .3, .15, .05, 0)
    return breaker + foam


@bed
def crickets():
    def cricket(pitch, gap):
        chirp = repeat(3, .034, lambda _: whistle(.028, pitch, .97 * pitch))
        return between(0, gap), repeat(int(SECONDS / gap), gap, lambda _: chirp * between(.1, .35))
    return room(mix(cricket(between(3400, 3600), .61), cricket(between(3900, 4200), .83), .13 * gusts(120, 600)), 1, .5)


@bed
def hives():
    bees = (tone(wander(SECONDS, 2, 205, 235), (1, .7, .4, .25, .12)) * wander(SECONDS, 1, 0, .1) for _ in range(5))
    return sum(bees) + .4 * gusts(200, 1200)


@bed
def embers():
    crackle = scatter(SECONDS, 170, lambda: snap(between(1200, 4000), .003) * between(.45, 1) ** 3)
    return mix(crackle, .2 * gusts(90, 380, 6, .6))


@bed
def cavern():
    drone = sum(tone(curve(SECONDS, hertz(note), hertz(note))) * wander(SECONDS, .5, 0, .1)
                for note in ('B2', 'F#3', 'D4'))
    return room(mix(drone, gusts(70, 320), .4 * bubbles(14, 900, 2000)), 2.5, .8)


@bed
def banners():
    return gusts(180, 900, 14, .05) * wander(SECONDS, .8, .2, 1) + .5 * gusts(90, 400)
