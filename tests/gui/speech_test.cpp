// SPDX-License-Identifier: MIT
// What a screen reader is told, read through Qt's accessibility interface as the platform's
// bridge reads it: each command's outcome as a notification that shows, the log line the
// focus moves to with its meaning, the input dialog's question, and the Error Codes page.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QTextBrowser>

#include "desktop/error_codes_dialog.h"
#include "gui_fixture.h"
#include "language/error_explanations.h"

namespace korvane::desktop {
namespace {

// The accessibility events sent while it lives, with the name of their object at the time.
class EventLog {
 public:
  struct Event {
    QAccessible::Event type;
    QObject* object;
    int child;
    QString name;
    bool notification;  // the object is a notification
  };

  EventLog() {
    // As a screen reader does when it starts: the platform's accessibility is switched on, so
    // that the widgets send their events (the offscreen platform has it off by default).
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    current = this;
    QAccessible::installUpdateHandler(&EventLog::Take);
  }
  ~EventLog() {
    QAccessible::installUpdateHandler(nullptr);
    current = nullptr;
  }

  // The names of the notifications shown, in order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const Event& event : events) {
      if (event.type == QAccessible::ObjectShow && event.notification) {
        shown.push_back(event.name.toStdString());
      }
    }
    return shown;
  }

  std::vector<Event> events;

 private:
  static void Take(QAccessibleEvent* event) {
    // Only what a screen reader reads at once: a notification shown, the focus moved. (An
    // object being destroyed has no interface to read.)
    if (event->type() != QAccessible::ObjectShow && event->type() != QAccessible::Focus) return;
    // The event's interface is its child's, for an event on a child.
    QAccessibleInterface* object = event->accessibleInterface();
    current->events.push_back({event->type(), event->object(), event->child(),
                               object != nullptr ? object->text(QAccessible::Name) : QString(),
                               object != nullptr && object->role() == QAccessible::Notification});
  }
  static inline EventLog* current = nullptr;
};

// The window's notification, as the accessibility tree holds it.
QAccessibleInterface* NotificationOf(QWidget* window) {
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
  for (int i = 0; i < root->childCount(); ++i) {
    if (root->child(i)->role() == QAccessible::Notification) return root->child(i);
  }
  return nullptr;
}

class SpeechTest : public MainWindowTest {
 protected:
  EventLog log;
};

struct SpokenCase {
  const char* name;
  const char* program;
  std::vector<CommandId> commands;
  std::vector<std::optional<std::string>> typing;
  // What the last announcement says, piece by piece, in this order.
  std::vector<std::string> pieces;
};

class SpokenOutcomeTest : public SpeechTest, public ::testing::WithParamInterface<SpokenCase> {};

TEST_P(SpokenOutcomeTest, EachCommandIsAnnouncedAsANotificationThatShows) {
  const SpokenCase& c = GetParam();
  window->Operations().SetProgramText(c.program);
  typing.assign(c.typing.begin(), c.typing.end());
  for (const CommandId command : c.commands) window->RunCommand(command);
  // one notification shown per command, named by its announcement as it shows
  ASSERT_EQ(log.Shown().size(), c.commands.size());
  const std::string spoken = log.Shown().back();
  QAccessibleInterface* notification = NotificationOf(window.get());
  ASSERT_NE(notification, nullptr);
  EXPECT_EQ(notification->text(QAccessible::Name).toStdString(), spoken);
  std::size_t at = 0;
  for (const std::string& piece : c.pieces) {
    const std::size_t found = spoken.find(piece, at);
    ASSERT_NE(found, std::string::npos) << "\"" << piece << "\" in \"" << spoken << "\"";
    at = found + piece.size();
  }
}

void PrintTo(const SpokenCase& c, std::ostream* out) {
  *out << c.name;
}

const std::string kWrongInput(ExplainError(29)->explanation);
const std::string kUnknown(ExplainError(16)->explanation);

INSTANTIATE_TEST_SUITE_P(
    Commands, SpokenOutcomeTest,
    ::testing::Values(
        // a press: the line it handled, the next one and the value it changed, in decimal
        SpokenCase{
            "Press",
            "var a;\nbegin\na:=3;\nend.",
            {CommandId::kExecute, CommandId::kExecute, CommandId::kExecute, CommandId::kExecute},
            {},
            {"Running: line 02 handled, next 03", "changed: a = 3"}},
        // a rejected answer: the error line and what it means
        SpokenCase{
            "RejectedAnswer",
            "var a;\nbegin\nreadln(a);\nend.",
            {CommandId::kExecute, CommandId::kExecute, CommandId::kExecute, CommandId::kExecute},
            {"5"},
            {"line 02 handled", "ERROR#29: LINE#02 VARIABLE:a DESCRIPTION:WRONG_INPUT",
             kWrongInput}},
        // a check: its errors with their meaning, then its verdict
        SpokenCase{"CheckWithAnError",
                   "var a;\nbegin\nB:=a;\nend.",
                   {CommandId::kSyntaxCheck},
                   {},
                   {"Idle", "ERROR#16: LINE#02", kUnknown, "Checking has been stopped"}},
        // Step Back with nothing to undo says why
        SpokenCase{
            "NothingToStepBack", "", {CommandId::kStepBack}, {}, {"no Execute press to undo"}},
        // a file command: the line it logged
        SpokenCase{"NewLog", "", {CommandId::kSaveLog}, {std::nullopt}, {"Idle"}}),
    [](const ::testing::TestParamInfo<SpokenCase>& row) { return std::string(row.param.name); });

TEST_F(SpeechTest, RunToEndSpeaksOnceWithTheErrorsOfEveryPress) {
  window->Operations().SetProgramText("var a,b;\nbegin\nreadln(a);\nreadln(b);\nend.");
  // Stop at Errors (on at first) ends the run at the first error, and says so first.
  typing = {"7"};
  window->RunToEnd();
  ASSERT_EQ(log.Shown().size(), 1u);
  EXPECT_EQ(log.Shown().back().rfind("Run to End stopped at an error: ERROR#29: LINE#02", 0), 0u)
      << log.Shown().back();
  window->RunCommand(CommandId::kStop);
  log.events.clear();
  // Without it the run goes to its end, and every press's error is said at that end.
  Choose("Tools", "Stop at Errors");
  typing = {"7", "9"};
  window->RunToEnd();
  ASSERT_EQ(log.Shown().size(), 1u);
  const std::string spoken = log.Shown().back();
  EXPECT_NE(spoken.find("Idle"), std::string::npos) << spoken;
  EXPECT_NE(spoken.find("ERROR#29: LINE#02 VARIABLE:a"), std::string::npos) << spoken;
  EXPECT_NE(spoken.find("ERROR#29: LINE#03 VARIABLE:b"), std::string::npos) << spoken;
}

TEST_F(SpeechTest, TheLogLineTheFocusMovesToIsReadWithItsMeaning) {
  window->Operations().SetProgramText("var a;\nbegin\nB:=a;\nend.");
  window->RunCommand(CommandId::kSyntaxCheck);
  LogView& memo = window->OutputMemo();
  window->activateWindow();
  memo.setFocus(Qt::TabFocusReason);  // tabbed into
  ASSERT_TRUE(memo.hasFocus());
  int errorRow = -1;
  for (int row = 0; row < memo.LineCount(); ++row) {
    if (memo.Line(row).rfind("ERROR#16", 0) == 0) errorRow = row;
  }
  ASSERT_GE(errorRow, 0);
  memo.setCurrentIndex(memo.model()->index(memo.LineCount() - 1, 0));
  log.events.clear();
  for (int row = memo.LineCount() - 1; row > errorRow; --row) QTest::keyClick(&memo, Qt::Key_Up);
  // each step is a focus event on the line, which the interface reads as the log holds it
  ASSERT_FALSE(log.events.empty());
  const EventLog::Event& last = log.events.back();
  EXPECT_EQ(last.type, QAccessible::Focus);
  EXPECT_EQ(last.object, &memo);
  EXPECT_EQ(last.child, errorRow);
  EXPECT_EQ(last.name.toStdString(), memo.Line(errorRow));
  QAccessibleInterface* line = QAccessible::queryAccessibleInterface(&memo)->child(errorRow);
  EXPECT_EQ(line->text(QAccessible::Description).toStdString(), kUnknown);
}

TEST_F(SpeechTest, TheInputBoxIsNamedByItsQuestion) {
  CVarInputDlg dialog(window.get());
  dialog.prompt = "Input variable <q> :";
  dialog.Open();
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(dialog.InputBox());
  EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Input variable <q> :"));
  EXPECT_EQ(dialog.focusWidget(), dialog.InputBox());
}

TEST(ErrorCodesSpeech, ThePageIsReadWithTheKeyboardCursor) {
  CErrorCodesDlg codes;
  codes.show();
  auto* page = codes.findChild<QTextBrowser*>();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->textInteractionFlags() & Qt::TextSelectableByKeyboard);
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(page)->textInterface();
  ASSERT_NE(text, nullptr);
  const QString all = text->text(0, text->characterCount());
  for (const ErrorExplanation& entry : ErrorExplanations()) {
    EXPECT_TRUE(all.contains(QString::fromLatin1(entry.explanation.data(),
                                                 static_cast<qsizetype>(entry.explanation.size()))))
        << static_cast<int>(entry.code);
  }
  // the cursor moves line by line, as a screen reader follows it
  const int before = text->cursorPosition();
  QTest::keyClick(page, Qt::Key_Down);
  EXPECT_GT(text->cursorPosition(), before);
}

}  // namespace
}  // namespace korvane::desktop
