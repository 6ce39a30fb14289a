#!/bin/sh
# SPDX-License-Identifier: MIT
# korvane-cli writes the same bytes in every language: each command of the table below, run
# under LANG, LC_ALL and LANGUAGE of a German, French, Spanish and Russian desktop, gives the
# standard output, standard error, exit status and written files it gives in the C locale.
# Exit 77 (skipped) when the system has none of those locales (Debian's locales-all has them).
# Usage: cli_locales_test.sh KORVANE_CLI EXAMPLES_DIR
set -eu
cli="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
examples="$(cd "$2" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
locales="de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8 ru_RU.UTF-8"

# A locale that the C library takes: its decimal comma shows in printf.
for locale in $locales; do
  if [ "$(LC_ALL="$locale" /usr/bin/printf '%.1f' 1.5 2>/dev/null || true)" != "1,5" ]; then
    echo "the locale $locale is not installed (Debian: locales-all); skipped" >&2
    exit 77
  fi
done

# What a command is fed on standard input: an editor's language client opening a text with
# an error, asking to format it and ending; a debugger's client starting and ending.
message() {
  printf 'Content-Length: %d\r\n\r\n%s' "$(printf '%s' "$1" | wc -c)" "$1"
}
{
  message '{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{}}}'
  message '{"jsonrpc":"2.0","method":"initialized","params":{}}'
  message '{"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":{"uri":"file:///p.kvn","languageId":"korvane","version":1,"text":"var a;\nbegin\na:=b;\nend."}}}'
  message '{"jsonrpc":"2.0","id":2,"method":"textDocument/hover","params":{"textDocument":{"uri":"file:///p.kvn"},"position":{"line":2,"character":1}}}'
  message '{"jsonrpc":"2.0","id":3,"method":"shutdown"}'
  message '{"jsonrpc":"2.0","method":"exit"}'
} >"$work/lsp.in"
{
  message '{"seq":1,"type":"request","command":"initialize","arguments":{}}'
  message '{"seq":2,"type":"request","command":"launch","arguments":{"program":"ex/hello.kvn","stopOnEntry":true}}'
  message '{"seq":3,"type":"request","command":"next","arguments":{"threadId":1}}'
  message '{"seq":4,"type":"request","command":"disconnect","arguments":{}}'
} >"$work/dap.in"
printf '3\n12\n' >"$work/answers.txt"

# Each row: a name, the file on standard input ("-" for none), then the command's arguments;
# paths are of the folder each command runs in, which holds the examples as ex/.
cat >"$work/table" <<'EOF'
usage - 
help - --help
version - --version
unknown-command - frobnicate
bad-option - run --bogus ex/hello.kvn
check - check ex/broken.kvn
check-json - check --json ex/hello.kvn ex/broken.kvn
check-folder - check ex
check-missing - check missing.kvn
run-watch - run --watch --answers answers.txt ex/hello.kvn
run-trace - run --trace --answers answers.txt ex/maximum.kvn
run-json - run --json --max-presses 5 ex/bits.kvn
run-dismissed - run ex/repeated.kvn
session - session --watch --program ex/hello.kvn check execute execute answer:3 execute back stop save:out.kvn save-log:out.kvj
session-json - session --json ex/broken.kvn execute execute escape execute optimize
session-bad-step - session ex/hello.kvn nonsense
optimize - optimize ex/repeated.kvn
grade-task - grade --task ex/tasks/task.kvt --junit j.xml --csv c.csv --tap t.tap ex/tasks/submissions
grade-cases - grade --json --max-presses 40 --cases ex/grading/cases.txt --reference ex/grading/reference.kvn ex/grading/submissions
grade-gradescope - grade --task ex/tasks/task.kvt --gradescope gs ex/tasks/submissions/right.kvn
compare - compare --answers answers.txt ex/grading/reference.kvn ex/grading/submissions/wrong_branch.kvn
task-student - task student ex/tasks/task.kvt -o learner.kvt
task-check - task check ex/tasks/task.kvt
lsp lsp.in lsp --stdio
dap dap.in dap --stdio
EOF

# Runs row `name` under the environment given after it, into $work/NAME.LABEL/.
run_row() {
  name="$1" input="$2" label="$3"
  shift 3
  out="$work/$name.$label"
  mkdir -p "$out/folder"
  cp -R "$examples" "$out/folder/ex"
  cp "$work/answers.txt" "$out/folder/"
  stdin=/dev/null
  [ "$input" = - ] || stdin="$work/$input"
  status=0
  (cd "$out/folder" && env "$@" "$cli" $arguments <"$stdin" >"../stdout" 2>"../stderr") ||
    status=$?
  echo "$status" >"$out/status"
  # The texts that differ from run to run: the time a Gradescope report says grading took, and
  # a JUnit report's start (to the second) and times (a decimal comma would still show).
  find "$out/folder" -type f ! -path '*/ex/*' -exec sed -i -E \
    -e 's/("execution_time": )[0-9]+(\.[0-9]+)?(e-?[0-9]+)?/\1TIME/' \
    -e 's/ timestamp="[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}"/ timestamp="TIME"/' \
    -e 's/ time="[0-9]+\.[0-9]+"/ time="TIME"/g' {} +
}

failed=0
while read -r name input arguments; do
  run_row "$name" "$input" C LANG=C LC_ALL=C LANGUAGE=
  if [ "$(cat "$work/$name.C/status")" -ge 126 ]; then
    echo "korvane-cli $arguments: did not run" >&2
    failed=1
  fi
  for locale in $locales; do
    run_row "$name" "$input" "$locale" LANG="$locale" LC_ALL="$locale" LANGUAGE="${locale%%_*}"
    if ! diff -r "$work/$name.C" "$work/$name.$locale" >"$work/diff" 2>&1; then
      echo "korvane-cli $arguments: differs under $locale from the C locale:" >&2
      head -20 "$work/diff" >&2
      failed=1
    fi
  done
  rm -rf "$work/$name".*
done <"$work/table"
exit "$failed"
