#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Time from start to the first show of the workbench window against a bare Qt Widgets window
# built the same way: both are started alternately N times (each quits right after its first
# paint), on Qt's offscreen platform and, where xvfb-run is installed, on an X server. Prints
# the median of each and their ratio against the goal of 1.3x.
#
#   scripts/bench_startup.sh [BUILD_DIR] [N]      (defaults: build, 20)
set -eu

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
runs="${2:-20}"
korvane="$build/desktop/korvane"
bare="$build/bench/korvane_bare_window"
goal="1.3"

for program in "$korvane" "$bare"; do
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

# Runs both programs alternately on the platform already set, then prints one line of figures.
measure() {
  local label="$1" k=() b=() i
  # One start of each first, so that neither pays for a cold disk cache.
  start_time env KORVANE_EXIT_AFTER_SHOW=1 "$korvane" >/dev/null
  start_time "$bare" >/dev/null
  for ((i = 0; i < runs; i++)); do
    k+=("$(start_time env KORVANE_EXIT_AFTER_SHOW=1 "$korvane")")
    b+=("$(start_time "$bare")")
  done
  local km bm
  km=$(printf '%s\n' "${k[@]}" | median)
  bm=$(printf '%s\n' "${b[@]}" | median)
  awk -v label="$label" -v km="$km" -v bm="$bm" -v goal="$goal" -v n="$runs" 'BEGIN {
    ratio = km / bm
    printf "%-10s %4d %12.1f %12.1f %7.2fx %6.2fx %7s\n", label, n, km / 1000, bm / 1000,
           ratio, goal, ratio <= goal ? "met" : "MISSED"
  }'
}

if [ "${KORVANE_STARTUP_INNER:-}" = "1" ]; then
  measure "$QT_QPA_PLATFORM"
  exit 0
fi

unset QT_QPA_PLATFORMTHEME || true
printf "%-10s %4s %12s %12s %8s %7s %7s\n" platform runs "korvane ms" "bare ms" ratio goal result
QT_QPA_PLATFORM=offscreen measure offscreen
if command -v xvfb-run >/dev/null 2>&1; then
  # One X server for every start, so that its own start-up counts for neither window.
  KORVANE_STARTUP_INNER=1 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$0" "$build" "$runs"
else
  echo "(xvfb-run is not installed: no X server figures)"
fi
