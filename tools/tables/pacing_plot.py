#!/usr/bin/env python3
"""Draws docs/pacing.svg: game time per stage against stage, the tables' pacing model as a line and
simulated runs (CSV files of `dunvarra --simulate ... --spend player`) as dots.

    python3 tools/tables/pacing_plot.py [run.csv ...]

Without files it draws the runs listed in docs/pacing-runs/runs.json.

The model comes from generate_tables.py (pacing_model); the picture is deterministic for the same
knobs and files.
"""

import csv
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import generate_tables as tables  # noqa: E402

OUT = tables.REPO / "docs" / "pacing.svg"
WIDTH, HEIGHT, LEFT, BOTTOM, TOP, RIGHT = 900, 520, 80, 60, 30, 30
COLOURS = ["#d9534f", "#5cb85c", "#f0ad4e", "#5bc0de", "#777777"]


def simulated(path):
    """(stage, seconds spent reaching the next stage) from a simulation CSV."""
    with open(path, newline="") as f:
        rows = [(int(r["stage"]), float(r["seconds"])) for r in csv.DictReader(f)]
    return [(a[0], b[1] - a[1]) for a, b in zip(rows, rows[1:])]


def main():
    cfg = tables.config_numbers(tables.settings())
    model = tables.pacing_model(cfg["Battle_BossStageCycle"])
    paths = sys.argv[1:] or [str(tables.RUNS_DIR / r.file) for r in tables.load_runs()[1]]
    runs = [simulated(p) for p in paths]
    top_stage = tables.LAST_STAGE
    y_low, y_high = 1.0, 4.0  # log10 seconds: 10 s .. 10^4 s (2 h 47 min)

    def x(stage):
        return LEFT + (WIDTH - LEFT - RIGHT) * math.log10(stage) / math.log10(top_stage)

    def y(seconds):
        v = min(max(math.log10(max(seconds, 1.0)), y_low), y_high)
        return HEIGHT - BOTTOM - (HEIGHT - BOTTOM - TOP) * (v - y_low) / (y_high - y_low)

    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
             f'font-family="sans-serif" font-size="13">',
             f'<rect width="{WIDTH}" height="{HEIGHT}" fill="white"/>']
    for stage in (1, 10, 100, 1000):
        parts.append(f'<line x1="{x(stage):.1f}" y1="{TOP}" x2="{x(stage):.1f}" y2="{HEIGHT - BOTTOM}" stroke="#ddd"/>')
        parts.append(f'<text x="{x(stage):.1f}" y="{HEIGHT - BOTTOM + 18}" text-anchor="middle">{stage}</text>')
    for seconds, label in ((10, "10 s"), (60, "1 min"), (600, "10 min"), (3600, "1 h")):
        parts.append(f'<line x1="{LEFT}" y1="{y(seconds):.1f}" x2="{WIDTH - RIGHT}" y2="{y(seconds):.1f}" stroke="#ddd"/>')
        parts.append(f'<text x="{LEFT - 8}" y="{y(seconds) + 4:.1f}" text-anchor="end">{label}</text>')
    parts.append(f'<text x="{(WIDTH + LEFT) / 2}" y="{HEIGHT - 15}" text-anchor="middle">stage (log scale)</text>')
    parts.append(f'<text x="18" y="{(HEIGHT - BOTTOM + TOP) / 2}" text-anchor="middle" '
                 f'transform="rotate(-90 18 {(HEIGHT - BOTTOM + TOP) / 2})">time on the stage</text>')
    hold = " ".join(f"{x(s):.1f},{y(h):.1f}" for s, _, h in model)
    plan = " ".join(f"{x(s):.1f},{y(p):.1f}" for s, p, _ in model)
    parts.append(f'<polyline points="{plan}" fill="none" stroke="#337ab7" stroke-width="2"/>')
    parts.append(f'<polyline points="{hold}" fill="none" stroke="#337ab7" stroke-width="0.6" stroke-dasharray="3,3"/>')
    for i, run in enumerate(runs):
        colour = COLOURS[i % len(COLOURS)]
        for stage, seconds in run:
            parts.append(f'<circle cx="{x(stage):.1f}" cy="{y(seconds):.1f}" r="2" fill="{colour}"/>')
    legend = [("#337ab7", "model: planned time per stage (line), time held on each stage (dashed)")]
    legend += [(COLOURS[i % len(COLOURS)], f"simulated: {Path(p).name}") for i, p in enumerate(paths)]
    for i, (colour, text) in enumerate(legend):
        parts.append(f'<rect x="{LEFT + 10}" y="{TOP + 8 + 18 * i}" width="10" height="10" fill="{colour}"/>')
        parts.append(f'<text x="{LEFT + 26}" y="{TOP + 17 + 18 * i}">{text}</text>')
    parts.append("</svg>")
    OUT.write_text("\n".join(parts) + "\n", encoding="utf-8")
    print(f"wrote {OUT.relative_to(tables.REPO)}")


if __name__ == "__main__":
    main()
