"""Notation. "F#5:1.5 E5:.5 -" is two notes and a rest; a note lasts one beat unless it says otherwise."""
from studio.waves import between, mix

SEMITONES = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)
SCALE = 'D E F# A B'.split()  # Everything is in D major, and these five notes never clash in it.
CHORDS = {
    'D': 'D3 A3 D4 F#4 A4', 'Em': 'E3 B3 E4 G4 B4', 'F#m': 'F#3 A3 C#4 F#4 A4',
    'G': 'G2 G3 B3 D4 G4', 'A': 'A2 E3 A3 C#4 E4', 'Bm': 'B2 F#3 B3 D4 F#4',
}


def hertz(note):
    semitone = SEMITONES[note[0]] + ('#' in note) + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def play(instrument, notes, beat, octave=0):
    """Plays with a human hand: no two notes are quite as loud. Bar lines are only for the reader."""
    parts, time = [], 0
    for word in notes.replace('|', ' ').split():
        note, _, beats = word.partition(':')
        seconds = float(beats or 1) * beat
        if note != '-':
            parts.append((time, instrument(hertz(note) * 2 ** octave, seconds) * between(.82, 1)))
        time += seconds
    return mix(*parts)


def accompany(instrument, chords, figure, beat, octave=0):
    """Plays one figure on each chord in turn; "{0}" in it is the chord's lowest note."""
    return play(instrument, ' '.join(figure.format(*CHORDS[chord].split()) for chord in chords.split()), beat, octave)


def glissando(instrument, first, last, beat):
    ladder = [f'{note}{octave}' for octave in range(2, 8) for note in SCALE]
    start, end = ladder.index(first), ladder.index(last)
    step = 1 if end > start else -1
    return play(instrument, ' '.join(ladder[start:end + step:step]), beat)
