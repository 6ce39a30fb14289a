// Runs the desktop tests on Qt's offscreen platform, with no desktop theme that could bring
// in native dialogs, so they need no display and nothing waits on a window of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  unsetenv("QT_QPA_PLATFORMTHEME");
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
