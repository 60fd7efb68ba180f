"""The map's music: a slow waltz in three parts of sixteen bars, the road, the wood and the road home."""
from studio.catalogue import MUSIC, sound
from studio.instruments import celesta, flute, harp, pizzicato
from studio.room import room
from studio.score import accompany, play
from studio.waves import mix, stereo, wrap

BEAT = .6
PART_SECONDS = 16 * 3 * BEAT

ROAD_CHORDS = 'D A Bm F#m G D Em A  D A Bm F#m G D A D'
ROAD_TUNE = '''F#5:1.5 E5:.5 D5 | E5:2 A4 | D5:1.5 C#5:.5 B4 | C#5:2.5 -:.5 |
               B4 D5 G5 | F#5:1.5 E5:.5 D5 | E5 F#5:.5 G5:.5 B4 | E5:2.5 -:.5 |
               F#5:1.5 E5:.5 D5 | E5:2 A5 | B5:1.5 A5:.5 F#5 | A5:2.5 -:.5 |
               G5 B5 G5 | F#5:1.5 E5:.5 D5 | E5:1.5 D5:.5 C#5 | D5:2.5'''
ROAD_DESCANT = '''A5:3 | - C#6 E6 | F#6:3 | - A5 C#6 | D6:3 | - A5 D6 | B5:3 | - C#6:.5 D6:.5 E6 |
                  D6:3 | - E6 C#6 | D6:3 | - C#6 F#6 | D6:2 B5 | A5:3 | G5:3 | F#5 A5 D6'''

WOOD_CHORDS = 'Bm G D A Em Bm G F#m  G A F#m Bm Em G A A'
WOOD_TUNE = '''F#5 B5 C#6 | D6:2 B5 | A5 F#5 A5 | E5:3 | E5 G5 A5 | B5:2 F#5 | G5 F#5 E5 | F#5:3 |
               D5 G5 A5 | C#6:2 A5 | A5 C#6 E6 | D6:2 B5 | G5 B5 D6 | B5:1.5 A5:.5 G5 | E5 G5 B5 | A5:3'''
WOOD_UNDERSONG = '-:24 | B4:3 | E5:3 | C#5:3 | F#5:2.5 -:.5 | E5:3 | D5:3 | C#5:3 | E5:2'

RIPPLE = '{0}:.5 {1}:.5 {2}:.5 {3}:.5 {4}:.5 {3}:.5'
RISE = '{0} {2} {3}'


def _ensemble(flutes, celestas, harps, strings):
    return mix(stereo(flutes, -.15), stereo(celestas, .35), stereo(harps, -.4), stereo(strings, .25))


def _bass(chords):
    return accompany(pizzicato, chords, '{0}:3', BEAT)


def road():
    answer = play(celesta, '-:22 A5 C#6 -:22 A5 D6', BEAT)
    return _ensemble(play(flute, ROAD_TUNE, BEAT), .3 * answer,
                     .5 * accompany(harp, ROAD_CHORDS, RISE, BEAT), .4 * _bass(ROAD_CHORDS))


def wood():
    return _ensemble(.5 * play(flute, WOOD_UNDERSONG, BEAT), .8 * play(celesta, WOOD_TUNE, BEAT),
                     .42 * accompany(harp, WOOD_CHORDS, RIPPLE, BEAT), .35 * _bass(WOOD_CHORDS))


def road_home():
    afterbeats = mix(*(accompany(pizzicato, ROAD_CHORDS, figure, BEAT) for figure in ('- {2} {2}', '- {3} {3}')))
    return _ensemble(play(flute, ROAD_TUNE, BEAT), .33 * play(celesta, ROAD_DESCANT, BEAT),
                     .38 * accompany(harp, ROAD_CHORDS, RIPPLE, BEAT), mix(.45 * _bass(ROAD_CHORDS), .2 * afterbeats))


@sound('Music_Map1', MUSIC, loops=True)
def waltz():
    parts = (road(), wood(), road_home())
    piece = mix(*((number * PART_SECONDS, part) for number, part in enumerate(parts)))
    return wrap(room(piece, 1.9, .3), len(parts) * PART_SECONDS)
