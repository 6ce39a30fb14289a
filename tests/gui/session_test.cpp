// SPDX-License-Identifier: MIT
// Every command of the table chosen through its menu item or button gives what the core gives
// over the headless window for the same session: the same log, the same program text, the
// same Watch and the same files. The file chooser opens with the settings of each command.
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "gui_fixture.h"
#include "tests/test_support.h"
#include "window/headless_window.h"
#include "window/watch_table.h"
#include "workbench/system_files.h"

namespace korvane::desktop {
namespace {

// One step of a session: a command, and what its boxes are answered with.
struct Step {
  CommandId command;
  std::optional<std::string> chooserAnswer;  // for the file commands; nullopt cancels
  std::optional<std::string> typed;          // for each question of a readln line
  bool recent = false;  // Open Text of chooserAnswer from File > Recent Files: no chooser
};

// Every command, and a Step Back after each: after any command but Execute the Step Back does
// nothing, and the status line says why; after Execute it undoes the press.
TEST_F(MainWindowTest, EveryCommandDoesWhatTheCoreDoes) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string dir = folder.path().toStdString();
  const std::string program = dir + "/prog.kvn";
  {
    std::ofstream out(program, std::ios::binary);
    out << "var a,b,c,d;\r\nbegin\r\nreadln(a,b);\r\nc:=a+b;\r\nd:=a+b;\r\nend.\r\n";
  }
  const Step back = {CommandId::kStepBack, {}, {}};
  const Step execute = {CommandId::kExecute, {}, {}};
  const std::vector<Step> session = {
      {CommandId::kOpenText, program, {}},
      back,  // nothing to undo
      {CommandId::kSyntaxCheck, {}, {}},
      execute,
      execute,
      execute,
      back,  // undoes the press of line 1
      execute,
      {CommandId::kExecute, {}, "3"},
      execute,
      {CommandId::kSaveLog, dir + "/run", {}},  // no dot anywhere: ".kvj" is added
      back,
      execute,
      {CommandId::kOptimize, {}, {}},  // stops the run, merges a+b
      back,
      {CommandId::kSaveText, dir + "/optimized", {}},  // ".kvn" added
      back,
      {CommandId::kStop, {}, {}},
      back,
      {CommandId::kOpenText, std::nullopt, {}},  // cancelled: nothing at all
      back,
      execute,
      execute,
      {CommandId::kSaveText, dir + "/second.kvn", {}},  // during a run
      back,
      execute,
      {CommandId::kOpenText, program, {}},  // stops the run
      back,
      execute,
      execute,
      {CommandId::kOpenText, program, {}, true},
      back,
      execute,
      {CommandId::kNewLog, {}, {}},
      back,
      execute,
      {CommandId::kNewText, {}, {}},  // stops the run
      back,
      {CommandId::kNewLog, {}, {}},
      {CommandId::kSaveLog, dir + "/empty.kvj", {}},
  };
  // The workbench over the headless window, given the same answers.
  HeadlessWindow headless;
  SystemFiles files;
  Workbench bench(headless, files);
  SetUpWatch(bench);  // as the window's start-up does
  // The desktop window; the commands through the menus and buttons.
  const std::map<CommandId, std::pair<QString, QString>> items = {
      {CommandId::kNewText, {"File", "New Text"}},
      {CommandId::kOpenText, {"File", "Open Text..."}},
      {CommandId::kSaveText, {"File", "Save Text..."}},
      {CommandId::kNewLog, {"File", "New Log"}},
      {CommandId::kSaveLog, {"File", "Save Log..."}},
      {CommandId::kSyntaxCheck, {"Tools", "Syntax Check"}},
      {CommandId::kOptimize, {"Tools", "Optimize"}},
      {CommandId::kStepBack, {"Tools", "Step Back"}},
  };
  const auto choosing = [](const Step& step) {
    return !step.recent &&
           (step.command == CommandId::kOpenText || step.command == CommandId::kSaveText ||
            step.command == CommandId::kSaveLog);
  };
  // The log and whether the editor is blocked after each step.
  std::vector<std::pair<std::vector<std::string>, bool>> stateInWindow;
  std::vector<std::pair<std::vector<std::string>, bool>> stateInCore;
  // What the status line says after each step, and what it gives a screen reader.
  std::vector<std::pair<QString, QString>> shownByWindow;
  std::map<std::string, std::string> savedByWindow;
  for (const Step& step : session) {
    if (choosing(step)) chooserAnswers.push_back(step.chooserAnswer);
    if (step.typed) typing.push_back(step.typed);
    if (step.recent) {
      window->OpenFile(*step.chooserAnswer);
    } else if (step.command == CommandId::kExecute) {
      Click("Execute");
    } else if (step.command == CommandId::kStop) {
      Click("Stop");
    } else {
      Choose(items.at(step.command).first, items.at(step.command).second);
    }
    shownByWindow.emplace_back(window->StatusLine().text(), window->StatusLine().accessibleName());
    stateInWindow.emplace_back(Log(), window->InMemo().isReadOnly());
  }
  for (const char* name : {"/run.kvj", "/optimized.kvn", "/second.kvn", "/empty.kvj"}) {
    savedByWindow[name] = ReadBytes(dir + name);
    std::filesystem::remove(dir + name);
  }
  std::vector<std::pair<QString, QString>> shownByCore;
  for (const Step& step : session) {
    if (choosing(step)) headless.QueueChooserAnswer(step.chooserAnswer);
    if (step.typed) headless.QueueInputAnswer(step.typed);
    const Outcome outcome =
        RunCommand(bench, step.command, step.recent ? *step.chooserAnswer : std::string());
    stateInCore.emplace_back(headless.LogLines(), headless.IsInMemoBlocked());
    shownByCore.emplace_back(QString::fromLatin1(outcome.status.c_str()),
                             QString::fromLatin1(outcome.spokenStatus.c_str()));
    if (step.command == CommandId::kStepBack) {
      // Only the presses since the latest other command are undone.
      const bool afterPress =
          (&step - session.data()) > 0 && (&step - 1)->command == CommandId::kExecute;
      EXPECT_EQ(outcome.stepBack == StepBackOutcome::kSteppedBack, afterPress)
          << "step " << (&step - session.data());
    }
  }

  EXPECT_EQ(Log(), headless.LogLines());
  EXPECT_EQ(stateInWindow, stateInCore);
  EXPECT_EQ(shownByWindow, shownByCore);
  EXPECT_EQ(Program(), "");
  for (int row = 0; row < WatchGrid::kRows; ++row) {
    for (int column = 0; column < WatchGrid::kColumns; ++column) {
      EXPECT_EQ(window->Watch().Cell(row, column), headless.WatchCell(row, column)) << row;
    }
  }
  for (const auto& [name, bytes] : savedByWindow) {
    EXPECT_FALSE(bytes.empty()) << name;
    EXPECT_EQ(bytes, ReadBytes(dir + name)) << name;
  }
  // The last log file holds only the line of its own save.
  EXPECT_EQ(savedByWindow["/empty.kvj"], "MESSAGE: Log has been saved: " + dir + "/empty.kvj\r\n");

  // The chooser opened for every file command but the one from Recent Files (the cancelled one
  // too), with each command's settings.
  const std::vector<std::string> open = {"Open Korvane File", "Korvane File (*.kvn)", "*.kvn"};
  const std::vector<std::string> saveText = {"Save Korvane File", "Korvane File (*.kvn)", "*.kvn"};
  const std::vector<std::string> saveLog = {"Save Korvane Log", "Korvane Log (*.kvj)", "*.kvj"};
  const std::vector<std::vector<std::string>> expected = {open,     saveLog, saveText, open,
                                                          saveText, open,    saveLog};
  ASSERT_EQ(chooserOpenings.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ((std::vector<std::string>{chooserOpenings[i].title, chooserOpenings[i].description,
                                        chooserOpenings[i].pattern}),
              expected[i])
        << "opening " << i;
  }
}

TEST_F(MainWindowTest, SaveTextWritesWholeEditorLines) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string path = folder.path().toStdString() + "/long.kvn";
  const std::string longLine(300, 'x');
  Type(QString::fromStdString(longLine));
  QTest::keyClick(&window->InMemo(), Qt::Key_Return);
  Type("end.");
  chooserAnswers.push_back(path);
  QTest::keyClick(&window->InMemo(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(ReadBytes(path), longLine + "\r\nend.\r\n");
  EXPECT_EQ(Log(), (std::vector<std::string>{"MESSAGE: File has been saved: " + path}));
}

// A name with a line break or a terminal escape is shown escaped in the log, the caption and
// the recent files, as korvane-cli shows it; the file itself is the one of those bytes.
TEST_F(MainWindowTest, ControlBytesOfANameAreShownEscaped) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string path = folder.path().toStdString() + "/a\nb\x1b.kvn";
  { std::ofstream(path, std::ios::binary) << "var a;\r\nbegin\r\nend.\r\n"; }
  window->OpenFile(path);
  const std::string shown = folder.path().toStdString() + "/a\\x0Ab\\x1B.kvn";
  EXPECT_EQ(Log(), (std::vector<std::string>{"MESSAGE: File has been opened: " + shown}));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("a\\x0Ab\\x1B.kvn[*] \u2014 Korvane"));
}

}  // namespace
}  // namespace korvane::desktop
