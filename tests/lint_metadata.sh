#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs one validator of the files a distribution ships besides the programs, and fails on
# anything it reports, hints and style notes included:
#   lint_metadata.sh desktop|metainfo|manual FILE...
# When the validator is not installed, says so and exits 77, which ctest counts as skipped.
set -u
kind="$1"
shift
case "$kind" in
  desktop) tool=desktop-file-validate ;;
  metainfo) tool=appstreamcli ;;
  manual) tool=mandoc ;;
  *) echo "lint_metadata.sh: unknown kind '$kind'" >&2; exit 2 ;;
esac
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "skipped: $tool is not installed"
  exit 77
fi
status=0
for file in "$@"; do
  case "$kind" in
    desktop) report="$(desktop-file-validate "$file" 2>&1)" ;;
    # No network: the screenshot and home page are not fetched.
    # Its verdict line in English and in UTF-8, whatever the locale (a C locale turns the tick
    # into "?", a translated one the words).
    metainfo) report="$(env -u LANGUAGE LC_ALL=C.UTF-8 appstreamcli validate --no-net --pedantic \
      --no-color "$file" 2>&1)" ;;
    manual) report="$(mandoc -T lint -W style "$file" 2>&1)" ;;
  esac
  code=$?
  # appstreamcli ends with a line of its verdict even when it has nothing to report.
  report="$(printf '%s\n' "$report" | grep -v -e '^✔ Validation was successful' -e '^$')"
  if [ "$code" -ne 0 ] || [ -n "$report" ]; then
    echo "$file:"
    echo "$report"
    status=1
  fi
done
exit "$status"
