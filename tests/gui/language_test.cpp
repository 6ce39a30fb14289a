// SPDX-License-Identifier: MIT
// The window in another language: its own texts and Qt's standard buttons translated, the log
// the same bytes as in English.
#include <QMessageBox>

#include "desktop/translations.h"
#include "gui_fixture.h"

namespace korvane::desktop {
namespace {

// The log of a run that checks, runs and rejects an answer, in the window `window`.
std::vector<std::string> LogOfARun(CKrv1Dlg& window) {
  window.Operations().SetProgramText("var a;\nbegin\nreadln(a);\nB:=a;\nend.");
  window.RunCommand(CommandId::kSyntaxCheck);
  window.RunToEnd();
  std::vector<std::string> lines;
  for (int i = 0; i < window.OutputMemo().LineCount(); ++i) {
    lines.push_back(window.OutputMemo().Line(i));
  }
  return lines;
}

TEST_F(MainWindowTest, InGermanTheWindowsTextsChangeAndTheLogDoesNot) {
  ASSERT_TRUE(WindowLanguages().contains(QStringLiteral("de")));
  typing = {"5"};
  const std::vector<std::string> english = LogOfARun(*window);
  ASSERT_GT(english.size(), 5u);

  ASSERT_TRUE(LoadLanguage(QStringLiteral("de")));
  MakeWindow();
  std::vector<std::string> titles;
  for (QAction* action : window->menuBar()->actions()) {
    titles.push_back(Plain(action->text()).toStdString());
  }
  EXPECT_EQ(titles,
            (std::vector<std::string>{"Datei", "Bearbeiten", "Werkzeuge", "Ansicht", "Hilfe"}));
  EXPECT_EQ(Button("Ausführen") != nullptr, true);
  // Qt's own catalogue: the standard buttons of the save question
  QMessageBox question(QMessageBox::Question, QStringLiteral("Korvane"), QString(),
                       QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  EXPECT_EQ(question.button(QMessageBox::Save)->text().remove(QLatin1Char('&')),
            QStringLiteral("Speichern"));
  EXPECT_EQ(question.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
            QStringLiteral("Abbrechen"));

  typing = {"5"};
  EXPECT_EQ(LogOfARun(*window), english);
}

TEST(Languages, TheLanguageUsedIsTheChosenOneOrTheSystemsOrEnglish) {
  struct Case {
    const char* chosen;
    const char* system;
    const char* used;
  };
  const Case cases[] = {
      {"de", "fr_FR", "de"},  // a language chosen wins
      {"", "de_AT", "de"},    // none chosen: the system's
      {"", "ja_JP", "en"},    // a system language without a catalogue: English
      {"xx", "en_GB", "en"},  // a language with no catalogue is not taken
  };
  const QLocale before;
  for (const Case& c : cases) {
    QLocale::setDefault(QLocale(QString::fromLatin1(c.system)));
    EXPECT_EQ(LanguageToUse(QString::fromLatin1(c.chosen)), QString::fromLatin1(c.used))
        << c.chosen << " on " << c.system;
  }
  QLocale::setDefault(before);
  EXPECT_EQ(LanguageName(QStringLiteral("de")), QStringLiteral("Deutsch"));
}

}  // namespace
}  // namespace korvane::desktop
