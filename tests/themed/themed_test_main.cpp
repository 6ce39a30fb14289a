// SPDX-License-Identifier: MIT
// Runs the dialogs' keyboard tests on the platform and with the platform theme the run is
// given (QT_QPA_PLATFORM, QT_QPA_PLATFORMTHEME), unlike the other desktop tests, which keep
// to the offscreen platform without a theme. KORVANE_EXPECTED_THEME names the theme the run
// is meant to have, so that a run whose theme did not load fails instead of passing unseen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  const QTemporaryDir folder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
  // The recovery copies too are the run's own.
  setenv("XDG_STATE_HOME", folder.filePath(QStringLiteral("state")).toLocal8Bit().constData(), 1);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
