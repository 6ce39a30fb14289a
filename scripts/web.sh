#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the Korvane page (the engine as WebAssembly, and the static files) into
# build-web/site/ and serves that folder on 127.0.0.1 with Python's own HTTP server.
# Usage: scripts/web.sh [PORT]   (8000 when none is given; 0 takes a free one)
. "$(dirname "$0")/common.sh"
korvane_packages_ready || { korvane_install_packages $KORVANE_WEB_PACKAGES; korvane_install_npm; }
korvane_continue_as_builder "$@"

korvane_build_web build-web
site="$KORVANE_ROOT/build-web/site"
echo "== The page is built in $site; serving it until Ctrl+C"
# Unbuffered, so that the line naming the port shows at once also when the output is a file.
exec python3 -u -m http.server --bind 127.0.0.1 --directory "$site" "${1:-8000}"
