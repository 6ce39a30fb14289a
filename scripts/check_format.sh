#!/bin/sh
# Fails, naming each file, when a C++ file of the project differs from what clang-format makes
# of it with the project's .clang-format; changes nothing. Usage: scripts/check_format.sh [ROOT]
root="${1:-$(dirname "$0")/..}"
if ! command -v clang-format > /dev/null; then
  echo "check_format: clang-format is not installed" >&2
  exit 1
fi
cd "$root" || exit 1
status=0
for folder in language window checker interpreter optimizer workbench cli desktop web tests bench \
              fuzz; do
  [ -d "$folder" ] || continue
  for file in $(find "$folder" \( -name '*.cpp' -o -name '*.h' \) | sort); do
    clang-format --dry-run --Werror "$file" > /dev/null 2>&1 && continue
    echo "check_format: $file differs from .clang-format (run clang-format -i $file)"
    status=1
  done
done
exit $status
