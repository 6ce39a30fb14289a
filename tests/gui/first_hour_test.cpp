// SPDX-License-Identifier: MIT
// What a learner meets in the first hour: the recent files from any folder, the choosers'
// buttons and first folder, the log's tooltips within the screen, the example programs, Find
// and Go to Line.
#include <unistd.h>

#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolTip>
#include <fstream>

#include "desktop/file_chooser.h"
#include "gui_fixture.h"
#include "tests/gui/log_rows.h"
#include "workbench/file_commands.h"
#include "workbench/program_file.h"

namespace korvane::desktop {
namespace {

class FirstHourTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("sub")));
    std::ofstream(folder.filePath(QStringLiteral("prog.kvn")).toStdString(), std::ios::binary)
        << "var a;\r\nbegin\r\nend.\r\n";
    before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
  }
  void TearDown() override {
    QDir::setCurrent(before);
    MainWindowTest::TearDown();
  }

  QTemporaryDir folder;
  QString before;
};

TEST_F(FirstHourTest, ARecentFileIsKeptFromTheRootAndListedOnce) {
  const std::string absolute = QDir::cleanPath(folder.filePath("prog.kvn")).toStdString();
  // every way of writing the same file, from the folder it lies in
  for (const std::string& spelling :
       {std::string("prog.kvn"), std::string("./prog.kvn"), std::string("sub/../prog.kvn"),
        std::string("sub//..//prog.kvn"), absolute}) {
    window->OpenFile(spelling);
    EXPECT_EQ(window->RecentFiles(), std::vector<std::string>{absolute}) << spelling;
  }
  // the log line keeps the path as it was given
  EXPECT_EQ(Log().back().rfind("MESSAGE: ", 0), 0u);
  // from another folder the entry still opens the file
  ASSERT_TRUE(QDir::setCurrent(folder.filePath(QStringLiteral("sub"))));
  window->RecentFilesMenu()->aboutToShow();
  window->RecentFilesMenu()->actions().at(0)->trigger();
  EXPECT_EQ(Log().back(), "MESSAGE: File has been opened: " + absolute);
  EXPECT_EQ(window->RecentFiles(), std::vector<std::string>{absolute});
}

TEST(FileChoosers, TheSaveChoosersSaySaveAndTheOpenOneSaysOpen) {
  struct Case {
    const FileChooserSettings& chooser;
    const char* button;
  };
  const Case cases[] = {
      {kOpenTextChooser, "Open"}, {kSaveTextChooser, "Save"}, {kSaveLogChooser, "Save"}};
  for (const Case& c : cases) {
    const std::unique_ptr<QFileDialog> dialog = MakeFileChooser(
        nullptr, c.chooser.title, c.chooser.filterDescription, c.chooser.filterPattern, {});
    // still the opening kind, which asks nothing before replacing a file
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    dialog->show();
    bool found = false;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      found = found || button->text().remove(QLatin1Char('&')) == QLatin1String(c.button);
    }
    EXPECT_TRUE(found) << c.chooser.title;
  }
}

TEST_F(FirstHourTest, TheLogTooltipWrapsWithinTheWindow) {
  window->Operations().SetProgramText("var a;\nbegin\nB:=a;\nend.");
  window->RunCommand(CommandId::kSyntaxCheck);
  LogView& log = window->OutputMemo();
  int errorRow = -1;
  for (int row = 0; row < log.LineCount(); ++row) {
    if (log.Line(row).rfind("ERROR#", 0) == 0) errorRow = row;
  }
  ASSERT_GE(errorRow, 0);
  const QRect line = LogRowRect(log, errorRow);
  QToolTip::showText(log.viewport()->mapToGlobal(line.center()), LogRowToolTip(log, errorRow),
                     log.viewport());
  QWidget* tip = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->inherits("QTipLabel") && widget->isVisible()) tip = widget;
  }
  ASSERT_NE(tip, nullptr);
  EXPECT_LE(tip->width(), window->width());
  QToolTip::hideText();
}

TEST_F(FirstHourTest, TheExamplesAreListedAndOpenAsOpenTextOpensThem) {
  QMenu* examples = nullptr;
  for (QAction* item : Menu(QStringLiteral("File"))->actions()) {
    if (Plain(item->text()) == QLatin1String("Examples")) examples = item->menu();
  }
  ASSERT_NE(examples, nullptr);
  examples->aboutToShow();
  const QDir bundled(QStringLiteral(KORVANE_SOURCE_DIR "/examples"));
  const QStringList names = bundled.entryList({QStringLiteral("*.kvn")}, QDir::Files, QDir::Name);
  ASSERT_FALSE(names.isEmpty());
  QStringList listed;
  for (QAction* item : examples->actions()) listed.append(item->text());
  EXPECT_EQ(listed, names);

  QAction* first = examples->actions().at(0);
  first->trigger();
  const std::string path = QFile::encodeName(bundled.filePath(names[0])).toStdString();
  EXPECT_EQ(Log().at(0), "MESSAGE: File has been opened: " + path);
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), {});
  EXPECT_EQ(ProgramBytes(), ProgramTextFromBytes(bytes));
  EXPECT_EQ(window->windowTitle(), names[0] + QStringLiteral("[*] \u2014 Korvane"));
}

TEST_F(FirstHourTest, FindGoesFromMatchToMatchAndRoundTheEnd) {
  window->Operations().SetProgramText("var a,b;\nbegin\na:=1;\nb:=a;\nend.");
  ProgramEditor& editor = window->InMemo();
  struct Step {
    std::optional<QString> asked;  // Find's answer; nullopt: Find Next
    int line;                      // where the match is
    int column;
  };
  const Step steps[] = {
      {QStringLiteral("a"), 0, 1},  // from the start: "var" holds the first a
      {std::nullopt, 0, 4},         // Find Next: the a of "a,b"
      {std::nullopt, 2, 0},         {std::nullopt, 3, 3},
      {std::nullopt, 0, 1},          // round the end, back to the first
      {QStringLiteral(":="), 2, 1},  // another text, from where the cursor is
  };
  for (const Step& step : steps) {
    if (step.asked) {
      findAnswers.push_back(step.asked);
      Choose("Edit", "Find...");
    } else {
      Choose("Edit", "Find Next");
    }
    const QTextCursor cursor = editor.textCursor();
    EXPECT_EQ(cursor.block().blockNumber(), step.line);
    EXPECT_EQ(cursor.selectionStart() - cursor.block().position(), step.column);
    EXPECT_EQ(cursor.selectedText(), step.asked.value_or(cursor.selectedText()));
  }
  findAnswers.push_back(QStringLiteral("zz"));
  Choose("Edit", "Find...");
  EXPECT_EQ(window->StatusLine().text(), QStringLiteral("Not found: zz"));
  EXPECT_EQ(editor.textCursor().block().blockNumber(), 2);  // left where it was
}

TEST_F(FirstHourTest, GoToLineTakesTheNumberTheGutterShows) {
  window->Operations().SetProgramText("var a;\nbegin\na:=1;\nend.");
  ProgramEditor& editor = window->InMemo();
  struct Case {
    std::optional<int> answer;
    int line;
  };
  const Case cases[] = {{2, 2}, {0, 0}, {3, 3}, {std::nullopt, 3}};
  for (const Case& c : cases) {
    lineAnswers.push_back(c.answer);
    Choose("Edit", "Go to Line...");
    EXPECT_EQ(editor.textCursor().blockNumber(), c.line);
    EXPECT_EQ(lineAsked.back(), 3);  // the last line offered
  }
}

}  // namespace
}  // namespace korvane::desktop
