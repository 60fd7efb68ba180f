"""Wins a level of the real game, in a real window under Xvfb, with real pointer events, drawn by OpenGL and by SDL's
software renderer.

The first level is replaced by one whose ranks are known, so that a player who cannot see the screen can win it.
The driver, at the same screen size, says where the buttons and cards lie, and how the map looks; the window itself
only ever sees clicks. Afterwards the driver reads the saves to see that the level was won.
Takes the folder of the programs, the asset folder and the content sources.
"""
import json
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

import numpy
from PIL import Image, ImageGrab

BIN = Path(sys.argv.pop(1))
ASSETS = Path(sys.argv.pop(1))
CONTENT = Path(sys.argv.pop(1))
WIDTH, HEIGHT = 1280, 720
# A screen larger than the window, so that filling it shows.
SCREEN = 1920, 1080
# Four cards in a row, 2 3 2 3: after the joker, each is one away from the last.
KNOWN_LEVEL = """level 1
deck 26
stars 100 200 300
goal cards all
row 4 0 0 up @1,3 ranks=2 @2,4 ranks=3
"""
# Frames of a sanitised build in a software-drawn window are slower than the driver's, and game time then runs
# slower than the clock on the wall.
SLOWER = 2.0

OPENING = [
    ('wait', 5), ('tap', 'PlayButton'), ('wait', 5), ('tap', 'WindowHelp/CloseButton'), ('wait', 3), ('look', 'map'),
    ('tap', 'Location_1'), ('wait', 3), ('tap', 'PlayButton'), ('wait', 6),
]
# A screen is compared in tiles of this side. A tile differs where its pixels differ by this much on average, more
# than the two renderers' sampling or a glow's pulse; a picture drawn torn differs in half of them.
TILE = 40
TILE_DIFFERENCE = 24
MOST_DIFFERING_TILES = 0.05
# What OpenGL leaves in a process that has used it: the drawing threads of Mesa's software driver, and the mapped
# files of any vendor's driver.
OPENGL_THREAD = re.compile(r'llvmpipe-\d+')
OPENGL_DRIVER = re.compile(r'/dri/|libGLX_|libEGL_|libgallium')


def game_options(data, assets, server='none'):
    server_option = ['--server', server] if server else []
    return ['--data-dir', data, '--assets', assets, *server_option, '--size', f'{WIDTH}x{HEIGHT}']


def opening_commands(until):
    """The driver's commands for the opening, up to the look at `until`."""
    commands = []
    for verb, what in OPENING:
        if verb == 'look' and what == until:
            return commands
        commands.append(f'{verb} {what}')
    raise AssertionError(f'the opening never looks at the {until}')


def drive(data, assets, commands):
    answers = subprocess.run(
        [BIN / 'brackwell-drive', *game_options(data, assets)],
        input='\n'.join(commands) + '\n', capture_output=True, text=True, timeout=300, check=True).stdout
    return [json.loads(line) for line in answers.splitlines()]


def differing_share(one, other):
    """The share of the tiles of two screens that differ."""
    a, b = (numpy.asarray(picture, dtype=numpy.int16) for picture in (one, other))
    if a.shape != b.shape:
        return 1.0
    rows, columns = a.shape[0] // TILE, a.shape[1] // TILE
    difference = numpy.abs(a - b)[:rows * TILE, :columns * TILE].mean(axis=2)
    tiles = difference.reshape(rows, TILE, columns, TILE).mean(axis=(1, 3))
    return float((tiles > TILE_DIFFERENCE).mean())


def centre(box):
    x, y, width, height = box
    return x + width // 2, y + height // 2


class Layout:
    """Where the opening's buttons, the board's cards, the deck and the joker are on the screen."""

    def __init__(self, data, assets):
        commands = []
        for verb, what in OPENING:
            if verb == 'tap':
                commands += ['tree', f'tap {what}']
            elif verb == 'look':
                commands.append(f'shot {data / what}.png')
            else:
                commands.append(f'wait {what}')
        answers = drive(data, assets, commands + ['tree'])
        self.looks = {what: Image.open(f'{data / what}.png').convert('RGB') for verb, what in OPENING if verb == 'look'}
        trees = [answer for answer in answers if 'objects' in answer]
        taps = [what for verb, what in OPENING if verb == 'tap']
        self.buttons = [self.find(tree, name) for tree, name in zip(trees, taps)]
        board = {o['path']: o['box'] for o in trees[-1]['objects']}
        self.cards = self.card_points(board)
        self.deck = centre(self.find(trees[-1], 'DockDeck'))
        self.joker = centre(self.find(trees[-1], 'Joker'))

    @staticmethod
    def find(tree, name):
        for thing in tree['objects']:
            if thing['path'] == name or thing['path'].endswith('/' + name):
                return thing['box']
        raise AssertionError(f'{name} is not on the screen')

    @staticmethod
    def card_points(board):
        cards = {int(path.rsplit('_', 1)[1]): box for path, box in board.items()
                 if '/Playground/Card_' in path and path.rsplit('_', 1)[1].isdigit()}

        # A point of each card that no later card covers, or else its middle.
        def point(number):
            x, y, width, height = cards[number]
            above = [box for other, box in cards.items() if other > number]
            for fy in (0.5, 0.3, 0.7, 0.15, 0.85):
                for fx in (0.5, 0.3, 0.7, 0.15, 0.85):
                    px, py = x + width * fx, y + height * fy
                    if not any(b[0] <= px <= b[0] + b[2] and b[1] <= py <= b[1] + b[3] for b in above):
                        return int(px), int(py)
            return centre(cards[number])

        return [point(number) for number in sorted(cards)]


class OnADisplay(unittest.TestCase):
    """Tests that start a display of their own and use it as a person would."""

    def start_x_server(self, opengl=True, screen=(WIDTH, HEIGHT)):
        read, write = os.pipe()
        # Without its OpenGL extension, as plain remote desktops are, only SDL's software renderer can draw.
        without = [] if opengl else ['-extension', 'GLX']
        server = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-screen', '0', f'{screen[0]}x{screen[1]}x24',
                                   '-nolisten', 'tcp', *without], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        self.addCleanup(self.stop, server)
        with os.fdopen(read) as said:
            number = said.readline().strip()
        self.assertTrue(number, 'Xvfb did not start')
        return f':{number}'

    @staticmethod
    def stop(process):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(30)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def waited_for(self, condition, failure, seconds):
        """What `condition` gives once it is true."""
        deadline = time.monotonic() + seconds
        while not (given := condition()):
            self.assertLess(time.monotonic(), deadline, failure)
            time.sleep(0.2)
        return given

    def xdotool(self, *words):
        return subprocess.run(['xdotool', *map(str, words)], env={**os.environ, 'DISPLAY': self.display},
                              check=True, capture_output=True, text=True, timeout=60).stdout


class RealWindow(OnADisplay):
    def setUp(self):
        self.scratch = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.scratch, True)
        self.assets = self.assets_with_known_level()

    def assets_with_known_level(self):
        assets, content = self.scratch / 'assets', self.scratch / 'content'
        shutil.copytree(ASSETS, assets, symlinks=True)
        shutil.copytree(CONTENT, content, ignore=shutil.ignore_patterns('art', 'sound'))
        shutil.copytree(CONTENT / 'art' / 'episodes', content / 'art' / 'episodes')
        (content / 'sound').mkdir()
        shutil.copy(CONTENT / 'sound' / 'compositions.json', content / 'sound')
        episode = next((content / 'episodes').glob('01-*.txt'))
        text = episode.read_text()
        first, second = text.index('level 1 '), text.index('level 2 ')
        episode.write_text(text[:first] + KNOWN_LEVEL + '\n' + text[second:])
        subprocess.run([BIN / 'brackwell-content', content, assets], check=True, timeout=120)
        return assets

    def click(self, point, then=0.3):
        self.xdotool('mousemove', '--window', self.window, point[0], point[1], 'click', 1)
        time.sleep(then * SLOWER)

    def start_game(self, data, server='none', **variables):
        """The game, in a window of the display, with these more environment variables; ended with `end_game`.
        With no server, it plays with a local one of its own."""
        self.log = open(self.scratch / 'game.log', 'w+')
        # The desktop's libraries (D-Bus, the GL driver) hold memory until the end, which LeakSanitizer would
        # report; the game's own leaks are looked for in the driver's tests.
        environment = {**os.environ, 'DISPLAY': self.display, 'LSAN_OPTIONS': 'detect_leaks=0', **variables}
        self.game = subprocess.Popen([BIN / 'brackwell', *game_options(data, self.assets, server)], env=environment,
                                     stdout=self.log, stderr=subprocess.STDOUT)
        self.addCleanup(self.stop, self.game)
        self.window = self.xdotool('search', '--sync', '--name', 'Brackwell').split()[0]

    def end_game(self):
        """What the game said, once it has ended well."""
        # Closing the window, as an interrupt does, lets the game save.
        self.game.send_signal(signal.SIGTERM)
        ended = self.game.wait(60)
        self.log.seek(0)
        said = self.log.read()
        self.log.close()
        self.assertEqual(ended, 0, said)
        errors = [line for line in said.splitlines() if line.startswith('error:')]
        self.assertEqual(errors, [])
        return said

    def window_picture(self):
        """What the window shows, and its size."""
        said = subprocess.run(['xwininfo', '-id', self.window], env={**os.environ, 'DISPLAY': self.display},
                              check=True, capture_output=True, text=True, timeout=60).stdout
        geometry = dict(line.strip().rsplit(':', 1) for line in said.splitlines() if line.count(':') == 1)
        x, y, width, height = (int(geometry[key]) for key in
                               ('Absolute upper-left X', 'Absolute upper-left Y', 'Width', 'Height'))
        picture = ImageGrab.grab(bbox=(x, y, x + width, y + height), xdisplay=self.display).convert('RGB')
        return picture, (width, height)

    def test_a_player_wins_the_first_level_with_the_mouse(self):
        self.win_the_first_level(opengl=True)

    def test_a_window_that_only_the_software_renderer_draws_shows_whole_screens(self):
        layout, seen = self.win_the_first_level(opengl=False)
        for name, picture in seen.items():
            share = differing_share(picture, layout.looks[name])
            self.assertLessEqual(share, MOST_DIFFERING_TILES, f'the {name} differs from the driver\'s shot of it')

    def test_a_player_who_asks_for_the_software_renderer_has_no_opengl_at_all(self):
        # As a player does whose graphics driver is broken, on a display that has OpenGL.
        self.display = self.start_x_server(opengl=True)
        layout = Layout(self.scratch / 'layout', self.assets)
        self.start_game(self.scratch / 'player', SDL_RENDER_DRIVER='software')
        seen = self.walk_the_opening(layout, until='map')
        self.assertEqual(self.opengl_in_game(), ([], []))
        share = differing_share(seen['map'], layout.looks['map'])
        self.assertLessEqual(share, MOST_DIFFERING_TILES, 'the map differs from the driver\'s shot of it')
        self.end_game()

    def opengl_in_game(self):
        """The game's threads and mapped files that are OpenGL's."""
        threads = sorted(name for name in self.thread_names() if OPENGL_THREAD.fullmatch(name))
        maps = Path(f'/proc/{self.game.pid}/maps').read_text().splitlines()
        files = sorted({line.split()[-1] for line in maps if OPENGL_DRIVER.search(line)})
        return threads, files

    def thread_names(self):
        for task in Path(f'/proc/{self.game.pid}/task').iterdir():
            try:
                yield (task / 'comm').read_text().strip()
            except FileNotFoundError:
                pass  # The thread has ended meanwhile.

    def test_the_full_screen_key_lays_the_game_out_for_the_size_that_its_window_has(self):
        layout = Layout(self.scratch / 'layout', self.assets)
        full = self.scratch / 'full.png'
        drive(self.scratch / 'full', self.assets,
              opening_commands(until='map') + [f'resize {SCREEN[0]} {SCREEN[1]}', 'wait 2', f'shot {full}'])
        looks = {(WIDTH, HEIGHT): layout.looks['map'], SCREEN: Image.open(full).convert('RGB')}
        # However fast it is pressed, an odd number of presses switches.
        presses = [(1, SCREEN), (3, (WIDTH, HEIGHT)), (1, SCREEN), (2, SCREEN)]
        for managed in (False, True):
            with self.subTest(window_manager=managed):
                self.display = self.start_x_server(screen=SCREEN)
                if managed:
                    manager = subprocess.Popen(['openbox'], env={**os.environ, 'DISPLAY': self.display},
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                    self.addCleanup(self.stop, manager)
                self.start_game(self.scratch / f'player-{managed}')
                self.walk_the_opening(layout, until='map')
                for count, size in presses:
                    self.xdotool('key', '--window', self.window, *['F11'] * count)
                    time.sleep(2 * SLOWER)
                    shown, shown_size = self.window_picture()
                    self.assertEqual(shown_size, size, f'after {count} presses')
                    share = differing_share(shown, looks[size])
                    self.assertLessEqual(share, MOST_DIFFERING_TILES, f'the game is not laid out for {size}')
                self.end_game()

    def test_a_program_that_the_game_starts_is_given_none_of_its_files(self):
        # The desktop's opener is one that lists what it was given. The local server has the game use its HTTP
        # library, its database and its sockets before the link is opened.
        opener = self.scratch / 'opener' / 'xdg-open'
        opener.parent.mkdir()
        opener.write_text('#!/bin/sh\nexec ls -l /proc/self/fd > "$0.given"\n')
        opener.chmod(0o700)
        self.display = self.start_x_server()
        layout = Layout(self.scratch / 'layout', self.assets)
        tree = drive(self.scratch / 'like', self.assets, opening_commands(until='map') + ['tree'])[-1]
        like = Layout.find(tree, 'LikeButton2/Button')
        self.start_game(self.scratch / 'player', server=None, PATH=f'{opener.parent}:{os.environ["PATH"]}')
        self.walk_the_opening(layout, until='map')
        self.click(centre(like))
        given = Path(f'{opener}.given')
        self.waited_for(given.exists, 'the game started no opener', 30)
        time.sleep(1)
        # The standard three, and the folder that the listing reads.
        listed = [line.split()[-3:] for line in given.read_text().splitlines()[1:]]
        inherited = [f'{number} -> {target}' for number, _, target in listed
                     if int(number) > 2 and not target.endswith('/fd')]
        self.assertEqual(inherited, [])
        self.end_game()

    def win_the_first_level(self, opengl):
        """Returns the layout, and the screens looked at on the way."""
        self.display = self.start_x_server(opengl)
        layout = Layout(self.scratch / 'layout', self.assets)
        data = self.scratch / 'player'
        self.start_game(data)
        seen = self.walk_the_opening(layout)
        self.play_known_level(layout)
        time.sleep(8 * SLOWER)
        said = self.end_game()
        player = drive(data, self.assets, ['state'])[-1]['player']
        self.assertGreaterEqual(player['lastCompleted'], 1, said)
        return layout, seen

    def walk_the_opening(self, layout, until=None):
        """Returns the screens looked at on the way."""
        buttons = iter(layout.buttons)
        seen = {}
        for verb, what in OPENING:
            if verb == 'wait':
                time.sleep(what * SLOWER)
            elif verb == 'look':
                seen[what] = self.window_picture()[0]
                if what == until:
                    break
            else:
                self.click(centre(next(buttons)))
        return seen

    def play_known_level(self, layout):
        self.click(layout.joker, 1)
        for point in layout.cards:
            self.click(point, 0.6)


class AGameThatCannotStart(OnADisplay):
    """A data folder or an asset folder that cannot be used: the game says why on standard error at once, and in a
    box over its window until the box is dismissed or the game is ended."""
    # A game that cannot start should take well under this.
    PROMPTLY = 5

    def setUp(self):
        self.scratch = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.scratch, True)
        self.display = self.start_x_server()

    def test_the_player_is_told_at_once_and_a_signal_ends_it_as_dismissing_the_box_does(self):
        data = self.scratch / 'data'
        data.write_text('a file where the data folder should be')
        nowhere = self.scratch / 'nowhere'
        for unusable, folders in (('data', (data, ASSETS)), ('assets', (self.scratch / 'player', nowhere))):
            with self.subTest(unusable=unusable):
                dismissed = self.end_the_failed_game(
                    folders, lambda game, box: self.xdotool('windowfocus', '--sync', box, 'key', 'Return'))
                self.assertNotEqual(dismissed, 0)
                for name in ('SIGTERM', 'SIGINT'):
                    with self.subTest(signal=name):
                        ended = self.end_the_failed_game(
                            folders, lambda game, box: game.send_signal(getattr(signal, name)))
                        self.assertEqual(ended, dismissed)

    def end_the_failed_game(self, folders, end):
        """The exit status of a game on these data and asset folders, one of which cannot be used, that was ended
        by `end(game, box)` while its box was up."""
        data, assets = folders
        unusable = data if data.is_file() else assets
        environment = {**os.environ, 'DISPLAY': self.display, 'LSAN_OPTIONS': 'detect_leaks=0'}
        game = subprocess.Popen([BIN / 'brackwell', *game_options(data, assets)], env=environment,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.addCleanup(self.stop, game)
        self.addCleanup(game.stderr.close)
        said = self.line_on_stderr(game, 'brackwell: ')
        self.assertIn(str(unusable), said)
        box = self.waited_for(self.boxes, 'no message box came up', 60)[0]
        self.assertIsNone(game.poll(), 'the game ended before its box was dismissed')
        end(game, box)
        ended = game.wait(self.PROMPTLY)
        self.waited_for(lambda: not self.boxes(), 'the box outlived the game', self.PROMPTLY)
        return ended

    def line_on_stderr(self, game, start, seconds=60):
        """The first line that begins so, as soon as the game has written it."""
        said = b''
        deadline = time.monotonic() + seconds
        while (left := deadline - time.monotonic()) > 0 and select.select([game.stderr], [], [], left)[0]:
            more = os.read(game.stderr.fileno(), 4096)
            if not more:
                break
            said += more
            for line in said.decode(errors='replace').splitlines(keepends=True):
                if line.startswith(start) and line.endswith('\n'):
                    return line
        self.fail(f'the game has not said "{start}..." on standard error; it said: {said!r}')

    def boxes(self):
        """The windows of the display that show the game's message box: named as the game, and of no class."""
        said = subprocess.run(['xwininfo', '-root', '-children'], env={**os.environ, 'DISPLAY': self.display},
                              check=True, capture_output=True, text=True, timeout=60).stdout
        return [line.split()[0] for line in said.splitlines() if '"Brackwell": ()' in line]


class AGameThatCannotGoOn(OnADisplay):
    """Content that is there but cannot be used: the game shows its problem in its own window, and quits with the
    status that --help gives for a game that cannot go on, whether OK is pressed there or the game is ended."""
    CANNOT_GO_ON = 1

    def setUp(self):
        self.scratch = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.scratch, True)
        self.display = self.start_x_server()

    def test_a_game_that_has_shown_its_problem_ends_with_the_status_of_a_game_that_cannot_go_on(self):
        main = (ASSETS / 'Main.bytes').read_bytes()
        cases = [('Main.bytes', main[:len(main) // 2], 'ok'), ('Intro.bytes', None, 'ok'),
                 ('Main.bytes', main[:len(main) // 2], 'SIGTERM')]
        for number, (name, content, end) in enumerate(cases):
            with self.subTest(broken=name, missing=content is None, end=end):
                assets = self.assets_with(name, content, number)
                layout = drive(self.scratch / f'layout-{number}', assets, ['wait 5', 'tree'])[-1]
                ok = centre(Layout.find(layout, 'OkButton'))
                environment = {**os.environ, 'DISPLAY': self.display, 'LSAN_OPTIONS': 'detect_leaks=0'}
                game = subprocess.Popen([BIN / 'brackwell', *game_options(self.scratch / f'player-{number}', assets)],
                                        env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                self.addCleanup(self.stop, game)
                window = self.xdotool('search', '--sync', '--name', 'Brackwell').split()[0]
                time.sleep(5 * SLOWER)
                self.assertIsNone(game.poll(), 'the game ended before its problem was answered')
                if end == 'ok':
                    self.xdotool('mousemove', '--window', window, ok[0], ok[1], 'click', 1)
                else:
                    game.send_signal(getattr(signal, end))
                self.assertEqual(game.wait(60), self.CANNOT_GO_ON)

    def assets_with(self, name, content, number):
        """The real assets, but for the named file: `content`, or none at all."""
        assets = self.scratch / f'assets-{number}'
        assets.mkdir()
        for entry in ASSETS.iterdir():
            if entry.name != name:
                (assets / entry.name).symlink_to(entry.resolve())
        if content is not None:
            (assets / name).write_bytes(content)
        return assets


if __name__ == '__main__':
    unittest.main()
