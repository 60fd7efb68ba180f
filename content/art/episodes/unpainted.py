"""Lends the Old Mill's pictures to each episode that has no module of its own yet."""
import importlib
import pkgutil

import episodes
from episodes.frame import EPISODES, episode

for module in pkgutil.iter_modules(episodes.__path__):
    importlib.import_module(f'episodes.{module.name}')

for number in sorted(set(range(1, 15)) - set(EPISODES)):
    episode(number, **EPISODES[1])
