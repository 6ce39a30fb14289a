#!/bin/sh
# SPDX-License-Identifier: MIT
# Fails, naming each file, when a C++ file of the project differs from what clang-format makes
# of it with the project's .clang-format; changes nothing. Usage: scripts/check_format.sh [ROOT]
root="${1:-$(dirname "$0")/..}"
if ! command -v clang-format > /dev/null; then
  echo "check_format: clang-format is not installed" >&2
  exit 1
fi
cd "$root" || exit 1
files="$(find language window checker interpreter optimizer workbench cli desktop web tests bench \
  fuzz \( -name '*.cpp' -o -name '*.h' \) 2> /dev/null | sort)"
# One run over every file; each difference is reported as "FILE:LINE:COLUMN: error: ...".
report="$(clang-format --dry-run --Werror $files 2>&1)" && exit 0
named="$(printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u)"
[ -n "$named" ] || printf '%s\n' "$report"
for file in $named; do
  echo "check_format: $file differs from .clang-format (run clang-format -i $file)"
done
exit 1
