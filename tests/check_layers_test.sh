#!/bin/sh
# SPDX-License-Identifier: MIT
# The layering check on a small tree: a downward include passes, an upward one fails and names
# the file; then the project's own tree passes.
set -u
script="$1"
project="$2"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/language" "$tree/window" "$tree/checker" "$tree/tests"
printf '#pragma once\n' > "$tree/language/limits.h"
printf '#include "language/limits.h"\n' > "$tree/window/workbench.h"
printf '#include "window/workbench.h"\n#include "checker/stages.h"\n' > "$tree/checker/stages.cpp"
# Folders that are no floor are not checked.
printf '#include "optimizer/optimize.h"\n' > "$tree/tests/any_test.cpp"

fail() { echo "check_layers_test: $1"; exit 1; }
"$script" "$tree" || fail "a tree without an upward include was refused"
printf '  #  include "optimizer/optimize.h"\n' >> "$tree/checker/stages.cpp"
out="$("$script" "$tree")" && fail "an include of optimizer/ from checker/ passed"
case "$out" in
  *"checker/stages.cpp:3 includes a header of optimizer/, above checker/"*) ;;
  *) fail "the upward include was not named: $out" ;;
esac
printf '#include "window/workbench.h"\n' > "$tree/checker/stages.cpp"
printf '#include "checker/stages.h"\n' > "$tree/language/limits.h"
"$script" "$tree" > /dev/null && fail "an include of checker/ from language/ passed"
"$script" "$project" || fail "the project has an upward include"
exit 0
