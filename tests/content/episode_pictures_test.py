"""Checks the baked pictures of the episodes and the level spots on their pages. Takes the asset folder."""
import json
import sys
import unittest
from itertools import combinations
from math import dist
from pathlib import Path

import numpy
from PIL import Image

ASSETS = Path(sys.argv.pop(1))
SPOTS = json.loads((Path(__file__).resolve().parents[2] / 'content/art/episodes/spots.json').read_text())
EPISODES = range(1, 15)
GUTTER, ICON_RADIUS, TABLE_PIXELS = 483, 38, 202


def picture(number, kind):
    with Image.open(ASSETS / f'episodes/{number:03}/Episode{number:03}{kind}.resource') as image:
        return image.convert('RGB')


class EpisodePictures(unittest.TestCase):
    def test_opaque_pictures_leave_no_canvas_unpainted(self):
        for number in EPISODES:
            for kind in ('Book', 'GameplayBG', 'Card', 'Preview'):
                with self.subTest(episode=number, kind=kind):
                    levels = picture(number, kind).convert('L').histogram()
                    self.assertLess(sum(levels[:3]) / sum(levels), .002)

    def test_overlay_is_solid_under_the_deck_and_not_cut_off_at_its_top(self):
        for number in EPISODES:
            with self.subTest(episode=number):
                alpha = picture(number, 'OverlayAlpha').getchannel('G')
                width, height = alpha.size
                self.assertEqual(alpha.size, picture(number, 'Overlay').size)
                self.assertEqual(alpha.crop((0, height - TABLE_PIXELS, width, height)).getextrema()[0], 255)
                self.assertLess(alpha.crop((0, 0, width, 1)).getextrema()[1], 32)

    def test_no_two_episodes_share_a_picture(self):
        # A lent or recoloured picture keeps its light and shade: their correlation stays near 1. The backgrounds,
        # framed alike and dark, come to 0.83 at most; a picture turned to other hues, to 0.95 at least.
        def shading(number, kind):
            grey = numpy.asarray(picture(number, kind).convert('L').resize((48, 32)), numpy.float32)
            return (grey - grey.mean()) / (grey.std() + 1e-6)

        for kind in ('Book', 'GameplayBG', 'Card', 'Preview'):
            shades = {number: shading(number, kind) for number in EPISODES}
            for a, b in combinations(EPISODES, 2):
                with self.subTest(kind=kind, episodes=(a, b)):
                    self.assertLess((shades[a] * shades[b]).mean(), .9)

    def test_level_icons_keep_clear_of_each_other_the_gutter_and_the_edges(self):
        for number in EPISODES:
            with self.subTest(episode=number):
                spots = SPOTS[str(number)]
                self.assertEqual(len(spots), 10)
                self.assertGreaterEqual(min(dist(a, b) for a, b in combinations(spots, 2)), 95)
                for x, y in spots:
                    self.assertTrue(70 <= x <= 900 and 230 <= y <= 610 and abs(x - GUTTER) > ICON_RADIUS, (x, y))


if __name__ == '__main__':
    unittest.main()
