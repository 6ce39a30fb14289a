#!/bin/sh
# SPDX-License-Identifier: MIT
# Fails, naming each file, when a C++ or JavaScript file of the project (the page's modules and
# its service worker's template) differs from what clang-format makes of it with the project's
# .clang-format; changes nothing. Usage: scripts/check_format.sh [ROOT]
root="${1:-$(dirname "$0")/..}"
if ! command -v clang-format > /dev/null; then
  echo "check_format: clang-format is not installed" >&2
  exit 1
fi
cd "$root" || exit 1
files="$(find language window checker interpreter optimizer workbench cli desktop web tests bench \
  fuzz \( -name '*.cpp' -o -name '*.h' \) 2> /dev/null | sort)"
files="$files $(find web/page web/editor -name '*.js' 2> /dev/null | sort)"
# The service worker's template is JavaScript with the build's names in it.
worker=web/page/sw.js.in
worker_differs=""
if [ -f "$worker" ] && ! clang-format --assume-filename=sw.js < "$worker" | cmp -s - "$worker"; then
  echo "check_format: $worker differs from .clang-format" \
    "(run clang-format --assume-filename=sw.js < $worker)"
  worker_differs=1
fi
# One run over every file; each difference is reported as "FILE:LINE:COLUMN: error: ...".
report="$(clang-format --dry-run --Werror $files 2>&1)" && [ -z "$worker_differs" ] && exit 0
named="$(printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u)"
[ -n "$named" ] || [ -n "$worker_differs" ] || printf '%s\n' "$report"
for file in $named; do
  echo "check_format: $file differs from .clang-format (run clang-format -i $file)"
done
exit 1
