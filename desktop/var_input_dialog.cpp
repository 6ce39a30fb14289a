// SPDX-License-Identifier: MIT
#include "desktop/var_input_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>

#include "desktop/latin1.h"
#include "desktop/layout.h"

namespace korvane::desktop {

CVarInputDlg::CVarInputDlg(QWidget* parent, int zoomPercent) : QDialog(parent) {
  const DialogBaseUnits base =
      SetUpFixedDialog(*this, QStringLiteral("InputMemo"), 119, 71, zoomPercent);
  QGroupBox* frame = AddFrame(this, base, QStringLiteral("VarInput Dialog"), {5, 0, 110, 65});
  label_ = new QLabel(QStringLiteral("Input variable < >"));
  PlaceInFrame(label_, frame, base, {10, 10, 100, 10});
  label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The prompt names the letter in angle brackets, which must not be taken for markup.
  label_->setTextFormat(Qt::PlainText);
  input_ = new QLineEdit();
  PlaceInFrame(input_, frame, base, {10, 25, 100, 12});
  input_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), input_));
  input_->setAccessibleName(QStringLiteral("Value"));
  label_->setBuddy(input_);
  ok_ = new QPushButton(QStringLiteral("OK"));
  PlaceInFrame(ok_, frame, base, {10, 45, 100, 13});
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &CVarInputDlg::accept);
  setTabOrder(input_, ok_);
  LimitInputToItsWidth();
}

void CVarInputDlg::LimitInputToItsWidth() {
  // The box does not scroll sideways: it takes as many digits as its text area shows, the
  // cursor after the last one included. The text area reaches one pixel into each side
  // margin, as an edit box with a fixed-pitch font has next to no margins.
  input_->setTextMargins(-1, 0, -1, 0);
  QStyleOptionFrame option;
  option.initFrom(input_);
  option.lineWidth = input_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, input_);
  const QRect contents =
      input_->style()->subElementRect(QStyle::SE_LineEditContents, &option, input_);
  const QMargins margins = input_->textMargins();
  // The line edit keeps two pixels inside its text area on each side, and one for the cursor.
  constexpr int kInnerMargins = 2 * 2 + 1;
  const int room = contents.width() - margins.left() - margins.right() - kInnerMargins;
  const int digit = input_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  input_->setMaxLength(std::max(1, room / std::max(1, digit)));
}

void CVarInputDlg::LoadControls() {
  label_->setText(FromBytes(prompt));
  // A screen reader names the box by its question.
  input_->setAccessibleName(FromBytes(prompt));
  input_->setText(FromBytes(answer));
  input_->selectAll();
  input_->setFocus(Qt::OtherFocusReason);
}

void CVarInputDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  input_->setFocus(Qt::OtherFocusReason);
}

bool CVarInputDlg::ShowModal() {
  LoadControls();
  return exec() == QDialog::Accepted;
}

void CVarInputDlg::Open() {
  LoadControls();
  setModal(true);
  show();
}

void CVarInputDlg::accept() {
  answer = ToBytes(input_->text());
  QDialog::accept();
}

bool AskForVariable(QWidget* parent, std::string_view prompt, std::string& answer,
                    int zoomPercent) {
  CVarInputDlg dialog(parent, zoomPercent);
  dialog.prompt = std::string(prompt);
  dialog.answer = answer;
  if (!dialog.ShowModal()) return false;
  answer = dialog.answer;
  return true;
}

}  // namespace korvane::desktop
