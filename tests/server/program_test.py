"""The server program as an operator runs it: its settings commands, a wrong start, and a clean stop. Takes the
folder of the programs and the asset folder."""
import contextlib
import http.client
import resource
import signal
import socket
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

PROGRAMS, ASSETS = Path(sys.argv.pop(1)), Path(sys.argv.pop(1))
SERVER = PROGRAMS / 'brackwell-server'
TIMEOUT = 30


def run(*arguments):
    return subprocess.run([SERVER, *map(str, arguments)], capture_output=True, text=True, timeout=TIMEOUT)


@contextlib.contextmanager
def serving(db, files=None):
    """The server on a free port of loopback, which it yields, with at most so many open files."""
    limit = (lambda: resource.setrlimit(resource.RLIMIT_NOFILE, (files, files))) if files else None
    with subprocess.Popen([SERVER, '--port', '0', '--db', db, '--assets', ASSETS], stdout=subprocess.PIPE, text=True,
                          preexec_fn=limit) as server:
        try:
            said = server.stdout.readline()
            assert said.startswith('Listening on http://127.0.0.1:'), said
            yield server, int(said.rstrip().rstrip('/').rsplit(':', 1)[1])
        finally:
            if server.poll() is None:
                server.kill()


class ServerProgram(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.db = Path(scratch.name) / 'server.sqlite'
        self.nowhere = Path(scratch.name) / 'nowhere'

    def test_a_wrong_start_fails_with_one_line_that_says_why(self):
        for arguments, said in [(['--port', 70000], '--port'),
                                (['--assets', self.nowhere, '--port', 0], 'nowhere/resources/AppInitData.bytes'),
                                (['--maintenance', 'perhaps'], '--maintenance')]:
            with self.subTest(arguments=arguments):
                result = run('--db', self.db, *arguments)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr.count('\n'), 1, result.stderr)
                self.assertIn(said, result.stderr)

    def test_the_settings_commands_change_the_database_and_exit(self):
        self.assertEqual(run('--db', self.db, '--min-version', '1.2').returncode, 0)
        self.assertEqual(run('--db', self.db, '--maintenance', 'on').returncode, 0)
        with sqlite3.connect(self.db) as database:
            self.assertEqual(database.execute('SELECT * FROM settings').fetchall(), [(1, 1, '1.2')])

    def test_it_listens_on_loopback_and_stops_cleanly_when_told(self):
        with serving(self.db) as (server, port):
            socket.create_connection(('127.0.0.1', port), timeout=TIMEOUT).close()
            server.send_signal(signal.SIGTERM)
            self.assertEqual(server.wait(TIMEOUT), 0)

    def test_idle_and_slow_connections_keep_nobody_else_waiting(self):
        files = 256  # fewer than the idle connections, so that the server must make room for new ones
        with serving(self.db, files) as (server, port), contextlib.ExitStack() as connections:
            def connect():
                return connections.enter_context(socket.create_connection(('127.0.0.1', port), timeout=TIMEOUT))
            for _ in range(files + 50):
                connect()
            slow = [connect() for _ in range(8)]
            endless_head = b'POST /ProgressSync.ashx HTTP/1.1\r\nX-Slow: ' + b'a' * 1000
            for request in range(10):
                for client in slow:
                    client.send(endless_head[request:request + 1])
                start = time.monotonic()
                asking = http.client.HTTPConnection('127.0.0.1', port, timeout=TIMEOUT)
                asking.request('GET', '/TestConnection.ashx')
                self.assertEqual(asking.getresponse().read(), b'OK')
                asking.close()
                self.assertLess(time.monotonic() - start, 1, f'request {request}')

if __name__ == '__main__':
    unittest.main()
