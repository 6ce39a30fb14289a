// SPDX-License-Identifier: MIT
// Nothing lost to a crash: the recovery copy of a changed text, its format, when it is written
// and removed, the offer at the next start, the copies of two windows, and the end by a signal.
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <csignal>
#include <fstream>

#include "desktop/ending_signals.h"
#include "desktop/latin1.h"
#include "desktop/recovery.h"
#include "gui_fixture.h"

namespace korvane {

// A text by its lines, in the names of the cases.
void PrintTo(const RecoveredText& text, std::ostream* out) {
  *out << text.lines.size() << " lines from \"" << text.filePath << '"';
}

namespace desktop {
namespace {

// Every byte but LF, which ends a line, can stand in a line: CR at its end too.
const RecoveredText kAwkwardText{
    std::string("/tmp/d\xe9j\xe0 vu/\x01odd.kvn"),
    {"var a;", "", std::string("a:=\xff\t1;\r"), std::string("\r\x00\x7f", 3), "end."}};

class RecoveryCodecTest : public ::testing::TestWithParam<RecoveredText> {};

TEST_P(RecoveryCodecTest, ACopyGivesBackItsTextAndFile) {
  const std::string bytes = EncodeRecoveryCopy(GetParam());
  const std::optional<RecoveredText> back = DecodeRecoveryCopy(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->filePath, GetParam().filePath);
  EXPECT_EQ(back->lines, GetParam().lines);
  // A copy cut anywhere, as by a full disk, is no copy.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(DecodeRecoveryCopy(std::string_view(bytes).substr(0, size))) << size;
  }
  EXPECT_FALSE(DecodeRecoveryCopy(bytes + "x"));
}

INSTANTIATE_TEST_SUITE_P(Texts, RecoveryCodecTest,
                         ::testing::Values(
                             // a new text: no file, one empty line
                             RecoveredText{"", {""}},
                             // control bytes, Latin-1 letters and CRs in the path and the lines
                             kAwkwardText,
                             // a line that holds the digits and LFs of the layout itself
                             RecoveredText{"3\n", {"12", "\n\n", "0"}}));

TEST(RecoveryCodec, DamagedCopiesAreRefused) {
  const char* const damaged[] = {
      "",                                           // empty
      "Korvane recovery copy 2\n0\n\n1\n0\n\n",     // a later layout
      "Korvane recovery copy 1\n0\n\n0\n",          // no line at all
      "Korvane recovery copy 1\n0\n\n9999\n0\n\n",  // more lines than bytes
      "Korvane recovery copy 1\n-1\n\n1\n0\n\n",    // a negative length
      "Korvane recovery copy 1\n0\n\n1\n2\nab",     // no LF after the line
  };
  for (const char* bytes : damaged) EXPECT_FALSE(DecodeRecoveryCopy(bytes)) << bytes;
}

TEST(RecoveryFolder, TheStateFolderOrItsDefault) {
  const QByteArray before = qgetenv("XDG_STATE_HOME");
  struct Case {
    const char* state;  // nullptr: unset
    QString folder;
  };
  const Case cases[] = {
      {"/srv/state", QStringLiteral("/srv/state/Korvane")},
      // a relative folder is not to be used, by the rule of the state folder
      {"relative/state", QDir::homePath() + QStringLiteral("/.local/state/Korvane")},
      {nullptr, QDir::homePath() + QStringLiteral("/.local/state/Korvane")},
  };
  for (const Case& c : cases) {
    if (c.state == nullptr) {
      qunsetenv("XDG_STATE_HOME");
    } else {
      qputenv("XDG_STATE_HOME", c.state);
    }
    EXPECT_EQ(RecoveryFolder(), c.folder) << (c.state ? c.state : "unset");
  }
  qputenv("XDG_STATE_HOME", before);
}

class RecoveryTest : public MainWindowTest {
 protected:
  // The copy of this window as it is on the disk; nullopt when there is none.
  std::optional<RecoveredText> CopyOnDisk() const {
    const QString path = window->Recovery().Path();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    return DecodeRecoveryCopy(file.readAll().toStdString());
  }

  // The editor's text as its lines' bytes.
  std::vector<std::string> EditorLines() const {
    std::vector<std::string> lines;
    const int count = window->Operations().GetProgramLineCount();
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      lines.push_back(window->Operations().EditorLine(i));
    }
    return lines;
  }

  // Gives the editor the lines of `text`, as typing them would.
  void TypeLines(const std::vector<std::string>& lines) const {
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) text.append(QLatin1Char('\n'));
      text.append(EditorLineFromBytes(lines[i]));
    }
    window->InMemo().ReplaceText(text);
  }

  // A copy left by a window whose process was killed: a child process writes it and ends at
  // once, its lock still in place.
  static void LeaveCopyOfKilledWindow(const RecoveredText& text) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto* copy = new RecoveryCopy(RecoveryFolder());  // never destroyed, as in a crash
      _exit(copy->Keep(text) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  static int CopiesInFolder() {
    return static_cast<int>(
        QDir(RecoveryFolder()).entryList({QStringLiteral("*.kvr")}, QDir::Files).size());
  }
};

TEST_F(RecoveryTest, AChangedTextIsCopiedOnceTypingStopsAndBeforeACommand) {
  EXPECT_FALSE(CopyOnDisk());  // nothing typed, nothing kept
  Type(QStringLiteral("var a;"));
  EXPECT_FALSE(CopyOnDisk());  // not at every key
  QTRY_VERIFY_WITH_TIMEOUT(CopyOnDisk().has_value(), 6000);
  EXPECT_EQ(CopyOnDisk()->lines, std::vector<std::string>{"var a;"});
  EXPECT_EQ(CopyOnDisk()->filePath, "");

  // before a command, at once, whatever the command does next
  TypeLines(kAwkwardText.lines);
  window->RunCommand(CommandId::kSyntaxCheck);
  ASSERT_TRUE(CopyOnDisk());
  EXPECT_EQ(CopyOnDisk()->lines, kAwkwardText.lines);
}

TEST_F(RecoveryTest, ASaveOrACleanEndRemovesTheCopyAndACancelKeepsIt) {
  const QTemporaryDir folder;
  const std::string path = folder.filePath(QStringLiteral("kept.kvn")).toStdString();
  Type(QStringLiteral("var a;"));
  window->RunCommand(CommandId::kNewLog);
  ASSERT_TRUE(CopyOnDisk());
  chooserAnswers.push_back(path);
  Choose("File", "Save Text...");
  EXPECT_FALSE(QFile::exists(window->Recovery().Path()));

  // a change of the saved file names it in its copy
  Type(QStringLiteral("b"));
  window->RunCommand(CommandId::kNewLog);
  ASSERT_TRUE(CopyOnDisk());
  EXPECT_EQ(CopyOnDisk()->filePath, path);
  // Cancel in the question keeps the window and its copy, Discard ends cleanly
  saveAnswers = {SaveAnswer::kCancel, SaveAnswer::kDiscard};
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(CopyOnDisk());
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(QFile::exists(window->Recovery().Path()));
}

TEST_F(RecoveryTest, ACopyLeftByAKilledWindowIsOfferedAndRecoveredByteForByte) {
  LeaveCopyOfKilledWindow(kAwkwardText);
  const QDateTime after = QDateTime::currentDateTime();
  recoveryAnswers.push_back(RecoveryAnswer::kRecover);
  window->OfferRecovery();
  ASSERT_EQ(recoveryOffers.size(), 1u);
  // the file's name as the window shows names, its control byte escaped
  EXPECT_EQ(recoveryOffers[0].name, "\\x01odd.kvn");
  EXPECT_LE(std::abs(recoveryOffers[0].time.secsTo(after)), 5);
  EXPECT_EQ(EditorLines(), kAwkwardText.lines);
  EXPECT_TRUE(window->InMemo().document()->isModified());
  EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("\\x01odd.kvn")));
  // the window keeps the text's copy now, under its own name; the old copy is gone
  EXPECT_EQ(CopiesInFolder(), 1);
  ASSERT_TRUE(CopyOnDisk());
  EXPECT_EQ(CopyOnDisk()->lines, kAwkwardText.lines);
  EXPECT_EQ(CopyOnDisk()->filePath, kAwkwardText.filePath);
}

TEST_F(RecoveryTest, DiscardRemovesTheCopyAndLaterKeepsItForTheNextStart) {
  LeaveCopyOfKilledWindow({"", {"var a;"}});
  recoveryAnswers.push_back(RecoveryAnswer::kLater);
  window->OfferRecovery();
  EXPECT_EQ(recoveryOffers.size(), 1u);
  EXPECT_EQ(Program(), "");
  EXPECT_EQ(CopiesInFolder(), 1);

  recoveryAnswers.push_back(RecoveryAnswer::kDiscard);
  window->OfferRecovery();
  ASSERT_EQ(recoveryOffers.size(), 2u);
  EXPECT_EQ(recoveryOffers[1].name, "Untitled");
  EXPECT_EQ(Program(), "");
  EXPECT_EQ(CopiesInFolder(), 0);
  window->OfferRecovery();  // nothing left to offer: an offer would fail the test
}

TEST_F(RecoveryTest, TwoWindowsKeepSeparateCopiesAndALiveOneIsNotOffered) {
  Type(QStringLiteral("var a;"));
  window->KeepRecoveryCopy();
  std::unique_ptr<CKrv1Dlg> first = std::move(window);
  MakeWindow();
  Type(QStringLiteral("var b;"));
  window->KeepRecoveryCopy();
  EXPECT_NE(first->Recovery().Path(), window->Recovery().Path());
  EXPECT_EQ(CopiesInFolder(), 2);
  ASSERT_TRUE(CopyOnDisk());
  EXPECT_EQ(CopyOnDisk()->lines, std::vector<std::string>{"var b;"});
  // the first window is still running: its copy is not another window's to offer
  window->OfferRecovery();
  EXPECT_TRUE(recoveryOffers.empty());
}

TEST_F(RecoveryTest, AnEndBySignalKeepsTheCopyAndAsksNothing) {
  EndingSignals handlers;
  ASSERT_TRUE(handlers.Installed());
  QSignalSpy ending(&handlers, &EndingSignals::ending);
  ::raise(SIGTERM);
  ASSERT_TRUE(ending.wait(2000));
  EXPECT_EQ(ending.takeFirst().at(0).toInt(), SIGTERM);

  Type(QStringLiteral("var a;"));
  window->KeepWorkForEnd();
  EXPECT_TRUE(window->close());  // no question: saveAnswers is empty
  EXPECT_TRUE(saveQuestions.empty());
  ASSERT_TRUE(CopyOnDisk());
  EXPECT_EQ(CopyOnDisk()->lines, std::vector<std::string>{"var a;"});
}

}  // namespace
}  // namespace desktop
}  // namespace korvane
