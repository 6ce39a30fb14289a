#!/bin/sh
# SPDX-License-Identifier: MIT
# Brings the window's catalogues (translations/korvane_LANG.ts) up to date with the texts of
# the desktop sources, with Qt's lupdate (qt6-l10n-tools): new texts come in unfinished, texts
# no longer used are marked vanished. The sources' nested namespaces hide the class's full name
# from lupdate, so each context is named as Qt names the class at run time.
#
#   scripts/update_translations.sh
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)"
for catalogue in "$root"/translations/korvane_*.ts; do
  sed -i 's|<name>korvane::desktop::\([A-Za-z0-9_]*\)</name>|<name>\1</name>|' "$catalogue"
  # (lupdate's notes on the nested namespaces are left out)
  "$lupdate" -silent -locations none "$root"/desktop/*.cpp "$root"/desktop/*.h -ts "$catalogue" 2>&1 |
    grep -v 'Qualifying with unknown namespace' >&2 || true
  sed -i 's|<name>\([A-Za-z0-9_]*\)</name>|<name>korvane::desktop::\1</name>|' "$catalogue"
  # The licence line, which lupdate does not keep, after the XML declaration.
  grep -q 'SPDX-License-Identifier' "$catalogue" ||
    sed -i '1a <!-- SPDX-License-Identifier: MIT -->' "$catalogue"
done
