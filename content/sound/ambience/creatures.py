"""Birds and beasts, heard from some way off."""
from studio.catalogue import CALL, sound
from studio.instruments import wood
from studio.room import room
from studio.things import croak, ribbit, whistle
from studio.waves import between, mix, repeat, scatter


def afar(wave):
    return room(wave, 1.5, .4)


def song(*syllables, gap=.04, harmonics=(1, .06)):
    """Each syllable is its length followed by the pitches that it passes through."""
    parts, time = [], 0
    for seconds, *pitches in syllables:
        parts.append((time, whistle(seconds, *pitches, harmonics=harmonics) * between(.6, 1)))
        time += seconds + gap
    return mix(*parts)


@sound('call_blackbird', CALL)
def blackbird():
    return afar(song((.2, 1700, 2100, 2000), (.12, 2500, 2300), (.24, 1900, 1600, 2200), (.1, 2700, 2900),
                (.28, 2300, 2600, 1900), (.08, 3600, 3000), (.08, 3800, 3100)))


@sound('call_wren', CALL)
def wren():
    return afar(song(*[(.07, 3900, 3000)] * 4, (.14, 2800, 3700), *[(.035, 3200, 4100)] * 8, gap=.025))


@sound('call_nightingale', CALL)
def nightingale():
    return afar(song(*[(.26, 1750, 1860)] * 3, *[(.06, 2900, 1700)] * 6, (.2, 2000, 3000), gap=.07))


@sound('call_cuckoo', CALL)
def cuckoo():
    return afar(repeat(2, 1, lambda _: song((.2, 720, 750, 735), (.32, 595, 587, 575), gap=.12)))


@sound('call_dove', CALL)
def dove():
    return afar(song((.22, 430, 500), (.5, 480, 540, 470), (.25, 480, 440), (.2, 440, 420), gap=.1))


@sound('call_owl', CALL)
def owl():
    return afar(mix(whistle(.55, 400, 445, 420), (1.2, song((.12, 400, 420), (.9, 410, 450, 425, 445, 390), gap=.2))))


@sound('call_loon', CALL)
def loon():
    return afar(whistle(2.2, 560, 587, 590, 880, 885, 880, 870, 740, harmonics=(1, .2, .08)))


@sound('call_gull', CALL)
def gull():
    return afar(song((.5, 900, 1500, 1350, 1000), *[(.2, 1050, 1380, 950)] * 3, gap=.09, harmonics=(.7, 1, .4, .15)))


@sound('call_crow', CALL)
def crow():
    return afar(repeat(3, .48, lambda caw: croak(.28, 950 - 40 * caw, 190)))


@sound('call_duck', CALL)
def duck():
    return afar(repeat(4, .25, lambda quack: croak(.15, 820 - 30 * quack, 230) * .8 ** quack))


@sound('call_frog', CALL)
def frog():
    return afar(mix(ribbit(380), (.7, ribbit(370)), (1.3, .6 * croak(.4, 260, 38))))


@sound('call_peepers', CALL)
def peepers():
    return afar(scatter(2.2, 8, lambda: whistle(.1, 1900, between(2200, 2500)) * between(.3, 1)))


@sound('call_woodpecker', CALL)
def woodpecker():
    return afar(repeat(15, .055, lambda knock: wood(720) * .9 ** knock))


@sound('call_bee', CALL)
def bee():
    return whistle(3, 205, 228, 215, 235, 196, 188, harmonics=(.7, 1, .6, .45, .3, .2, .1), crest=.5)
