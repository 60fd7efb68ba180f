"""What the bakers have in common: their options, their cache and their pool of workers."""
import argparse
import fnmatch
import hashlib
import importlib
import os
import shutil
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path


def option_parser(description):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument('--assets', type=Path, required=True)
    parser.add_argument('--cache', type=Path, required=True)
    parser.add_argument('--only', nargs='+', default=['*'], metavar='PATTERN', help='bake just the names that match')
    return parser


def import_modules(folder):
    for file in sorted(folder.rglob('*.py')):
        importlib.import_module('.'.join(file.relative_to(folder).with_suffix('').parts).removesuffix('.__init__'))


def install(target, cache, key, render):
    """Copies what the cache holds for `key` to `target`, and says whether render() had to make it first."""
    cached = cache / hashlib.sha1(key).hexdigest()
    stale = not cached.exists()
    if stale:
        unfinished = cached.with_suffix(f'.{os.getpid()}')
        unfinished.write_bytes(render())
        unfinished.replace(cached)
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(cached, target)
    return stale


def bake_all(catalogue, bake, options, verb):
    """Runs bake(name, assets, cache) in parallel for the names that the options choose, and returns those."""
    names = [name for name in catalogue if any(fnmatch.fnmatch(name, pattern) for pattern in options.only)]
    options.cache.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor() as pool:
        jobs = [pool.submit(bake, name, options.assets, options.cache) for name in names]
        for number, (name, job) in enumerate(zip(names, jobs), 1):
            if job.result():
                print(f'[{number}/{len(names)}] {verb} {name}', flush=True)
    return names
