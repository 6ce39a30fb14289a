// SPDX-License-Identifier: MIT
#include "desktop/themes.h"

#include <QApplication>
#include <QStyle>
#include <cmath>

namespace korvane::desktop {
namespace {

// Holds the three themes and puts one of them in force. ApplyTheme captures the desktop's palette
// on its first call, records the new theme, and then sets the palette PaletteOf works out. The
// theme is recorded before the palette, because the palette change makes widgets repaint and what
// they paint with comes from ActiveTheme. Whether a desktop is light or dark is judged by the same
// luminance that ContrastRatio uses.
QColor Rgb(unsigned rgb) {
  return QColor::fromRgb(static_cast<QRgb>(rgb));
}

// The colours of each theme; the Light theme's are the window's colours of old, with the
// gutter's numbers and the error underline darkened to be readable on every background.
const Theme kLight{
    .id = ThemeId::kLight,
    .name = "Light",
    .settingsName = "light",
    .minimumContrast = kReadableContrast,
    .keyword = Rgb(0x0000a0),
    .variable = Rgb(0x800080),
    .operatorSign = Rgb(0x8a4500),
    .constant = Rgb(0x007000),
    .invalid = Rgb(0xc00000),
    .invalidBackground = Rgb(0xffd8d8),
    .errorUnderline = Rgb(0xb80000),
    .blocked = Rgb(0xe4e8ee),
    .runLine = Rgb(0xfff1a8),
    .gutter = Rgb(0xeeeeee),
    .gutterText = Rgb(0x595959),
    .breakpoint = Rgb(0xd02020),
    .nextLine = Rgb(0xf0c000),
    .nextLineOutline = Rgb(0x604800),
    .errorLabel = Rgb(0xb00000),
    .errorLabelBackground = Rgb(0xffd0d0),
    .changedRow = Rgb(0xffe08a),
    .changedRowText = Rgb(0x000000),
    .errorLogLine = Rgb(0xc00000),
};
// Designated initialisers must follow the order of Theme's fields. As with the other two themes,
// the values come from calls of Rgb, so a static initialiser in another source file cannot count
// on them being ready.
const Theme kDark{
    .id = ThemeId::kDark,
    .name = "Dark",
    .settingsName = "dark",
    .minimumContrast = kReadableContrast,
    .keyword = Rgb(0x80b8ff),
    .variable = Rgb(0xe0a0f0),
    .operatorSign = Rgb(0xf0a860),
    .constant = Rgb(0x8fd68f),
    .invalid = Rgb(0xffa0a0),
    .invalidBackground = Rgb(0x4a1c1c),
    .errorUnderline = Rgb(0xff8a8a),
    .blocked = Rgb(0x26303a),
    .runLine = Rgb(0x3d3a1e),
    .gutter = Rgb(0x2a2a2a),
    .gutterText = Rgb(0xa8a8a8),
    .breakpoint = Rgb(0xff6b6b),
    .nextLine = Rgb(0x8a6d00),
    .nextLineOutline = Rgb(0xffd54a),
    .errorLabel = Rgb(0xffa0a0),
    .errorLabelBackground = Rgb(0x4a1c1c),
    .changedRow = Rgb(0x5c4a0a),
    .changedRowText = Rgb(0xffffff),
    .errorLogLine = Rgb(0xff8c8c),
};
// The next-line arrow's fill is the gutter's own black here, so its yellow outline alone makes it
// visible.
const Theme kHigh{
    .id = ThemeId::kHighContrast,
    .name = "High Contrast",
    .settingsName = "high-contrast",
    .minimumContrast = kHighContrast,
    .keyword = Rgb(0x00ffff),
    .variable = Rgb(0xff9cff),
    .operatorSign = Rgb(0xffd700),
    .constant = Rgb(0x5cff5c),
    .invalid = Rgb(0xffffff),
    .invalidBackground = Rgb(0xa00000),
    .errorUnderline = Rgb(0xff9a9a),
    .blocked = Rgb(0x1a1a1a),
    .runLine = Rgb(0x00205a),
    .gutter = Rgb(0x000000),
    .gutterText = Rgb(0xffffff),
    .breakpoint = Rgb(0xff7a7a),
    .nextLine = Rgb(0x000000),
    .nextLineOutline = Rgb(0xffff00),
    .errorLabel = Rgb(0xffffff),
    .errorLabelBackground = Rgb(0xa00000),
    .changedRow = Rgb(0xffff00),
    .changedRowText = Rgb(0x000000),
    .errorLogLine = Rgb(0xff9090),
};

// The palette of the dark themes: `window` behind `text`, `base` behind the panes' text,
// `highlight` behind `highlighted` text, `disabled` for a disabled item's text.
QPalette DarkPalette(QColor window, QColor base, QColor text, QColor button, QColor highlight,
                     QColor highlighted, QColor disabled) {
  // This constructor derives the bevel shades, such as Light, Mid and Dark, from the two colours;
  // the roles set below replace its other guesses.
  QPalette palette(button, window);
  // The two groups get the same colours, so a selection looks no different when the window loses
  // the focus.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Window, window);
    palette.setColor(group, QPalette::WindowText, text);
    palette.setColor(group, QPalette::Base, base);
    palette.setColor(group, QPalette::AlternateBase, window);
    palette.setColor(group, QPalette::Text, text);
    palette.setColor(group, QPalette::Button, button);
    palette.setColor(group, QPalette::ButtonText, text);
    palette.setColor(group, QPalette::BrightText, text);
    palette.setColor(group, QPalette::Highlight, highlight);
    palette.setColor(group, QPalette::HighlightedText, highlighted);
    palette.setColor(group, QPalette::ToolTipBase, window);
    palette.setColor(group, QPalette::ToolTipText, text);
    palette.setColor(group, QPalette::PlaceholderText, disabled);
    // lighter(150) multiplies the brightness by 1.5: 0x2f5f9f, whose brightest channel is 159,
    // goes to about 238. A yellow already at full brightness turns paler instead.
    palette.setColor(group, QPalette::Link, highlight.lighter(150));
  }
  palette.setColor(QPalette::Disabled, QPalette::Window, window);
  palette.setColor(QPalette::Disabled, QPalette::Base, base);
  palette.setColor(QPalette::Disabled, QPalette::Button, button);
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, disabled);
  }
  return palette;
}

// Written by ApplyTheme alone.
ThemeId activeTheme = ThemeId::kLight;
// Empty until DesktopPalette first runs, then kept unchanged, so that a palette set by ApplyTheme
// is not taken for the desktop's.
std::optional<QPalette> desktopPalette;

// WCAG's relative luminance of one sRGB channel in 0..1.
double Linear(double channel) {
  // Dark channels follow a straight line, the rest a power curve: 0.5 gives (0.555 / 1.055)^2.4,
  // about 0.214.
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  // The weights add up to 1, so black gives 0 and white 1.
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
         0.0722 * Linear(colour.blueF());
}

}  // namespace

const Theme& ThemeOf(ThemeId id) {
  switch (id) {
    case ThemeId::kDark:
      return kDark;
    case ThemeId::kHighContrast:
      return kHigh;
    case ThemeId::kLight:
      break;
  }
  return kLight;
}

std::optional<ThemeId> ThemeNamed(const QString& settingsName) {
  // The comparison is exact and minds case: "dark" is found, "Dark" is not.
  for (const ThemeId id : kThemeIds) {
    if (settingsName == QLatin1String(ThemeOf(id).settingsName)) return id;
  }
  return std::nullopt;
}

ThemeId ThemeFollowing(const QPalette& desktop) {
  // With equal luminances the strict comparison gives Light.
  return Luminance(desktop.color(QPalette::Window)) < Luminance(desktop.color(QPalette::WindowText))
             ? ThemeId::kDark
             : ThemeId::kLight;
}

// `desktop` matters for the Light theme only; the other two have fixed palettes.
QPalette PaletteOf(ThemeId id, const QPalette& desktop) {
  switch (id) {
    case ThemeId::kDark:
      return DarkPalette(Rgb(0x2b2b2b), Rgb(0x1e1e1e), Rgb(0xe6e6e6), Rgb(0x353535), Rgb(0x2f5f9f),
                         Rgb(0xffffff), Rgb(0x8c8c8c));
    case ThemeId::kHighContrast:
      return DarkPalette(Rgb(0x000000), Rgb(0x000000), Rgb(0xffffff), Rgb(0x000000), Rgb(0xffff00),
                         Rgb(0x000000), Rgb(0xa0a0a0));
    case ThemeId::kLight:
      break;
  }
  if (ThemeFollowing(desktop) == ThemeId::kLight) return desktop;
  return QApplication::style()->standardPalette();
}

const QPalette& DesktopPalette() {
  // The first call has to come before the application's palette is replaced.
  if (!desktopPalette) desktopPalette = QApplication::palette();
  return *desktopPalette;
}

const Theme& ActiveTheme() {
  return ThemeOf(activeTheme);
}

void ApplyTheme(ThemeId id) {
  // Stays ahead of setPalette, since on the first call this is what saves the desktop's own
  // palette.
  const QPalette& desktop = DesktopPalette();
  activeTheme = id;
  // The Light theme on a light desktop is the palette the application has already, and the
  // widgets need not be told.
  const QPalette palette = PaletteOf(id, desktop);
  if (palette != QApplication::palette()) QApplication::setPalette(palette);
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double first = Luminance(a);
  const double second = Luminance(b);
  // Taking the larger on top makes the order of the arguments irrelevant. The Light theme's gutter
  // numbers, 0x595959 on 0xeeeeee, give about 0.905 / 0.150, or 6.0, which is above its 4.5.
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

}  // namespace korvane::desktop
