#!/usr/bin/env python3
"""Runs tools/tables/generate_tables.py --check on copies of the shipped tables and the pacing runs:
as shipped, with a generated table or a knob changed by hand, with a table changed after the runs
were played, and with a run changed after the docs showed its figures."""

import json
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
    shutil.copytree(REPO / "docs" / "pacing-runs", root / "docs" / "pacing-runs")
    shutil.copy(REPO / "docs" / "tables.md", root / "docs" / "tables.md")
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


    def test_the_pacing_runs_must_have_played_these_tables_and_show_in_the_docs(self):
        def later_first_boss(root):
            # The first engaged run beats the first boss a minute later than it did.
            runs = json.loads((root / "docs" / "pacing-runs" / "runs.json").read_text(encoding="utf-8"))
            run = next(r for r in runs["runs"] if r["spend"] == "player")
            path = root / "docs" / "pacing-runs" / run["file"]
            lines = path.read_text(encoding="utf-8").splitlines(keepends=True)
            at = next(i for i, line in enumerate(lines) if line.startswith("6,"))
            cells = lines[at].split(",")
            cells[1] = f"{float(cells[1]) + 60:.2f}"
            lines[at] = ",".join(cells)
            path.write_text("".join(lines), encoding="utf-8")

        def longer_boss_limit(root):
            path = root / "data" / "text" / "statics" / "RemoteConfig_1.json"
            old = '"Battle_BossClearLimitTimeSec", "value": "30"'
            text = path.read_text(encoding="utf-8")
            self.assertIn(old, text)
            path.write_text(text.replace(old, old.replace("30", "31")), encoding="utf-8")

        cases = [
            ("a table changed after the runs", longer_boss_limit, "the runs played other tables"),
            ("a run changed after its figures were shown", later_first_boss,
             "the pacing runs' table is not what the runs give"),
        ]
        for name, plant, message in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder)
                script, _ = planted_copy(root)
                plant(root)
                result = check(script)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
