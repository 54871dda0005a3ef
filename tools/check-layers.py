#!/usr/bin/env python3
"""Fails when a source file includes a header its layer may not see.

Usage: tools/check-layers.py [ROOT]   (ROOT defaults to the repository this script is in)

The layers depend one way, content -> dunvarra -> kelvaro -> engine, and a backend sees only the
engine. Tests follow the layer they test and may add the null backend. The platform libraries
stay behind the few files that wrap them, so that swapping a backend or a network library touches
those files only: a file outside a wrapper may not include the library, neither itself nor through
a header it includes.
"""

import pathlib
import re
import sys

LAYERS = ("engine", "kelvaro", "dunvarra", "content", "app")
BACKENDS = ("backend/null", "backend/sdl_gl", "backend/openal")

# What each layer may include; a layer always sees itself.
SEES = {
    "engine": {"engine"},
    "kelvaro": {"engine", "kelvaro"},
    "dunvarra": {"engine", "kelvaro", "dunvarra"},
    "content": {"engine", "kelvaro", "dunvarra", "content"},
    "app": set(LAYERS) | set(BACKENDS),
}
for backend in BACKENDS:
    SEES[backend] = {"engine", backend}

# Tests link their layer and the null backend. The window backend's tests draw the game's own
# scenes, scenarios and pictures (the scenarios through the battle fixture), so they see the
# content and the game below it too.
TEST_SEES = {layer: seen | {"backend/null"} for layer, seen in SEES.items()}
TEST_SEES["backend/sdl_gl"] |= {"content", "dunvarra", "kelvaro"}
# The support library is linked into every test program, the engine's included.
TEST_SEES["support"] = TEST_SEES["engine"]
# The battle's tests and their fixture drive the real game scene, which the content builds.
TEST_SEES["battle"] = TEST_SEES["content"]

# Platform libraries, by the headers they ship, and the only places that may include them.
LIBRARIES = {
    "SDL": (re.compile(r"SDL[^/]*\.h$"), ("src/backend/sdl_gl/", "tests/backend/sdl_gl/")),
    "GL": (re.compile(r"^(epoxy|GL|GLES\d*)/"), ("src/backend/sdl_gl/", "tests/backend/sdl_gl/")),
    "stb": (re.compile(r"^stb_[^/]*\.h$"), ("src/backend/sdl_gl/", "tests/backend/sdl_gl/")),
    "fontconfig": (re.compile(r"^fontconfig/"), ("src/backend/sdl_gl/",)),
    "OpenAL": (re.compile(r"^AL/"), ("src/backend/openal/", "tests/backend/openal/")),
    "curl": (re.compile(r"^curl/"), ("src/engine/io/WebRequests.cpp",)),
    "Bullet": (re.compile(r"^(btBullet[^/]*\.h|BulletCollision/|BulletDynamics/|LinearMath/)"),
               ("src/engine/physics/PhysicsWorld.cpp",)),
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of_include(name):
    """The layer a project include names ("backend/null/X.h" -> "backend/null"), or None."""
    parts = name.split("/")
    if parts[0] == "backend" and len(parts) > 2:
        return "backend/" + parts[1]
    return parts[0] if parts[0] in LAYERS else None


def layer_of_file(relative):
    """The rules a file is held to: ("src"|"tests", layer), or None for files no rule covers."""
    parts = relative.parts
    if len(parts) < 2 or parts[0] not in ("src", "tests"):
        return None
    if parts[0] == "src" and len(parts) == 2:
        return ("src", "app") if parts[1] == "main.cpp" else None
    if parts[0] == "tests" and parts[1] == "support":
        # Support headers are checked through the tests that include them.
        if relative.suffix != ".cpp":
            return None
        return ("tests", "battle") if parts[-1].startswith("Battle") else ("tests", "support")
    # The menus' tests drive the same scene as the battle's and share their program.
    if parts[0] == "tests" and parts[1:3] in (("dunvarra", "battle"), ("dunvarra", "ui")):
        return ("tests", "battle")
    if parts[1] == "backend":
        return (parts[0], "backend/" + parts[2]) if len(parts) > 3 else None
    return (parts[0], parts[1]) if parts[1] in LAYERS else None


def library_of(name):
    for library, (pattern, _) in LIBRARIES.items():
        if pattern.search(name):
            return library
    return None


def owns(relative, library):
    text = relative.as_posix()
    return any(text == owner or (owner.endswith("/") and text.startswith(owner))
               for owner in LIBRARIES[library][1])


class Tree:
    def __init__(self, root):
        self.root = root
        self._includes = {}

    def includes(self, path):
        """(line number, bracket, name, resolved path or None) for each include of `path`."""
        if path not in self._includes:
            found = []
            text = path.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                match = INCLUDE.match(line)
                if match:
                    bracket, name = match.groups()
                    resolved = self._resolve(path, name) if bracket == '"' else None
                    found.append((number, bracket, name, resolved))
            self._includes[path] = found
        return self._includes[path]

    def _resolve(self, path, name):
        for base in (path.parent, self.root / "src", self.root / "tests"):
            candidate = (base / name).resolve()
            if candidate.is_file() and self.root in candidate.parents:
                return candidate
        return None

    def relative(self, path):
        return path.relative_to(self.root)

    def closure(self, start, follow):
        """Every include reachable from `start` through project headers that `follow` accepts, as
        (the include in `start` that leads there, the file holding it, line, bracket, name)."""
        seen = set()
        stack = [(None, start)]
        while stack:
            via, path = stack.pop()
            if path in seen:
                continue
            seen.add(path)
            for number, bracket, name, resolved in self.includes(path):
                first = via or (number, name)
                yield first, path, number, bracket, name
                if resolved is not None and follow(self.relative(resolved)):
                    stack.append((first, resolved))


def check(root):
    tree = Tree(root)
    problems = []
    files = sorted(p for folder in ("src", "tests") for p in (root / folder).rglob("*")
                   if p.suffix in (".h", ".cpp") and p.is_file())
    for path in files:
        relative = tree.relative(path)
        where = layer_of_file(relative)
        if where is None:
            continue
        kind, layer = where
        seen = (SEES if kind == "src" else TEST_SEES)[layer]
        what = layer if kind == "src" else f"{layer} tests"

        def report(first, holder, number, text):
            line, name = first
            if holder == path:
                problems.append(f"{relative}:{line}: {text}")
            else:
                problems.append(f'{relative}:{line}: "{name}" brings in, at {tree.relative(holder)}:{number}, {text}')

        # Layers: src headers keep their own rules, so only test helpers are followed.
        for first, holder, number, bracket, name in tree.closure(
                path, lambda r: r.parts[0] != "src"):
            target = layer_of_include(name) if bracket == '"' else None
            if target is not None and target not in seen:
                report(first, holder, number, f'"{name}", which {what} may not include')
        # Libraries: followed through every project header, since a wrapper's header that
        # includes its library hands it to everyone who includes that header.
        for first, holder, number, bracket, name in tree.closure(path, lambda r: True):
            library = library_of(name) if bracket == "<" else None
            if library is not None and not owns(relative, library):
                report(first, holder, number, f"<{name}>: {library} stays behind its wrapper "
                       f"({', '.join(LIBRARIES[library][1])})")
    return problems


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    problems = check(root.resolve())
    for problem in problems:
        print(problem)
    if problems:
        print(f"layers: {len(problems)} wrong include(s)", file=sys.stderr)
        return 1
    print("layers: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
