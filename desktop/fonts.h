// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

namespace korvane::desktop {

// The point sizes and families of the window's fonts.
inline constexpr qreal kWindowFontPoints = 10.0;  // the main window: "Courier New"
inline constexpr qreal kWatchFontPoints = 9.75;   // the Watch cells: "Courier"
inline constexpr qreal kDialogFontPoints = 10.0;  // the About box and the input dialog: "Courier"
inline constexpr const char* kWindowFontFamily = "Courier New";
inline constexpr const char* kCourierFamily = "Courier";

// True when every glyph of the font has one width (checked on glyphs of very different
// shapes, since a family's fixed-pitch flag is not always set right).
bool IsFixedPitch(const QFont& font);

// `family` at `points` where it is installed and fixed-pitch; otherwise the first installed
// fixed-pitch font of those with the same metrics (Liberation Mono, then Cousine, Nimbus Mono,
// FreeMono), and failing all of them the system's fixed-pitch font at that size.
QFont FixedPitchFont(const QString& family, qreal points);

}  // namespace korvane::desktop
