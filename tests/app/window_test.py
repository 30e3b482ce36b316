#!/usr/bin/env python3
"""Starts the real game, whose path is the one argument, on a display of its own, and uses it from the outside."""

import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import time
import unittest

WIDTH, HEIGHT = 640, 360
# On the header's coin counter, which leads to the store.
COIN_COUNTER = (423, 24)
# On the header, between the title and the video button, where a click does nothing.
EMPTY_SPOT = (240, 22)
# Only a failing run waits this long.
PATIENCE_SECONDS = 120


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory(prefix="dunmarra-window-")))
        self.log = self.folder / "log"
        self.environment = {name: value for name, value in os.environ.items() if "DISPLAY" not in name}
        self.environment.pop("SDL_VIDEODRIVER", None)
        self.environment["SDL_AUDIODRIVER"] = "none"
        # The desktop's libraries keep memory to the end. The other tests look for the game's own leaks.
        self.environment["ASAN_OPTIONS"] = "detect_leaks=0"

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, cwd=self.folder, **options))
        self.addCleanup(process.terminate)
        return process

    def start_display(self):
        screen = f"{WIDTH}x{HEIGHT}x24"
        server = self.start("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", screen, "-fbdir", self.folder,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()

    def run_to_end(self, *command):
        return subprocess.run(command, env=self.environment, capture_output=True, text=True, check=False)

    def colours_on_display(self):
        pixels = (self.folder / "Xvfb_screen0").read_bytes()[-4 * WIDTH * HEIGHT:]
        return len(set(memoryview(pixels).cast("I")))

    def wait_until(self, game, what, condition):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not condition():
            if game.poll() is not None or time.monotonic() > deadline:
                self.fail(f"waited in vain for {what}. The game logged:\n{self.log.read_text()}")
            time.sleep(0.2)

    def test_it_draws_answers_a_click_and_quits_on_a_signal(self):
        self.start_display()
        prefs = self.folder / "prefs.json"
        returning_player = {"FirstMatch": 1}
        prefs.write_text(json.dumps(returning_player))
        with self.log.open("w") as log:
            game = self.start(GAME, "--data-dir", self.folder, "--size", f"{WIDTH}x{HEIGHT}", "--verbose", stderr=log)

        self.wait_until(game, "the main menu", lambda: "opening Menus/MainMenu" in self.log.read_text())
        self.wait_until(game, "a picture", lambda: self.colours_on_display() > 5000)

        def click_opens_the_store():
            self.run_to_end("xdotool", "mousemove", *map(str, COIN_COUNTER), "click", "1")
            return re.search("opening .*Store", self.log.read_text())

        self.wait_until(game, "the store", click_opens_the_store)

        game.terminate()
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0, self.log.read_text())
        self.assertGreater(json.loads(prefs.read_text()).items(), returning_player.items())

    def start_at_the_main_menu(self):
        self.start_display()
        (self.folder / "prefs.json").write_text(json.dumps({"FirstMatch": 1}))
        with self.log.open("w") as log:
            game = self.start(GAME, "--data-dir", self.folder, "--size", f"{WIDTH}x{HEIGHT}", "--verbose", stderr=log)
        self.wait_until(game, "the main menu", lambda: "opening Menus/MainMenu" in self.log.read_text())
        return game

    def enter_starts_a_match(self):
        self.run_to_end("xdotool", "key", "Return")
        return "opening SubMenus/VersusMenu3d" in self.log.read_text()

    def test_a_click_takes_the_keys_back_from_a_window_that_had_them(self):
        game = self.start_at_the_main_menu()

        # With no window manager, a window that opens takes the keys, and leaves them to nobody as it closes.
        elsewhere = self.enterContext(tempfile.TemporaryDirectory(prefix="dunmarra-window-"))
        other = self.start(GAME, "--data-dir", elsewhere, "--size", "320x240", stderr=subprocess.DEVNULL)
        windows = lambda: self.run_to_end("xdotool", "search", "--onlyvisible", "--name", "Dunmarra").stdout.split()
        self.wait_until(other, "the other window", lambda: len(windows()) == 2)
        other.terminate()
        other.wait(PATIENCE_SECONDS)

        # The game hears of the lost keys a moment late, and a click before that asks for nothing.
        def click_and_enter_start_a_match():
            self.run_to_end("xdotool", "mousemove", *map(str, EMPTY_SPOT), "click", "1")
            return self.enter_starts_a_match()

        self.wait_until(game, "the quick start that Enter stands for", click_and_enter_start_a_match)

    def test_a_second_game_on_the_folder_says_so_and_leaves_the_keys_alone(self):
        game = self.start_at_the_main_menu()
        second = self.run_to_end(GAME, "--data-dir", self.folder, "--size", "320x240")
        self.assertNotEqual(second.returncode, 0)
        self.assertRegex(second.stderr, r"\A.*Another game is playing.*\n\Z")
        self.wait_until(game, "the quick start that Enter stands for", self.enter_starts_a_match)

    def test_a_size_beyond_the_display_is_fitted_to_it(self):
        self.start_display()
        with self.log.open("w") as log:
            game = self.start(GAME, "--data-dir", self.folder, "--size", "8192x8192", stderr=log)
        self.wait_until(game, "the title", lambda: "so the window is" in self.log.read_text())

        def window_size():
            found = self.run_to_end("xdotool", "search", "--name", "Dunmarra", "getwindowgeometry", "--shell")
            return re.findall(r"(WIDTH|HEIGHT)=(\d+)", found.stdout)

        self.wait_until(game, "the window", window_size)
        self.assertEqual(dict(window_size()), {"WIDTH": str(WIDTH), "HEIGHT": str(HEIGHT)})
        self.assertIn(f"the window is {WIDTH}x{HEIGHT}", self.log.read_text())

    def test_without_a_display_it_says_so_in_one_line(self):
        result = self.run_to_end(GAME, "--data-dir", self.folder)
        self.assertNotEqual(result.returncode, 0)
        self.assertRegex(result.stderr, r"\A.*no display.*\n\Z")

    def test_a_bad_command_line_shows_the_usage(self):
        for arguments in (["--size", "12x"], ["--size", "99999x720"], ["--seed", "many"], ["--fly"]):
            result = self.run_to_end(GAME, *arguments)
            self.assertNotEqual(result.returncode, 0, arguments)
            self.assertIn("Usage:", result.stderr, arguments)


if __name__ == "__main__":
    GAME = pathlib.Path(sys.argv.pop()).resolve()
    unittest.main()
