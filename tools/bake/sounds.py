"""Synthesises the sounds under content/sound into the asset folder."""
import inspect
import subprocess
import sys
from pathlib import Path

import numpy

import oven

SOUND = Path(__file__).resolve().parents[2] / 'content' / 'sound'
sys.path.insert(0, str(SOUND))

from studio import waves  # noqa: E402
from studio.catalogue import SOUNDS  # noqa: E402
from studio.mastering import master  # noqa: E402

RECIPE = 1  # Raise it when render() changes, so that cached sounds are made again.
QUALITY, LOOP_QUALITY = 4, 7  # The encoder's error shows as a step where a loop closes.


def render(name):
    sound = SOUNDS[name]
    waves.seed(name)
    wave = numpy.atleast_2d(master(sound.make(), sound.kind, sound.loops))
    command = ['oggenc', '--quiet', '--raw', f'--raw-chan={len(wave)}', f'--raw-rate={waves.RATE}', '--serial=1',
               f'--quality={LOOP_QUALITY if sound.loops else QUALITY}', '-']
    done = subprocess.run(command, input=numpy.round(wave.T * 32767).astype('<i2').tobytes(), capture_output=True)
    if done.returncode:
        raise RuntimeError(done.stderr.decode().strip())
    return done.stdout


def bake(name, assets, cache):
    """Puts one sound in the asset folder. It is made again when its own module or the studio has changed."""
    sound = SOUNDS[name]
    sources = [Path(inspect.getfile(sound.make)), *sorted((SOUND / 'studio').glob('*.py'))]
    key = repr((RECIPE, name)).encode() + b''.join(file.read_bytes() for file in sources)
    try:
        return oven.install(assets / sound.file, cache, key, lambda: render(name))
    except Exception as error:
        raise RuntimeError(f'sound "{name}": {error}') from error


def main():
    options = oven.option_parser(__doc__).parse_args()
    oven.import_modules(SOUND)
    oven.bake_all(SOUNDS, bake, options, 'recorded')


if __name__ == '__main__':
    main()
