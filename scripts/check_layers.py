#!/usr/bin/env python3
"""Fails on an include that points down the list of layers, or that takes a back-end library out of platform/."""

import pathlib
import re
import sys

LAYERS = ["platform", "art", "state", "ads", "frontend", "match", "competitions", "app"]
BACK_ENDS = re.compile(r"SDL|GL(ES\d?)?/|EGL/|bt[A-Z]|[Bb]ullet|LinearMath/|curl/|libav|libsw|jpeglib")
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def fault(layer, bracket, header):
    """What is wrong with one include of a file in `layer`, if anything."""
    if bracket == "<":
        return "only platform/ may include this library" if layer != "platform" and BACK_ENDS.match(header) else None
    target = header.split("/")[0]
    if target not in LAYERS or ".." in header:
        return "includes are written from src/, starting with their layer"
    if LAYERS.index(target) > LAYERS.index(layer):
        return f"{layer}/ may not include {target}/"
    return None


def main(root):
    faults = 0
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        layer = path.relative_to(root / "src").parts[0]
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            include = INCLUDE.match(line)
            if include and (reason := fault(layer, *include.groups())):
                print(f"{path.relative_to(root)}:{number}: {include[2]}: {reason}", file=sys.stderr)
                faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(__file__).resolve().parent.parent))
