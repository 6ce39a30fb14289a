#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets (clang, address + undefined sanitizers) and runs each one for
# a bounded time, seeded with the example programs and the test programs, those of the
# sectioned NAME.case files included (fuzz_run also with each program followed by its answers). The inputs kept in fuzz/regressions/TARGET/ are run
# first. The long-input targets (NAME_long, fuzz/long_input.h) and fuzz_spilled_log are seeded
# with inputs of many megabytes instead: a million cases with a fault on the last line, 16 MB
# of blank lines, an answer line past 1 MiB, the longest programs, a log of millions of lines
# stepped back. Fails on the first finding. Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]
# (default 20)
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
# A seed of long-input target NAME: the three bytes of its repeat count (octal escapes for
# printf), then its piece, HEAD SOH BODY [SOH TAIL], read by printf; KEY names the file.
long_seed() {
  mkdir -p "$work/long/$1"
  printf "$3$4" > "$work/long/$1/$2"
}
# The longest readln( line: it asks for a 122 times.
longest_readln="readln(a$(printf ',a%.0s' $(seq 121)));"
# A million cases, the last line a duplicate name, and another with a typo there.
long_seed fuzz_cases_long duplicate '\100\102\017' '\001case c@\na = 1\n\001case c7\n'
long_seed fuzz_cases_long typo '\100\102\017' '\001case c@\nanswer 1\nb = -2\n\001caes x\n'
long_seed fuzz_cases_long blank-lines '\377\377\377' '\n'
long_seed fuzz_cases_long long-comment '\000\000\022' 'case x\n\001#\001\n'
# K, then the answers: a million of them, one line past 1 MiB, one of exactly 1 MiB and CR LF.
long_seed fuzz_answers_long many '\005\377\377\017' '1\n'
long_seed fuzz_answers_long too-long '\001\000\000\021' '2\n\0011\001\r\n'
long_seed fuzz_answers_long longest '\003\000\000\020' '\0011\001\r\n3\n'
# 32767 lines and 32765, each pair of lines a merge: the spare letter's line is one too many.
long_seed fuzz_optimize_long over '\376\077\000' 'var a,b;\nbegin\n\001i:=a+b;\nj:=a+b;\n\001end.'
long_seed fuzz_optimize_long fits '\375\077\000' 'var a,b;\nbegin\n\001i:=a+b;\nj:=a+b;\n\001end.'
# The longest program of readln( lines, its log of millions of lines stepped back press after
# press (schedule byte 5) once it has left memory.
long_seed fuzz_run_long step-back '\374\177\000' "var a;\\nbegin\\n\\001$longest_readln\\n\\001end.\\0001\\n2\\n\\000"
head -c 4000 /dev/zero | tr '\000' '\005' >> "$work/long/fuzz_run_long/step-back"
# Spill, cut, read, append, read (each a command byte and its argument); spill, then many cuts.
mkdir -p "$work/long/fuzz_spilled_log"
printf '\001\000\002\310\003\377\000\001\003\377' > "$work/long/fuzz_spilled_log/cut-append"
{ printf '\001\000'; for _ in $(seq 200); do printf '\002\376\006\003\003\200'; done; } \
  > "$work/long/fuzz_spilled_log/many-cuts"

for target in "$KORVANE_ROOT"/build-fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  mkdir -p "$work/$name"
  if [ -d "$work/long/$name" ]; then
    # Inputs of many megabytes take seconds each under the sanitizers.
    cp "$work/long/$name"/* "$work/$name/"
    limits="-max_len=16384 -timeout=60"
  else
    cp "$work"/seeds/*.kvn "$work/$name/"
    limits="-max_len=8192 -timeout=10"
  fi
  if [ "$name" = fuzz_protocol ]; then cp "$KORVANE_ROOT"/fuzz/protocol_seeds/* "$work/$name/"; fi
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
  # shellcheck disable=SC2086 # the limits are two words
  (cd "$work" && "$target" -max_total_time="$seconds" $limits \
    -dict="$KORVANE_ROOT/fuzz/korvane.dict" -print_final_stats=1 "$work/$name" \
    > "$work/$name.log" 2>&1) || { tail -60 "$work/$name.log"; echo "$name: FINDING" >&2; exit 1; }
  grep -E "^stat::number_of_executed_units" "$work/$name.log" || true
done
echo "== fuzzing clean"
