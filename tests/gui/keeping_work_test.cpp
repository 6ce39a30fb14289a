// SPDX-License-Identifier: MIT
// The window keeps the learner's work: the question before a changed text is dropped, the
// caption, undo of the commands that replace the text, the recent files and opening a file
// given at start.
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>

#include "gui_fixture.h"

namespace korvane::desktop {
namespace {

class KeepingWorkTest : public MainWindowTest {
 protected:
  // The four ways of dropping the text that ask first.
  enum class Leaving { kNewText, kOpenText, kExit, kCloseBox };

  std::string PathOf(const char* name) const { return folder.filePath(name).toStdString(); }

  std::string Write(const char* name, const std::string& bytes) const {
    std::string path = PathOf(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  static std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  void Leave(Leaving how) {
    switch (how) {
      case Leaving::kNewText:
        Choose("File", "New Text");
        break;
      case Leaving::kOpenText:
        Choose("File", "Open Text...");
        break;
      case Leaving::kExit:
        Choose("File", "Exit");
        break;
      case Leaving::kCloseBox:
        window->close();  // what the window manager's close box does
        break;
    }
  }

  // True when `how` went through: the text replaced, or the window gone.
  bool WentThrough(Leaving how, const std::string& opened) const {
    switch (how) {
      case Leaving::kNewText:
        return Program().empty();
      case Leaving::kOpenText:
        return Program() == opened;
      case Leaving::kExit:
      case Leaving::kCloseBox:
        return !window->isVisible();
    }
    return false;
  }

  QTemporaryDir folder;
};

TEST_F(KeepingWorkTest, EveryAnswerToTheQuestionForEveryWayOfLeaving) {
  const std::string other = Write("other.kvn", "var b;\r\n");
  // What Save Text's chooser does when Save is the answer.
  enum class Chooser { kNone, kWritable, kUnwritable, kCancelled };
  struct Answer {
    const char* name;
    SaveAnswer answer;
    Chooser chooser;
    bool goesThrough;
  };
  const Answer answers[] = {
      {"save", SaveAnswer::kSave, Chooser::kWritable, true},
      {"discard", SaveAnswer::kDiscard, Chooser::kNone, true},
      {"cancel", SaveAnswer::kCancel, Chooser::kNone, false},
      {"failed save", SaveAnswer::kSave, Chooser::kUnwritable, false},
      {"save cancelled in its chooser", SaveAnswer::kSave, Chooser::kCancelled, false},
  };
  for (const Leaving how :
       {Leaving::kNewText, Leaving::kOpenText, Leaving::kExit, Leaving::kCloseBox}) {
    for (const Answer& answer : answers) {
      SCOPED_TRACE(std::string(answer.name) + " when leaving by " +
                   std::to_string(static_cast<int>(how)));
      MakeWindow();
      saveQuestions.clear();
      Type("var a;");
      const std::string saved = PathOf("saved.kvn");
      QFile::remove(QString::fromStdString(saved));
      saveAnswers = {answer.answer};
      if (answer.chooser == Chooser::kWritable) chooserAnswers.push_back(saved);
      if (answer.chooser == Chooser::kUnwritable) {
        chooserAnswers.push_back(PathOf("no such folder/saved.kvn"));
      }
      if (answer.chooser == Chooser::kCancelled) chooserAnswers.push_back(std::nullopt);
      // Open Text chooses its file only once the question is settled.
      if (how == Leaving::kOpenText && answer.goesThrough) chooserAnswers.push_back(other);
      const std::vector<std::string> logBefore = Log();

      Leave(how);

      EXPECT_EQ(saveQuestions, std::vector<std::string>{"Untitled"});
      EXPECT_EQ(WentThrough(how, "var b;"), answer.goesThrough);
      if (answer.chooser == Chooser::kWritable) {
        EXPECT_EQ(Read(saved), "var a;\r\n");
      } else {
        EXPECT_FALSE(QFile::exists(QString::fromStdString(saved)));
      }
      if (!answer.goesThrough) {
        // Everything as it was: the text, still changed, the window and, but for the failure
        // line of a failed save, the log.
        EXPECT_EQ(Program(), "var a;");
        EXPECT_TRUE(window->InMemo().document()->isModified());
        EXPECT_TRUE(window->isVisible());
        const bool failed = answer.chooser == Chooser::kUnwritable;
        EXPECT_EQ(Log().size(), logBefore.size() + (failed ? 1 : 0));
        if (failed) {
          EXPECT_EQ(Log().back().rfind("MESSAGE: File has not been saved: ", 0), 0u);
        }
      }
      EXPECT_TRUE(chooserAnswers.empty()) << "a chooser was not opened";
      chooserAnswers.clear();
    }
  }
}

TEST_F(KeepingWorkTest, NoQuestionWhileTheTextIsUnchanged) {
  const std::string program = Write("program.kvn", "var a;\r\nbegin\r\nend.\r\n");
  // A fresh window, a text just opened and one just saved count as unchanged.
  Choose("File", "New Text");
  chooserAnswers = {program};
  Choose("File", "Open Text...");
  Type("x");
  chooserAnswers = {PathOf("copy.kvn"), program};
  Choose("File", "Save Text...");
  Choose("File", "Open Text...");
  EXPECT_EQ(Program(), "var a;\nbegin\nend.");
  Choose("File", "Exit");
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(saveQuestions.empty());
}

TEST_F(KeepingWorkTest, TheCaptionNamesTheFileAndMarksAChange) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Korvane"));
  Type("var a;");
  // still from no file, and changed
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Korvane*"));
  const std::string path = PathOf("prog.kvn");
  chooserAnswers = {path};
  Choose("File", "Save Text...");
  EXPECT_EQ(window->windowTitle(), QStringLiteral("prog.kvn[*] \u2014 Korvane"));
  EXPECT_FALSE(window->isWindowModified());
  Type("x");
  EXPECT_TRUE(window->isWindowModified());
  // The choosers start on the file: Save Text on its name, Open Text in its folder.
  EXPECT_EQ(window->ChooserStart("Save Korvane File").toStdString(), path);
  EXPECT_EQ(window->ChooserStart("Open Korvane File"), folder.path());
  saveAnswers = {SaveAnswer::kDiscard};
  Choose("File", "New Text");
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Korvane"));
  EXPECT_FALSE(window->isWindowModified());
  // from no file again, the choosers start in the folder last used
  EXPECT_EQ(window->ChooserStart("Save Korvane File"), folder.path());
  EXPECT_EQ(saveQuestions, std::vector<std::string>{"prog.kvn"});
}

TEST_F(KeepingWorkTest, EachTextCommandIsOneUndoableStep) {
  // Bytes beyond ASCII and a CR inside a line come back as they were.
  const std::string eightBit = "var a;\nbegin\n\xe9\xff\rx\t \nend.";
  const std::string repeated = "var a,b,c,d;\nbegin\nc:=a+b;\nd:=a+b;\nend.";
  const std::string opened = Write("opened.kvn", "var z;\r\n");
  struct Case {
    const char* menu;
    const char* command;
    std::string before;
    std::string after;
  };
  const Case cases[] = {
      {"File", "New Text", eightBit, ""},
      {"File", "Open Text...", eightBit, "var z;"},
      {"Tools", "Optimize", repeated, "var a,b,c,d,z;\nbegin\nz:=a+b;\nc:=z;\nd:=z;\nend."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    MakeWindow();
    const std::string& before = c.before;
    window->Operations().SetProgramText(before);
    window->InMemo().document()->setModified(false);
    chooserAnswers = {opened};
    Choose(c.menu, c.command);
    const std::string after = ProgramBytes();
    EXPECT_EQ(after, c.after);
    const std::vector<std::string> log = Log();
    window->InMemo().setFocus();
    QTest::keyClick(&window->InMemo(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ProgramBytes(), before);
    QTest::keyClick(&window->InMemo(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ProgramBytes(), after);
    QTest::keyClick(&window->InMemo(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&window->InMemo(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(ProgramBytes(), after);
    EXPECT_EQ(Log(), log);  // undo and redo leave the log alone
  }
}

TEST_F(KeepingWorkTest, RecentFilesKeepTheLastEightAndDropAMissingOne) {
  std::vector<std::string> paths;
  for (int i = 0; i < 9; ++i) {
    const std::string name = "file" + std::to_string(i) + ".kvn";
    paths.push_back(Write(name.c_str(), "var a;\r\n"));
    chooserAnswers = {paths.back()};
    Choose("File", "Open Text...");
  }
  // Opening one again moves it to the top.
  chooserAnswers = {paths[3]};
  Choose("File", "Open Text...");
  const std::vector<std::string> expected = {paths[3], paths[8], paths[7], paths[6],
                                             paths[5], paths[4], paths[2], paths[1]};
  EXPECT_EQ(window->RecentFiles(), expected);

  // The menu lists them once it opens, and its items open them; a file gone since is dropped
  // with the line Open Text writes for it.
  QMenu* recent = window->RecentFilesMenu();
  emit recent->aboutToShow();
  ASSERT_EQ(recent->actions().size(), 8);
  EXPECT_TRUE(recent->actions().at(1)->text().endsWith(QString::fromStdString(paths[8])));
  ASSERT_TRUE(QFile::remove(QString::fromStdString(paths[8])));
  const std::size_t logSize = Log().size();
  recent->actions().at(1)->trigger();
  ASSERT_EQ(Log().size(), logSize + 1);
  EXPECT_EQ(Log().back().rfind("MESSAGE: File has not been opened: " + paths[8] + " (", 0), 0u);
  EXPECT_EQ(window->RecentFiles().size(), 7u);
  emit recent->aboutToShow();
  recent->actions().at(1)->trigger();  // now paths[7]
  EXPECT_EQ(Log().back(), "MESSAGE: File has been opened: " + paths[7]);
  EXPECT_EQ(window->RecentFiles().front(), paths[7]);

  // A new window finds them where the settings keep them.
  MakeWindow();
  EXPECT_EQ(window->RecentFiles().front(), paths[7]);
}

TEST_F(KeepingWorkTest, AFileGivenAtStartOpensAsOpenTextOpensIt) {
  const std::string path = Write("start.kvn", "var a;\r\nbegin\r\nend.\r\n");
  chooserAnswers = {path};
  Choose("File", "Open Text...");
  const std::vector<std::string> byChooser = Log();
  const std::string text = ProgramBytes();

  MakeWindow();
  window->OpenFile(path);
  EXPECT_EQ(Log(), byChooser);
  EXPECT_EQ(ProgramBytes(), text);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("start.kvn[*] \u2014 Korvane"));

  MakeWindow();
  const std::string missing = PathOf("missing.kvn");
  window->OpenFile(missing);
  ASSERT_EQ(Log().size(), 1u);
  EXPECT_EQ(Log()[0].rfind("MESSAGE: File has not been opened: " + missing + " (", 0), 0u);
  EXPECT_EQ(Program(), "");
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Korvane"));
}

}  // namespace
}  // namespace korvane::desktop
