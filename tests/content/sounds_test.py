"""Measures the baked sounds as a decoder gives them. Takes the asset folder."""
import io
import json
import subprocess
import sys
import unittest
import wave
from pathlib import Path

import numpy

ROOT = Path(__file__).resolve().parents[2]
SOUND = ROOT / 'content' / 'sound'
sys.path[:0] = [str(SOUND), str(ROOT / 'tools' / 'bake')]

import oven  # noqa: E402
from studio.catalogue import BED, MUSIC, SOUNDS  # noqa: E402
from studio.mastering import loudness  # noqa: E402
from studio.waves import RATE, samples  # noqa: E402

ASSETS = Path(sys.argv.pop(1))


def decode(file):
    decoded = subprocess.run(['oggdec', '--quiet', '-o', '-', file], capture_output=True, check=True).stdout
    with wave.open(io.BytesIO(decoded)) as reader:
        frames = numpy.frombuffer(reader.readframes(-1), '<i2').reshape(-1, reader.getnchannels())
    return frames.T / numpy.float32(32768)


def decibels(level):
    return 20 * numpy.log10(max(level, 1e-6))


class BakedSounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        oven.import_modules(SOUND)
        cls.clips = {name: decode(ASSETS / sound.file) for name, sound in SOUNDS.items()}
        cls.compositions = json.loads((SOUND / 'compositions.json').read_text())

    def assert_all_under(self, limit, what, figures):
        worst = max(figures, key=figures.get)
        print(f'{what}: at most {figures[worst]:.2f} ({worst})')
        self.assertEqual({name: figure for name, figure in figures.items() if not figure < limit}, {}, what)

    def test_nothing_clips(self):
        self.assert_all_under(-1, 'peak, dBFS', {name: decibels(abs(clip).max()) for name, clip in self.clips.items()})

    def test_each_kind_is_evenly_loud(self):
        errors = {name: abs(loudness(self.clips[name], sound.kind.window) - sound.kind.loudness)
                  for name, sound in SOUNDS.items()}
        self.assert_all_under(1.5, 'distance from the loudness of its kind, dB', errors)

    def test_clips_start_and_end_in_silence(self):
        edges = {name: decibels(abs(clip[:, [0, -1]]).max())
                 for name, clip in self.clips.items() if not SOUNDS[name].loops}
        self.assert_all_under(-36, 'first or last sample, dBFS', edges)

    def test_loops_close_without_a_click(self):
        def seam(clip):
            reach = samples(.02)
            steps = abs(numpy.diff(numpy.hstack([clip[:, -reach:], clip[:, :reach]])))
            return steps[:, reach - 1].max() / numpy.percentile(steps, 99)

        seams = {name: seam(clip) for name, clip in self.clips.items() if SOUNDS[name].loops}
        self.assert_all_under(1.5, 'step at the seam over the steps around it', seams)

    def test_the_music_lasts_a_minute(self):
        self.assertEqual(SOUNDS['Music_Map1'].kind, MUSIC)
        self.assertGreaterEqual(self.clips['Music_Map1'].shape[1], 60 * RATE)

    def test_every_episode_has_its_own_layers(self):
        media = {episode: frozenset(layer['Media'] for layer in layers)
                 for episode, layers in self.compositions.items()}
        self.assertEqual(set(media), {str(episode) for episode in range(1, 15)})
        self.assertEqual(len(set(media.values())), len(media))
        for names in media.values():
            self.assertGreaterEqual(len(names), 4)
            self.assertEqual([name for name in names if not (ASSETS / 'audio' / f'{name}.ogg').exists()], [])

    def test_each_bed_covers_its_own_restart(self):
        for episode, layers in self.compositions.items():
            beds = {layer['Media'] for layer in layers if SOUNDS[layer['Media']].kind == BED}
            self.assertTrue(beds, episode)
            for bed in beds:
                first, second = (layer.get('StartDelay', 0) for layer in layers if layer['Media'] == bed)
                self.assertAlmostEqual(second - first, self.clips[bed].shape[1] / RATE / 2, 2, (episode, bed))


if __name__ == '__main__':
    unittest.main()
