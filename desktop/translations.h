// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The languages of the window: its own catalogues (translations/korvane_LANG.qm) and Qt's for
// the standard buttons and dialogs (qtbase_LANG.qm). The log lines, the saved files and
// everything korvane-cli writes are the same in every language; only the window's own texts
// are translated.
namespace korvane::desktop {

// The languages the window has a catalogue for, by their code ("de"), English ("en") first.
QStringList WindowLanguages();

// The language the window takes: `chosen` when it has a catalogue, else the system's, else
// English.
QString LanguageToUse(const QString& chosen);

// Loads the catalogues of `language` into the application, Qt's own with them; English loads
// none. False when the window's catalogue is not there (its texts then stay English).
bool LoadLanguage(const QString& language);

// The name of `language` in that language ("Deutsch"), as View > Language lists it.
QString LanguageName(const QString& language);

}  // namespace korvane::desktop
