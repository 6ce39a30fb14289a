#!/bin/sh
# SPDX-License-Identifier: MIT
# setup.sh of a Gradescope-style autograder: run once, as root, when the platform builds the
# grading image. It installs korvane-cli from what the autograder's zip holds beside it (the
# platform unpacks it into $AUTOGRADER_ROOT/source, /autograder/source by default):
#   - a korvane-cli_*.deb built for the image's distribution (scripts/package.sh), or else
#   - the source archive korvane_*.tar.xz, from which only korvane-cli is built (no Qt).
set -eu
root="${AUTOGRADER_ROOT:-/autograder}"
source="$root/source"
export DEBIAN_FRONTEND=noninteractive

for deb in "$source"/korvane-cli_*.deb; do
  if [ -f "$deb" ]; then
    apt-get update
    apt-get install -y --no-install-recommends "$deb"
    korvane-cli --version
    exit 0
  fi
done

for archive in "$source"/korvane_*.tar.xz; do
  if [ -f "$archive" ]; then
    apt-get update
    apt-get install -y --no-install-recommends g++ cmake ninja-build nlohmann-json3-dev \
      libpugixml-dev xz-utils
    build="$(mktemp -d)"
    tar -xJf "$archive" -C "$build"
    tree="$(find "$build" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
    cmake -S "$tree" -B "$build/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DKORVANE_BUILD_DESKTOP=OFF -DKORVANE_BUILD_TESTS=OFF -DKORVANE_BUILD_BENCH=OFF \
      -DKORVANE_BUILD_WEB=OFF
    cmake --build "$build/build" --target korvane-cli
    install -m 755 "$build/build/cli/korvane-cli" /usr/local/bin/korvane-cli
    rm -rf "$build"
    korvane-cli --version
    exit 0
  fi
done

echo "setup.sh: put korvane-cli_*.deb or korvane_*.tar.xz beside setup.sh in the zip" >&2
exit 1
