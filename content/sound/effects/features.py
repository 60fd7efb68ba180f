"""The creatures and contraptions that sit on cards."""
import numpy

from studio.catalogue import ACCENT, EVENT, TOUCH, sound
from studio.instruments import celesta, flute, harp, pizzicato, wood
from studio.room import room
from studio.score import glissando, hertz, play
from studio.things import bubble, paper, ribbit, snap, thud, whistle, whoosh
from studio.waves import TAU, between, clock, mix, repeat, scatter


@sound('Sounds_Card_Feature_MagnetPulse', EVENT, loops=True)
def magnet_pulse():
    """Whole numbers of hertz, so that every wave meets itself where the loop closes."""
    time = clock(2)
    hum = sum(numpy.sin(TAU * pitch * time) * level
              for pitch, level in ((147, 1), (220, .6), (294, .5), (295, .25), (440, .15)))
    return hum * (.65 - .35 * numpy.cos(TAU * time))


@sound('Sounds_Card_Firefly', TOUCH)
def firefly():
    return room(mix(play(celesta, 'A5 B5 E6', .05), .25 * whoosh(.4, 1200, 2400)))


@sound('Sounds_Card_Butterfly', ACCENT)
def butterfly():
    return room(mix(repeat(6, .07, lambda _: .5 * paper(.06, .4, 1800)), .6 * play(flute, 'A5 B5 A5 D6:2', .08)))


@sound('Sounds_Card_Feature_Frog_Drop', TOUCH)
def frog_drop():
    return room(mix(bubble(hertz('D4'), .035), .6 * thud(), .4 * snap(1500, .015)), .3)


@sound('Sounds_Card_Feature_Frog_ShortJump', EVENT)
def frog_short_jump():
    return room(ribbit(520), .3)


@sound('Sounds_Card_Feature_Frog_LongJump', EVENT)
def frog_long_jump():
    return room(mix(ribbit(440), (.1, .2 * whistle(.32, 294, 520, 587))), .3)


@sound('Sounds_Card_Feature_Bomb_Arm', TOUCH)
def bomb_arm():
    """A match is struck and the fuse catches."""
    return mix(paper(.1, .8), (.08, .5 * paper(.55, .1, 5000)), (.08, .5 * pizzicato(hertz('B2'))),
               (.1, scatter(.4, 9, lambda: .4 * snap(4000, .003))))


@sound('Sounds_Card_Feature_Bomb_Disarm', TOUCH)
def bomb_disarm():
    return room(mix(whoosh(.3, 2400, 700, crest=.1), (.1, .6 * play(harp, 'A4 D5', .09))))


@sound('Sounds_Card_Feature_Bomb_Explode', ACCENT)
def bomb_explode():
    return room(mix(thud(73, .16), 1.8 * snap(500, .13), .5 * snap(1800, .05),
                    (.15, scatter(.5, 9, lambda: .07 * wood(between(400, 1100))))), 1.1, .25)


@sound('Sounds_Card_Feature_Blocked_1', ACCENT)
def roses_fall():
    return room(mix(.5 * paper(.5, .15, 2400), .5 * glissando(harp, 'D6', 'D5', .06)))


@sound('Sounds_Card_Feature_Unblocker_1', TOUCH)
def scissors():
    return room(repeat(2, .17, lambda _: mix(.5 * paper(.08, .9, 5500), (.075, snap(4500, .005)),
                (.075, .3 * wood(hertz('D7'))))), .3)


@sound('Sounds_Card_Feature_Unblocker_2', EVENT)
def key():
    """The key jingles as it flies, then turns in the lock."""
    return room(mix(.25 * play(celesta, 'A6 E6 B6', .05), (.5, .6 * play(wood, 'A5 E5', .07)), (.57, snap()),
                    (.66, .45 * play(harp, 'D5 A5', .06))))


@sound('Sounds_Card_Feature_MagnetPull', TOUCH)
def magnet_pull():
    return room(mix(.5 * whistle(.3, 147, 190, 294, harmonics=(1, .5, .3), crest=.8), (.26, wood(hertz('D5')))), .5)


@sound('Sounds_UI_Bubbles', EVENT)
def bubbles():
    return room(repeat(10, .055, lambda step: bubble(between(420, 620) + 60 * step) * between(.5, 1)), .5)
