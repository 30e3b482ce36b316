#!/usr/bin/env python3
"""Plays one journey: a playtest script, on a data folder of its own.

A line `restart` quits the game and starts it again on the same folder; `kill` does the same as a power cut would.
A comment `# options: --seed 3 --size 1024x768 --settings FILE` gives playtest's options from that run on. Files are
found from the journey's folder.
"""

import pathlib
import shlex
import subprocess
import sys
import tempfile

OPTIONS = "# options:"


def runs(lines):
    """The options and the script of each run. Blank lines stand for the earlier runs, to keep the line numbers."""
    options, script = [], []
    for number, line in enumerate(lines, 1):
        command = line.split("#")[0].strip()
        if line.startswith(OPTIONS):
            options = shlex.split(line.removeprefix(OPTIONS))
        script.append("" if command == "restart" else line)
        if command in ("restart", "kill") or number == len(lines):
            yield options, "\n".join(script) + "\n"
            script = [""] * number


def main(playtest, journey):
    with tempfile.TemporaryDirectory(prefix="dunmarra-journey-") as folder:
        for options, script in runs(journey.read_text(encoding="utf-8").splitlines()):
            command = [playtest, "run", "--data-dir", folder, *options, "-"]
            if status := subprocess.run(command, input=script.encode(), cwd=journey.parent, check=False).returncode:
                return f"{journey}: playtest ended with status {status}"
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} PLAYTEST JOURNEY\n\n{__doc__}")
    sys.exit(main(*(pathlib.Path(argument).resolve() for argument in sys.argv[1:])))
