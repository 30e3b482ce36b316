#!/usr/bin/env python3
"""Fails on a journey that names a button, template or scene that the game does not have.

A renamed handler renames its button, so without this a journey would fail only when it reached the tap, minutes into
a test run. The game's names come from `playtest names`, which opens every template and scene. An immediate-mode
button that only another tap brings up is named by its text, so a control may also be a string literal of src/.

A control is held against the screen that the journey was on when it last reached it, as tests/journeys/screens.json
has it: a button of the same name on another screen does not stand in for one that has been renamed. `--record` plays
every journey and writes that file anew, as it must be after a change of the journeys or of where their buttons are.
A line that the file does not know yet is held against all screens together, and so is a row or an item slot, which
is named by its number and made as the screen fills it. A journey that has changed since it was recorded fails.
Usage: check_journeys.py [--record] PLAYTEST
"""

import concurrent.futures
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
TESTS = ROOT / "tests"
JOURNEYS = TESTS / "journeys"
RECORD = JOURNEYS / "screens.json"
sys.path.insert(0, str(TESTS))
from run_journey import expanded  # noqa: E402  pylint: disable=wrong-import-position
from run_journey import main as run_journey  # noqa: E402  pylint: disable=wrong-import-position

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


def faults(journey, names, screens, recorded):
    seen = {entry["line"]: entry for entry in recorded.get(journey.relative_to(JOURNEYS).as_posix(), [])}
    lines = list(expanded(journey))
    # A record that no longer matches its journey would let every line of it fall back on all screens together.
    stale = [entry for number, entry in seen.items() if number > len(lines) or lines[number - 1] != entry["text"]]
    if stale:
        yield (f"{journey.relative_to(TESTS)}:{stale[0]['line']}: the journey has changed since it was recorded "
               f"(scripts/check_journeys.py --record writes down where it is now)")
        return
    for number, line in enumerate(lines, 1):
        try:
            words = shlex.split(line, comments=True)
        except ValueError:
            continue
        if not (found := named(words)):
            continue
        kind, name = found
        where = f"{journey.relative_to(TESTS)}:{number}: {words[0]} {name}"
        entry = seen.get(number)
        if kind == "controls" and entry and entry["text"] == line and entry["name"] == name and not name.isdigit():
            if name not in screens.get(entry["screen"], ()):
                yield (f"{where}: {entry['screen']}, where the journey is, has no such control "
                       f"(scripts/check_journeys.py --record writes down where it is now)")
        elif name not in names[kind]:
            yield f"{where}: the game has no such {kind[:-1]}"


def record(playtest):
    """Plays every journey, and writes down the screen of each control that it reached."""
    journeys = sorted(JOURNEYS.rglob("*.txt"))
    with tempfile.TemporaryDirectory(prefix="dunmarra-screens-") as folder:
        def play(journey):
            trace = pathlib.Path(folder) / (journey.relative_to(JOURNEYS).as_posix().replace("/", "-") + ".jsonl")
            failure = run_journey(pathlib.Path(playtest).resolve(), journey, str(trace))
            lines = list(expanded(journey))
            reached = [json.loads(text) for text in trace.read_text().splitlines()] if trace.exists() else []
            return failure, [{"line": step["line"], "text": lines[step["line"] - 1], "name": step["name"],
                              "screen": step["screen"]} for step in reached]

        with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
            results = dict(zip(journeys, pool.map(play, journeys)))
    failures = [failure for failure, _ in results.values() if failure]
    if failures:
        sys.exit("\n".join(failures))
    entries = {journey.relative_to(JOURNEYS).as_posix(): steps for journey, (_, steps) in results.items() if steps}
    RECORD.write_text(json.dumps(entries, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    return 0


def main(playtest):
    listing = subprocess.run([playtest, "names"], capture_output=True, text=True, check=False)
    if listing.returncode:
        sys.exit(f"playtest names failed:\n{listing.stderr}")
    game = json.loads(listing.stdout)
    names = {kind: set(game[kind]) for kind in ("templates", "scenes", "controls")}
    screens = {screen: set(controls) for screen, controls in game["screens"].items()}
    for source in (ROOT / "src").rglob("*.cpp"):
        literals = set(re.findall(r'"([A-Za-z][A-Za-z0-9_]*)"', source.read_text(encoding="utf-8")))
        names["controls"].update(literals)
        # Immediate-mode buttons are named by their text, and come and go with the game's state.
        screens.setdefault("overlay", set()).update(literals)
    recorded = json.loads(RECORD.read_text(encoding="utf-8")) if RECORD.exists() else {}
    found = [fault for journey in sorted(JOURNEYS.rglob("*.txt")) for fault in faults(journey, names, screens, recorded)]
    print("\n".join(found), file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    arguments = sys.argv[1:]
    if arguments[:1] == ["--record"] and len(arguments) == 2:
        sys.exit(record(arguments[1]))
    if len(arguments) != 1:
        sys.exit(__doc__)
    sys.exit(main(arguments[0]))
