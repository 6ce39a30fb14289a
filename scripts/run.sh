#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs what the window needs, builds the two programs (no tests, fuzz targets or
# benchmarks), and starts the Korvane workbench.
. "$(dirname "$0")/common.sh"
korvane_packages_ready || korvane_install_packages $KORVANE_PROGRAM_PACKAGES
korvane_continue_as_builder "$@"

if [ -f "$KORVANE_ROOT/build/CMakeCache.txt" ]; then
  # A build folder that scripts/test.sh set up keeps its options; only the programs are built.
  korvane_check_writable build
  cmake --build "$KORVANE_ROOT/build" -j "$KORVANE_JOBS" --target korvane korvane-cli
else
  korvane_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_BUILD_TESTS=OFF \
    -DKORVANE_BUILD_BENCH=OFF -DKORVANE_BUILD_WEB=OFF
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  # xvfb-run is not among the window's packages: a desktop has no need of it.
  xvfb=""
  command -v xvfb-run >/dev/null 2>&1 || xvfb=" (xvfb-run is in the package xvfb)"
  echo "run.sh: built, but there is no display for the window: try xvfb-run ./scripts/run.sh$xvfb, or build/cli/korvane-cli, which needs none" >&2
  exit 1
fi
exec "$KORVANE_ROOT/build/desktop/korvane" "$@"
