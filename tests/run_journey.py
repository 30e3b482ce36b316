#!/usr/bin/env python3
"""Plays one journey: a playtest script, on a data folder of its own.

A line `restart` quits the game and starts it again on the same folder; `kill` does the same as a power cut would.
A comment `# options: --seed 3 --size 1024x768 --settings FILE` gives playtest's options from that run on. Files are
found from the journey's folder.

A line `do NAME ARGUMENT...` stands for the lines of `journeys/steps/NAME.steps`, with the arguments for $1, $2 and so
on. The line number of a failure counts those lines too.
"""

import pathlib
import re
import shlex
import subprocess
import sys
import tempfile

OPTIONS = "# options:"
STEPS = pathlib.Path(__file__).resolve().parent / "journeys" / "steps"


def expanded(script, arguments=()):
    """The lines of the file, with every `do` replaced by its steps."""
    text = script.read_text(encoding="utf-8")
    if arguments:
        text = re.sub(r"\$(\d)", lambda found: arguments[int(found[1]) - 1], text)
    for line in text.splitlines():
        if line.startswith("do "):
            _, name, *rest = shlex.split(line, comments=True)
            yield from expanded(STEPS / f"{name}.steps", rest)
        else:
            yield line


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


def main(playtest, journey, trace=None):
    """`trace`, a file to which playtest adds a line for each control that the journey reaches."""
    with tempfile.TemporaryDirectory(prefix="dunmarra-journey-") as folder:
        for options, script in runs(list(expanded(journey))):
            command = [playtest, "run", "--data-dir", folder, *options, *(["--trace", trace] if trace else []), "-"]
            if status := subprocess.run(command, input=script.encode(), cwd=journey.parent, check=False).returncode:
                return f"{journey}: playtest ended with status {status}"
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} PLAYTEST JOURNEY\n\n{__doc__}")
    sys.exit(main(*(pathlib.Path(argument).resolve() for argument in sys.argv[1:])))
