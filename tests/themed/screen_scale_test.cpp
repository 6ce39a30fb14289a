// SPDX-License-Identifier: MIT
// The window on the screen and at the scale factor the run is given (QT_SCALE_FACTOR and the
// screen's size): it fits, at the largest zoom level that does, keeps its fixed size, and Zoom
// Out always takes a step. KORVANE_EXPECT_BELOW_NORMAL=1 names a screen too small for the
// normal zoom, so that a run whose window did not have to give way fails instead of passing
// unseen.
#include <gtest/gtest.h>

#include <QLayout>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <string>

#include "desktop/fonts.h"
#include "desktop/layout.h"
#include "desktop/main_window.h"

namespace korvane::desktop {
namespace {

bool ExpectedBelowNormal() {
  const char* below = std::getenv("KORVANE_EXPECT_BELOW_NORMAL");
  return below != nullptr && std::string(below) == "1";
}

TEST(ScreenScale, TheWindowFitsAtTheLargestLevelThatFitsAndZoomOutAlwaysShrinksIt) {
  CKrv1Dlg window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect room = window.screen()->availableGeometry();
  SCOPED_TRACE(std::to_string(room.width()) + "x" + std::to_string(room.height()) + " at " +
               std::to_string(window.devicePixelRatio()));
  const int start = window.ZoomPercent();
  EXPECT_TRUE(room.contains(window.frameGeometry()));
  EXPECT_EQ(start < kNormalZoom, ExpectedBelowNormal());
  // The fixed size without a sizing border.
  EXPECT_EQ(window.layout()->sizeConstraint(), QLayout::SetFixedSize);
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  if (start == kNormalZoom) {
    // At the normal zoom the window is as it always was: 395 x 270 dialog units of its font.
    const QFont font = window.centralWidget()->font();
    EXPECT_DOUBLE_EQ(font.pointSizeF(), kWindowFontPoints);
    EXPECT_EQ(window.centralWidget()->size(), DialogRect(BaseUnitsOf(font), 0, 0, 395, 270).size());
  } else {
    // The largest level that fits: one step more does not.
    window.Zoom(1);
    EXPECT_EQ(window.ZoomPercent(), start);
  }
  // Zoom Out takes every step down to the smallest level, each one making the window smaller.
  QSize before = window.size();
  while (window.ZoomPercent() > kZoomLevels[0]) {
    const int level = window.ZoomPercent();
    window.Zoom(-1);
    ASSERT_LT(window.ZoomPercent(), level);
    const QSize after = window.size();
    EXPECT_TRUE(after.width() <= before.width() && after.height() <= before.height() &&
                after != before)
        << level << "%: " << after.width() << "x" << after.height() << " after " << before.width()
        << "x" << before.height();
    EXPECT_TRUE(room.contains(window.frameGeometry()));
    before = window.size();
  }
  // Normal Size gives the largest level up to 100% that fits, as at the start.
  window.ResetZoom();
  EXPECT_EQ(window.ZoomPercent(), start);
}

}  // namespace
}  // namespace korvane::desktop
