#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets (clang, address + undefined sanitizers) and runs each one for
# a bounded time, seeded with the example programs and the test programs, those of the
# sectioned NAME.case files included (fuzz_run also with each program followed by its answers). The inputs kept in fuzz/regressions/TARGET/ are run
# first. Fails on the first finding. Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 20)
. "$(dirname "$0")/common.sh"
seconds="${1:-20}"
CC=clang CXX=clang++ korvane_build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVANE_FUZZ=ON -DKORVANE_BUILD_DESKTOP=OFF -DKORVANE_BUILD_TESTS=OFF \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The lines of section PART of the sectioned case FILE (the lines after "#=== PART", or
# "#=== PART (no final break)", up to the next section line), nothing when it has none.
case_section() {
  awk -v want="#=== $2" \
    '/^#=== /{inside = ($0 == want || $0 == want " (no final break)"); next} inside' "$1"
}

# Every program with its answers where it has some: PROGRAM.kvn in seeds/, ANSWERS in
# answers/PROGRAM.stdin.
mkdir -p "$work/seeds" "$work/answers"
for program in "$KORVANE_ROOT"/examples/*.kvn; do
  cp "$program" "$work/seeds/"
  if [ -f "${program%.kvn}.stdin" ]; then cp "${program%.kvn}.stdin" "$work/answers/"; fi
done
for sectioned in "$KORVANE_ROOT"/tests/programs/*.case; do
  [ -f "$sectioned" ] || continue
  stem="$(basename "$sectioned" .case)"
  if grep -qxE '#=== program( \(no final break\))?' "$sectioned"; then
    case_section "$sectioned" program > "$work/seeds/$stem.kvn"
  fi
  if grep -qx '#=== stdin' "$sectioned"; then
    case_section "$sectioned" stdin > "$work/answers/$stem.stdin"
  fi
done
for target in "$KORVANE_ROOT"/build-fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  mkdir -p "$work/$name"
  cp "$work"/seeds/*.kvn "$work/$name/"
  if [ "$name" = fuzz_cases ]; then cp "$KORVANE_ROOT"/examples/grading/cases.txt "$work/$name/"; fi
  if [ "$name" = fuzz_run ]; then
    # PROGRAM NUL ANSWERS NUL SCHEDULE: the answers of the test cases, or a few of every kind.
    for program in "$work"/seeds/*.kvn; do
      answers="$work/answers/$(basename "$program" .kvn).stdin"
      seed="$work/$name/answered-$(basename "$program")"
      cat "$program" > "$seed"
      printf '\000' >> "$seed"
      if [ -f "$answers" ]; then cat "$answers" >> "$seed"; else
        printf '3\n21\n\033\n333333333333333333333333\n5\n\n' >> "$seed"; fi
      printf '\000\005\000\002\000\003\005\001' >> "$seed"
    done
  fi
  regressions="$KORVANE_ROOT/fuzz/regressions/$name"
  if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions")" ]; then
    echo "== $name over $(ls "$regressions" | wc -l) kept inputs"
    (cd "$work" && "$target" "$regressions"/* > "$work/$name.regressions.log" 2>&1) ||
      { tail -60 "$work/$name.regressions.log"; echo "$name: REGRESSION" >&2; exit 1; }
  fi
  echo "== $name for ${seconds}s"
  (cd "$work" && "$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
    -dict="$KORVANE_ROOT/fuzz/korvane.dict" -print_final_stats=1 "$work/$name" \
    > "$work/$name.log" 2>&1) || { tail -60 "$work/$name.log"; echo "$name: FINDING" >&2; exit 1; }
  grep -E "^stat::number_of_executed_units" "$work/$name.log" || true
done
echo "== fuzzing clean"
