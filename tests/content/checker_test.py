"""Runs the content check on a copy of the asset folder with one thing missing. Takes the bin and asset folders."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BIN, ASSETS = (Path(argument) for argument in sys.argv[1:3])
del sys.argv[1:3]
SOURCES = Path(__file__).resolve().parents[2] / 'src'


def unpaint_sprite(resources):
    listed = resources / 'sprites.json'
    sprites = json.loads(listed.read_text())
    del sprites['collections/3/2']
    listed.unlink()  # a hard link: writing through it would change the real folder
    listed.write_text(json.dumps(sprites))


def lose_sprite_file(resources):
    (resources / 'sprites/collections/3/1.png').unlink()


def drop_text(resources):
    english = resources / 'languages/English.xml'
    text = english.read_text().replace('<Str_Play>Play</Str_Play>', '')
    english.unlink()
    english.write_text(text)


def misname_picture(resources):
    template = resources / 'templates/map/CollectibleItem.xml'
    text = template.read_text().replace('sprite="ui/chest_closed"', 'sprite="ui/chest_of_drawers"')
    template.unlink()
    template.write_text(text)


class ContentCheck(unittest.TestCase):
    def check(self, spoil=None):
        # Hard links make the copy cheap; it has to lie on the asset folder's own disk.
        with tempfile.TemporaryDirectory(dir=ASSETS.parent) as folder:
            copy = Path(folder) / 'assets'
            shutil.copytree(ASSETS, copy, copy_function=os.link)
            if spoil:
                spoil(copy / 'resources')
            done = subprocess.run([BIN / 'brackwell-check', copy, SOURCES], capture_output=True, text=True, timeout=120)
            return done.returncode, done.stderr

    def test_the_built_content_passes(self):
        self.assertEqual(self.check(), (0, ''))

    def test_a_missing_picture_or_text_fails_and_is_named(self):
        for spoil, named in ((unpaint_sprite, 'collections/3/2'), (lose_sprite_file, 'collections/3/1'),
                             (drop_text, 'Str_Play'), (misname_picture, 'ui/chest_of_drawers')):
            with self.subTest(spoil.__name__):
                code, errors = self.check(spoil)
                self.assertEqual(code, 1, errors)
                self.assertIn(named, errors)


if __name__ == '__main__':
    unittest.main()
