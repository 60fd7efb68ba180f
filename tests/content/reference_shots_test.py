"""Compares the main screens of the real game with stored pictures of them. Takes the bin folder.

The pictures are kept small, so they guard the layout and the painting, not single pixels. After a change
to the look that is meant, run this with BRACKWELL_UPDATE_REFERENCES=1 and look at what it wrote.
"""
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy
from PIL import Image

BIN = Path(sys.argv.pop(1))
REFERENCES = Path(__file__).resolve().parents[1] / 'reference'
UPDATE = os.environ.get('BRACKWELL_UPDATE_REFERENCES') == '1'
STORED_WIDTH, STORED_QUALITY = 256, 85
MEAN_LEVELS = 3.0  # the mean difference a picture may have, in levels of 255
FAR_LEVELS, FAR_SHARE = 48, .01  # at most this share of pixels may differ by more than FAR_LEVELS

# Each screen: the driver's options, and the commands that lead to it. "SHOT" takes the picture "<screen>-<size>".
SCREENS = {
    'title': ([], ['wait 3', 'SHOT 1280 720']),
    'map': ([], ['wait 3', 'tap PlayButton', 'wait 4', 'tap WindowHelp/CloseButton', 'wait 2',
                 'SHOT 1280 720', 'SHOT 2340 1080']),
    'play': (['--scene', 'GamePlay', '--location', '1'],
             ['wait 3', 'tap WindowLevelStarting/PlayButton', 'wait 3', 'SHOT 1280 720', 'SHOT 1024 768']),
    'window': (['--scene', 'Windows'], ['wait 2', 'SHOT 1024 768']),
    'keep': (['--scene', 'GamePlay', '--location', '131'],
             ['wait 3', 'tap WindowLevelStarting/PlayButton', 'wait 3', 'SHOT 2340 1080']),
    # Three stars on level 2 win the first item of the first collection.
    'collections': (['--dev', '--scene', 'GamePlay', '--location', '2'],
                    ['wait 3', 'tap DebugWindow/Toggle', *['tap DebugWindow/AddScore'] * 80, 'tap DebugWindow/Win', 'wait 8',
                     'tap DebugWindow/Toggle', 'tap WindowLevelCompleted/NextLvlButton', 'wait 6',
                     'tap WindowRewardObtained/OkButton', 'wait 3', 'tap WindowLevelStarting/CloseButton', 'wait 2',
                     'tap CollectionsButton', 'wait 3', 'SHOT 1280 720']),
}


def drive(options, commands, folder):
    """Runs the game through `commands`, and gives the pictures that it took by name."""
    lines, shots = [], []
    for command in commands:
        if command.startswith('SHOT'):
            _, width, height = command.split()
            shots.append(f'{width}x{height}')
            lines += [f'resize {width} {height}', 'wait 1', f'shot {folder / shots[-1]}.png']
        else:
            lines.append(command)
    with tempfile.TemporaryDirectory() as data:
        done = subprocess.run([BIN / 'brackwell-drive', '--data-dir', data, '--seed', '1', *options],
                              input='\n'.join(lines) + '\n', capture_output=True, text=True, timeout=300)
    answers = [json.loads(line) for line in done.stdout.splitlines()]
    failed = [(line, answer) for line, answer in zip(lines, answers) if not answer.get('ok')]
    if done.returncode or failed or len(answers) != len(lines):
        raise AssertionError(f'the driver stopped: {failed or done.stderr[-2000:]}')
    return {size: folder / f'{size}.png' for size in shots}


def small(file):
    """The picture as it would be stored, so that a screen that has not changed matches its reference exactly."""
    with Image.open(file) as image:
        image = image.convert('RGB').resize((STORED_WIDTH, round(image.height * STORED_WIDTH / image.width)), Image.BOX)
    stored = io.BytesIO()
    image.save(stored, 'JPEG', quality=STORED_QUALITY)
    return stored.getvalue()


class ReferenceShots(unittest.TestCase):
    def test_each_screen_looks_as_stored(self):
        with tempfile.TemporaryDirectory() as folder:
            for screen, (options, commands) in SCREENS.items():
                for size, shot in drive(options, commands, Path(folder)).items():
                    with self.subTest(screen=screen, size=size):
                        self.compare(small(shot), REFERENCES / f'{screen}-{size}.jpg')

    def compare(self, taken, stored):
        if UPDATE or not stored.exists():
            stored.write_bytes(taken)
            self.assertTrue(UPDATE, f'{stored.name} was missing and has been written; look at it, and keep it')
            return
        with Image.open(stored) as reference:
            expected = numpy.asarray(reference.convert('RGB'), numpy.int16)
        actual = numpy.asarray(Image.open(io.BytesIO(taken)).convert('RGB'), numpy.int16)
        self.assertEqual(actual.shape, expected.shape, stored.name)
        difference = abs(actual - expected).max(axis=2)
        mean, far = difference.mean(), (difference > FAR_LEVELS).mean()
        print(f'{stored.name}: mean difference {mean:.2f}, far from it {far:.2%}')
        if mean > MEAN_LEVELS or far > FAR_SHARE:
            stored.with_suffix('.taken.jpg').write_bytes(taken)
            self.fail(f'{stored.name} differs (mean {mean:.2f}, far {far:.2%}); see {stored.stem}.taken.jpg')


if __name__ == '__main__':
    unittest.main()
