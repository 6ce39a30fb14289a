#!/bin/sh
# SPDX-License-Identifier: MIT
# Keeps the line "SPDX-License-Identifier: MIT" at the top of every source file, written as
# a comment of the file's own kind (after a "#!" line or an XML or HTML declaration):
#   scripts/spdx.sh --check   lists every source file without it and fails if there is one
#   scripts/spdx.sh --fix     adds it where it is missing; a file that has it is left as it is
# Program files and test fixtures (*.kvn, the expected outputs), fuzz inputs, JSON and the
# files whose format has no comments (the licence, debian/changelog...) are not touched.
set -eu

root="$(cd "$(dirname "$0")/.." && pwd)"
marker="SPDX-License-Identifier: MIT"
# The line must stand within the first lines: the first, or the one after a declaration.
top_lines=3

mode="${1:-}"
case "$mode" in
  --check | --fix) ;;
  *) echo "usage: scripts/spdx.sh --check | --fix" >&2; exit 2 ;;
esac

# The marker as a comment of the file's kind; empty for a file that is not a source file.
comment_for() {
  case "$1" in
    tests/programs/* | fuzz/regressions/* | examples/* | build*/*) echo "" ;;
    translations/*.ts) echo "<!-- $marker -->" ;;
    *.cpp | *.h | *.h.in | *.js | *.mjs | *.ts) echo "// $marker" ;;
    *.css) echo "/* $marker */" ;;
    *.xml | *.svg | *.html) echo "<!-- $marker -->" ;;
    *.1) printf '%s\n' '.\" '"$marker" ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.bash | *.py | *.dict | *.supp | *.desktop | \
      .clang-format | .gitignore | .ci/run | debian/rules | debian/control)
      echo "# $marker" ;;
    *) echo "" ;;
  esac
}

# The files of the project: those git knows or would add, or every file outside the build
# folders where the project is not a git checkout (an unpacked source archive).
list_files() {
  if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$root" ls-files --cached --others --exclude-standard
  else
    (cd "$root" && find . -type f ! -path './build*' ! -path './.git/*' | sed 's|^\./||')
  fi
}

# Writes `comment` into `file` at the top: after its first line when that is a "#!" line or
# an XML or HTML declaration, otherwise as the first line. The file keeps its permissions.
add_line() {
  file="$1"
  comment="$2"
  tmp="$(mktemp)"
  # Through the environment, as awk -v would read the backslash of a roff comment as an escape.
  SPDX_LINE="$comment" awk '
    BEGIN { line = ENVIRON["SPDX_LINE"] }
    NR == 1 && (/^#!/ || /^<\?xml/ || /^<!DOCTYPE/ || /^<!doctype/) { print; print line; next }
    NR == 1 { print line }
    { print }
    END { if (NR == 0) print line }
  ' "$file" >"$tmp"
  cat "$tmp" >"$file"
  rm -f "$tmp"
}

# What the loop below did or found, one line per file (the loop runs in a subshell).
report="$(list_files | while IFS= read -r path; do
  [ -f "$root/$path" ] || continue
  comment="$(comment_for "$path")"
  [ -n "$comment" ] || continue
  if head -n "$top_lines" "$root/$path" | grep -qF "$marker"; then continue; fi
  if [ "$mode" = --fix ]; then
    add_line "$root/$path" "$comment"
    echo "added: $path"
  else
    echo "no SPDX line: $path"
  fi
done)"
[ -z "$report" ] || echo "$report"
if [ "$mode" = --check ] && [ -n "$report" ]; then
  echo "spdx.sh: add the line with scripts/spdx.sh --fix" >&2
  exit 1
fi
exit 0
