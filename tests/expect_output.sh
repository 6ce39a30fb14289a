#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs COMMAND and passes when it exits with STATUS and its output, standard output and error
# together with every line end written as the two characters \n, matches the extended regular
# expression PATTERN. A command whose output is right but whose status is not fails.
# Usage: expect_output.sh STATUS PATTERN COMMAND [ARG...]
expected="$1"
pattern="$2"
shift 2
output="$("$@" 2>&1; echo "status:$?")"
status="${output##*status:}"
shown="$(printf '%s' "${output%status:*}" | awk '{ printf "%s\\n", $0 }')"
if [ "$status" != "$expected" ]; then
  echo "exit status $status, expected $expected; output: $shown" >&2
  exit 1
fi
if ! printf '%s' "$shown" | grep -Eq -- "$pattern"; then
  echo "output does not match $pattern: $shown" >&2
  exit 1
fi
