"""Kills the game (SIGKILL) at random moments of play, saving, sync and purchase, starts it again on the same data
folder, and expects no more lost than the level under way or one item purchase awaiting its reply. One player's
server runs apart and outlives the game; the other's is the one inside the game. A signed-in player also orders
jokers with the game dying before each write and request of the order in turn, and must have them once for one
payment, while an earlier order of one joker whose every reply was lost stays open behind a proxy that keeps the
game from asking about it; that joker must come once when the game can ask. A player, signed in or not, claims a
finished collection with the game dying before each write and request of the claim in turn, and must have its reward
once. Takes the folder of the programs and the asset folder; BRACKWELL_KILLS and BRACKWELL_KILL_SEED in the
environment change the number of kills and the seed of the run."""
import http.client
import itertools
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from datetime import datetime, timedelta
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path
from urllib.parse import urlsplit

PROGRAMS, ASSETS = Path(sys.argv.pop(1)), Path(sys.argv.pop(1))
KILLS = int(os.environ.get('BRACKWELL_KILLS', '50'))
SEED = int(os.environ.get('BRACKWELL_KILL_SEED', '1'))

PACK_COINS = 10  # the coin shop's first offer
JOKERS, JOKERS_PRICE = 3, 15  # the second offer of the joker window
JOKER_PRICE = 6  # the first offer, one joker
JOKERS_FOR_SALE_AFTER = 9  # the level whose win unlocks them
FIRST_STOCK = 4  # of a booster that the player has not had before
PRICES = {'lives': 9, 'episode': 10}  # in coins, of the items that the player buys
MAX_LIVES = 5
RAISED_BY = {'lastCompleted': 'level', 'unlockedEpisode': 'episode'}  # the act that may end in a step of each
LONGEST_LIFE = 1.5  # real seconds that a game may run before it is killed
ORDERS_FILE = 'platform/purchases'  # what the store has charged for and the game not yet confirmed
FIRST_DAY = datetime(2030, 1, 31, 12)
SECONDS_A_TAP = 2 / 60
MOST_PROBLEMS = 5
COLLECTION_LEVELS = (2, 5, 9)  # those whose three stars bring the items of the first collection
COLLECTION_JOKERS = 2  # its reward


class Killed(Exception):
    """The game died under a command."""


class Game:
    """One run of the driver, which keeps every state that it has been asked for."""

    def __init__(self, folder, server, seed, now, log, dev=False):
        self.process = subprocess.Popen(
            [PROGRAMS / 'brackwell-drive', '--data-dir', folder, *(['--server', server] if server else []), '--seed',
             str(seed), '--now', now.strftime('%Y-%m-%dT%H:%M:%SZ'), *(['--dev'] if dev else [])],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True)
        self.seconds = 0.0  # of the game's clock
        self.errors = []
        self.players = []  # as every state showed them
        self.timer = None

    def ask(self, command):
        try:
            self.process.stdin.write(command + '\n')
            self.process.stdin.flush()
            line = self.process.stdout.readline()
        except (BrokenPipeError, ValueError):
            raise Killed() from None
        if not line:
            raise Killed()
        answer = json.loads(line)
        if answer.get('quit'):
            raise AssertionError(f'the game quit by itself at "{command}"')
        return answer

    def wait(self, seconds):
        self.seconds += seconds
        self.ask(f'wait {seconds:.2f}')

    def tap(self, target):
        self.seconds += SECONDS_A_TAP
        return self.ask(f'tap {target}')['ok']

    def key(self, name):
        self.seconds += SECONDS_A_TAP
        self.ask(f'key {name}')

    def state(self):
        state = self.ask('state')
        self.errors += state['errors']
        self.players.append(state['player'])
        return state

    def quit(self):
        """As closing the window does: the game saves and ends."""
        self.process.stdin.close()
        return self.process.wait(timeout=60)

    def kill_after(self, seconds):
        self.timer = threading.Timer(seconds, self.process.kill)
        self.timer.start()

    def end(self):
        if self.timer:
            self.timer.cancel()
        self.process.kill()
        self.process.wait()
        for stream in (self.process.stdin, self.process.stdout):
            try:
                stream.close()
            except BrokenPipeError:
                pass


def has_button(state, path):
    return any(button['path'].endswith(path) for button in state['buttons'])


def step_towards_the_map(game, state):
    """Presses what a player who wants the map would press."""
    for way in ('Sheet/cancel', 'WindowQuitLevel/YesButton', 'WindowLevelFailed/MapButton', 'NextLvlButton',
                'WindowLevelStarting/CloseButton', 'OkButton', 'CloseButton'):
        if has_button(state, way):
            return game.tap(way)
    if state['status'] == 'Intro' and has_button(state, 'PlayButton'):
        return game.tap('PlayButton')
    return game.key('Escape')


def settle(game):
    """The state on the map with no window open, once the game has had time to finish what it sends."""
    for _ in range(40):
        state = game.state()
        if state['status'] == 'Map' and not state['windows'] and not has_button(state, 'Sheet'):
            game.wait(2)
            state = game.state()
            if state['status'] == 'Map' and not state['windows']:
                return state
        step_towards_the_map(game, state)
        game.wait(1)
    raise AssertionError(f'no way back to the map from {state["status"]} with {state["windows"]}')


def play_level(game, rnd, player):
    """Plays the next level, or gives it up. Whether the next level lies in a locked episode."""
    if not game.tap(f'Location_{player["lastCompleted"] + 1}'):
        return False
    game.wait(1.5)
    if not game.tap('WindowLevelStarting/PlayButton'):
        return has_button(game.state(), 'WindowEpisodeLocked')
    game.wait(2)
    give_up_at = rnd.randrange(5, 40) if rnd.random() < 0.4 else None
    for move in range(150):
        state = game.state()
        if state['windows'] or state['status'] != 'Play':
            return False
        level = state['level']
        if not level or not level['ready']:
            game.wait(0.3)
            continue
        if move == give_up_at:
            game.key('Escape')
            game.wait(1)
            return False
        playable = [card for card in level['cards'] if card['playable']]
        if playable and rnd.random() < 0.9:
            x, y, width, height = rnd.choice(playable)['box']
            game.tap(f'{x + width // 2} {y + height // 2}')
        else:
            game.tap('DockDeck')
        game.wait(rnd.uniform(0.1, 0.6))
    return False


def buy_pack(game):
    game.tap('CoinsArea')
    game.wait(1)
    game.tap('OfferLine1/GetButton')
    game.wait(1)
    game.tap('Sheet/buy')
    game.wait(3)


def buy_episode(game, player):
    game.tap(f'Location_{player["lastCompleted"] + 1}')
    game.wait(1.5)
    game.tap('ActivateNowRow/ActivateButton')
    game.wait(3)


def buy_lives(game):
    game.tap('LivesArea')
    game.wait(1)
    game.tap('WindowGetMoreLives/BUYButton')
    game.wait(3)


def open_the_debug_window(game):
    """In the first level, started from the map of a development build."""
    game.tap('Location_1')
    game.wait(1.5)
    game.tap('WindowLevelStarting/PlayButton')
    game.wait(2)
    game.tap('DebugWindow/Toggle')
    game.wait(0.5)


def win_levels_before(game, location):
    """With the debug window of a development build, from the map."""
    open_the_debug_window(game)
    game.tap('DebugWindow/Location')
    game.ask(f'type {location}')
    game.tap('DebugWindow/SkipLevel')
    game.wait(2)


def open_joker_offers(game):
    game.tap('InventoryButton')
    game.wait(0.5)
    game.tap('ContentHolder/PlaceJoker')
    game.wait(0.5)
    game.tap('GetMoreButton')
    game.wait(1)


def choose_act(rnd, player, at_lock):
    if at_lock:
        return 'episode' if player['coins'] >= PRICES['episode'] else 'pack'
    if player['lives'] < MAX_LIVES and player['coins'] >= PRICES['lives'] and rnd.random() < 0.7:
        return 'lives'
    if player['lives'] == 0 or rnd.random() < (0.4 if player['coins'] < 2 * PACK_COINS else 0.1):
        return 'pack'
    return 'level'


class Career:
    """One player on one data folder, between kills: what was quiet before the act under way, and what the player
    has seen since."""

    def __init__(self, scratch, name, server, signed_in):
        self.folder = scratch / name
        self.server = server
        self.signed_in = signed_in
        self.log = open(scratch / f'{name}.log', 'w')
        self.seconds = 0.0
        self.launches = 0
        self.quiet = None  # the player, quiet on the map, before the act
        self.act = 'start'
        self.seen = []  # players seen since then
        self.order_left = False  # a pack that the store charged for and the game had not confirmed when it died
        self.at_lock = False  # the next level lies in a locked episode
        self.lengths = {}  # the longest that each kind of act has taken, in real seconds
        self.outcomes = {}  # of the purchases that a kill struck: how many ended in each way

    def launch(self, dev=False):
        self.launches += 1
        self.log.write(f'--- launch {self.launches}, after {self.act}\n')
        self.log.flush()
        return Game(self.folder, self.server, self.launches, FIRST_DAY + timedelta(seconds=self.seconds), self.log, dev)

    def begin(self):
        """The first start, with the player signed in when the career wants that."""
        game = self.launch()
        try:
            game.wait(3)
            if self.signed_in:
                game.tap('ConnectButton')
                game.wait(1)
                game.tap('hare')
                game.wait(3)
            self.quiet = settle(game)['player']
            self.seen = [self.quiet]
        finally:
            self.seconds += game.seconds
            game.end()

    def live_until_killed(self, rnd):
        """Starts the game, checks what the last kill left, plays on and dies. The problems found, and what the game
        was doing when it died."""
        game = self.launch()
        problems = []
        aim = rnd.choice(('start', 'level', 'purchase', 'any'))
        try:
            if aim == 'start':
                # With nothing checked: what it finds is checked after the next start.
                game.kill_after(rnd.uniform(0, 0.3))
                settle(game)
                while True:
                    game.wait(1)
            problems = self.look_back(game)
            if aim == 'any':
                game.kill_after(rnd.uniform(0, LONGEST_LIFE))
            while True:
                self.act = choose_act(rnd, self.quiet, self.at_lock)
                kind = 'purchase' if self.act in ('pack', *PRICES) else self.act
                if kind == aim and not game.timer:
                    game.kill_after(rnd.uniform(0, self.lengths.get(kind, 0.5)))
                began = time.monotonic()
                self.at_lock = self.perform(game, rnd)
                self.quiet = settle(game)['player']
                self.lengths[kind] = max(self.lengths.get(kind, 0), time.monotonic() - began)
                self.seen = [self.quiet]
                game.players.clear()
        except Killed:
            pass
        finally:
            self.seconds += game.seconds
            game.end()
        self.seen += game.players
        self.order_left |= self.store_holds_an_order()
        return problems, 'start' if aim == 'start' else self.act

    def perform(self, game, rnd):
        """Does the act. Whether the next level turned out to lie in a locked episode."""
        if self.act == 'level':
            return play_level(game, rnd, self.quiet)
        if self.act == 'episode':
            buy_episode(game, self.quiet)
        else:
            {'pack': buy_pack, 'lives': buy_lives}[self.act](game)
        return False

    def look_back(self, game):
        """Checks what the game shows after a kill, and makes it the new starting point."""
        game.wait(3)
        after = settle(game)
        problems = self.check(after['player'], game.errors)
        self.quiet, self.act, self.seen, self.order_left = after['player'], 'start', [after['player']], False
        game.players.clear()
        return problems

    def last_look(self):
        game = self.launch()
        try:
            return self.look_back(game)
        finally:
            game.end()

    def store_holds_an_order(self):
        orders = self.folder / ORDERS_FILE
        return orders.exists() and bool(orders.read_text())

    def note_outcome(self, before, after):
        """The purchase that a kill struck, and whether it ended as it may not: paid for and not given."""
        paid = after['coins'] != before['coins']
        got = after['lives'] > before['lives'] or after['unlockedEpisode'] > before['unlockedEpisode']
        if self.act == 'pack':
            outcome = 'pack credited' if paid else 'pack not bought'
        else:
            outcome = f'{self.act} {"paid" if paid else "unpaid"}, {"given" if got else "not given"}'
        self.outcomes[outcome] = self.outcomes.get(outcome, 0) + 1
        return [f'the {self.act} purchase was paid for and not given'] if self.act != 'pack' and paid and not got else []

    def check(self, player, errors):
        """What the game shows after a kill, against what the player had before and saw since."""
        quiet, seen = self.quiet, self.seen
        problems = [f'an error was logged: {error}' for error in errors]

        def field(name):
            return [earlier[name] for earlier in seen]

        for name in ('userId', 'offlineId'):
            if player[name] != quiet[name]:
                problems.append(f'{name} became {player[name]} instead of {quiet[name]}')
        for name in ('lastCompleted', 'unlockedEpisode'):
            if player[name] < max(field(name)):
                problems.append(f'{name} fell back to {player[name]} from {max(field(name))}')
            if player[name] > max(field(name)) + (self.act == RAISED_BY[name]):
                problems.append(f'{name} leapt to {player[name]} from {max(field(name))}')

        coins = set(field('coins'))
        if self.act == 'pack':
            coins.add(quiet['coins'] + PACK_COINS)
            if self.order_left or quiet['coins'] + PACK_COINS in field('coins'):
                coins = {quiet['coins'] + PACK_COINS}  # paid for, so it must be there
        if self.act in PRICES:
            coins.add(quiet['coins'] - PRICES[self.act])  # the purchase whose reply was awaited
        if self.act in ('pack', *PRICES):
            problems += self.note_outcome(quiet, player)
        if player['coins'] not in coins:
            problems.append(f'{player["coins"]} coins after {self.act}, where the player had {sorted(coins)}')

        if not min(field('lives')) - 1 <= player['lives'] <= max(max(field('lives')), MAX_LIVES):
            problems.append(f'{player["lives"]} lives, where the player had {field("lives")}')
        # In a level, the lantern may have paid its one booster between the last look and the kill.
        gift = self.act == 'level'
        for booster, count in player['boosters'].items():
            had = max(earlier['boosters'].get(booster, 0) for earlier in seen)
            if count > had + gift:
                problems.append(f'{count} of {booster}, where the player had at most {had}')
        if self.store_holds_an_order():
            problems.append('the store still holds a purchase that the game has not taken')
        return [f'after {self.act}: {problem}' for problem in problems]


def start_server(scratch):
    server = subprocess.Popen([PROGRAMS / 'brackwell-server', '--port', '0', '--db', scratch / 'server.sqlite',
                               '--assets', ASSETS], stdout=subprocess.PIPE, text=True)
    said = server.stdout.readline()
    if not said.startswith('Listening on '):
        server.kill()
        raise AssertionError(f'the server said: {said}')
    return server, said.split()[-1]


def stop_server(server):
    server.kill()
    server.wait()
    server.stdout.close()


def look_again(career):
    """The player on the map after a start, and the errors logged."""
    game = career.launch()
    try:
        game.wait(3)
        return settle(game)['player'], game.errors
    finally:
        game.end()


def jokers(player):
    return player['boosters'].get('PlaceJoker', FIRST_STOCK)


def joker_problems(before, after, errors):
    """What is wrong with the jokers and coins after one order, whatever became of it."""
    problems = [f'an error was logged: {error}' for error in errors]
    paid = before['coins'] - after['coins']
    if paid not in (0, JOKERS_PRICE):
        problems.append(f'{paid} coins were paid, where the jokers cost {JOKERS_PRICE}')
    due = jokers(before) + (JOKERS if paid else 0)
    if jokers(after) != due:
        problems.append(f'{jokers(after)} jokers where {due} are due, for {paid} coins')
    return problems


class Proxy:
    """A keep-alive HTTP proxy on 127.0.0.1 in front of the server. A request for which `fail(path, body)` holds
    is answered 500 without the server; one for which `leave_unanswered(path, body)` holds is acted on by the
    server, and closed before a byte of its reply."""

    def __init__(self, server):
        self.fail = self.leave_unanswered = lambda path, body: False
        target = urlsplit(server)
        proxy = self

        class Relay(BaseHTTPRequestHandler):
            protocol_version = 'HTTP/1.1'

            def do_GET(self):
                self.relay()

            def do_POST(self):
                self.relay()

            def relay(self):
                body = self.rfile.read(int(self.headers.get('Content-Length', 0)))
                if proxy.fail(self.path, body):
                    self.send_response(500)
                    self.send_header('Content-Length', '0')
                    self.end_headers()
                    return
                upstream = http.client.HTTPConnection(target.hostname, target.port, timeout=60)
                try:
                    headers = {name: value for name, value in self.headers.items()
                               if name.lower() not in ('connection', 'keep-alive', 'host')}
                    upstream.request(self.command, self.path, body, headers)
                    reply = upstream.getresponse()
                    content = reply.read()
                finally:
                    upstream.close()
                if proxy.leave_unanswered(self.path, body):
                    self.close_connection = True
                    return
                self.send_response(reply.status, reply.reason)
                for name, value in reply.getheaders():
                    if name.lower() not in ('connection', 'keep-alive', 'content-length', 'transfer-encoding',
                                            'date', 'server'):
                        self.send_header(name, value)
                self.send_header('Content-Length', str(len(content)))
                self.end_headers()
                self.wfile.write(content)

            def log_message(self, *args):
                pass

        self.listener = ThreadingHTTPServer(('127.0.0.1', 0), Relay)
        self.listener.daemon_threads = True
        self.thread = threading.Thread(target=self.listener.serve_forever, daemon=True)
        self.thread.start()
        self.url = f'http://127.0.0.1:{self.listener.server_address[1]}/'

    def close(self):
        self.listener.shutdown()
        self.listener.server_close()


def amount_ordered(body):
    """The `Amount` of a signed item order: behind the 32-byte digest, the fifth of the seven fields of its
    MessagePack array, after an id, a token and two small numbers."""
    at = 32
    if len(body) <= at or body[at] != 0x97:
        return None
    at += 1
    for _ in range(4):
        if at >= len(body):
            return None
        code = body[at]
        if code < 0x80 or code >= 0xe0 or code == 0xc0:
            at += 1
        elif 0xa0 <= code <= 0xbf:
            at += 1 + (code & 0x1f)
        elif code in (0xd9, 0xda, 0xdb):
            width = {0xd9: 1, 0xda: 2, 0xdb: 4}[code]
            at += 1 + width + int.from_bytes(body[at + 1:at + 1 + width], 'big')
        elif code in (0xcc, 0xcd, 0xce, 0xcf, 0xd0, 0xd1, 0xd2, 0xd3):
            at += 1 + (1 << ((code - 0xcc) % 4))
        else:
            return None
    return body[at] if at < len(body) and body[at] < 0x80 else None


def asks_about_one_joker(path, body):
    return '/BuyItemCharged.ashx' in path and amount_ordered(body) == 1


def at_the_joker_offers(game, price):
    """Once the game has started: buys packs until the player has the price, and opens the offers of jokers. The
    player before the purchase."""
    game.wait(3)
    before = settle(game)['player']
    while before['coins'] < price:
        buy_pack(game)
        before = settle(game)['player']
    open_joker_offers(game)
    return before


def order_a_joker_in_vain(career, proxy):
    """One joker, which the server charges for while every reply is lost. The player on the map before it and
    after it."""
    proxy.leave_unanswered = lambda path, body: '/BuyItem.ashx' in path
    game = career.launch()
    try:
        before = at_the_joker_offers(game, JOKER_PRICE)
        game.tap('OfferLine1/GetButton')
        game.wait(10)
        after = settle(game)['player']
        game.quit()
    finally:
        game.end()
        proxy.leave_unanswered = lambda path, body: False
    return before, after


def order_jokers_dying_at_each_step(career, proxy):
    """Orders jokers with the game set to die before the first write or request of the order, then before the
    second, and so on, until an order runs its course; the game starts again after each. An order of one joker
    that the server has charged for stays open meanwhile, as the server fails to answer about it, and comes at
    the start after. The problems found, and the number of steps that an order took."""
    career.begin()
    game = career.launch(dev=True)
    try:
        game.wait(3)
        settle(game)
        win_levels_before(game, JOKERS_FOR_SALE_AFTER + 1)
        game.quit()
    finally:
        game.end()
    # The server is reached, and cannot say.
    proxy.fail = asks_about_one_joker
    before, after = order_a_joker_in_vain(career, proxy)
    problems = [] if jokers(after) == jokers(before) else ['the joker whose replies were lost came at once']
    for step in itertools.count():
        game = career.launch()
        finished = False
        try:
            before = at_the_joker_offers(game, JOKERS_PRICE)
            game.ask(f'die {step}')
            game.tap('OfferLine2/GetButton')
            game.wait(3)
            finished = True
        except Killed:
            pass
        finally:
            game.end()
        after, errors = look_again(career)
        found = joker_problems(before, after, game.errors + errors)
        problems += [f'dead before step {step}: {problem}' for problem in found]
        if finished:
            break
    proxy.fail = lambda path, body: False
    last, errors = look_again(career)
    problems += [f'once it could be asked about: {problem}' for problem in errors]
    if (jokers(last), last['coins']) != (jokers(after) + 1, after['coins']):
        problems.append(f'the joker whose replies were lost came as {jokers(after)} jokers, {after["coins"]} '
                        f'coins to {jokers(last)}, {last["coins"]}')
    return problems, step


def complete_the_first_collection(career):
    """Wins its levels with three stars, with the debug window of a development build, and leaves the game."""
    game = career.launch(dev=True)
    try:
        game.wait(3)
        settle(game)
        open_the_debug_window(game)
        game.tap('DebugWindow/HideWindows')  # so that each level starts as a player's does
        for level in COLLECTION_LEVELS:
            game.tap('DebugWindow/Location')
            game.ask(f'type {level - 1}')
            game.tap('DebugWindow/SkipLevel')
            game.wait(3)
            game.tap('WindowLevelStarting/PlayButton')
            game.wait(3)
            game.tap('DebugWindow/Win')
            game.wait(6)
        game.quit()
    finally:
        game.end()


def open_collections(game):
    """The page of the first collection. Whether it offers the claim."""
    game.tap('CollectionsButton')
    game.wait(1.5)
    return has_button(game.state(), 'Collection_1/ResultFrame/ClaimButton')


def claim(game):
    game.tap('Collection_1/ResultFrame/ClaimButton')
    game.wait(3)


def claim_dying_at_each_step(career):
    """From the same saves each time, claims the finished collection with the game set to die before the first write
    or request of the claim, then before the second, and so on, until a claim runs its course; then looks, and claims
    what is still offered. The problems found, and the number of steps that a claim took."""
    career.begin()
    complete_the_first_collection(career)
    saves = career.folder.with_name(career.folder.name + '-saves')
    shutil.copytree(career.folder, saves)
    problems = []
    for step in itertools.count():
        shutil.rmtree(career.folder)
        shutil.copytree(saves, career.folder)
        game = career.launch()
        finished = False
        try:
            game.wait(3)
            before = settle(game)['player']
            if not open_collections(game):
                return problems + [f'before step {step}: the finished collection offers no claim'], step
            game.ask(f'die {step}')
            claim(game)
            finished = True
        except Killed:
            pass
        finally:
            game.end()
        game_errors = game.errors
        game = career.launch()
        try:
            game.wait(3)
            after = settle(game)['player']
            offered = open_collections(game)
            if offered:
                claim(game)
            final = game.state()['player']
        finally:
            game.end()
        found = [f'an error was logged: {error}' for error in game_errors + game.errors]
        paid = jokers(after) - jokers(before)
        if paid != (0 if offered else COLLECTION_JOKERS):
            found.append(f'{paid} jokers were paid, and the claim is {"still" if offered else "no longer"} offered')
        if jokers(final) != jokers(before) + COLLECTION_JOKERS:
            found.append(f'{jokers(final) - jokers(before)} jokers came for the collection in all')
        problems += [f'dead before step {step}: {problem}' for problem in found]
        if finished:
            return problems, step


def kill_again_and_again(scratch, server):
    """The problems found, and a word on what the kills struck."""
    rnd = random.Random(SEED)
    # The first plays on the server inside the game, which dies with it.
    careers = [Career(scratch, 'offline', None, False), Career(scratch, 'signed-in', server, True)]
    for career in careers:
        career.begin()
    problems, moments, orders_left = [], {}, 0
    for kill in range(KILLS):
        career = careers[kill % len(careers)]
        found, moment = career.live_until_killed(rnd)
        problems += [f'kill {kill} of the {career.folder.name} player, {problem}' for problem in found]
        moments[moment] = moments.get(moment, 0) + 1
        orders_left += career.order_left
        if len(problems) >= MOST_PROBLEMS:
            break
    for career in careers:
        problems += [f'at the end, the {career.folder.name} player, {problem}' for problem in career.last_look()]
        career.log.close()
    ends = '; '.join(f'the {career.folder.name} player ends with {career.quiet}, after purchases struck: '
                     f'{career.outcomes}' for career in careers)
    return problems, f'{KILLS} kills, during: {moments}; {orders_left} left a paid pack untaken; {ends}'


class Kills(unittest.TestCase):
    def test_a_killed_game_loses_no_more_than_the_level_or_the_purchase_under_way(self):
        scratch = Path(tempfile.mkdtemp())  # kept when something was lost, for its logs
        server, url = start_server(scratch)
        try:
            problems, summary = kill_again_and_again(scratch, url)
        finally:
            stop_server(server)
        print(summary, file=sys.stderr)
        self.assertEqual(problems, [], '\n'.join(problems) + f'\nthe logs are in {scratch}')
        shutil.rmtree(scratch)

    def test_a_second_game_on_the_same_folder_is_turned_away_and_the_saves_stay_whole(self):
        with tempfile.TemporaryDirectory() as scratch:
            scratch = Path(scratch)
            server, url = start_server(scratch)
            try:
                career = Career(scratch, 'player', url, False)
                career.begin()
                first = career.launch()
                first.wait(3)
                settle(first)
                second = subprocess.run([PROGRAMS / 'brackwell-drive', '--data-dir', career.folder, '--server', url],
                                        input='wait 3\n', capture_output=True, text=True, timeout=60)
                buy_pack(first)
                bought = settle(first)['player']
                self.assertEqual(first.quit(), 0)
                first.end()
                again = career.launch()
                again.wait(3)
                kept = settle(again)['player']
                again.end()
                career.log.close()
            finally:
                stop_server(server)
        self.assertEqual((second.returncode, second.stdout), (1, ''))
        self.assertIn('In use by another running game', second.stderr)
        self.assertEqual((bought['coins'], kept), (PACK_COINS, bought))
        self.assertEqual(first.errors + again.errors, [])

    def test_jokers_ordered_as_the_game_dies_at_each_step_come_once_for_one_payment(self):
        scratch = Path(tempfile.mkdtemp())  # kept when something was wrong, for its logs
        server, url = start_server(scratch)
        proxy = Proxy(url)
        try:
            career = Career(scratch, 'jokers', proxy.url, True)
            problems, steps = order_jokers_dying_at_each_step(career, proxy)
            career.log.close()
        finally:
            proxy.close()
            stop_server(server)
        print(f'an order of jokers took {steps} steps', file=sys.stderr)
        self.assertEqual(problems, [], '\n'.join(problems) + f'\nthe logs are in {scratch}')
        # The order kept, its request, the jokers saved and the order closed, at the least.
        self.assertGreaterEqual(steps, 4)
        shutil.rmtree(scratch)

    def test_a_collection_claimed_as_the_game_dies_at_each_step_pays_its_reward_once(self):
        scratch = Path(tempfile.mkdtemp())  # kept when something was wrong, for its logs
        problems = []
        # The server inside the game keeps its records in the player's folder, which each step starts from again.
        for name, signed_in in (('collector', False), ('signed-in collector', True)):
            career = Career(scratch, name.replace(' ', '-'), None, signed_in)
            found, steps = claim_dying_at_each_step(career)
            career.log.close()
            print(f'a claim of the {name} took {steps} steps', file=sys.stderr)
            problems += [f'the {name}, {problem}' for problem in found]
            # The reward, the claim and the sync record saved, at the least.
            if steps < 3:
                problems.append(f'the {name}, a claim took only {steps} steps')
        self.assertEqual(problems, [], '\n'.join(problems) + f'\nthe logs are in {scratch}')
        shutil.rmtree(scratch)


if __name__ == '__main__':
    unittest.main()
