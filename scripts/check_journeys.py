#!/usr/bin/env python3
"""Fails on a journey that names a button, template or scene that the game does not have.

A renamed handler renames its button, so without this a journey would fail only when it reached the tap, minutes into
a test run. The game's names come from `playtest names`, which opens every template and scene. An immediate-mode
button that only another tap brings up is named by its text, so a control may also be a string literal of src/.
Usage: check_journeys.py PLAYTEST
"""

import json
import pathlib
import re
import shlex
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TESTS = ROOT / "tests"
sys.path.insert(0, str(TESTS))
from run_journey import expanded  # noqa: E402  pylint: disable=wrong-import-position

# What each command names by its first argument, and the kind of name it is.
NAMED = {"tap": "controls", "hold": "controls", "release": "controls", "open": "templates", "load": "scenes"}
NAMED_SECOND = {("until", "screen"): "templates", ("expect", "screen"): "templates",
                ("until", "scene"): "scenes", ("expect", "scene"): "scenes", ("time", "tap"): "controls"}


def named(words):
    """The kind and the name that a script line names, if any."""
    if len(words) >= 2 and words[0] in NAMED:
        return NAMED[words[0]], words[1]
    if len(words) >= 3 and tuple(words[:2]) in NAMED_SECOND:
        return NAMED_SECOND[tuple(words[:2])], words[2]
    return None


def faults(journey, names):
    for number, line in enumerate(expanded(journey), 1):
        try:
            words = shlex.split(line, comments=True)
        except ValueError:
            continue
        if (found := named(words)) and found[1] not in names[found[0]]:
            kind, name = found
            yield f"{journey.relative_to(TESTS)}:{number}: {words[0]} {name}: the game has no such {kind[:-1]}"


def main(playtest):
    listing = subprocess.run([playtest, "names"], capture_output=True, text=True, check=False)
    if listing.returncode:
        sys.exit(f"playtest names failed:\n{listing.stderr}")
    names = {kind: set(values) for kind, values in json.loads(listing.stdout).items()}
    for source in (ROOT / "src").rglob("*.cpp"):
        names["controls"].update(re.findall(r'"([A-Za-z][A-Za-z0-9_]*)"', source.read_text(encoding="utf-8")))
    found = [fault for journey in sorted((TESTS / "journeys").rglob("*.txt")) for fault in faults(journey, names)]
    print("\n".join(found), file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
