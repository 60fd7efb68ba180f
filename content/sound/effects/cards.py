"""Cards being dealt, turned and taken."""
from studio.catalogue import ACCENT, EVENT, TOUCH, sound
from studio.instruments import celesta, harp, pizzicato, wood
from studio.room import room
from studio.score import glissando, hertz, play
from studio.things import bubble, paper, snap, thud
from studio.waves import between, mix, repeat


@sound('Sounds_Card_Move', TOUCH)
def move():
    return room(mix(.8 * paper(.15), (.03, .3 * pizzicato(hertz('D4'))), (.1, .25 * thud(196, .025))), .4)


@sound('Sounds_Card_Flip', TOUCH)
def flip():
    return mix(.6 * paper(.08, .7), (.06, snap(2600)), (.065, .3 * thud(220, .02)))


@sound('Sounds_Card_Pop', EVENT)
def pop():
    return room(mix(bubble(hertz('D5')), .3 * pizzicato(hertz('D5'))), .4)


@sound('Sounds_Card_Pop2', TOUCH)
def second_pop():
    return room(mix(bubble(hertz('A5')), (.04, .4 * pizzicato(hertz('A5')))), .4)


@sound('Sounds_Card_Remove', ACCENT)
def remove():
    return room(mix(.6 * paper(.2, .2), .5 * play(harp, 'A4 D5', .06)), .5)


@sound('Sounds_Card_MissedMove', EVENT)
def missed_move():
    return room(play(pizzicato, 'B4 F#4', .13))


@sound('Sounds_Card_InvalidMove', ACCENT)
def invalid_move():
    return room(mix(play(wood, 'E4 D4', .1), .5 * play(pizzicato, 'E3 D3', .1)), .4)


@sound('Sounds_UI_CardsPlacing', ACCENT)
def deal():
    return room(mix(repeat(14, .065, lambda _: mix(paper(.07, .6), (.05, .3 * thud(between(190, 250), .02)))),
                    .15 * glissando(harp, 'D4', 'D6', .085)), .5)


@sound('Sounds_UI_Undo', TOUCH)
def undo():
    return room(mix(.6 * paper(.2, .8), .6 * play(pizzicato, 'A4 F#4 D4', .06)), .5)


@sound('Sounds_Card_CountDownTick', ACCENT)
def count_down_tick():
    return room(mix(wood(hertz('A5')), .5 * wood(hertz('A4'))), .3)


@sound('Sounds_Card_TimerTaken', ACCENT)
def timer_taken():
    return room(mix(.6 * wood(hertz('A5')), (.05, play(celesta, 'A5 D6 F#6', .07))))
