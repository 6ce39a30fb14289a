#!/bin/sh
# Builds the libFuzzer targets (clang, address + undefined sanitizers) and runs each one for
# a bounded time, seeded with the example programs and the test programs. Fails on the first
# finding. Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 20)
. "$(dirname "$0")/common.sh"
seconds="${1:-20}"
CC=clang CXX=clang++ korvane_build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVANE_FUZZ=ON -DKORVANE_BUILD_DESKTOP=OFF -DKORVANE_BUILD_TESTS=OFF
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for target in "$KORVANE_ROOT"/build-fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  mkdir -p "$work/$name"
  cp "$KORVANE_ROOT"/examples/*.kvn "$KORVANE_ROOT"/tests/programs/*.kvn "$work/$name/"
  echo "== $name for ${seconds}s"
  (cd "$work" && "$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
    -dict="$KORVANE_ROOT/fuzz/korvane.dict" -print_final_stats=1 "$work/$name" \
    > "$work/$name.log" 2>&1) || { tail -60 "$work/$name.log"; echo "$name: FINDING" >&2; exit 1; }
  grep -E "^stat::number_of_executed_units" "$work/$name.log" || true
done
echo "== fuzzing clean"
