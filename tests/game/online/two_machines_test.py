"""One player signed in on two machines at once, against one server that runs apart: coins bought on one are there
for a purchase on the other, which has been running all along. Takes the folder of the programs and the asset
folder."""
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'faults'))
import kills_test as game_runs  # noqa: E402  (it takes the two arguments)

LIVES_PRICE = 9  # of a refill


def spend_a_life(game):
    game.tap('Location_1')
    game.wait(1.5)
    game.tap('WindowLevelStarting/PlayButton')
    game.wait(2)
    return game_runs.settle(game)['player']


def try_to_refill(game):
    """What the lives window leads to, with the windows open after it."""
    game.tap('LivesArea')
    game.wait(1)
    game.tap('WindowGetMoreLives/BUYButton')
    game.wait(3)
    return game.state()


class TwoMachines(unittest.TestCase):
    def test_a_purchase_that_the_coins_shown_cannot_cover_asks_the_server_for_the_balance(self):
        scratch = Path(tempfile.mkdtemp())  # kept when something was wrong, for its logs
        server, url = game_runs.start_server(scratch)
        first, second = (game_runs.Career(scratch, name, url, True) for name in ('first', 'second'))
        games = []
        try:
            for career in (first, second):
                career.begin()
            running = first.launch()
            games.append(running)
            running.wait(3)
            game_runs.settle(running)
            self.assertEqual(spend_a_life(running)['lives'], 4)

            short = try_to_refill(running)
            self.assertEqual(short['windows'][-1:], ['WindowGetCoins'], 'the server has no coins for it either')
            self.assertEqual((short['player']['coins'], short['player']['lives']), (0, 4))
            self.assertEqual(game_runs.settle(running)['player']['coins'], 0)

            other = second.launch()
            games.append(other)
            other.wait(3)
            game_runs.settle(other)
            game_runs.buy_pack(other)
            bought = game_runs.settle(other)['player']['coins']
            self.assertEqual(bought, game_runs.PACK_COINS)
            running.wait(10)
            self.assertEqual(running.state()['player']['coins'], 0, 'nothing has told the first machine yet')

            refilled = try_to_refill(running)
            self.assertIn('WindowItemBought', refilled['windows'])
            self.assertNotIn('WindowGetCoins', refilled['windows'])
            self.assertEqual((refilled['player']['coins'], refilled['player']['lives']), (bought - LIVES_PRICE, 5))
            self.assertEqual(running.errors + other.errors, [])
        finally:
            for game in games:
                game.end()
            for career in (first, second):
                career.log.close()
            game_runs.stop_server(server)
        shutil.rmtree(scratch)


if __name__ == '__main__':
    unittest.main()
