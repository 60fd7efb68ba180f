"""Rewards, boosters and the effects that cross the whole screen."""
from studio.catalogue import ACCENT, EVENT, TOUCH, sound
from studio.instruments import celesta, harp, pizzicato, wood
from studio.room import room
from studio.score import accompany, glissando, hertz, play
from studio.things import bubble, paper, whoosh
from studio.waves import between, mix, repeat, scatter

STRUM = '{0} {1} {2} {3} {4}:2'


@sound('Sounds_Reward_ExtraMoves', ACCENT)
def extra_moves():
    return room(mix(repeat(5, .07, lambda _: .5 * paper(.06)), play(harp, 'D5 E5 F#5 A5 D6', .07)))


@sound('Sounds_Reward_PlaceJoker', ACCENT)
def place_joker():
    return room(mix(play(pizzicato, 'D4 A4 F#4 B4', .08), (.32, .7 * play(celesta, 'A5 D6', .08))))


@sound('Sounds_FullScreenEffects_Broom', EVENT)
def broom():
    return room(mix(repeat(3, .42, lambda stroke: paper(.4, .45, 2200 + 500 * stroke)),
                    .14 * glissando(harp, 'D4', 'D6', .11)))


@sound('Sounds_FullScreenEffects_Tornado', ACCENT)
def tornado():
    return room(mix(whoosh(3.4, 200, 450, 330, 700, 480, 820, 400, 220),
                    (.7, .14 * glissando(harp, 'D4', 'A6', .06)), (1.8, .12 * glissando(harp, 'B6', 'D4', .06))))


@sound('Sounds_Card_Stork_Wings', EVENT)
def stork_wings():
    return room(repeat(4, .22, lambda beat: whoosh(.2, 520, 230, crest=.3) * (1 - .15 * beat)), .4)


@sound('Sounds_Card_Stork_Woosh', TOUCH)
def stork_swoop():
    return room(whoosh(.6, 400, 1100, 350), .4)


@sound('Sounds_UI_LanternFF', TOUCH)
def firefly_arrives():
    return room(play(celesta, 'D6 A6', .04))


@sound('Sounds_UI_LanternReward', EVENT)
def lantern_reward():
    return room(mix(.6 * glissando(harp, 'A4', 'A5', .05), (.3, play(celesta, 'D6 F#6 A6:3', .1))), 1.2)


@sound('Sounds_UI_MagicDrop', EVENT)
def magic_drop():
    return room(mix(.5 * glissando(celesta, 'B6', 'A5', .05), (.36, harp(hertz('D5'))), (.36, .5 * bubble(587))))


@sound('Sounds_UI_BoostUnlocked', EVENT)
def boost_unlocked():
    return room(mix(accompany(harp, 'G D', STRUM, .06), (.15, play(celesta, 'G5 B5 A5 D6:4', .12))), 1.2)


@sound('Sounds_UI_SuccessReceipt', EVENT)
def receipt():
    return room(mix(play(celesta, 'F#5 A5 D6:4', .09), .6 * play(harp, 'D4 A4 F#5', .09),
                    (.2, scatter(.3, 5, lambda: .12 * wood(between(2200, 3000))))))
