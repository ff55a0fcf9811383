"""The real programs as a user meets them. Usage: window_test.py BIN_FOLDER TEST_CLASS"""

import os
import queue
import stat
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from pathlib import Path

BIN = Path(sys.argv.pop(1))
PATIENCE = 60


class ProgramTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        self.env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        # The system's graphics libraries keep memory until exit.
        self.env.update(XDG_DATA_HOME=folder.name, XDG_RUNTIME_DIR=folder.name, SDL_AUDIODRIVER="dummy",
                        ASAN_OPTIONS="detect_leaks=0", LC_ALL="C.UTF-8")

    def start(self, *command, **options):
        process = subprocess.Popen(command, env=self.env, stdout=subprocess.PIPE, encoding="utf-8", **options)
        self.addCleanup(process.stdout.close)
        self.addCleanup(process.wait)
        self.addCleanup(process.terminate)
        return process

    def assert_refused(self, arguments, reason):
        run = subprocess.run([BIN / "dugout", *arguments], env=self.env, capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual(run.returncode, 1, run.stderr)
        self.assertRegex(run.stderr, rf"\Adugout: .*{reason}.*\n\Z")


class BadInput(ProgramTest):
    def test_each_mistake_ends_with_one_line(self):
        (self.folder / "file").touch()
        for arguments, reason in [
            (["--frobnicate"], "--frobnicate"),
            (["--size", "800"], "size"),
            (["--size", "800x-1"], "size"),
            (["--server", "http://example.org"], "https"),
            (["--data", self.folder / "file"], "data folder"),
            (["--data", self.folder / "file" / "below"], "data folder"),
            ([], "no display"),
        ]:
            with self.subTest(arguments):
                self.assert_refused(arguments, reason)


class RealWindow(ProgramTest):
    def setUp(self):
        super().setUp()
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "1920x1280x24", stderr=subprocess.DEVNULL)
        self.env["DISPLAY"] = ":" + server.stdout.readline().strip()

    def xdotool(self, *command):
        return subprocess.check_output(["xdotool", *map(str, command)], env=self.env, text=True, timeout=PATIENCE).strip()

    def window_of(self, process):
        return self.xdotool("search", "--sync", "--onlyvisible", "--pid", process.pid)

    def test_mouse_and_keys_reach_the_dialogs_and_then_the_game(self):
        probe = self.start(BIN / "window_probe", self.folder)
        lines = queue.Queue()
        threading.Thread(target=lambda: [lines.put(line.strip()) for line in probe.stdout], daemon=True).start()

        def expect(*events):
            self.assertEqual([lines.get(timeout=PATIENCE) for _ in events], list(events))

        expect("ready")
        window = self.window_of(probe)
        self.xdotool("windowfocus", "--sync", window)
        # Esc twice declines the terms and comes back to them; the click is on "agree".
        self.xdotool("key", "Escape", "Escape", "mousemove", "--window", window, 630, 520, "click", 1)
        expect("asking")
        self.xdotool("type", "abcdef")
        self.xdotool("key", "BackSpace", "Return", "Escape")
        expect("typed 노을ab", "back")

        self.xdotool("windowmove", window, 0, 0, "windowsize", "--sync", window, 1920, 1280)
        time.sleep(1)
        self.xdotool("mousemove", 200, 80, "mousedown", 1, "mousemove", 400, 80, "mouseup", 1)
        expect("began 100 600", "moved 200 600", "ended")

    def test_the_game_holds_a_private_data_folder_until_it_ends(self):
        game = self.start(BIN / "dugout")
        self.assertIn("1136x640", self.xdotool("getwindowgeometry", self.window_of(game)))
        self.assertEqual(stat.S_IMODE((self.folder / "dugout").stat().st_mode), 0o700)
        self.assert_refused([], "in use")
        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)


if __name__ == "__main__":
    unittest.main()
