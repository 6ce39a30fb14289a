#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the Debian package of Korvane from a clean copy of the project (as
# dpkg-buildpackage -us -uc -b, with its tests) and checks it with lintian, which must
# report no error and no warning. The package, with its .changes and .buildinfo, ends up in
# build-deb/. Usage: scripts/package.sh
. "$(dirname "$0")/common.sh"
korvane_packages_ready || korvane_install_packages $KORVANE_DEB_PACKAGES
korvane_continue_as_builder "$@"

out="$KORVANE_ROOT/build-deb"
korvane_check_writable build-deb
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# dpkg-buildpackage writes its results beside the source folder, so the copy (without the
# build folders and the repository) gets a folder of its own.
mkdir "$work/korvane"
tar -C "$KORVANE_ROOT" --exclude='./build*' --exclude='./obj-*' --exclude=./.git \
  --exclude=./.cache -cf - . | tar -C "$work/korvane" -xf -
(cd "$work/korvane" && dpkg-buildpackage -us -uc -b -j"$KORVANE_JOBS")

rm -rf "$out"
mkdir -p "$out"
cp "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo "$out/"
echo "== lintian"
lintian --fail-on error,warning --display-info "$out"/*.changes
echo "== The package:" "$out"/korvane_*.deb
