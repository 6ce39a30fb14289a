// SPDX-License-Identifier: MIT
#include "desktop/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <utility>

namespace korvane::desktop {
namespace {

const char* const kEnglish = "en";

// The folder of the window's catalogues: installed beside the program, else the build's.
QString CatalogueFolder() {
  const QString installed =
      QCoreApplication::applicationDirPath() + QStringLiteral("/../share/korvane/translations");
  if (QFileInfo(installed).isDir()) return QDir::cleanPath(installed);
  return QStringLiteral(KORVANE_BUILD_TRANSLATIONS);
}

}  // namespace

QStringList WindowLanguages() {
  QStringList languages{QString::fromLatin1(kEnglish)};
  const QStringList files =
      QDir(CatalogueFolder()).entryList({QStringLiteral("korvane_*.qm")}, QDir::Files, QDir::Name);
  for (const QString& file : files) {
    languages.append(file.mid(8, file.size() - 8 - 3));  // "korvane_" and ".qm"
  }
  return languages;
}

QString LanguageToUse(const QString& chosen) {
  const QStringList languages = WindowLanguages();
  if (languages.contains(chosen)) return chosen;
  const QString system = QLocale().name().section(QLatin1Char('_'), 0, 0);
  return languages.contains(system) ? system : QString::fromLatin1(kEnglish);
}

bool LoadLanguage(const QString& language) {
  if (language == QLatin1String(kEnglish)) return true;
  // Kept for the life of the application, as the texts are looked up while it runs.
  auto* qt = new QTranslator(QCoreApplication::instance());
  if (qt->load(QStringLiteral("qtbase_") + language,
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  }
  auto* own = new QTranslator(QCoreApplication::instance());
  if (!own->load(QStringLiteral("korvane_") + language, CatalogueFolder())) return false;
  QCoreApplication::installTranslator(own);
  return true;
}

QString LanguageName(const QString& language) {
  // Qt names some languages by a country's variant ("American English", "español de España").
  static const std::pair<const char*, const char*> kNames[] = {{"en", "English"},
                                                               {"de", "Deutsch"},
                                                               {"es", "Español"},
                                                               {"fr", "Français"},
                                                               {"ru", "Русский"}};
  for (const auto& [code, name] : kNames) {
    if (language == QLatin1String(code)) return QString::fromUtf8(name);
  }
  QString name = QLocale(language).nativeLanguageName();
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name;
}

}  // namespace korvane::desktop
