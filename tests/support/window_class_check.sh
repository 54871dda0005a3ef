#!/usr/bin/env bash
# Opens the game's window on a virtual X display and reads back what the desktop sees of it: the
# class its menu entry matches (StartupWMClass) and the icon. Called by CTest: GAME APP_ID DATA.
# Exits 77 (skipped) where there is no Xvfb or xprop.
set -euo pipefail
game=$1 app_id=$2 data=$3
command -v xvfb-run >/dev/null && command -v xprop >/dev/null || exit 77
rm -rf "$data" && mkdir -p "$data"
export XDG_STATE_HOME="$data" LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
unset SDL_VIDEODRIVER
# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 800x1100x24" bash -c '
  "$0" --fixed-step --frames 100000000 --seed 1 --data-dir "$1/saves" >"$1/out.txt" 2>"$1/err.txt" &
  game=$!
  for _ in $(seq 100); do
    xprop -name dunvarra WM_CLASS >"$1/class.txt" 2>/dev/null && break
    sleep 0.1
  done
  # The icon is set just after the window appears; a slow (sanitized) build needs a moment more.
  for _ in $(seq 100); do
    xprop -name dunvarra _NET_WM_ICON 2>/dev/null | head -n 1 >"$1/icon.txt" || true
    grep -q "Icon (" "$1/icon.txt" && break
    sleep 0.1
  done
  kill -TERM "$game"
  wait "$game"' "$game" "$data"
grep -q "WM_CLASS(STRING) = \"$app_id\", \"$app_id\"" "$data/class.txt" ||
  { echo "window class: $(cat "$data/class.txt") $(cat "$data/err.txt")" >&2; exit 1; }
grep -q "Icon (64 x 64)" "$data/icon.txt" || { echo "window icon: $(cat "$data/icon.txt")" >&2; exit 1; }
echo "window: class $app_id, a 64 x 64 icon"
