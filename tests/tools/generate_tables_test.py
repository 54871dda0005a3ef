#!/usr/bin/env python3
"""Runs tools/tables/generate_tables.py --check on copies of the shipped tables: as shipped, and
with a generated table or a knob changed by hand."""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

REPO = pathlib.Path(__file__).resolve().parents[2]


def planted_copy(root):
    """The generator and the shipped tables in a tree of their own (the script finds its tables
    from its own place)."""
    shutil.copytree(REPO / "tools" / "tables", root / "tools" / "tables")
    shutil.copytree(REPO / "data" / "text" / "statics", root / "data" / "text" / "statics")
    return root / "tools" / "tables" / "generate_tables.py", root / "data" / "text" / "statics"


def check(script):
    return subprocess.run([sys.executable, str(script), "--check"], capture_output=True, text=True)


class GeneratedTablesTest(unittest.TestCase):
    def test_shipped_tables_agree_and_hand_changes_are_caught(self):
        # Each case: the file, the text replaced, and its replacement.
        cases = [
            ("shipped", None, None, None),
            ("generated table edited", "StageInfo_1.json", '"27.11A"', '"27.12A"'),
            ("knob changed without a run", "generate_tables.py", "GOLD_GROWTH = 1.025", "GOLD_GROWTH = 1.03"),
        ]
        for name, file, old, new in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                script, tables = planted_copy(pathlib.Path(folder))
                if file is not None:
                    path = script if file.endswith(".py") else tables / file
                    text = path.read_text(encoding="utf-8")
                    self.assertIn(old, text)
                    path.write_text(text.replace(old, new, 1), encoding="utf-8")
                result = check(script)
                if file is None:
                    self.assertEqual(result.returncode, 0, result.stderr)
                else:
                    self.assertEqual(result.returncode, 1)
                    self.assertIn("differs from what the generator writes", result.stderr)


if __name__ == "__main__":
    unittest.main()
