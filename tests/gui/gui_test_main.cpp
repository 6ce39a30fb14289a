// SPDX-License-Identifier: MIT
// Runs the desktop tests on Qt's offscreen platform, with no desktop theme that could bring
// in native dialogs, so they need no display and nothing waits on a window of its own. The
// offscreen screens are a large one, on which the window fits at every zoom, and beside it a
// small one; the settings and the recovery copies are kept in a folder of the run's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const QTemporaryDir folder;
  if (platform == nullptr || std::string(platform) == "offscreen") {
    const QString screens = folder.filePath(QStringLiteral("screens.json"));
    QFile file(screens);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(R"({"screens": [
      {"name": "large", "x": 0, "y": 0, "width": 3840, "height": 2400, "logicalDpi": 96},
      {"name": "small", "x": 3840, "y": 0, "width": 800, "height": 600, "logicalDpi": 96}]})");
    file.close();
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.toStdString()).c_str(), 1);
  }
  unsetenv("QT_QPA_PLATFORMTHEME");
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
  // The recovery copies too are the run's own.
  setenv("XDG_STATE_HOME", folder.filePath(QStringLiteral("state")).toLocal8Bit().constData(), 1);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
