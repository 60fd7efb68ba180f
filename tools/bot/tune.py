"""Sets each level's deck size and star thresholds from the bot's games, and records how the levels then play.

Rewrites the "deck" and "stars" lines under content/episodes, and writes docs/level-results.csv (whose seeds the
tests replay) and docs/level-curve.svg. Build the release preset first. Run it with Debian's python3.
"""
import argparse
import csv
import json
import os
import re
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy

PROJECT = Path(__file__).resolve().parents[2]
RESULTS = PROJECT / 'docs' / 'level-results.csv'

# The win rate aimed at: a falling line through these (level, rate) points, and a wave over each episode.
SLOPE = ((6, .88), (20, .76), (50, .62), (90, .51), (130, .42))
WAVE = (.10, .06, 0, .05, -.04, .07, 0, -.05, .03, -.08)
GENTLE_LEVELS, GENTLE_RATE = 5, .975
TOLERANCE, LEAST_RATE, LEAST_GENTLE_RATE = .07, .30, .94
STAR_SHARES = (.93, .62, .27)  # of the wins that earn one, two and three stars

AMPLE_DECK = 70
SMALLEST_DECK = 5
CARDS_THE_JOKER_SAVES = 2
ROUNDS = 8


def target_rate(level):
    if level <= GENTLE_LEVELS:
        return GENTLE_RATE
    return min(float(numpy.interp(level, *zip(*SLOPE))) + WAVE[(level - 1) % len(WAVE)], .93)


def is_close_enough(level, rate):
    least = LEAST_GENTLE_RATE if level <= GENTLE_LEVELS else LEAST_RATE
    return rate >= least and abs(rate - target_rate(level)) <= TOLERANCE


def write_lines(content, keyword, values):
    """Gives the line that starts with `keyword` its new value, in each level that `values` names."""
    for file in (content / 'episodes').glob('*.txt'):
        lines, level = file.read_text().splitlines(keepends=True), None
        for index, line in enumerate(lines):
            if start := re.match(r'level (\d+)', line):
                level = int(start[1])
            elif level in values:
                lines[index] = re.sub(rf'^{keyword} [\d ]*\d', f'{keyword} {values[level]}', line)
        file.write_text(''.join(lines))


class Workbench:
    """Copies of the sources and the assets, on which decks can be tried."""

    def __init__(self, build, folder, jobs):
        self.programs, self.content, self.assets = build / 'bin', folder / 'content', folder / 'assets'
        self.jobs = jobs
        shutil.copytree(PROJECT / 'content', self.content)
        shutil.copytree(build / 'assets', self.assets)

    def play(self, decks, games):
        write_lines(self.content, 'deck', decks)
        subprocess.run([self.programs / 'brackwell-content', self.content, self.assets], check=True)
        print(f'playing {len(decks)} levels {games} times each', flush=True)
        with ThreadPoolExecutor(self.jobs) as pool:
            return dict(zip(decks, pool.map(lambda level: self._survey(level, games), decks)))

    def _survey(self, level, games):
        done = subprocess.run([self.programs / 'brackwell-bot', '--assets', self.assets, '--location', str(level),
                               '--games', str(games), '--jobs', '1', '--json'], capture_output=True, text=True)
        if done.returncode:
            raise SystemExit(done.stderr)
        return json.loads(done.stdout)


def draws_for(rate, ample):
    """How many draws win that share of the games that were played with an ample deck."""
    draws = sorted(ample['draws']) or [AMPLE_DECK]
    return draws[min(int(rate * ample['games']), len(draws) - 1)]


def next_deck(level, deck, rate, ample, tried):
    """The deck to try after `deck`: a guess from how the ample deck's wins were spread until some deck has won
    too seldom and another too often, then the middle between the nearest two; None when nothing untried is left
    between them."""
    target = target_rate(level)
    rates = {tried_deck: result['wins'] / result['games'] for tried_deck, result in tried.items()}
    too_small = [tried_deck for tried_deck, tried_rate in rates.items() if tried_rate < target]
    too_large = [tried_deck for tried_deck, tried_rate in rates.items() if tried_rate >= target]
    if too_small and too_large:
        low, high = max(too_small), min(too_large)
        middle = (low + high) // 2
        return middle if low < middle < high and middle not in tried else None
    step = draws_for(target, ample) - draws_for(rate, ample) or (1 if rate < target else -1)
    guess = max(deck + step, SMALLEST_DECK)
    return None if guess in tried else guess


def find_decks(bench, levels, games):
    ample = bench.play(dict.fromkeys(levels, AMPLE_DECK), games // 2)
    trying = {level: max(draws_for(target_rate(level), ample[level]) - CARDS_THE_JOKER_SAVES, SMALLEST_DECK)
              for level in levels}
    tried = {level: {} for level in levels}
    for _ in range(ROUNDS):
        for level, result in bench.play(trying, games).items():
            deck, rate = trying.pop(level), result['wins'] / games
            tried[level][deck] = result
            if is_close_enough(level, rate):
                continue
            if (deck := next_deck(level, deck, rate, ample[level], tried[level])) is not None:
                trying[level] = deck
        if not trying:
            break

    def nearest(level):
        def miss(deck):
            rate = tried[level][deck]['wins'] / games
            return not is_close_enough(level, rate), rate < LEAST_RATE, abs(rate - target_rate(level))
        deck = min(tried[level], key=miss)
        return deck, tried[level][deck]
    return {level: nearest(level) for level in levels}


def share_above(threshold, scores):
    return sum(score > threshold for score in scores) / len(scores)


def find_stars(scores):
    """Rising thresholds, in steps of 50, that come nearest to the wanted shares."""
    stars, ceiling = [], max(scores) + 50
    for share in reversed(STAR_SHARES):
        ceiling = min(range(50, ceiling, 50), key=lambda threshold: (abs(share_above(threshold, scores) - share), -threshold))
        stars.insert(0, ceiling)
    return stars


def read_results():
    if not RESULTS.exists():
        return {}
    with RESULTS.open() as file:
        return {int(row['level']): {key: int(value) for key, value in row.items()} for row in csv.DictReader(file)}


def write_results(rows):
    with RESULTS.open('w') as file:
        writer = csv.DictWriter(file, rows[0], lineterminator='\n')
        writer.writeheader()
        writer.writerows(rows)


def write_plot(rows, width=900, height=330, margin=44):
    def place(level, share):
        return margin + (width - 2 * margin) * level / rows[-1]['level'], height - margin - (height - 2 * margin) * share

    def curve(share_of, colour, thickness):
        points = ' '.join('%.1f,%.1f' % place(row['level'], share_of(row)) for row in rows)
        return f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="{thickness}"/>'

    parts = [f'<rect width="{width}" height="{height}" fill="#fbf3df"/>']
    for percent in range(0, 101, 25):
        x, y = place(0, percent / 100)
        parts.append(f'<path d="M{x} {y}H{width - margin}" stroke="#ecd9b0"/><text x="4" y="{y + 4}">{percent}%</text>')
    for level in range(10, rows[-1]['level'] + 1, 10):
        parts.append(f'<text x="{place(level, 0)[0]:.1f}" y="{height - 24}" text-anchor="middle">{level}</text>')
    series = (('aimed at', lambda row: target_rate(row['level']), '#c9a96e', 1),
              ('games won', lambda row: row['wins'] / row['games'], '#3f7d46', 2),
              ('wins with three stars', lambda row: row['threeStars'] / row['wins'], '#c8324a', 1.5))
    for number, (name, share_of, colour, thickness) in enumerate(series):
        parts += [curve(share_of, colour, thickness), f'<text x="{margin + 110 * number}" y="24" fill="{colour}">{name}</text>']
    (PROJECT / 'docs' / 'level-curve.svg').write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" font-family="sans-serif" '
        f'font-size="13" fill="#4a2a18">\n' + '\n'.join(parts) + '\n</svg>\n')


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('levels', nargs='*', type=int, help='just these (all of them)')
    parser.add_argument('--games', type=int, default=200)
    parser.add_argument('--build', type=Path, default=PROJECT / 'build' / 'release')
    parser.add_argument('--jobs', type=int, default=os.cpu_count(), help='games at a time (one for each core)')
    options = parser.parse_args()
    sources = ''.join(file.read_text() for file in (PROJECT / 'content' / 'episodes').glob('*.txt'))
    levels = options.levels or sorted(map(int, re.findall(r'^level (\d+)', sources, re.MULTILINE)))

    with tempfile.TemporaryDirectory() as folder:
        found = find_decks(Workbench(options.build, Path(folder), options.jobs), levels, options.games)

    rows = read_results()
    for level, (deck, result) in found.items():
        if not is_close_enough(level, result['wins'] / result['games']):
            print(f'level {level} needs another design: {result["wins"]} wins of {result["games"]} with a deck of {deck}')
        if not (scores := result['scores']):
            continue
        stars = find_stars(scores)
        write_lines(PROJECT / 'content', 'deck', {level: deck})
        write_lines(PROJECT / 'content', 'stars', {level: ' '.join(map(str, stars))})
        rows[level] = dict(level=level, deck=deck, games=result['games'], wins=len(scores),
                           starred=sum(score > stars[0] for score in scores),
                           threeStars=sum(score > stars[-1] for score in scores), winningSeed=result['seeds'][0])
    rows = [rows[level] for level in sorted(rows)]
    write_results(rows)
    write_plot(rows)


if __name__ == '__main__':
    main()
