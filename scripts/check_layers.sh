#!/bin/sh
# SPDX-License-Identifier: MIT
# Fails when a file of a floor includes a header of a floor it does not stand on. Each line
# of the table below is a floor and the floors under it; a floor may include itself and those.
# Usage: scripts/check_layers.sh [ROOT]   (default: the project folder)
root="${1:-$(dirname "$0")/..}"
core="language window checker interpreter optimizer workbench"
floors="language:
window:language
checker:language window
interpreter:language window
optimizer:language window interpreter
workbench:$core
grading:$core
servers:$core
cli:$core grading servers
desktop:$core grading
web:$core grading"
known="$(printf '%s\n' "$floors" | cut -d: -f1)"

status=0
for entry in $(printf '%s\n' "$floors" | tr ' ' ','); do
  floor="${entry%%:*}"
  allowed=" $floor $(printf '%s' "${entry#*:}" | tr ',' ' ') "
  [ -d "$root/$floor" ] || continue
  # Every quoted include whose first folder is a floor: FILE:LINE:FOLDER.
  found="$(grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' "$root/$floor" \
    --include='*.h' --include='*.cpp' | sed -E 's/[[:space:]]*#[[:space:]]*include[[:space:]]*"([a-z_]+)\/$/\1/')"
  for hit in $found; do
    included="${hit##*:}"
    printf '%s\n' "$known" | grep -qx "$included" || continue
    case "$allowed" in
      *" $included "*) ;;
      *) echo "check_layers: ${hit%:*} includes a header of $included/, above $floor/"; status=1 ;;
    esac
  done
done
exit $status
