#!/bin/sh
# Installs what is missing, builds, and starts the Korvane workbench.
. "$(dirname "$0")/common.sh"
korvane_install_packages
korvane_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ -x "$KORVANE_ROOT/build/desktop/korvane" ]; then
  exec "$KORVANE_ROOT/build/desktop/korvane" "$@"
fi
echo "The desktop workbench is not built yet; checking the example program instead:"
exec "$KORVANE_ROOT/build/cli/korvane-cli" check "$KORVANE_ROOT/examples/hello.kvn"
