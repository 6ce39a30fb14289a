// SPDX-License-Identifier: MIT
// Enter and Escape in the modal boxes, under whatever platform theme the run has: the keys
// reach the box through the frames its controls sit in.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "desktop/about_dialog.h"
#include "desktop/var_input_dialog.h"

namespace korvane::desktop {
namespace {

// The theme this run is meant to have ("gtk3"), or empty for none named.
std::string ExpectedTheme() {
  const char* theme = std::getenv("KORVANE_EXPECTED_THEME");
  return theme == nullptr ? std::string() : std::string(theme);
}

// Whether a plain group box keeps Enter to itself, as the GTK theme makes it do: what the
// frames of the boxes must not do.
bool PlainFrameTakesEnter() {
  QDialog dialog;
  auto* frame = new QGroupBox(QStringLiteral("Frame"), &dialog);
  auto* box = new QLineEdit(frame);
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  dialog.show();
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Return);
  return dialog.result() != QDialog::Accepted;
}

TEST(ThemedDialogKeys, TheThemeUnderTestIsInPlace) {
  if (ExpectedTheme() != "gtk3") GTEST_SKIP() << "no theme named for this run";
  // The GTK theme takes Enter in a plain frame; if it does not, the theme did not load and the
  // tests below would prove nothing.
  EXPECT_TRUE(PlainFrameTakesEnter());
}

struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool onOkButton;  // the focus moved to OK first (Tab)
  bool confirmed;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.name;
}

class VarInputKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VarInputKeys, ConfirmOrDismissTheAnswer) {
  const KeyCase& c = GetParam();
  CVarInputDlg dialog;
  dialog.prompt = "Input variable <a> :";
  dialog.answer = "2";
  dialog.Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QTest::keyClicks(dialog.InputBox(), QStringLiteral("13"));
  QWidget* target = dialog.InputBox();
  if (c.onOkButton) {
    QTest::keyClick(dialog.InputBox(), Qt::Key_Tab);
    target = dialog.OkButton();
    ASSERT_TRUE(dialog.OkButton()->hasFocus());
  }
  QTest::keyClick(target, c.key, c.modifiers);
  EXPECT_EQ(dialog.result() == QDialog::Accepted, c.confirmed);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.answer, c.confirmed ? "13" : "2");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, VarInputKeys,
    ::testing::Values(
        // Return in the input box, as a learner types the value and presses it
        KeyCase{"ReturnInTheBox", Qt::Key_Return, Qt::NoModifier, false, true},
        // Enter of the number pad
        KeyCase{"KeypadEnterInTheBox", Qt::Key_Enter, Qt::KeypadModifier, false, true},
        // Return once Tab has moved to the OK button
        KeyCase{"ReturnOnOk", Qt::Key_Return, Qt::NoModifier, true, true},
        // Escape leaves the held answer
        KeyCase{"EscapeInTheBox", Qt::Key_Escape, Qt::NoModifier, false, false}),
    [](const ::testing::TestParamInfo<KeyCase>& row) { return std::string(row.param.name); });

TEST(ThemedDialogKeys, EnterClosesTheAboutBox) {
  CAboutDlg about;
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  // to the control with the focus, as a key press goes, through the frames round it
  QTest::keyClick(about.focusWidget() != nullptr ? about.focusWidget() : &about, Qt::Key_Return);
  EXPECT_EQ(about.result(), QDialog::Accepted);
  EXPECT_FALSE(about.isVisible());
}

}  // namespace
}  // namespace korvane::desktop
