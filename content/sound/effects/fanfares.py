"""Beginnings, endings and goals."""
from studio.catalogue import ACCENT, EVENT, TOUCH, sound
from studio.instruments import celesta, flute, harp, pizzicato
from studio.room import room
from studio.score import accompany, glissando, hertz, play
from studio.things import snap, thud
from studio.waves import mix

WIN_TUNE = 'D5 F#5 A5 | B5:2 G5 | A5 B5 C#6 | D6:6'


@sound('Sounds_GoalReached', EVENT)
def goal_reached():
    return room(mix(play(celesta, 'A5 D6 F#6:3', .1), .6 * play(harp, 'D4 A4 D5', .1)), 1.1)


@sound('Sounds_GoalFailed', TOUCH)
def goal_failed():
    return room(mix(play(flute, 'F#5 E5 B4:2.5', .2), .7 * play(pizzicato, 'D4 C#4 B3', .2)))


@sound('Sounds_UI_StarFinal', EVENT)
def star():
    return room(mix(play(celesta, 'D6 A6:4', .06), .5 * harp(hertz('D5')), (.12, .2 * celesta(hertz('D7')))), 1.2)


@sound('Sounds_UI_Slam', ACCENT)
def slam():
    return room(mix(thud(110, .07), .6 * snap(1600, .02), .6 * play(pizzicato, 'D3 A3 D4', .008)))


@sound('Sounds_UI_LocationStart', ACCENT)
def level_start():
    return room(mix(.6 * glissando(harp, 'D4', 'A5', .045), (.36, play(flute, 'A5 D6:3', .15))), 1.2)


@sound('Sounds_UI_LocationComplete', ACCENT)
def level_complete():
    return room(mix(play(flute, WIN_TUNE, .15), .45 * play(celesta, WIN_TUNE, .15),
                    .5 * accompany(harp, 'D G A D', '{0} {1} {2} {3} {4} {3}', .075),
                    (1.5, .2 * glissando(celesta, 'D6', 'D7', .07))), 1.4, .22)


@sound('Sounds_UI_LocationFail', EVENT)
def level_failed():
    """A sigh that ends on an open question, to invite another try."""
    return room(mix(play(flute, 'F#5 E5 D5 B4 A4:3', .27), .5 * accompany(harp, 'Bm G A', '{0} {2} {3}:2', .135)),
                1.4, .22)


@sound('Sounds_UI_EpizodeNew', EVENT)
def new_episode():
    return room(mix(.45 * glissando(harp, 'D3', 'D6', .035), (.5, play(flute, 'A5 B5:.5 C#6:.5 D6:4', .27)),
                    (.5, .5 * accompany(harp, 'A D', '{0} {1} {2} {3} {4}:2', .09)),
                    (1.05, .4 * play(celesta, 'D6 F#6 A6:4', .12))), 1.6, .25)
