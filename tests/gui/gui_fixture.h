// SPDX-License-Identifier: MIT
#pragma once

// A main window whose modal boxes are stand-ins: the chooser and the question about saving
// answer from queues, the input dialog is the real one driven by typing, the About box is only
// counted. Nothing waits. Each test starts with no settings kept.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/log_view.h"
#include "desktop/main_window.h"
#include "desktop/program_editor.h"
#include "desktop/var_input_dialog.h"
#include "desktop/watch_grid.h"

namespace korvane::desktop {

class MainWindowTest : public ::testing::Test {
 protected:
  struct ChooserOpening {
    std::string title, description, pattern;
  };
  struct InputOpening {
    std::string prompt, shownAnswer;
  };

  void SetUp() override {
    QSettings(QStringLiteral("Korvane"), QCoreApplication::applicationName()).clear();
    MakeWindow();
  }

  void MakeWindow() {
    ModalBoxes boxes;
    boxes.chooser = [this](std::string_view title, std::string_view description,
                           std::string_view pattern) -> std::optional<std::string> {
      chooserOpenings.push_back(
          {std::string(title), std::string(description), std::string(pattern)});
      if (chooserAnswers.empty()) return std::nullopt;
      std::optional<std::string> answer = chooserAnswers.front();
      chooserAnswers.pop_front();
      return answer;
    };
    boxes.asker = [this](std::string_view prompt, std::string& answer) {
      return AnswerByTyping(prompt, answer);
    };
    boxes.about = [this](QWidget*) { ++aboutOpenings; };
    boxes.errorCodes = [this](QWidget*) { ++errorCodesOpenings; };
    boxes.saveQuestion = [this](const QString& name) {
      saveQuestions.push_back(name.toStdString());
      if (saveAnswers.empty()) {
        ADD_FAILURE() << "an unexpected question about saving " << name.toStdString();
        return SaveAnswer::kCancel;
      }
      const SaveAnswer answer = saveAnswers.front();
      saveAnswers.pop_front();
      return answer;
    };
    boxes.recoveryQuestion = [this](const QString& name, const QDateTime& time) {
      recoveryOffers.push_back({name.toStdString(), time});
      if (recoveryAnswers.empty()) {
        ADD_FAILURE() << "an unexpected offer to recover " << name.toStdString();
        return RecoveryAnswer::kLater;
      }
      const RecoveryAnswer answer = recoveryAnswers.front();
      recoveryAnswers.pop_front();
      return answer;
    };
    boxes.findText = [this](const QString&) -> std::optional<QString> {
      if (findAnswers.empty()) return std::nullopt;
      const std::optional<QString> answer = findAnswers.front();
      findAnswers.pop_front();
      return answer;
    };
    boxes.lineNumber = [this](int, int last) -> std::optional<int> {
      lineAsked.push_back(last);
      if (lineAnswers.empty()) return std::nullopt;
      const std::optional<int> answer = lineAnswers.front();
      lineAnswers.pop_front();
      return answer;
    };
    window = std::make_unique<CKrv1Dlg>(std::move(boxes));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  // The real input dialog over the window; the next entry of `typing` is typed into it and
  // confirmed with Enter, or, for nullopt (or none left), it is dismissed with Escape.
  bool AnswerByTyping(std::string_view prompt, std::string& answer) {
    CVarInputDlg dialog(window.get());
    dialog.prompt = std::string(prompt);
    dialog.answer = answer;
    dialog.Open();
    inputOpenings.push_back(
        {dialog.PromptLabel()->text().toStdString(), dialog.InputBox()->text().toStdString()});
    if (whileAsking) whileAsking();
    std::optional<std::string> typed;
    if (!typing.empty()) {
      typed = typing.front();
      typing.pop_front();
    }
    if (typed) {
      QTest::keyClicks(dialog.InputBox(), QString::fromStdString(*typed));
      QTest::keyClick(dialog.InputBox(), Qt::Key_Return);
    } else {
      QTest::keyClick(dialog.InputBox(), Qt::Key_Escape);
    }
    if (dialog.result() != QDialog::Accepted) return false;
    answer = dialog.answer;
    return true;
  }

  static QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

  // The menu titled `title` (mnemonic marks aside).
  QMenu* Menu(const QString& title) const {
    for (QAction* action : window->menuBar()->actions()) {
      if (Plain(action->text()) == title) return action->menu();
    }
    return nullptr;
  }

  // The texts of a menu's items, "-" for a separator.
  std::vector<std::string> MenuItems(const QString& title) const {
    std::vector<std::string> items;
    for (QAction* action : Menu(title)->actions()) {
      items.push_back(action->isSeparator() ? "-" : Plain(action->text()).toStdString());
    }
    return items;
  }

  // Chooses the item `item` of the menu `title`, as a click on it does.
  void Choose(const QString& title, const QString& item) const {
    QMenu* menu = Menu(title);
    ASSERT_NE(menu, nullptr) << title.toStdString();
    for (QAction* action : menu->actions()) {
      if (Plain(action->text()) == item) {
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        return;
      }
    }
    FAIL() << "no item " << item.toStdString();
  }

  QPushButton* Button(const QString& text) const {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
      if (button->text() == text) return button;
    }
    return nullptr;
  }

  void Click(const QString& text) const {
    QPushButton* button = Button(text);
    ASSERT_NE(button, nullptr) << text.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }

  std::vector<std::string> Log() const {
    std::vector<std::string> lines;
    for (int i = 0; i < window->OutputMemo().LineCount(); ++i) {
      lines.push_back(window->OutputMemo().Line(i));
    }
    return lines;
  }

  void Type(const QString& text) const { QTest::keyClicks(&window->InMemo(), text); }

  std::string Program() const { return window->InMemo().toPlainText().toStdString(); }

  // The bytes of the program as the editor holds them, its lines joined by LF.
  std::string ProgramBytes() const {
    std::string bytes;
    for (int i = 0; i < window->Operations().GetProgramLineCount(); ++i) {
      if (i > 0) bytes += '\n';
      bytes += window->Operations().EditorLine(i);
    }
    return bytes;
  }

  std::unique_ptr<CKrv1Dlg> window;
  std::deque<std::optional<std::string>> chooserAnswers;
  std::vector<ChooserOpening> chooserOpenings;
  std::deque<std::optional<std::string>> typing;
  std::vector<InputOpening> inputOpenings;
  // Called while the input dialog is open, before it is answered.
  std::function<void()> whileAsking;
  int aboutOpenings = 0;
  int errorCodesOpenings = 0;
  std::deque<SaveAnswer> saveAnswers;
  std::vector<std::string> saveQuestions;
  struct RecoveryOffer {
    std::string name;
    QDateTime time;
  };
  // Answers of Edit > Find and Go to Line (nullopt: cancelled), and the last line offered.
  std::deque<std::optional<QString>> findAnswers;
  std::deque<std::optional<int>> lineAnswers;
  std::vector<int> lineAsked;
  std::deque<RecoveryAnswer> recoveryAnswers;
  std::vector<RecoveryOffer> recoveryOffers;
};

}  // namespace korvane::desktop
