// SPDX-License-Identifier: MIT
// The Trace Table window, the decimal column of the Watch, and Run to End: stopping at an
// error, and Stop taken in the middle of a long run.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "desktop/trace_pane.h"
#include "gui_fixture.h"
#include "interpreter/step_back.h"
#include "interpreter/trace.h"
#include "tests/bench_state.h"
#include "tests/test_support.h"
#include "window/watch_table.h"
#include "workbench/commands.h"
#include "workbench/trace_sheet.h"

namespace korvane::desktop {
namespace {

// Reads b, then adds, subtracts and copies: every press of it writes or reads a value.
constexpr const char* kProgram =
    "var a,b,c;\nbegin\nreadln(b);\na:=12;\nc:=a+b;\nc:=c-333300000000000000000011;\nend.";

std::vector<std::string> Headers(const QTableView& table) {
  std::vector<std::string> headers;
  for (int column = 0; column < table.model()->columnCount(); ++column) {
    headers.push_back(table.model()
                          ->headerData(column, Qt::Horizontal, Qt::DisplayRole)
                          .toString()
                          .toStdString());
  }
  return headers;
}

std::string Text(const QTableView& table, int row, int column, int role = Qt::DisplayRole) {
  return table.model()->index(row, column).data(role).toString().toStdString();
}

TEST_F(MainWindowTest, TraceTableIsHiddenAtFirstShownByCtrlTAndRemembered) {
  EXPECT_FALSE(window->TraceTable().isVisible());
  QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(window->TraceTable().isVisible());
  // A new window shows it again, and hides it once it is hidden.
  MakeWindow();
  EXPECT_TRUE(window->TraceTable().isVisible());
  Choose("View", "Trace Table");
  EXPECT_FALSE(window->TraceTable().isVisible());
  MakeWindow();
  EXPECT_FALSE(window->TraceTable().isVisible());
}

// The rows as the presses make them: the columns, the written cells marked, the narration in
// the table, the window beside it and the status line's detail; a click on a row, or Enter in
// it, leaves the state of that many presses.
TEST_F(MainWindowTest, TraceRowsAndGoingBackToARow) {
  Choose("View", "Trace Table");
  window->Operations().SetProgramText(kProgram);
  typing = {"3"};
  for (int press = 0; press < 6; ++press) Click("Execute");
  QTableView& table = window->TraceTable().Table();
  ASSERT_EQ(table.model()->rowCount(), 6);
  EXPECT_EQ(Headers(table),
            (std::vector<std::string>{"press", "line", "statement", "a", "b", "c", "narration"}));
  // Press 5 handled line 03, a:=12: only a's cell is marked as written.
  EXPECT_EQ(Text(table, 4, 0), "5");
  EXPECT_EQ(Text(table, 4, 1), "03");
  EXPECT_EQ(Text(table, 4, 2), "a:=12;");
  EXPECT_EQ(Text(table, 4, 3), "12");
  EXPECT_EQ(Text(table, 4, 4), "3");
  EXPECT_TRUE(table.model()->index(4, 3).data(Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(table.model()->index(4, 4).data(Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(Text(table, 4, 3, Qt::AccessibleTextRole),
            "a = 12 (6 in decimal), written by this press");
  EXPECT_EQ(Text(table, 4, 6), "a:=12: a is now 12 (6 in decimal)");
  EXPECT_EQ(Text(table, 5, 6), "c:=a+b: 12 + 3 = 21 (9 in decimal), c is now 21 (9 in decimal)");
  EXPECT_EQ(window->TraceTable().Narration().text().toStdString(), Text(table, 5, 6));
  EXPECT_EQ(window->StatusLine().accessibleDescription().toStdString(), Text(table, 5, 6));

  // The state of three presses, made afresh in a headless window.
  HeadlessWindow headless;
  MemoryFiles files;
  Workbench bench(headless, files);
  SetUpWatch(bench);
  headless.SetProgramText(kProgram);
  for (int press = 0; press < 3; ++press) RunCommand(bench, CommandId::kExecute);
  const QRect third = table.visualRect(table.model()->index(2, 2));
  QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, third.center());
  EXPECT_EQ(table.model()->rowCount(), 3);
  EXPECT_EQ(Log(), headless.LogLines());
  for (int row = 1; row < WatchGrid::kRows; ++row) {
    EXPECT_EQ(window->Watch().Cell(row, 1), headless.WatchCell(row, 1)) << row;
  }
  EXPECT_EQ(window->bench().run.currentLine, bench.run.currentLine);
  // Enter in the first row goes back to just after the start press.
  table.setFocus();
  table.setCurrentIndex(table.model()->index(0, 0));
  QTest::keyClick(&table, Qt::Key_Return);
  EXPECT_EQ(table.model()->rowCount(), 1);
  EXPECT_EQ(Log().size(), 2U);
  // Pressing on makes the same rows again.
  typing = {"3"};
  for (int press = 0; press < 5; ++press) Click("Execute");
  EXPECT_EQ(Text(table, 5, 6), "c:=a+b: 12 + 3 = 21 (9 in decimal), c is now 21 (9 in decimal)");
  // After another command the presses cannot be undone: the rows stay, and the status says so.
  Choose("Tools", "Syntax Check");
  const std::size_t logLines = Log().size();
  QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, third.center());
  EXPECT_EQ(table.model()->rowCount(), 6);
  EXPECT_EQ(Log().size(), logLines);
  EXPECT_EQ(window->StatusLine().text().toStdString(),
            StepBackStatusText(StepBackOutcome::kForgotten));
}

// What a press paints of the table is what a paint of the whole table shows: the row added at
// the end, the rows scrolled up to make room for it, and those above them.
TEST_F(MainWindowTest, TraceTableShowsAfterEachPressWhatAWholePaintShows) {
  Choose("View", "Trace Table");
  std::string program = "var a;\nbegin\n";
  for (int line = 0; line < 40; ++line) program += "a:=a+1;\n";
  window->Operations().SetProgramText(program + "end.");
  TracePane& pane = window->TraceTable();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
  // The window as its last paints left it.
  const auto shown = [&pane] {
    QCoreApplication::processEvents();
    return pane.screen()->grabWindow(pane.winId()).toImage();
  };
  // Past the rows in sight, so that the table scrolls.
  for (int press = 1; press <= 30; ++press) {
    Click("Execute");
    const QImage painted = shown();
    pane.Table().viewport()->update();
    ASSERT_EQ(painted, shown()) << "after press " << press;
  }
}

TEST_F(MainWindowTest, DecimalValuesAddAColumnWhenChosen) {
  window->Operations().SetProgramText(kProgram);
  typing = {"3"};
  for (int press = 0; press < 7; ++press) Click("Execute");
  WatchGrid& watch = window->Watch();
  // Off at first: the two columns alone.
  EXPECT_EQ(watch.columnCount(), 2);
  Choose("View", "Decimal Values");
  ASSERT_EQ(watch.columnCount(), 3);
  EXPECT_EQ(watch.horizontalHeaderItem(2)->text(), QStringLiteral("Decimal"));
  // a = 6, b = 3, c = 9 - (-5) = 14.
  const std::vector<std::string> decimals = {"6", "3", "14"};
  for (std::size_t i = 0; i < decimals.size(); ++i) {
    EXPECT_EQ(watch.item(static_cast<int>(i), 2)->text().toStdString(), decimals[i]) << i;
  }
  // The next run refreshes the column with the values; the trace cells show decimals too.
  Choose("View", "Trace Table");
  EXPECT_EQ(Text(window->TraceTable().Table(), 6, 5), "32 (14)");
  Click("Execute");  // end.
  Click("Execute");  // the start press of the next run
  EXPECT_EQ(watch.item(0, 2)->text(), QString());
  // Remembered; chosen again, the column goes.
  MakeWindow();
  EXPECT_EQ(window->Watch().columnCount(), 3);
  Choose("View", "Decimal Values");
  EXPECT_EQ(window->Watch().columnCount(), 2);
}

TEST_F(MainWindowTest, RunToEndStopsAtAnErrorUnlessAskedNotTo) {
  window->Operations().SetProgramText("var a,b;\nbegin\na:=33333333333333333333+1;\nb:=1;\nend.");
  Choose("Tools", "Run to End");
  EXPECT_TRUE(IsRunning(window->bench().run));
  EXPECT_EQ(window->bench().run.currentLine, 2);
  EXPECT_EQ(window->StatusLine().text(),
            QStringLiteral("Run to End stopped at an error: ERROR#27: LINE#02 VARIABLE:a "
                           "DESCRIPTION:PLUS_OVERFLOW"));
  // On from there it goes to the end.
  Choose("Tools", "Run to End");
  EXPECT_FALSE(IsRunning(window->bench().run));
  // Off, the same run goes through its error to the end, as pressing by hand does.
  Choose("Tools", "Stop at Errors");
  Choose("Tools", "Run to End");
  EXPECT_FALSE(IsRunning(window->bench().run));
  EXPECT_EQ(window->StatusLine().text(), QStringLiteral("Idle"));
  // The choice is remembered.
  MakeWindow();
  window->Operations().SetProgramText("var a,b;\nbegin\na:=33333333333333333333+1;\nb:=1;\nend.");
  Choose("Tools", "Run to End");
  EXPECT_FALSE(IsRunning(window->bench().run));
}

// The window paints during a long Run to End and takes Stop there: the run ends on the line it
// had reached. It paints after every press here, so that Stop comes at the first paint.
TEST_F(MainWindowTest, StopInterruptsALongRunToEnd) {
  std::string program = "var a;\nbegin\n";
  for (int i = 0; i < 32764; ++i) program += "a:=a+1;\n";
  program += "end.";
  window->Operations().SetProgramText(program);
  Choose("View", "Trace Table");
  int painted = 0;
  QTimer stopper;
  stopper.setSingleShot(true);
  QObject::connect(&stopper, &QTimer::timeout, [&] {
    painted = window->TraceTable().Table().model()->rowCount();
    Choose("Tools", "Syntax Check");  // not taken while the run presses
    Click("Stop");
  });
  window->SetRunPaintInterval(0);
  stopper.start(0);
  Choose("Tools", "Run to End");
  EXPECT_FALSE(IsRunning(window->bench().run));
  const std::vector<std::string> log = Log();
  ASSERT_GE(log.size(), 2U);
  EXPECT_NE(log[log.size() - 2].find("REASON: USER'S_INTERRUPTION"), std::string::npos);
  // The table had rows to show when Stop came, the run stopped there, and other commands
  // were not taken meanwhile.
  EXPECT_GT(painted, 0);
  EXPECT_EQ(RunTraceRows(window->bench()).size(), static_cast<std::size_t>(painted));
  EXPECT_EQ(std::count(log.begin(), log.end(), "MESSAGE: First stage of checking..."), 0);
}

// Predict mode: a field for each letter the next press writes, the press judging what was
// typed, the score, and Step Back taking a prediction away with its press.
TEST_F(MainWindowTest, PredictModeAsksJudgesAndScores) {
  window->Operations().SetProgramText(kProgram);
  typing = {"3"};
  QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
  TracePane& pane = window->TraceTable();
  EXPECT_TRUE(pane.isVisible());
  for (int press = 0; press < 3; ++press) Click("Execute");
  // Next: readln(b).
  ASSERT_NE(pane.PredictionField('b'), nullptr);
  EXPECT_EQ(pane.PredictionField('a'), nullptr);
  QTest::keyClicks(pane.PredictionField('b'), QStringLiteral("3"));
  Click("Execute");
  // Next: a:=12; predicted wrong.
  ASSERT_NE(pane.PredictionField('a'), nullptr);
  EXPECT_TRUE(pane.PredictionField('a')->text().isEmpty());
  QTest::keyClicks(pane.PredictionField('a'), QStringLiteral("6"));
  Click("Execute");
  // Next: c:=a+b, left empty: no prediction.
  Click("Execute");
  QTableView& table = pane.Table();
  EXPECT_EQ(Text(table, 3, 4), "3 \u2713");
  EXPECT_EQ(Text(table, 4, 3), "12 \u2717 6");
  EXPECT_EQ(Text(table, 4, 3, Qt::AccessibleTextRole),
            "a = 12 (6 in decimal), written by this press, predicted 6: wrong");
  // Every value cell's label is the core's English one, which the page shows too.
  const std::span<const TraceRow> rows = RunTraceRows(window->bench());
  for (int row = 0; row < table.model()->rowCount(); ++row) {
    for (int column = 3; column < 6; ++column) {
      const char letter = Headers(table)[static_cast<std::size_t>(column)].front();
      EXPECT_EQ(Text(table, row, column, Qt::ToolTipRole),
                TraceCellLabel(TraceCellFactsOf(rows[static_cast<std::size_t>(row)], letter)))
          << row << " " << letter;
    }
  }
  EXPECT_EQ(Text(table, 5, 5), "21");
  EXPECT_NE(table.model()->index(3, 4).data(Qt::BackgroundRole),
            table.model()->index(4, 3).data(Qt::BackgroundRole));
  EXPECT_EQ(pane.Score().text(), QStringLiteral("1 of 2 predictions right"));
  // Step Back twice takes the wrong prediction with its press; predicted again, it is right.
  Choose("Tools", "Step Back");
  Choose("Tools", "Step Back");
  EXPECT_EQ(pane.Score().text(), QStringLiteral("1 of 1 prediction right"));
  QTest::keyClicks(pane.PredictionField('a'), QStringLiteral("12"));
  Click("Execute");
  EXPECT_EQ(pane.Score().text(), QStringLiteral("2 of 2 predictions right"));
}

// The path of a program the tests need, or empty when it is not installed.
QString Tool(const char* name) {
  return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// The CSV file is read back by Python's csv reader, which gives its rows as JSON.
TEST_F(MainWindowTest, TraceTableAsCsv) {
  const QString python = Tool("python3");
  if (python.isEmpty()) GTEST_SKIP() << "python3 is not installed";
  window->Operations().SetProgramText(
      std::string("var a,b;\nbegin\nreadln(a,b);\nsay \"caf\xe9\", twice\nend."));
  typing = {"3", "12"};
  for (int press = 0; press < 6; ++press) Click("Execute");
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("trace.csv"));
  TracePane& pane = window->TraceTable();
  for (const bool empty : {false, true}) {
    pane.findChild<QCheckBox*>()->setChecked(empty);
    ASSERT_TRUE(pane.ExportCsv(path));
    QProcess reader;
    reader.start(python,
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f, strict=True))))"),
                  path});
    ASSERT_TRUE(reader.waitForFinished(10000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const nlohmann::json rows = nlohmann::json::parse(reader.readAllStandardOutput().toStdString());
    ASSERT_EQ(rows.size(), 7U);
    EXPECT_EQ(rows[0], (nlohmann::json{"press", "line", "statement", "a", "b", "narration"}));
    EXPECT_EQ(rows[4],
              (nlohmann::json{"4", "02", "readln(a,b);", empty ? "" : "3", empty ? "" : "12",
                              empty ? "" : "readln(a,b): a = 3, b = 12 (6 in decimal)"}));
    // A quote, a comma and a Latin-1 letter survive.
    EXPECT_EQ(rows[5][2], "say \"caf\xc3\xa9\", twice");
    EXPECT_EQ(rows[1][1], "");  // the start press handles no line
  }
}

// The PDF file is made on the offscreen platform; its first page holds the header row, and
// with the value cells left empty no value of the run.
TEST_F(MainWindowTest, TraceTableAsPdf) {
  const QString pdftotext = Tool("pdftotext");
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  window->Operations().SetProgramText(kProgram);
  typing = {"3"};
  for (int press = 0; press < 7; ++press) Click("Execute");
  const QTemporaryDir folder;
  TracePane& pane = window->TraceTable();
  for (const bool empty : {false, true}) {
    pane.findChild<QCheckBox*>()->setChecked(empty);
    const QString path =
        folder.filePath(empty ? QStringLiteral("sheet.pdf") : QStringLiteral("trace.pdf"));
    ASSERT_TRUE(pane.SavePdf(path));
    QProcess reader;
    reader.start(pdftotext,
                 {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                  QStringLiteral("1"), QStringLiteral("-layout"), path, QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished(10000));
    const std::string text = reader.readAllStandardOutput().toStdString();
    for (const char* header : {"Trace Table", "press", "line", "statement", "narration"}) {
      EXPECT_NE(text.find(header), std::string::npos) << header << "\n" << text;
    }
    EXPECT_NE(text.find("c:=a+b;"), std::string::npos) << text;
    EXPECT_EQ(text.find("is now 21") == std::string::npos, empty) << text;
  }
}

}  // namespace
}  // namespace korvane::desktop
