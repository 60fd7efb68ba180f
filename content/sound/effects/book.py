"""The book, its windows and its buttons."""
from studio.catalogue import ACCENT, EVENT, TOUCH, sound
from studio.instruments import celesta, harp, pizzicato, wood
from studio.room import room
from studio.score import hertz, play
from studio.things import bubble, paper, snap, thud
from studio.waves import mix


@sound('Sounds_UI_Click', TOUCH)
def click():
    return room(mix(wood(hertz('D5')), .3 * snap(2400, .004)), .25, .08)


@sound('Sounds_UI_PopupShow', TOUCH)
def window_opens():
    return room(mix(.7 * paper(.2, .6, 2200), (.05, .5 * play(harp, 'D5 A5', .07))), .5)


@sound('Sounds_UI_PopupHide', TOUCH)
def window_closes():
    return room(mix(.7 * paper(.18, .3, 1900), .5 * play(harp, 'A4 D4', .06)), .5)


@sound('Sounds_Book_PageFlip', ACCENT)
def page_flip():
    return room(mix(.6 * paper(.16, .5, 3800), (.1, paper(.32, .7, 2400)), (.38, .5 * thud(165, .03))), .3)


@sound('Sounds_Book_Swish', TOUCH)
def swish():
    return paper(.14, .4, 2000)


@sound('Sounds_Book_NextOver', TOUCH)
def corner_lifts():
    return mix(paper(.12, .7), (.05, .3 * wood(hertz('A5'))))


@sound('Sounds_Book_NextOut', TOUCH)
def corner_settles():
    return mix(paper(.12, .25, 2200), (.03, .3 * wood(hertz('E5'))))


@sound('Sounds_Book_NewLevel', EVENT)
def new_level():
    return room(mix(.7 * bubble(hertz('A4')), (.04, play(celesta, 'D5 A5 D6:3', .08))))


@sound('Sounds_Book_LevelMove', EVENT)
def marker_walks():
    return room(play(pizzicato, 'D4 F#4 E4 A4 F#4 D5', .13))
