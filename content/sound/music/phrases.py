"""Each episode's theme: a question and its answer, which drift past now and then while a level is played."""
from studio.catalogue import PHRASE, sound
from studio.instruments import celesta, flute, harp, pizzicato
from studio.room import room
from studio.score import accompany, play
from studio.waves import fade, fit, mix, stereo

SECONDS = 10  # All are equally long, so that question and answer keep taking turns.
FLOWING, STILL, DANCING = '{0}:.5 {1}:.5 {2}:.5 {3}:.5 {4}', '{0}:.15 {2}:.15 {3}:2.7', '{0} {3} {2}'

# place: lead, accompaniment, its figure, seconds to a beat, then (tune, chords) of the question and of the answer
THEMES = {
    'mill': (flute, harp, FLOWING, .55, ('A4 D5 E5 | F#5:2 D5 | G5 F#5 D5 | E5:3', 'D Bm G A'),
             ('F#5 A5 F#5 | G5:2 B4 | C#5 D5 E5 | D5:3', 'D G A D')),
    'glade': (celesta, harp, FLOWING, .66, ('F#5:2 B5 | D6 B5 G5 | A5:2 F#5 | E5:3', 'Bm G D A'),
              ('G5:2 B5 | F#5 D5 B4 | C#5:2 A5 | B5:3', 'Em Bm F#m Bm')),
    'hollow': (flute, pizzicato, DANCING, .44, ('A5 F#5 - | B5 G5 - | A5:.5 B5:.5 A5 F#5 | E5:3', 'D G D A'),
               ('B5 G5 - | A5 F#5 - | E5:.5 F#5:.5 G5 E5 | D5:3', 'G D A D')),
    'marsh': (pizzicato, harp, STILL, .55, ('E4:1.5 G4:.5 B4 | A4 - E4 | G4:1.5 F#4:.5 E4 | B3:3', 'Em A Em Bm'),
              ('B4:1.5 A4:.5 G4 | E4 - C#4 | D4:1.5 F#4:.5 B4 | E4:3', 'G A Bm Em')),
    'orchard': (harp, pizzicato, DANCING, .54, ('B4 D5 G5 | F#5:2 A5 | G5 E5 B4 | C#5:3', 'G D Em A'),
                ('D5 G5 B5 | A5:2 F#5 | E5 A4 C#5 | D5:3', 'G D A D')),
    'market': (celesta, pizzicato, DANCING, .38,
               ('B4:.5 C#5:.5 D5 F#5 | E5 G5 E5 | D5:.5 E5:.5 F#5 B5 | A5:3', 'Bm Em Bm F#m'),
               ('B5:.5 A5:.5 G5 D5 | F#5 A5 F#5 | E5:.5 D5:.5 C#5 E5 | B4:3', 'G D A Bm')),
    'abbey': (flute, harp, STILL, .68, ('B4:2 C#5 | D5:2 E5 | G5 F#5 E5 | F#5:3', 'Bm G Em F#m'),
              ('G5:2 F#5 | E5:2 D5 | C#5 B4 A4 | B4:3', 'G Em A Bm')),
    'lake': (flute, harp, FLOWING, .68, ('A5:3 | F#5:2 E5 | D5:2 B4 | E5:3', 'D Bm G A'),
             ('B5:3 | A5:2 F#5 | G5:2 E5 | F#5:3', 'G F#m Em D')),
    'library': (celesta, celesta, DANCING, .6, ('B5 F#5 D6 | B5 G5 E5 | A5 E5 C#6 | F#5:3', 'Bm Em A D'),
                ('G5 D5 B5 | G5 E5 B4 | C#5 F#5 A5 | B5:3', 'G Em F#m Bm')),
    'harvest': (flute, pizzicato, FLOWING, .48, ('E5:1.5 C#5:.5 A4 | B4 D5 G5 | F#5:1.5 E5:.5 D5 | E5:3', 'A G D A'),
                ('A5:1.5 E5:.5 C#5 | D5 B4 G4 | F#4:1.5 A4:.5 D5 | A4:3', 'A G D A')),
    'caves': (celesta, harp, STILL, .68, ('B5 - F#6 | C#6:3 | D6 - A5 | F#5:3', 'Bm A G Bm'),
              ('E6 - B5 | F#6:3 | C#6 - A5 | B5:3', 'Em G F#m Bm')),
    'cove': (flute, harp, DANCING, .4, ('D5:2 F#5 | A5:2 F#5 | G5 B5 G5 | E5:3', 'D D G A'),
             ('F#5:2 A5 | B5 A5 G5 | E5 A4 C#5 | D5:3', 'D G A D')),
    'pass': (celesta, harp, FLOWING, .62, ('F#6:2 C#6 | D6:2 B5 | A5 C#6 E6 | C#6:3', 'F#m G A F#m'),
             ('D6:2 F#6 | B5:2 G5 | A5 E6 C#6 | D6:3', 'Bm Em A D')),
    'keep': (flute, harp, FLOWING, .5, ('D5:1.5 D5:.5 A5 | B5:1.5 A5:.5 G5 | F#5 A5 D6 | C#6:3', 'D G D A'),
             ('D6:1.5 C#6:.5 B5 | B5:1.5 A5:.5 G5 | A5 E5 C#6 | D6:3', 'Bm G A D')),
}


def _register(name, lead, backing, figure, beat, tune, chords):
    @sound(name, PHRASE)
    def make():
        players = mix(stereo(play(lead, tune, beat), -.2), stereo(.45 * accompany(backing, chords, figure, beat), .3))
        return fade(fit(room(players, 2, .35), SECONDS), fall=.8)


for place, (*manner, question, answer) in THEMES.items():
    _register(f'{place}_question', *manner, *question)
    _register(f'{place}_answer', *manner, *answer)
