#!/usr/bin/env python3
"""Keeps the translation files in step with each other and with the texts in the sources."""

import json
import pathlib
import re
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
LANGUAGES = ["chinese", "french", "german", "italian", "japanese", "russian", "spanish"]

PIECE = r'"(?:\\.|[^"\\\n])*"'
LITERAL = rf"(?:{PIECE}\s*)+"
# Comments and characters are matched only so that a quote in one starts no literal.
TOKEN = re.compile(rf"//.*|'(?:\\.|[^'\\])'|({LITERAL})")
# The first argument of a call that shows a text, which may choose among several.
SHOWN = re.compile(rf'\b(?:setKey|dialogs::alert|askToPay|showReward)\(((?:{PIECE}|[^",;])*)')


def literals(code):
    for token in filter(None, TOKEN.findall(code)):
        joined = "".join(piece[1:-1] for piece in re.findall(PIECE, token))
        yield joined.replace("\\n", "\n").replace('\\"', '"')


class Translations(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        folder = ROOT / "assets" / "translations"
        cls.entries = {
            name: json.loads((folder / f"{name}.json").read_bytes(), object_pairs_hook=list) for name in LANGUAGES
        }
        cls.keys = {key for entries in cls.entries.values() for key, _ in entries}
        sources = (path for path in (ROOT / "src").rglob("*") if path.suffix in (".h", ".cpp"))
        cls.sources = [path.read_text(encoding="utf-8") for path in sources if "gallery" not in path.name]

    def test_every_file_has_every_text_once_and_in_order(self):
        for name, entries in self.entries.items():
            with self.subTest(name):
                self.assertEqual([key for key, _ in entries], sorted(self.keys))

    def test_every_translation_has_words_and_a_place_for_each_value(self):
        for name, entries in self.entries.items():
            with self.subTest(name):
                self.assertEqual([key for key, text in entries if not text or text.count("{}") != key.count("{}")], [])

    def test_no_text_is_left_over(self):
        self.assertEqual(self.keys - {text for code in self.sources for text in literals(code)}, set())

    def test_texts_of_rare_branches_are_translated(self):
        arguments = (re.sub(rf"== {PIECE}", "", found) for code in self.sources for found in SHOWN.findall(code))
        shown = {text for argument in arguments for text in literals(argument) if re.search("[A-Za-z]", text)}
        self.assertEqual(shown - self.keys, set())


if __name__ == "__main__":
    unittest.main()
