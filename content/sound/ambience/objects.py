"""Things that turn, drip and ring around the episodes."""
from studio.catalogue import CALL, sound
from studio.instruments import bell, celesta, wood
from studio.room import room
from studio.score import hertz, play
from studio.things import bubble, croak, paper, snap, thud, whistle
from studio.waves import between, fade, mix, repeat, scatter


@sound('call_mill_wheel', CALL)
def mill_wheel():
    return room(repeat(3, 1.1, lambda _: mix(.4 * croak(.5, 290, 45), (.55, .6 * thud(130)), (.7, .3 * wood(260)))),
                1, .3)


@sound('call_creak', CALL)
def creak():
    return room(mix(croak(.7, 340, 42), (.95, .6 * croak(.5, 280, 33))), 1, .3)


@sound('call_cart', CALL)
def cart():
    return room(repeat(16, .19, lambda turn: wood(between(210, 330)) * min(turn + 1, 16 - turn)), 1.2, .4)


@sound('call_drip', CALL)
def drip():
    return room(mix(bubble(1175, .018), (.6, .4 * bubble(1480, .014))), 2.2, .6)


@sound('call_bell', CALL)
def distant_bell():
    return room(repeat(2, 2, lambda _: bell(hertz('D4'))), 2, .5)


@sound('call_chimes', CALL)
def chimes():
    return room(play(celesta, 'A6:1.3 E6:.4 F#6:2 B6:.6 D6:1.7 A6:3', .2), 1.8, .4)


@sound('call_crystals', CALL)
def crystals():
    return room(fade(play(bell, 'B5 F#6 E6:4', .45), rise=.3), 2.5, .8)


@sound('call_pages', CALL)
def pages():
    return room(mix(paper(.45, .7, 2400), (1.1, .7 * paper(.35, .6, 2800))), .8, .3)


@sound('call_clock', CALL)
def pendulum():
    return room(play(wood, 'A4 F#4 A4 F#4 A4 F#4', .75), .8, .3)


@sound('call_fireworks', CALL)
def fireworks():
    return room(mix(.05 * whistle(.8, 900, 1500, 1800), (.9, snap(350, .09)),
                    (1.15, scatter(.9, 24, lambda: snap(2500, .004) * between(.05, .3)))), 2, .6)
