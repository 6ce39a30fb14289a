// SPDX-License-Identifier: MIT
// The modal boxes, opened without waiting on them: the variable input dialog driven by the
// keyboard, the About box, and the file chooser as the three file commands set it up.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>
#include <atomic>
#include <chrono>
#include <thread>

#include "desktop/about_dialog.h"
#include "desktop/error_codes_dialog.h"
#include "desktop/file_chooser.h"
#include "desktop/translations.h"
#include "desktop/var_input_dialog.h"
#include "language/diagnostics.h"
#include "language/error_explanations.h"

namespace korvane::desktop {
namespace {

// Opens the input dialog with `prompt` and `answer` as ExecuteReadln hands them over.
std::unique_ptr<CVarInputDlg> OpenInput(const std::string& prompt, const std::string& answer) {
  auto dialog = std::make_unique<CVarInputDlg>();
  dialog->prompt = prompt;
  dialog->answer = answer;
  dialog->Open();
  return dialog;
}

TEST(VarInputDialog, ShowsThePromptAndTheHeldAnswer) {
  const auto dialog = OpenInput("Input variable <a> :", "12");
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("InputMemo"));
  const auto* frame = dialog->findChild<QGroupBox*>();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->title(), QStringLiteral("VarInput Dialog"));
  EXPECT_EQ(dialog->PromptLabel()->text(), QStringLiteral("Input variable <a> :"));
  // "<a>" is the letter, not markup: the label shows the text as it is
  EXPECT_EQ(dialog->PromptLabel()->textFormat(), Qt::PlainText);
  EXPECT_EQ(dialog->InputBox()->text(), QStringLiteral("12"));
  EXPECT_EQ(dialog->OkButton()->text(), QStringLiteral("OK"));
  EXPECT_EQ(dialog->focusWidget(), dialog->InputBox());
  EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);  // no close box
  EXPECT_FALSE(dialog->windowFlags() & Qt::WindowSystemMenuHint);
}

TEST(VarInputDialog, EnterConfirmsTheTypedDigits) {
  const auto dialog = OpenInput("Input variable <b> :", "12");
  // the held answer is selected on opening, so typing replaces it
  QTest::keyClicks(dialog->InputBox(), "3x2a-1.");
  EXPECT_EQ(dialog->InputBox()->text(), QStringLiteral("321"));  // digits only
  QTest::keyClick(dialog->InputBox(), Qt::Key_Return);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->answer, "321");
}

TEST(VarInputDialog, OkConfirmsAndEscapeDismisses) {
  const auto confirmed = OpenInput("Input variable <c> :", "");
  QTest::keyClicks(confirmed->InputBox(), "4567");  // 4 to 9 can be typed, though no base-4
  QTest::mouseClick(confirmed->OkButton(), Qt::LeftButton);
  EXPECT_EQ(confirmed->result(), QDialog::Accepted);
  EXPECT_EQ(confirmed->answer, "4567");

  const auto dismissed = OpenInput("Input variable <d> :", "33");
  QTest::keyClicks(dismissed->InputBox(), "1");
  QTest::keyClick(dismissed->InputBox(), Qt::Key_Escape);
  EXPECT_EQ(dismissed->result(), QDialog::Rejected);
  EXPECT_FALSE(dismissed->isVisible());
  EXPECT_EQ(dismissed->answer, "33");  // untouched
}

TEST(VarInputDialog, TakesNoMoreDigitsThanFitItsWidth) {
  const auto dialog = OpenInput("Input variable <a> :", "");
  QLineEdit* box = dialog->InputBox();
  // Courier falls back to Liberation Mono, 10 points at 96 dpi: digits of 8 pixels, a box of
  // 100 x 12 dialog units, 200 pixels wide. Its frame and margins leave room for 24 digits
  // and the cursor: the longest answer the box is for (24 base-4 digits) just fits.
  ASSERT_EQ(QFontInfo(box->font()).family(), QStringLiteral("Liberation Mono"));
  ASSERT_EQ(box->fontMetrics().horizontalAdvance(QLatin1Char('0')), 8);
  ASSERT_EQ(box->width(), 200);
  QTest::keyClicks(box, QString(30, QLatin1Char('1')));
  EXPECT_EQ(box->text(), QString(24, QLatin1Char('1')));
  // a paste is cut to what fits as well
  box->clear();
  box->insert(QString(30, QLatin1Char('2')));
  EXPECT_EQ(box->text().size(), 24);
}

// In each language the page fits the dialog's width as it opens: the widest excerpt side by
// side with its correction, the longest explanation and heading, without a horizontal
// scroll bar.
class ErrorCodesFit : public ::testing::TestWithParam<const char*> {
 protected:
  void TearDown() override {
    // The language's catalogues out again, for the tests after this one.
    for (QTranslator* loaded : QCoreApplication::instance()->findChildren<QTranslator*>()) {
      if (!before_.contains(loaded)) {
        QCoreApplication::removeTranslator(loaded);
        delete loaded;
      }
    }
  }
  const QList<QTranslator*> before_ = QCoreApplication::instance()->findChildren<QTranslator*>();
};

TEST_P(ErrorCodesFit, NeedsNoHorizontalScrollBar) {
  const QString language = QString::fromLatin1(GetParam());
  ASSERT_TRUE(LoadLanguage(language));
  CErrorCodesDlg dialog;
  // the page is the language's
  EXPECT_EQ(dialog.windowTitle() == QStringLiteral("Error Codes"),
            language == QStringLiteral("en"));
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const QTextBrowser& codes = *dialog.Codes();
  // the whole page laid out at once (the view lays a long page out bit by bit, in the event
  // loop), and the scroll bars set to it
  const qreal pageWidth = codes.document()->size().width();
  QCoreApplication::processEvents();
  EXPECT_LE(pageWidth, codes.viewport()->width());
  EXPECT_EQ(codes.horizontalScrollBar()->maximum(), 0);
  EXPECT_FALSE(codes.horizontalScrollBar()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Languages, ErrorCodesFit, ::testing::Values("en", "de", "fr", "es", "ru"),
                         [](const ::testing::TestParamInfo<const char*>& row) {
                           return std::string(row.param);
                         });

// Every code of the diagnostics table has its section, with its name, its explanation and
// both excerpts; a code without an explanation fails here.
TEST(ErrorCodesDialog, ExplainsEveryCodeOfTheDiagnosticsTable) {
  CErrorCodesDlg dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Error Codes"));
  const QString shown = dialog.Codes()->toPlainText();
  qsizetype from = 0;
  for (int code = 1; code <= kLastErrorCode; ++code) {
    SCOPED_TRACE(code);
    const ErrorExplanation* entry = ExplainError(code);
    ASSERT_NE(entry, nullptr);
    ASSERT_FALSE(entry->explanation.empty());
    ASSERT_FALSE(entry->wrongLines.empty());
    // In code order: each heading after the one before.
    const QString heading =
        QStringLiteral("ERROR#%1 %2")
            .arg(code, 2, 10, QLatin1Char('0'))
            .arg(QString::fromLatin1(ErrorName(code).data(),
                                     static_cast<qsizetype>(ErrorName(code).size())));
    const qsizetype at = shown.indexOf(heading, from);
    ASSERT_GE(at, 0) << heading.toStdString();
    from = at + 1;
    const auto text = [](std::string_view bytes) {
      return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    };
    EXPECT_TRUE(shown.contains(text(entry->explanation)));
    for (const std::string_view excerpt : {entry->wrongLines, entry->correctedLines}) {
      for (const QString& line : text(excerpt).split(QLatin1Char('\n'))) {
        EXPECT_TRUE(shown.contains(line)) << line.toStdString();
      }
    }
  }
}

TEST(AboutDialog, HoldsItsRolesAndClosesWithOk) {
  CAboutDlg about;
  about.show();
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
  EXPECT_FALSE(about.windowFlags() & Qt::WindowCloseButtonHint);
  QStringList shown;
  for (const QLabel* label : about.findChildren<QLabel*>()) shown << label->text();
  for (const QString& line : CAboutDlg::InformationLines())
    EXPECT_TRUE(shown.contains(line)) << line.toStdString();
  for (const QString& line : CAboutDlg::NoticeLines())
    EXPECT_TRUE(shown.contains(line)) << line.toStdString();
  EXPECT_TRUE(shown.contains(CAboutDlg::NoticeHeading()));
  EXPECT_EQ(CAboutDlg::InformationLines().size(), 5);
  EXPECT_EQ(CAboutDlg::NoticeLines().size(), 3);
  EXPECT_FALSE(CAboutDlg::NoticeHeading().contains(QLatin1Char(' ')));  // one word

  QPushButton* ok = nullptr;
  for (QPushButton* button : about.findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("OK")) ok = button;
  }
  ASSERT_NE(ok, nullptr);
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_FALSE(about.isVisible());
}

TEST(FileChooser, IsSetUpAsTheFileCommandsNeedIt) {
  const auto chooser = MakeFileChooser(nullptr, "Save Korvane Log", "Korvane Log (*.kvj)", "*.kvj");
  EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Save Korvane Log"));
  EXPECT_EQ(chooser->nameFilters(), QStringList{QStringLiteral("Korvane Log (*.kvj)")});
  EXPECT_TRUE(chooser->testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_TRUE(chooser->testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(chooser->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(chooser->fileMode(), QFileDialog::AnyFile);  // a new name may be typed
  EXPECT_EQ(chooser->defaultSuffix(), QString());        // nothing added to the name
  EXPECT_EQ(chooser->selectedFiles().value(0), chooser->directory().absolutePath());  // no name
  // A description without its pattern gets it in brackets.
  EXPECT_EQ(ChooserFilter("Korvane File", "*.kvn"), QStringLiteral("Korvane File (*.kvn)"));
  EXPECT_EQ(ChooserFilter("Korvane File (*.kvn)", "*.kvn"), QStringLiteral("Korvane File (*.kvn)"));
}

TEST(FileChooser, GivesATypedNewNameAsItsFullPath) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const auto chooser =
      MakeFileChooser(nullptr, "Save Korvane File", "Korvane File (*.kvn)", "*.kvn");
  chooser->setDirectory(folder.path());
  chooser->open();
  auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(name, nullptr);
  QTest::keyClicks(name, "prog");
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_EQ(chooser->result(), QDialog::Accepted);
  ASSERT_EQ(chooser->selectedFiles().size(), 1);
  // The name as typed, no extension added, in the chooser's folder; it need not exist.
  EXPECT_EQ(chooser->selectedFiles()[0], QDir(folder.path()).filePath(QStringLiteral("prog")));
  EXPECT_EQ(PathBytes(QStringLiteral("/tmp/\u00E9t\u00E9.kvn")), "/tmp/\xC3\xA9t\xC3\xA9.kvn");
}

// Lets go of anyone who waits to read the FIFO at `path` and says whether anyone did: it opens
// the FIFO for writing without waiting, which succeeds only while a reader has it open, again
// and again until it is destroyed.
class FifoReaderWatch {
 public:
  explicit FifoReaderWatch(std::string path)
      : path_(std::move(path)), thread_([this] {
          while (!done_) {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
              readerSeen_ = true;
              ::close(fd);  // the reader gets the end of the file and goes on
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
        }) {}
  ~FifoReaderWatch() {
    done_ = true;
    thread_.join();
  }
  bool ReaderSeen() const { return readerSeen_; }

 private:
  std::string path_;
  std::atomic<bool> done_{false};
  std::atomic<bool> readerSeen_{false};
  std::thread thread_;
};

// The chooser shows a folder without reading any file in it: a FIFO there would make a reader
// wait for ever, and a file in /proc may do the same. Its rows, their icons and their types,
// in the list and in the detail view, come from names and stat() alone.
TEST(FileChooser, ShowsAFolderWithoutReadingAnyFileInIt) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QDir dir(folder.path());
  const std::string fifo =
      QFile::encodeName(dir.filePath(QStringLiteral("pipe.kvn"))).toStdString();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string noName = QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).toStdString();
  ASSERT_EQ(::mkfifo(noName.c_str(), 0600), 0);
  for (const char* name : {"prog.kvn", "notes", "page.html"}) {
    QFile file(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html>var a;\nbegin\nend.\n");
  }
  // Every open and read of a file in the folder, by any thread of this process.
  const int events = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(events, 0);
  ASSERT_GE(::inotify_add_watch(events, QFile::encodeName(folder.path()).constData(),
                                IN_OPEN | IN_ACCESS),
            0);
  bool readerSeen = false;
  {
    const FifoReaderWatch watchFifo(fifo);
    const FifoReaderWatch watchNoName(noName);
    const auto chooser =
        MakeFileChooser(nullptr, "Open Korvane File", "Korvane File (*.kvn)", "*.kvn");
    chooser->setNameFilter(QStringLiteral("All (*)"));
    chooser->setDirectory(folder.path());
    chooser->open();
    auto* model = chooser->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    const QModelIndex root = model->index(folder.path());
    // The three files; FIFOs are listed only by a chooser that shows system files.
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(root) >= 3; }, 10000))
        << model->rowCount(root);
    for (const QFileDialog::ViewMode mode : {QFileDialog::List, QFileDialog::Detail}) {
      chooser->setViewMode(mode);
      for (int row = 0; row < model->rowCount(root); ++row) {
        for (int column = 0; column < model->columnCount(root); ++column) {
          const QModelIndex cell = model->index(row, column, root);
          (void)model->data(cell, Qt::DisplayRole);
          (void)model->data(cell, Qt::DecorationRole);
        }
        (void)model->type(model->index(row, 0, root));
        (void)model->fileIcon(model->index(row, 0, root));
      }
      (void)chooser->grab();
      QTest::qWait(200);
    }
    chooser->reject();
    readerSeen = watchFifo.ReaderSeen() || watchNoName.ReaderSeen();
  }
  EXPECT_FALSE(readerSeen) << "a FIFO in the folder was opened for reading";
  std::vector<std::string> opened;
  alignas(inotify_event) char buffer[4096];
  for (ssize_t got; (got = ::read(events, buffer, sizeof buffer)) > 0;) {
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0 && (event->mask & IN_ISDIR) == 0) opened.emplace_back(event->name);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  ::close(events);
  EXPECT_EQ(opened, std::vector<std::string>{}) << "files in the folder were opened or read";
}

}  // namespace
}  // namespace korvane::desktop
