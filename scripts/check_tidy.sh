#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the checks of .clang-tidy over every C++ file of the project that BUILD_DIR compiles
# (the code Qt's moc and the tests' generators write is not ours and is left out); fails,
# naming each finding, when any check warns. Usage: scripts/check_tidy.sh BUILD_DIR [JOBS]
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:?usage: check_tidy.sh BUILD_DIR [JOBS]}"
jobs="${2:-$(nproc 2>/dev/null || echo 2)}"
if ! command -v run-clang-tidy > /dev/null; then
  echo "check_tidy: run-clang-tidy is not installed (Debian's clang-tidy)" >&2
  exit 1
fi
if [ ! -f "$build/compile_commands.json" ]; then
  echo "check_tidy: $build/compile_commands.json is missing: configure $build first" >&2
  exit 1
fi
floors='language|window|checker|interpreter|optimizer|workbench|grading|servers|cli|desktop|web|bench|fuzz|tests'
report="$(mktemp)"
trap 'rm -f "$report"' EXIT
# -quiet leaves out the count of suppressed warnings; the files are those of the project's own
# folders, named from the root so that the build folder's generated sources do not match.
run-clang-tidy -quiet -j "$jobs" -p "$build" \
  "^$root/($floors)/" > "$report" 2>&1 && status=0 || status=$?
if [ "$status" -ne 0 ] || grep -q 'warning:\|error:' "$report"; then
  grep -E '(warning|error):' "$report" | sed 's/\x1b\[[0-9;]*m//g' | sort -u >&2 || true
  echo "check_tidy: clang-tidy found the problems above" >&2
  exit 1
fi
echo "check_tidy: no findings"
