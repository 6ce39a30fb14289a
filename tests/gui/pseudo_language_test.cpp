// SPDX-License-Identifier: MIT
// The window in a pseudo-language whose every text is marked and longer than in English, as
// translations often are: a text the window shows without the mark went round the
// translation, and a control whose marked text is wider than the control cut it short.
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>
#include <algorithm>
#include <set>

#include "desktop/translations.h"
#include "gui_fixture.h"

namespace korvane::desktop {
namespace {

constexpr QChar kOpen = u'\u27E6';  // the marks round every pseudo text
constexpr QChar kClose = u'\u27E7';
constexpr double kLonger = 0.4;  // a pseudo text is this much longer than its source

// Marks each text and makes it longer: vowels take an accent, a tail of tildes is added.
// Placeholders (%1) and mnemonic marks (&) are kept.
class PseudoTranslator final : public QTranslator {
 public:
  QString translate(const char*, const char* source, const char* = nullptr,
                    int = -1) const override {
    QString text = QString::fromUtf8(source);
    const QString plain = QStringLiteral("aeiouAEIOU");
    const QString accented =
        QStringLiteral("\u00e4\u00eb\u00ef\u00f6\u00fc\u00c4\u00cb\u00cf\u00d6\u00dc");
    for (QChar& c : text) {
      const qsizetype at = plain.indexOf(c);
      if (at >= 0) c = accented.at(at);
    }
    const int tail = static_cast<int>(static_cast<double>(text.size()) * kLonger);
    return QString(kOpen) + text + QString(tail, QLatin1Char('~')) + QString(kClose);
  }
  bool isEmpty() const override { return false; }
};

class PseudoLanguageTest : public MainWindowTest {
 protected:
  void SetUp() override {
    QCoreApplication::installTranslator(&pseudo);
    MainWindowTest::SetUp();
  }
  void TearDown() override { QCoreApplication::removeTranslator(&pseudo); }

  static bool Marked(const QString& text) {
    return text.startsWith(kOpen) && text.endsWith(kClose);
  }

  PseudoTranslator pseudo;
};

TEST_F(PseudoLanguageTest, EveryTextOfTheWindowsOwnIsTranslatedAndFits) {
  // The texts that stay as they are in every language: the names of the panes and the caption,
  // and what is not the window's own words (file names, the languages' own names).
  const std::set<QString> kept = {QStringLiteral("InMemo"), QStringLiteral("Watch"),
                                  QStringLiteral("Buttons"), QStringLiteral("OutputMemo"),
                                  QStringLiteral("Korvane")};
  std::vector<std::string> bypassing;
  const auto check = [&](const QString& what, const QString& text) {
    if (!text.isEmpty() && !Marked(text) && kept.count(text) == 0) {
      bypassing.push_back(what.toStdString() + ": " + text.toStdString());
    }
  };
  check(QStringLiteral("caption"), window->windowTitle());
  // The main window's own controls (the Trace Table is a window of its own).
  for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
    if (frame->window() == window.get()) check("frame", frame->title());
  }
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->window() != window.get()) continue;
    check(QStringLiteral("button"), button->text());
    check(QStringLiteral("tooltip"), button->toolTip());
    // the whole text in the button, with the style's margins
    const int room = button->width() - 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), room)
        << button->text().toStdString();
  }
  for (QWidget* pane :
       {static_cast<QWidget*>(&window->InMemo()), static_cast<QWidget*>(&window->OutputMemo()),
        static_cast<QWidget*>(&window->Watch())}) {
    check(QStringLiteral("accessible name"), pane->accessibleName());
    check(QStringLiteral("accessible description"), pane->accessibleDescription());
  }
  // every menu and item, the submenus filled as when they open
  const QStringList languages = WindowLanguages();
  std::vector<QMenu*> menus;
  for (QAction* title : window->menuBar()->actions()) {
    check(QStringLiteral("menu"), title->text());
    if (title->menu() != nullptr) menus.push_back(title->menu());
  }
  for (std::size_t i = 0; i < menus.size(); ++i) {
    emit menus[i]->aboutToShow();
    for (QAction* item : menus[i]->actions()) {
      if (item->isSeparator()) continue;
      if (item->menu() != nullptr) menus.push_back(item->menu());
      // the examples are file names, the languages are named in their own words
      const bool named =
          item->text().endsWith(QStringLiteral(".kvn")) ||
          std::any_of(languages.begin(), languages.end(), [item](const QString& language) {
            return item->text() == LanguageName(language);
          });
      if (!named) check(QStringLiteral("menu item"), item->text());
    }
  }
  EXPECT_EQ(bypassing, std::vector<std::string>{});
  // the menu bar keeps to one row within the window
  EXPECT_LE(window->menuBar()->sizeHint().width(), window->width());
  EXPECT_LE(window->menuBar()->height(), window->menuBar()->sizeHint().height());
}

}  // namespace
}  // namespace korvane::desktop
