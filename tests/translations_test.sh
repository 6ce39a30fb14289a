#!/bin/sh
# SPDX-License-Identifier: MIT
# Every window text has its translation in every catalogue: lupdate, run over the desktop's
# sources into a copy of each catalogue, must find no text left unfinished and none vanished.
# Usage: translations_test.sh SOURCE_DIR
set -eu
root="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/translations" "$work/scripts"
cp "$root"/translations/korvane_*.ts "$work/translations/"
ln -s "$root/desktop" "$work/desktop"
cp "$root/scripts/update_translations.sh" "$work/scripts/"
sh "$work/scripts/update_translations.sh"
status=0
for catalogue in "$work"/translations/korvane_*.ts; do
  name="$(basename "$catalogue")"
  if grep -q 'type="unfinished"\|type="vanished"\|type="obsolete"' "$catalogue"; then
    echo "$name: texts without a translation, or no longer used:" >&2
    grep -B2 'type="unfinished"\|type="vanished"\|type="obsolete"' "$catalogue" | grep '<source>' >&2
    status=1
  fi
  if ! cmp -s "$catalogue" "$root/translations/$name"; then
    echo "$name is not up to date with the sources: run scripts/update_translations.sh" >&2
    status=1
  fi
done
exit "$status"
