#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs and removes the packages that scripts/package.sh left in build-deb/ on a fresh
# Debian 12 root, as a grading machine and a learner's machine would: first korvane-cli
# alone, which must pull in no Qt package, then korvane; each is tried, then purged with
# what it pulled in, and the root must have the packages it had before. It writes what each
# pulled in and the disk space it took to build-deb/install-report.txt. As root (debootstrap
# and chroot need it); the root is made once with debootstrap into build-root/bookworm and a
# copy of it is used for each run. Usage: scripts/package_install.sh [MIRROR]
. "$(dirname "$0")/common.sh"
if [ "$(id -u)" -ne 0 ]; then
  echo "scripts/package_install.sh makes a root with debootstrap and uses chroot: run it as root" >&2
  exit 1
fi
korvane_install_packages debootstrap

mirror="${1:-http://deb.debian.org/debian}"
debs="$KORVANE_ROOT/build-deb"
report="$debs/install-report.txt"
set -- "$debs"/korvane-cli_*.deb
cli_deb="$1"
set -- "$debs"/korvane_*.deb
window_deb="$1"
if ! [ -f "$cli_deb" ] || ! [ -f "$window_deb" ]; then
  echo "build-deb/ holds no korvane-cli and korvane packages: run scripts/package.sh first" >&2
  exit 1
fi

pristine="$KORVANE_ROOT/build-root/bookworm"
if ! [ -f "$pristine/etc/debian_version" ]; then
  rm -rf "$pristine"
  mkdir -p "$pristine"
  debootstrap --variant=minbase bookworm "$pristine" "$mirror"
fi
root="$(mktemp -d "$KORVANE_ROOT/build-root/try.XXXXXX")"
trap 'rm -rf "$root"' EXIT
cp -a "$pristine/." "$root/"
cp "$cli_deb" "$window_deb" "$root/tmp/"
cli_in_root="/tmp/$(basename "$cli_deb")"
window_in_root="/tmp/$(basename "$window_deb")"

in_root() {
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
    LC_ALL=C "$@"
}
packages() {
  in_root dpkg-query -W -f '${Package}\n' | sort
}
fail() {
  echo "package_install.sh: $*" >&2
  exit 1
}

# Installs the .deb files named (paths in the root) and writes to the report the packages it
# pulled in besides them, their number and the disk space apt says they take.
install_and_report() {
  title="$1"
  shift
  packages >"$root/tmp/before"
  in_root apt-get install -y --no-install-recommends "$@" >"$root/tmp/apt.log" 2>&1 ||
    { cat "$root/tmp/apt.log"; fail "$title: apt-get install failed"; }
  added="$(packages | comm -13 "$root/tmp/before" -)"
  space="$(sed -n 's/^After this operation, \(.*\) of additional disk space will be used\.$/\1/p' \
    "$root/tmp/apt.log")"
  {
    echo "== $title: $(echo "$added" | wc -l) packages, $space"
    echo "$added" | tr '\n' ' ' | fold -s -w 78
    echo
  } | tee -a "$report"
  ADDED="$added"
}

# Purges the packages named with what they pulled in; the root then has what it had before.
purge_and_compare() {
  expected="$1"
  shift
  in_root apt-get purge -y --autoremove "$@" >"$root/tmp/apt.log" 2>&1 ||
    { cat "$root/tmp/apt.log"; fail "apt-get purge $* failed"; }
  [ "$(packages)" = "$expected" ] || fail "after purging $*, the packages differ from before"
}

echo "Installing on a fresh Debian 12 root ($mirror)" | tee "$report"
in_root apt-get update >/dev/null
initial="$(packages)"

# korvane-cli alone: no Qt, no display library; the program, its manual page, its completion,
# the examples and the user's manual; and it runs the example it brings.
install_and_report "korvane-cli alone" "$cli_in_root"
if echo "$ADDED" | grep -E -q '^(libqt|qt6|libx11|libgl|libwayland|fonts-)'; then
  fail "korvane-cli pulled in a graphical package: $(echo "$ADDED" | grep -E '^(libqt|qt6|libx11|libgl|libwayland|fonts-)' | tr '\n' ' ')"
fi
for file in /usr/bin/korvane-cli /usr/share/man/man1/korvane-cli.1.gz \
  /usr/share/bash-completion/completions/korvane-cli /usr/share/doc/korvane-cli/README.md.gz \
  /usr/share/doc/korvane-cli/copyright /usr/share/doc/korvane-cli/examples/hello.kvn \
  /usr/share/doc/korvane-cli/examples/grading/cases.txt; do
  [ -e "$root$file" ] || fail "korvane-cli did not install $file"
done
in_root korvane-cli --version | tee -a "$report"
in_root korvane-cli check /usr/share/doc/korvane-cli/examples/hello.kvn >/dev/null ||
  fail "korvane-cli check of the installed example failed"
graded=0
in_root sh -c 'cd /usr/share/doc/korvane-cli/examples/grading &&
  korvane-cli grade --cases cases.txt --reference reference.kvn --max-presses 20 submissions/' \
  >/dev/null 2>&1 || graded=$?
[ "$graded" -eq 1 ] || fail "grading the installed example did not fail its three wrong submissions"
purge_and_compare "$initial" korvane-cli
[ -e "$root/usr/bin/korvane-cli" ] && fail "the purge left /usr/bin/korvane-cli"
[ -e "$root/usr/share/doc/korvane-cli" ] && fail "the purge left /usr/share/doc/korvane-cli"

# korvane: korvane-cli comes with it, and its documentation is korvane-cli's.
install_and_report "korvane with korvane-cli" "$window_in_root" "$cli_in_root"
in_root korvane --version | tee -a "$report"
[ "$(readlink "$root/usr/share/doc/korvane")" = korvane-cli ] ||
  fail "/usr/share/doc/korvane is not a link to korvane-cli"
refused=0
in_root korvane --bogus 2>/dev/null || refused=$?
[ "$refused" -eq 2 ] || fail "the installed korvane took an unknown option"
purge_and_compare "$initial" korvane korvane-cli
for file in /usr/bin/korvane /usr/share/applications/korvane.desktop /usr/share/doc/korvane; do
  [ -e "$root$file" ] || [ -L "$root$file" ] && fail "the purge left $file"
done

# The example autograder as its platform runs it: setup.sh installs korvane-cli from the .deb
# in the zip's folder, run_autograder grades a submission into results/results.json.
examples="$KORVANE_ROOT/examples"
mkdir -p "$root/autograder/source" "$root/autograder/submission"
cp "$examples/autograder/setup.sh" "$examples/autograder/run_autograder" \
  "$examples/grading/cases.txt" "$examples/grading/reference.kvn" "$cli_deb" \
  "$root/autograder/source/"
cp "$examples/grading/submissions/wrong_branch.kvn" "$root/autograder/submission/"
in_root sh /autograder/source/setup.sh >"$root/tmp/setup.log" 2>&1 ||
  { cat "$root/tmp/setup.log"; fail "the autograder's setup.sh failed"; }
in_root sh /autograder/source/run_autograder >/dev/null 2>&1 ||
  fail "the autograder's run_autograder failed"
grep -q '^  "score": 1,$' "$root/autograder/results/results.json" ||
  fail "the autograder gave another score than 1 of 4: $(cat "$root/autograder/results/results.json")"
echo "== The example autograder installed korvane-cli and graded a submission" | tee -a "$report"
purge_and_compare "$initial" korvane-cli
echo "== Both installed and removed cleanly" | tee -a "$report"
