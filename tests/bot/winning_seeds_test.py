"""Replays, through the bot, the game that docs/level-results.csv records as won on each level, and expects it won
again without a logged error. Takes the folder of the programs and the asset folder."""
import csv
import json
import os
import subprocess
import sys
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

PROGRAMS, ASSETS = Path(sys.argv.pop(1)), Path(sys.argv.pop(1))
RESULTS = Path(__file__).resolve().parents[2] / 'docs/level-results.csv'
MOST_GAMES_AT_ONCE = 6


def replay(row):
    """The bot's report of the level's recorded game, or its complaint."""
    done = subprocess.run([PROGRAMS / 'brackwell-bot', '--assets', ASSETS, '--location', row['level'], '--games', '1',
                           '--seed', row['winningSeed'], '--jobs', '1', '--json'],
                          capture_output=True, text=True, timeout=600)
    return json.loads(done.stdout) if done.returncode == 0 else done.stderr


class WinningSeeds(unittest.TestCase):
    def test_every_level_is_won_again_from_its_recorded_seed(self):
        with RESULTS.open() as file:
            rows = list(csv.DictReader(file))
        levels = {int(row['level']) for row in rows}
        self.assertEqual(levels, set(range(1, len(rows) + 1)), 'every level has a recorded win')

        with ThreadPoolExecutor(min(MOST_GAMES_AT_ONCE, os.cpu_count())) as pool:
            reports = pool.map(replay, rows)
        for row, report in zip(rows, reports):
            with self.subTest(level=row['level'], seed=row['winningSeed']):
                self.assertIsInstance(report, dict, report)
                self.assertEqual((report['location'], report['games'], report['wins']), (int(row['level']), 1, 1))

    def test_a_level_that_does_not_exist_is_refused(self):
        done = subprocess.run([PROGRAMS / 'brackwell-bot', '--assets', ASSETS, '--location', '999', '--games', '1'],
                              capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 1)
        self.assertIn('there is no location 999', done.stderr)


if __name__ == '__main__':
    unittest.main()
