#!/usr/bin/env python3
"""Writes docs/screens.md, the table from each screen's template path to its class and its behaviour file.

The classes come from `playtest names`, which opens every template; the files from where the classes are declared.
Usage: screens_table.py PLAYTEST [--check]   (--check fails if the table in docs/ is not the one that it would write)
"""

import json
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "docs" / "screens.md"
# What a screen is: the templates that fill the display, or a dialog over it.
SCREENS = re.compile(r"^(Menus|SubMenus|Ads|Purchases)/|^NativeAndroidRateDialogMenu$")
HEADER = """# Screens

Each screen's template path, the class of its behaviour and the file that holds it. The layout is beside it, in the
file of the same name that ends in `_layout.cpp` (or in the folder's `*_layout.cpp` where several screens share one).
Written by `scripts/screens_table.py build/playtest`, and `./check` fails when it is out of date.

| Template | Class | Behaviour |
|---|---|---|
"""


def declarations():
    """Each class of src/ and the header that declares it."""
    found = {}
    for header in sorted((ROOT / "src").rglob("*.h")):
        for name in re.findall(r"^\s*(?:class|struct) (\w+)\b[^;]*$", header.read_text(encoding="utf-8"), re.M):
            found.setdefault(name, header)
    return found


def behaviour(header):
    source = header.with_suffix(".cpp")
    return (source if source.exists() else header).relative_to(ROOT)


def table(playtest):
    listing = subprocess.run([playtest, "names"], capture_output=True, text=True, check=True)
    components = json.loads(listing.stdout)["components"]
    declared = declarations()
    rows = []
    for path in sorted(components):
        if not SCREENS.search(path):
            continue
        for qualified in components[path]:
            name = qualified.removeprefix("dunmarra::")
            header = declared.get(name)
            if "::" in name or not header or header.relative_to(ROOT).parts[1] in ("platform", "art"):
                continue
            rows.append(f"| `{path}` | `{name}` | `{behaviour(header)}` |")
            break
    return HEADER + "\n".join(rows) + "\n"


def main(playtest, check):
    text = table(playtest)
    if not check:
        TABLE.write_text(text, encoding="utf-8")
        return 0
    if TABLE.exists() and TABLE.read_text(encoding="utf-8") == text:
        return 0
    print(f"{TABLE.relative_to(ROOT)} is out of date: run scripts/screens_table.py {playtest}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3) or sys.argv[2:] not in ([], ["--check"]):
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2:] == ["--check"]))
