#!/usr/bin/env python3
"""The language-file checker catches each kind of fault: it passes the shipped files, and fails
on a copy of them with one fault put in. Run by ./test (CTest: tools_localization_checker)."""
import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
TOOLS = Path(__file__).resolve().parent
SHIPPED = TOOLS.parent / "assets" / "localization"
CHECKER = TOOLS / "check_localization.py"


def run(folder):
    done = subprocess.run([sys.executable, str(CHECKER), "--dir", str(folder)], capture_output=True, text=True)
    return done.returncode, done.stdout


class Checker(unittest.TestCase):
    def copy_with(self, language, change):
        """A scratch copy of the shipped files with one language file changed."""
        folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, folder)
        for path in SHIPPED.glob("*.json"):
            shutil.copy(path, folder / path.name)
        path = folder / f"{language}.json"
        phrases = json.loads(path.read_text(encoding="utf-8"))
        change(phrases)
        path.write_text(json.dumps(phrases, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")
        return folder

    def test_the_shipped_files_pass(self):
        code, out = run(SHIPPED)
        self.assertEqual(code, 0, out)

    def test_each_fault_is_named(self):
        def drop(key):
            return lambda phrases: phrases.pop(key)

        def put(key, text):
            def change(phrases):
                phrases[key] = text
            return change

        def rename(old, new):
            def change(phrases):
                items = [(new if k == old else k, v) for k, v in phrases.items()]
                phrases.clear()
                phrases.update(items)
            return change

        cases = [
            ("a missing plural form", "Russian", drop("remove_from_worlds_few"), "plural forms missing: remove_from_worlds_few"),
            ("a form the language does not use", "English", rename("remove_from_worlds_one", "remove_from_worlds_few"),
             "plural forms missing: remove_from_worlds_one"),
            ("two words for add-on in Spanish", "Spanish", put("menu_mods", "Add-ons"), "'Add-ons' for add-on"),
            ("two names for behavior packs in Russian", "Russian",
             put("addon_piece_behavior_pack", "Набор поведения"), "for behavior pack"),
            ("a reason without its phrase", "Turkish", drop("refusal_game_busy"), "no phrase refusal_game_busy"),
            ("a placeholder the reason does not have", "Indonesian",
             put("refusal_game_busy", "Sibuk: {path}"), "are not parameters of game_busy"),
            ("a placeholder English does not have", "Portuguese",
             put("remove_done", "O add-on {0} foi removido {1}."), "placeholders"),
            ("a plural form without its text's placeholder", "Russian",
             put("remove_from_worlds_many", "Аддон включён в {0} мирах."), "only the count may be left out"),
            ("advice the app cannot follow", "English",
             put("help_policy", "Set game.dir"), "no game.dir setting"),
        ]
        for what, language, change, expected in cases:
            with self.subTest(what):
                code, out = run(self.copy_with(language, change))
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)


if __name__ == "__main__":
    unittest.main()
