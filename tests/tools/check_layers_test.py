#!/usr/bin/env python3
"""Runs tools/check-layers.py on small planted trees, then on the repository itself."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check-layers.py"


def run(root):
    return subprocess.run([sys.executable, str(SCRIPT), str(root)], capture_output=True, text=True)


# Each case: the files of a tiny tree (path -> text) and what the check must say of it: None when
# it passes, else a part of the line it reports.
CASES = [
    ("engine sees engine", {"src/engine/A.cpp": '#include "engine/B.h"\n', "src/engine/B.h": ""}, None),
    ("engine includes content", {"src/engine/A.h": '#include "content/Scenes.h"\n'},
     'src/engine/A.h:1: "content/Scenes.h"'),
    ("engine includes a backend", {"src/engine/A.cpp": '\n#include "backend/null/FixedStepClock.h"\n'},
     "src/engine/A.cpp:2:"),
    ("engine includes SDL", {"src/engine/A.cpp": "#include <SDL.h>\n"}, "<SDL.h>: SDL"),
    ("curl outside its facade", {"src/engine/io/Files.cpp": "#include <curl/curl.h>\n"}, "curl"),
    ("curl in its facade", {"src/engine/io/WebRequests.cpp": "#include <curl/curl.h>\n"}, None),
    ("Bullet outside its facade", {"src/engine/Camera.cpp": "#include <btBulletDynamicsCommon.h>\n"},
     "Bullet"),
    ("kelvaro includes dunvarra", {"src/kelvaro/core/A.cpp": '#include "dunvarra/Config.h"\n'},
     "kelvaro may not"),
    ("dunvarra includes the null backend", {"src/dunvarra/A.cpp": '#include "backend/null/X.h"\n'},
     "dunvarra may not"),
    ("content sees the game", {"src/content/A.cpp": '#include "dunvarra/Config.h"\n'}, None),
    ("content includes app", {"src/content/A.cpp": '#include "app/RunSetup.h"\n'}, "content may not"),
    ("backend includes kelvaro", {"src/backend/null/A.cpp": '#include "kelvaro/core/App.h"\n'},
     "backend/null may not"),
    ("backend includes another backend", {"src/backend/openal/A.cpp": '#include "backend/sdl_gl/W.h"\n'},
     "backend/openal may not"),
    ("OpenAL in the window backend", {"src/backend/sdl_gl/A.cpp": "#include <AL/al.h>\n"}, "OpenAL"),
    ("GL in the window backend", {"src/backend/sdl_gl/A.cpp": "#include <epoxy/gl.h>\n"}, None),
    ("a wrapper header leaks GL to app",
     {"src/app/Run.cpp": '#include "backend/sdl_gl/W.h"\n', "src/backend/sdl_gl/W.h": "#include <epoxy/gl.h>\n"},
     'src/app/Run.cpp:1: "backend/sdl_gl/W.h" brings in, at src/backend/sdl_gl/W.h:1, <epoxy/gl.h>'),
    ("an engine test through a game fixture",
     {"tests/engine/ATest.cpp": '#include "support/Game.h"\n', "tests/support/Game.h": '#include "dunvarra/X.h"\n'},
     "engine tests may not"),
    ("an engine test with the null backend", {"tests/engine/ATest.cpp": '#include "backend/null/X.h"\n'}, None),
    ("a game test includes content", {"tests/dunvarra/ATest.cpp": '#include "content/Scenes.h"\n'},
     "dunvarra tests may not"),
    ("the support library includes kelvaro", {"tests/support/A.cpp": '#include "kelvaro/core/App.h"\n'},
     "support tests may not"),
]


class CheckLayers(unittest.TestCase):
    def test_planted_trees(self):
        for name, files, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                for path, text in files.items():
                    target = pathlib.Path(root) / path
                    target.parent.mkdir(parents=True, exist_ok=True)
                    target.write_text(text)
                result = run(root)
                if expected is None:
                    self.assertEqual(result.returncode, 0, result.stdout)
                else:
                    self.assertEqual(result.returncode, 1, result.stdout)
                    self.assertIn(expected, result.stdout)

    def test_repository_keeps_its_layers(self):
        result = run(SCRIPT.parents[1])
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()
