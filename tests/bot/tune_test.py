"""Checks how the tuning chooses the next deck to try for a level."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / 'tools/bot'))
import tune  # noqa: E402

LEVEL = 61  # aims at about 69%
AMPLE = {'games': 100, 'draws': list(range(5, 105))}  # each extra card wins one game more


def tried(*decks_and_wins):
    return {deck: {'wins': wins, 'games': 100} for deck, wins in decks_and_wins}


class NextDeck(unittest.TestCase):
    def test_guesses_from_the_ample_deck_until_decks_on_both_sides_are_known(self):
        self.assertEqual(tune.next_deck(LEVEL, 11, .53, AMPLE, tried((11, 53))), 26)
        self.assertEqual(tune.next_deck(LEVEL, 40, .90, AMPLE, tried((40, 90))), 18)
        self.assertEqual(tune.next_deck(LEVEL, 6, .01, AMPLE, tried((6, 1))), 73)

    def test_then_halves_the_gap_between_the_nearest_too_small_and_too_large_decks(self):
        cases = [
            (tried((11, 47), (25, 99), (19, 93)), 15),
            (tried((11, 47), (19, 93), (15, 60)), 17),
            (tried((15, 60), (17, 86), (16, 64)), None),  # nothing lies between 16 and 17
        ]
        for decks, expected in cases:
            with self.subTest(decks=sorted(decks)):
                last = max(decks)
                self.assertEqual(tune.next_deck(LEVEL, last, decks[last]['wins'] / 100, AMPLE, decks), expected)

    def test_never_goes_below_the_smallest_deck_nor_back_to_a_tried_one(self):
        self.assertEqual(tune.next_deck(LEVEL, 6, 1.0, AMPLE, tried((6, 100))), tune.SMALLEST_DECK)
        self.assertIsNone(tune.next_deck(LEVEL, 5, 1.0, AMPLE, tried((5, 100))))


if __name__ == '__main__':
    unittest.main()
