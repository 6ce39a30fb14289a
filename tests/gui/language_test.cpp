// SPDX-License-Identifier: MIT
// The window in another language: its own texts and Qt's standard buttons translated, the log
// the same bytes as in English.
#include <QHeaderView>
#include <QMessageBox>
#include <QStyle>
#include <algorithm>
#include <map>
#include <optional>

#include "desktop/core_words.h"
#include "desktop/speech.h"

#include "desktop/translations.h"
#include "gui_fixture.h"
#include "language/error_explanations.h"
#include "window/watch_table.h"

namespace korvane::desktop {
namespace {

// The log of a run that checks, runs and rejects an answer, in the window `window`.
std::vector<std::string> LogOfARun(CKrv1Dlg& window) {
  window.Operations().SetProgramText("var a;\nbegin\nreadln(a);\nB:=a;\nend.");
  window.RunCommand(CommandId::kSyntaxCheck);
  window.RunToEnd();
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(window.OutputMemo().LineCount()));
  for (int i = 0; i < window.OutputMemo().LineCount(); ++i) {
    lines.push_back(window.OutputMemo().Line(i));
  }
  return lines;
}

struct LanguageCase {
  const char* language;
  std::vector<std::string> menus;  // the menu bar's titles
  const char* execute;             // the Execute button
  const char* stop;                // the Stop button
  const char* save;                // Qt's standard Save and Cancel buttons
  const char* cancel;
  // the status line: idle, after the first press, after the second, while asking on line 02
  std::vector<std::string> statuses;
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
  *out << c.language;
}

class LanguageTest : public MainWindowTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageTest, TheWindowsTextsChangeAndTheLogDoesNot) {
  const LanguageCase& c = GetParam();
  ASSERT_TRUE(WindowLanguages().contains(QString::fromLatin1(c.language)));
  typing = {"5"};
  const std::vector<std::string> english = LogOfARun(*window);
  ASSERT_GT(english.size(), 5u);

  ASSERT_TRUE(LoadLanguage(QString::fromLatin1(c.language)));
  MakeWindow();
  std::vector<std::string> titles;
  for (QAction* action : window->menuBar()->actions()) {
    titles.push_back(Plain(action->text()).toStdString());
  }
  EXPECT_EQ(titles, c.menus);
  EXPECT_NE(Button(QString::fromUtf8(c.execute)), nullptr);
  // Qt's own catalogue: the standard buttons of the save question
  QMessageBox question(QMessageBox::Question, QStringLiteral("Korvane"), QString(),
                       QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  EXPECT_EQ(question.button(QMessageBox::Save)->text().remove(QLatin1Char('&')),
            QString::fromUtf8(c.save));
  EXPECT_EQ(question.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
            QString::fromUtf8(c.cancel));

  // the log, line for line, as in English
  typing = {"5"};
  EXPECT_EQ(LogOfARun(*window), english);

  // the status line's own words, the line numbers filled in, in a new window
  MakeWindow();
  window->Operations().SetProgramText("var a;\nbegin\nreadln(a);\nend.");
  std::vector<std::string> statuses = {window->StatusLine().text().toStdString()};
  whileAsking = [&] { statuses.push_back(window->StatusLine().text().toStdString()); };
  typing = {"1"};
  for (int press = 0; press < 4; ++press) {
    Click(QString::fromUtf8(c.execute));
    if (press < 2) statuses.push_back(window->StatusLine().text().toStdString());
  }
  EXPECT_EQ(statuses, c.statuses);
  Click(QString::fromUtf8(c.stop));
}

// In each language: no two items of a menu (nor two menu titles) share a mnemonic, the
// Watch's headings and the status line's longest texts fit, and the explanations are the
// language's.
TEST_P(LanguageTest, MnemonicsAreOnePerMenuAndTheCoresTextsFit) {
  const LanguageCase& c = GetParam();
  ASSERT_TRUE(LoadLanguage(QString::fromLatin1(c.language)));
  MakeWindow();
  const auto mnemonic = [](const QString& text) -> std::optional<QChar> {
    for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < text.size();
         i = text.indexOf(QLatin1Char('&'), i + 2)) {
      if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
    }
    return std::nullopt;
  };
  // with a task open, so that File has its Task Pane item too
  ASSERT_TRUE(window->OpenTask(std::string(KORVANE_SOURCE_DIR) + "/examples/tasks/task.kvt"));
  std::vector<std::string> clashes;
  const auto checkGroup = [&](const QString& group, const QList<QAction*>& actions) {
    std::map<QChar, QString> taken;
    for (QAction* action : actions) {
      const std::optional<QChar> key = mnemonic(action->text());
      if (!key || action->isSeparator()) continue;
      const auto [at, fresh] = taken.emplace(*key, action->text());
      if (!fresh) {
        clashes.push_back((group + ": " + at->second + " / " + action->text()).toStdString());
      }
    }
  };
  checkGroup(QStringLiteral("menu bar"), window->menuBar()->actions());
  std::vector<QMenu*> menus;
  for (QAction* title : window->menuBar()->actions()) {
    if (title->menu() != nullptr) menus.push_back(title->menu());
  }
  for (std::size_t i = 0; i < menus.size(); ++i) {
    emit menus[i]->aboutToShow();
    for (QAction* item : menus[i]->actions()) {
      if (item->menu() != nullptr) menus.push_back(item->menu());
    }
    checkGroup(menus[i]->title(), menus[i]->actions());
  }
  for (const std::string& clash : clashes) ADD_FAILURE() << "mnemonic clash in " << clash;

  // the Watch's headings in their columns, whose widths are fixed
  const QHeaderView& header = *window->Watch().horizontalHeader();
  const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
  for (int column = 0; column < WatchGrid::kColumns; ++column) {
    const QString heading = window->Watch().horizontalHeaderItem(column)->text();
    EXPECT_LE(header.fontMetrics().horizontalAdvance(heading) + margins, header.sectionSize(column))
        << heading.toStdString();
  }
  EXPECT_NE(window->Watch().horizontalHeaderItem(1)->text().toStdString(),
            std::string(kWatchValueHeader));
  // the status line's longest texts of the core, whole
  const QLabel& status = window->StatusLine();
  for (const QString& text :
       {CoreWords::StepBackRefusal(StepBackOutcome::kNoPress),
        CoreWords::StepBackRefusal(StepBackOutcome::kForgotten),
        CoreWords::StepBackRefusal(StepBackOutcome::kTextChanged), CoreWords::EditRefused(),
        CoreWords::RunStatus({RunStatusKind::kHandled, 10, kNoLine})}) {
    EXPECT_LE(status.fontMetrics().horizontalAdvance(text), status.contentsRect().width())
        << text.toStdString();
  }
  // an explanation, the error mark's and the log line's, in the language
  window->Operations().SetProgramText("var a;\nbegin\nB:=a;\nend.");
  window->RunCommand(CommandId::kSyntaxCheck);
  const QString explanation = CoreWords::Explanation(16);
  EXPECT_NE(explanation.toStdString(), std::string(ExplainError(16)->explanation));
  EXPECT_TRUE(window->InMemo().ErrorMark(2).endsWith(explanation))
      << window->InMemo().ErrorMark(2).toStdString();
  // and what a screen reader announces: the status and the explanation in the language, the
  // error line as the log has it
  const QString spoken = window->Announcements().Text();
  EXPECT_TRUE(spoken.startsWith(CoreWords::RunStatus({}))) << spoken.toStdString();
  EXPECT_TRUE(spoken.contains(explanation)) << spoken.toStdString();
  const std::vector<std::string> lines = Log();
  const auto error = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with("ERROR#16");
  });
  ASSERT_NE(error, lines.end());
  EXPECT_TRUE(spoken.contains(QString::fromStdString(*error))) << spoken.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageTest,
    ::testing::Values(LanguageCase{"de",
                                   {"Datei", "Bearbeiten", "Werkzeuge", "Ansicht", "Hilfe"},
                                   "Ausführen",
                                   "Stopp",
                                   "Speichern",
                                   "Abbrechen",
                                   {"Bereit", "Läuft: gestartet, nächste 00",
                                    "Läuft: Zeile 00 ausgeführt, nächste 01",
                                    "Warte auf den Wert von <a> (Zeile 02)"}},
                      LanguageCase{"fr",
                                   {"Fichier", "Édition", "Outils", "Affichage", "Aide"},
                                   "Exécuter",
                                   "Arrêter",
                                   "Enregistrer",
                                   "Annuler",
                                   {"Inactif", "En cours : démarré, suivante 00",
                                    "En cours : ligne 00 exécutée, suivante 01",
                                    "En attente de la valeur de <a> (ligne 02)"}},
                      LanguageCase{"es",
                                   {"Archivo", "Editar", "Herramientas", "Ver", "Ayuda"},
                                   "Ejecutar",
                                   "Detener",
                                   "Guardar",
                                   "Cancelar",
                                   {"Inactivo", "En ejecución: iniciado, siguiente 00",
                                    "En ejecución: línea 00 ejecutada, siguiente 01",
                                    "Esperando el valor de <a> (línea 02)"}},
                      LanguageCase{"ru",
                                   {"Файл", "Правка", "Сервис", "Вид", "Справка"},
                                   "Выполнить",
                                   "Стоп",
                                   "Сохранить",
                                   "Отмена",
                                   {"Не запущено", "Выполняется: запуск, следующая 00",
                                    "Выполняется: строка 00 выполнена, следующая 01",
                                    "Ожидается значение <a> (строка 02)"}}),
    [](const ::testing::TestParamInfo<LanguageCase>& row) {
      return std::string(row.param.language);
    });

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
