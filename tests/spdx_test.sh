#!/bin/sh
# SPDX-License-Identifier: MIT
# The licence-line tool on a small tree of every kind of file: --check fails and names each
# source file without the line, --fix writes it as that kind's comment at the top (after a
# "#!" line or an XML declaration), a second --fix changes nothing, and program files and
# test fixtures are never touched.
set -u
script="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/cli" "$tree/tests/programs" "$tree/examples" "$tree/desktop"
cp "$script" "$tree/scripts/spdx.sh"
fail() { echo "spdx_test: $1"; exit 1; }

# Each file: its path, what it holds, and what it must hold after --fix.
write() { printf "$2" > "$tree/$1"; printf "$3" > "$tree/$1.expected"; }
write cli/a.cpp '#include "cli/a.h"\n' '// SPDX-License-Identifier: MIT\n#include "cli/a.h"\n'
write cli/a.h '#pragma once\n' '// SPDX-License-Identifier: MIT\n#pragma once\n'
write cli/CMakeLists.txt 'add_library(a a.cpp)\n' '# SPDX-License-Identifier: MIT\nadd_library(a a.cpp)\n'
write scripts/go.sh '#!/bin/sh\necho go\n' '#!/bin/sh\n# SPDX-License-Identifier: MIT\necho go\n'
write desktop/k.xml '<?xml version="1.0"?>\n<a/>\n' \
  '<?xml version="1.0"?>\n<!-- SPDX-License-Identifier: MIT -->\n<a/>\n'
write desktop/k.1 '.TH K 1\n' '.\\" SPDX-License-Identifier: MIT\n.TH K 1\n'
write desktop/k.desktop '[Desktop Entry]\n' '# SPDX-License-Identifier: MIT\n[Desktop Entry]\n'
# A file that has the line already, and files that are data: all left as they are.
write cli/b.cpp '// SPDX-License-Identifier: MIT\nint b;\n' '// SPDX-License-Identifier: MIT\nint b;\n'
write tests/programs/p.kvn 'var a;\n' 'var a;\n'
write examples/e.kvn 'var a;\n' 'var a;\n'
write README.md '# K\n' '# K\n'
chmod 755 "$tree/scripts/go.sh"

out="$(sh "$tree/scripts/spdx.sh" --check 2>&1)" && fail "--check passed on files without the line"
for name in cli/a.cpp cli/a.h cli/CMakeLists.txt scripts/go.sh desktop/k.xml desktop/k.1 \
  desktop/k.desktop; do
  case "$out" in *"no SPDX line: $name"*) ;; *) fail "--check did not name $name: $out" ;; esac
done
case "$out" in *b.cpp* | *.kvn* | *README*) fail "--check named a file it must leave: $out" ;; esac

sh "$tree/scripts/spdx.sh" --fix > /dev/null || fail "--fix failed"
for expected in $(cd "$tree" && find . -name '*.expected'); do
  file="${expected%.expected}"
  cmp -s "$tree/$file" "$tree/$expected" || fail "$file after --fix: $(cat "$tree/$file")"
done
[ -x "$tree/scripts/go.sh" ] || fail "--fix lost the mode of a script"
[ -z "$(sh "$tree/scripts/spdx.sh" --fix)" ] || fail "a second --fix changed something"
sh "$tree/scripts/spdx.sh" --check > /dev/null || fail "--check failed after --fix"
exit 0
