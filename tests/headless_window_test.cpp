#include <gtest/gtest.h>

#include <string>

#include "tests/window_contract.h"
#include "window/headless_window.h"

namespace korvane {
namespace {

// The headless window in the window-contract suite.
class Headless {
 public:
  WindowOperations& Operations() { return window_; }
  bool IsBlocked() const { return window_.IsInMemoBlocked(); }
  std::string WatchCell(int row, int column) const { return window_.WatchCell(row, column); }

 private:
  HeadlessWindow window_;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Headless, WindowContract, Headless);

TEST(HeadlessWindow, InputAnswersAreTakenInTheOrderQueued) {
  HeadlessWindow window;
  window.QueueInputAnswer("12");
  window.QueueInputAnswer(std::nullopt);
  std::string answer;
  EXPECT_TRUE(window.ShowVarInputDialog("Input variable <a> :", answer));
  EXPECT_EQ(answer, "12");
  EXPECT_FALSE(window.ShowVarInputDialog("Input variable <b> :", answer));
  EXPECT_EQ(answer, "12");  // a dismissal leaves the held answer
  EXPECT_FALSE(window.ShowVarInputDialog("Input variable <c> :", answer));  // empty queue
  ASSERT_EQ(window.InputOpenings().size(), 3U);
  EXPECT_EQ(window.InputOpenings()[1].shownAnswer, "12");
}

}  // namespace
}  // namespace korvane
