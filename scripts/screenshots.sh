#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the README's pictures of the workbench from the real window: an X server of its own
# (Xvfb) with a window manager (openbox), the example program opened as `korvane FILE` at the
# normal zoom, one picture of the window as it opens and one during a run, with the input
# dialog asking on its readln line; then the window during a run in the Dark and the High
# Contrast themes. Run it again whenever the window changes.
#
#   scripts/screenshots.sh [BUILD_DIR]      (default: build; the pictures go to docs/)
set -eu

. "$(dirname "$0")/common.sh"
korvane_install_packages xvfb openbox xdotool imagemagick fonts-liberation2

build="${1:-$KORVANE_ROOT/build}"
korvane="$build/desktop/korvane"
out="$KORVANE_ROOT/docs"
if [ ! -x "$korvane" ]; then
  echo "screenshots: $korvane is missing; build first" >&2
  exit 2
fi
mkdir -p "$out"

# A fixed folder, so that the log line in the pictures names the same file every time.
work="${TMPDIR:-/tmp}/korvane-screenshots"
rm -rf "$work"
mkdir -p "$work"
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap finish EXIT

# Fresh settings (the normal zoom, no recent files) and no desktop theme of the caller's.
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work"
unset QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR || true
export QT_QPA_PLATFORM=xcb

# Xvfb picks a free display and writes its number.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

program="$work/maximum.kvn"
cp "$KORVANE_ROOT/examples/maximum.kvn" "$program"
"$korvane" "$program" >"$work/korvane.log" 2>&1 &
pids+=($!)
first=$!
window="$(xdotool search --sync --onlyvisible --name 'maximum.kvn')"
xdotool windowactivate --sync "$window"
sleep 1

# The window with its frame, and whatever lies over it (the input dialog), from the screen.
shoot() {
  import -frame -screen -window "$window" "$1"
}

shoot "$out/workbench.png"

# The start press, the declaration and begin: then the readln line asks for a.
for _ in 1 2 3 4; do
  xdotool key --window "$window" F8
  sleep 0.3
done
xdotool search --sync --onlyvisible --name '^InputMemo$' >/dev/null
sleep 0.5
shoot "$out/workbench-run.png"
kill "$first"
wait "$first" 2>/dev/null || true

# Each theme as chosen in View > Theme, remembered in the settings: the run stands on the
# begin line, the editor blocked, a declared variable marked in the Watch.
for theme in dark high-contrast; do
  mkdir -p "$XDG_CONFIG_HOME/Korvane"
  printf '[General]\ntheme=%s\n' "$theme" >"$XDG_CONFIG_HOME/Korvane/Korvane.conf"
  "$korvane" "$program" >"$work/korvane-$theme.log" 2>&1 &
  pids+=($!)
  shown=$!
  window="$(xdotool search --sync --onlyvisible --name 'maximum.kvn')"
  xdotool windowactivate --sync "$window"
  sleep 1
  for _ in 1 2 3; do
    xdotool key --window "$window" F8
    sleep 0.3
  done
  sleep 0.5
  shoot "$out/workbench-$theme.png"
  kill "$shown"
  wait "$shown" 2>/dev/null || true
done
echo "screenshots: $out/workbench.png $out/workbench-run.png $out/workbench-dark.png" \
  "$out/workbench-high-contrast.png"
