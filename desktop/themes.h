// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <optional>

// The window's colour themes: Light, Dark and High Contrast. A theme gives the palette of every
// widget and the colours the panes paint of their own (the program's colouring, the gutter, the
// run line, the blocked editor, the error marks, the changed Watch rows, the log's error lines),
// each readable against the background it is painted on: at least kReadableContrast, and
// kHighContrast in the High Contrast theme.
namespace korvane::desktop {

enum class ThemeId { kLight, kDark, kHighContrast };
inline constexpr ThemeId kThemeIds[] = {ThemeId::kLight, ThemeId::kDark, ThemeId::kHighContrast};

// The least contrast ratio of a text against its background (WCAG's AA for normal text), and
// the High Contrast theme's (WCAG's AAA).
inline constexpr double kReadableContrast = 4.5;
inline constexpr double kHighContrast = 7.0;

struct Theme {
  ThemeId id;
  const char* name;          // as View > Theme lists it, without the mnemonic mark
  const char* settingsName;  // as the settings keep it
  double minimumContrast;
  // The program's colouring; a character no line may hold has a background of its own.
  QColor keyword, variable, operatorSign, constant, invalid, invalidBackground, errorUnderline;
  // The editor's background while a run blocks it, and the line of the run.
  QColor blocked, runLine;
  // The line-number gutter: its background and numbers, a breakpoint, the next-line arrow's
  // fill and outline, and the number of a line with an error on its own background.
  QColor gutter, gutterText, breakpoint, nextLine, nextLineOutline, errorLabel,
      errorLabelBackground;
  // A Watch row whose value the latest press changed.
  QColor changedRow, changedRowText;
  // The log's error lines.
  QColor errorLogLine;
};

// The theme `id`.
const Theme& ThemeOf(ThemeId id);

// The theme named `settingsName`; nullopt for any other name.
std::optional<ThemeId> ThemeNamed(const QString& settingsName);

// The theme that follows the desktop's palette `desktop`: Dark when its windows are darker than
// their text, Light otherwise.
ThemeId ThemeFollowing(const QPalette& desktop);

// The palette of the widgets in the theme `id` on a desktop whose palette is `desktop`: Light
// keeps a light desktop's own palette (so the window looks as the desktop's other windows),
// and takes the style's standard light palette on a dark desktop.
QPalette PaletteOf(ThemeId id, const QPalette& desktop);

// The desktop's palette: the one the application had before the first ApplyTheme.
const QPalette& DesktopPalette();

// The theme the panes paint with now; Light until ApplyTheme is called.
const Theme& ActiveTheme();

// Makes `id` the active theme and gives the application its palette; every widget is told by a
// palette change and paints again.
void ApplyTheme(ThemeId id);

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white), as WCAG
// defines it from their relative luminance.
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace korvane::desktop
