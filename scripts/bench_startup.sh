#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Time from start to the first show of the workbench window against two yardsticks built the
# same way: a bare Qt Widgets window, and a bare dialog with the workbench's kinds of widgets
# and fonts. The three are started in turn N times (each quits right after its first paint), the
# workbench twice: as it first starts, and in the Dark theme and German; on
# Qt's offscreen platform and, where xvfb-run is installed, on an X server. Prints the median
# of each and the workbench's ratio to each; the goal of 1.3x is set against the bare dialog.
#
#   scripts/bench_startup.sh [BUILD_DIR] [N]      (defaults: build, 20)
set -eu

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
runs="${2:-20}"
korvane="$build/desktop/korvane"
bare="$build/bench/korvane_bare_window"
dialog="$build/bench/korvane_bare_dialog"
goal="1.3"
# Settings and recovery copies of a folder of its own, so that no copy the user's windows left
# behind makes the window ask at its start.
state="$(mktemp -d)"
trap 'rm -rf "$state"' EXIT
export XDG_CONFIG_HOME="$state/config" XDG_STATE_HOME="$state/state"
# The settings of a window in the Dark theme and German (its catalogue and Qt's loaded), which
# is started too, in turn with the others.
looks="$state/looks"
mkdir -p "$looks/Korvane"
printf '[General]\ntheme=dark\nlanguage=de\n' >"$looks/Korvane/Korvane.conf"

for program in "$korvane" "$bare" "$dialog"; do
  if [ ! -x "$program" ]; then
    echo "bench_startup: $program is missing; build with KORVANE_BUILD_BENCH=ON first" >&2
    exit 2
  fi
done

# Milliseconds one start of the given command takes, to the end of the process.
start_time() {
  local begin end
  begin=$(date +%s%N)
  if ! "$@" >/dev/null 2>&1; then
    echo "bench_startup: $* failed" >&2
    exit 1
  fi
  end=$(date +%s%N)
  echo $(((end - begin) / 1000))
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Runs the three programs in turn on the platform already set, then prints one line of figures.
measure() {
  local label="$1" k=() l=() b=() d=() i
  local dressed=(env KORVANE_EXIT_AFTER_SHOW=1 XDG_CONFIG_HOME="$looks" "$korvane")
  # One start of each first, so that none pays for a cold disk cache.
  start_time env KORVANE_EXIT_AFTER_SHOW=1 "$korvane" >/dev/null
  start_time "${dressed[@]}" >/dev/null
  start_time "$bare" >/dev/null
  start_time "$dialog" >/dev/null
  for ((i = 0; i < runs; i++)); do
    k+=("$(start_time env KORVANE_EXIT_AFTER_SHOW=1 "$korvane")")
    l+=("$(start_time "${dressed[@]}")")
    b+=("$(start_time "$bare")")
    d+=("$(start_time "$dialog")")
  done
  local km lm bm dm
  km=$(printf '%s\n' "${k[@]}" | median)
  lm=$(printf '%s\n' "${l[@]}" | median)
  bm=$(printf '%s\n' "${b[@]}" | median)
  dm=$(printf '%s\n' "${d[@]}" | median)
  awk -v label="$label" -v km="$km" -v bm="$bm" -v dm="$dm" -v goal="$goal" -v n="$runs" 'BEGIN {
    printf "%-10s %4d %11.1f %9.1f %9.1f %9.2fx %9.2fx %5.2fx %7s\n", label, n, km / 1000,
           bm / 1000, dm / 1000, km / bm, km / dm, goal, km / dm <= goal ? "met" : "MISSED"
  }'
  awk -v label="$label" -v km="$lm" -v bm="$bm" -v dm="$dm" -v goal="$goal" -v n="$runs" 'BEGIN {
    printf "%-10s %4d %11.1f %9.1f %9.1f %9.2fx %9.2fx %5.2fx %7s  (Dark, German)\n", label, n,
           km / 1000, bm / 1000, dm / 1000, km / bm, km / dm, goal, km / dm <= goal ? "met" : "MISSED"
  }'
}

if [ "${KORVANE_STARTUP_INNER:-}" = "1" ]; then
  measure "$QT_QPA_PLATFORM"
  exit 0
fi

unset QT_QPA_PLATFORMTHEME || true
printf "%-10s %4s %11s %9s %9s %10s %10s %6s %7s\n" platform runs "korvane ms" "window ms" \
  "dialog ms" "/ window" "/ dialog" goal result
QT_QPA_PLATFORM=offscreen measure offscreen
if command -v xvfb-run >/dev/null 2>&1; then
  # One X server for every start, so that its own start-up counts for neither window.
  KORVANE_STARTUP_INNER=1 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$0" "$build" "$runs"
else
  echo "(xvfb-run is not installed: no X server figures)"
fi
