// SPDX-License-Identifier: MIT
// Writes the application icon as PNG files for installation: korvane-icon-writer FOLDER
// writes FOLDER/korvane-N.png for each icon size N the desktop looks for.
#include <QImage>
#include <QString>
#include <cstdio>

#include "desktop/icon_painter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: korvane-icon-writer FOLDER\n");
    return 2;
  }
  for (const int size : korvane::desktop::kIconSizes) {
    const QString path =
        QString::fromLocal8Bit(argv[1]) + QStringLiteral("/korvane-%1.png").arg(size);
    if (!korvane::desktop::ApplicationIconImage(size).save(path, "PNG")) {
      std::fprintf(stderr, "korvane-icon-writer: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
