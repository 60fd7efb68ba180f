"""The list of all sounds, which the modules fill as they are imported."""
from dataclasses import dataclass
from typing import Callable


@dataclass(frozen=True)
class Kind:
    name: str
    folder: str
    loudness: float  # dBFS, over the loudest `window` seconds
    window: float
    keeps_length: bool = False


BUILT_IN, STREAMED = 'resources/sounds', 'audio'

# The game plays effects at volumes from 0.1 to 1.2, so their three kinds allow for that.
TOUCH = Kind('touch', BUILT_IN, -26, .1)  # heard at every move, near full volume
EVENT = Kind('event', BUILT_IN, -19, .1)  # heard now and then, near full volume
ACCENT = Kind('accent', BUILT_IN, -13, .1)  # turned well down by the game
MUSIC = Kind('music', BUILT_IN, -19, 3)
BED = Kind('bed', STREAMED, -31, 3, keeps_length=True)
CALL = Kind('call', STREAMED, -24, .2)
PHRASE = Kind('phrase', STREAMED, -24, 3, keeps_length=True)


@dataclass(frozen=True)
class Sound:
    file: str
    kind: Kind
    make: Callable
    loops: bool


SOUNDS = {}


def sound(name, kind, loops=False):
    """Registers a function that returns the wave."""
    def register(make):
        if name in SOUNDS:
            raise ValueError(f'two sounds are named "{name}"')
        SOUNDS[name] = Sound(f'{kind.folder}/{name}.ogg', kind, make, loops)
        return make
    return register
