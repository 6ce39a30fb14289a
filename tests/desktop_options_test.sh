#!/bin/sh
# SPDX-License-Identifier: MIT
# The command line of the window program: what it refuses, with its one line and exit status
# 2, before it needs a display; what it answers without a window; and Qt's options, which it
# passes on. Usage: desktop_options_test.sh KORVANE VERSION
set -u
korvane="$1"
version="$2"
status=0
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
# Settings and recovery copies of a folder of its own: a copy the user's own windows left
# behind would make the window ask at its start, and wait for an answer no one gives.
export XDG_CONFIG_HOME="$folder/config" XDG_STATE_HOME="$folder/state"
printf 'var a;\r\nbegin\r\nend.\r\n' >"$folder/a.kvn"

# expect ENVIRONMENT STATUS OUTPUT ARGUMENT...: runs korvane with the arguments, without a
# display ("none") or on the offscreen platform ending after its first paint ("window"), and
# compares its exit status and what it wrote (both streams; "-" for: no line of korvane's).
expect() {
  environment="$1" expected_status="$2" expected="$3"
  shift 3
  if [ "$environment" = none ]; then
    got="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$korvane" "$@" 2>&1)"
  else
    got="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
      KORVANE_EXIT_AFTER_SHOW=1 "$korvane" "$@" 2>&1)"
  fi
  got_status=$?
  if [ "$expected" = - ]; then
    case "$got" in *korvane:*) ;; *) got=- ;; esac
  fi
  if [ "$got_status" -ne "$expected_status" ] || [ "$got" != "$expected" ]; then
    echo "korvane $*: status $got_status (expected $expected_status), output:"
    echo "$got"
    echo "expected:"
    echo "$expected"
    status=1
  fi
}

no_display="korvane: there is no display to open the window on; run it under xvfb-run, or use \
korvane-cli, which needs none"

# Options neither korvane's nor Qt's, with and without a display, before --version too.
expect none 2 "korvane: unknown option '--bogus' (try korvane --help)" --bogus
expect none 2 "korvane: unknown option '-x' (try korvane --help)" -x "$folder/a.kvn"
expect none 2 "korvane: unknown option '--bogus' (try korvane --help)" --bogus --version
expect window 2 "korvane: unknown option '--bogus' (try korvane --help)" -platform offscreen \
  --bogus
# A flag of Qt's with a value, and a Qt option that needs one at the end.
expect none 2 "korvane: unknown option '-reverse=1' (try korvane --help)" -reverse=1
expect none 2 "korvane: option '-platform' needs a value (try korvane --help)" -platform
expect none 2 "korvane: option '--style' needs a value (try korvane --help)" --style
# --task needs its TASK; with one (even one that cannot be read) the window opens.
expect none 2 "korvane: option '--task' needs a TASK file (try korvane --help)" --task
expect window 0 - --task "$folder/none.kvt" "$folder/a.kvn"
expect window 0 - --task="$folder/none.kvt"
# One FILE at most.
expect none 2 "korvane: more than one FILE: 'b.kvn' (try korvane --help)" a.kvn b.kvn
# Qt's options are passed on: without a display the window's one line, with one the window.
expect none 1 "$no_display" -style fusion -reverse --stylesheet=none.qss "$folder/a.kvn"
expect window 0 - -style fusion --reverse -qwindowtitle "Some title" "$folder/a.kvn"
# After "--" a word beginning with '-' is the FILE (which Open Text reports it cannot open).
expect window 0 - -- --bogus
# The version, the copyright line and the licence.
expect none 0 "korvane $version
Copyright (c) 2026 The Korvane developers
Licence: MIT" --version
exit "$status"
