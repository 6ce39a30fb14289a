#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the Debian packages of Korvane from a clean copy of the project: the source package
# and the binary packages korvane-cli and korvane (as dpkg-buildpackage -us -uc, with the
# tests), and checks them with lintian --pedantic, which must report no error, no warning and
# no pedantic tag (each tag the packages keep on purpose stands in an override, with its
# reason). Everything ends up in build-deb/. Usage: scripts/package.sh
# scripts/package_install.sh then installs and removes them on a fresh Debian 12 root.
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
(cd "$work/korvane" && dpkg-buildpackage -us -uc -j"$KORVANE_JOBS")

rm -rf "$out"
mkdir -p "$out"
cp "$work"/*.deb "$work"/*.dsc "$work"/*.tar.* "$work"/*.changes "$work"/*.buildinfo "$out/"
echo "== lintian --pedantic (source and binaries)"
lintian --pedantic --display-info --fail-on error,warning,pedantic "$out"/*.changes
echo "== The packages:" "$out"/*.deb
