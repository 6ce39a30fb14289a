#!/bin/sh
# SPDX-License-Identifier: MIT
# The metainfo of a build that publishes its pictures: valid for the validator, and its
# screenshot entry gives the picture's own size (read here from the PNG header) and address.
# Usage: metainfo_screenshot_test.sh SOURCE_DIR
set -eu
source_dir="$1"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
picture="$source_dir/docs/workbench-run.png"
cmake -DIN="$source_dir/desktop/org.example.korvane.metainfo.xml" -DOUT="$folder/m.xml" \
  -DURL=https://pictures.korvane.invalid/docs/ -DPICTURE="$picture" \
  -P "$source_dir/desktop/metainfo_screenshot.cmake"
# Width and height: the two big-endian words at bytes 16 to 23.
size="$(od -An -tu1 -j16 -N8 "$picture" | awk '{
  print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')"
width="${size% *}"
height="${size#* }"
entry="<image type=\"source\" width=\"$width\" height=\"$height\">https://pictures.korvane.invalid/docs/workbench-run.png</image>"
if ! grep -qF "$entry" "$folder/m.xml"; then
  echo "the metainfo lacks $entry:"
  cat "$folder/m.xml"
  exit 1
fi
sh "$source_dir/tests/lint_metadata.sh" metainfo "$folder/m.xml"
