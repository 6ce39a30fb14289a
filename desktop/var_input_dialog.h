// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;

namespace korvane::desktop {

// The variable input dialog of a "readln(" line: caption "InputMemo", the prompt in its
// label and a one-line input box that takes only the digits 0 to 9, no more of them than fit
// its width. Enter or "OK" confirms and stores the box's text into `answer`; Escape dismisses
// and leaves `answer` as it was. It has no close box.
class CVarInputDlg final : public QDialog {
  Q_OBJECT

 public:
  // The dialog at `zoomPercent` of its size.
  explicit CVarInputDlg(QWidget* parent = nullptr, int zoomPercent = 100);

  // The held answer, shown in the input box on opening, replaced by its text on confirming.
  std::string answer;
  // The question shown in the label on opening.
  std::string prompt;

  // Opens the dialog modally; true when the user confirmed.
  bool ShowModal();

  // Shows the dialog without waiting, its controls filled from `prompt` and `answer` as on
  // opening; the result is known once it is closed (result()).
  void Open();

  // The controls, for the keyboard to reach them.
  QLineEdit* InputBox() const { return input_; }
  QLabel* PromptLabel() const { return label_; }
  QPushButton* OkButton() const { return ok_; }

 public slots:
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LoadControls();
  void LimitInputToItsWidth();

  QLabel* label_;
  QLineEdit* input_;
  QPushButton* ok_;
};

// Asks for a value with the dialog over `parent`: shows `prompt` and `answer`; on
// confirmation `answer` takes the typed text and the result is true, on dismissal `answer`
// stays and the result is false. The dialog is shown at `zoomPercent` of its size.
bool AskForVariable(QWidget* parent, std::string_view prompt, std::string& answer,
                    int zoomPercent = 100);

}  // namespace korvane::desktop
