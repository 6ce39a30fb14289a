// SPDX-License-Identifier: MIT
#pragma once

// Sizes of the window layouts, which are given in dialog units of each window's own font,
// and of the Watch columns, which are given in twips. Plain integer arithmetic, rounded as the
// layouts were measured, so the conversion can be checked without a screen.
namespace korvane::desktop {

// The dialog base units of a font, in pixels: `x` is the average width of the 52 letters
// A..Z a..z (their total width over 52, rounded), `y` the font's height. One horizontal
// dialog unit is x / 4 pixels, one vertical unit y / 8 pixels.
struct DialogBaseUnits {
  int x = 0;
  int y = 0;
};

// number * numerator / denominator, rounded half away from zero; 0 for a zero denominator.
int MulDivRounded(int number, int numerator, int denominator);

// The base units of a font whose 52 letters measure `letterWidthTotal` pixels together and
// whose height is `height` pixels.
DialogBaseUnits BaseUnitsFromMetrics(int letterWidthTotal, int height);

// Horizontal dialog units (positions and widths) in pixels.
int HorizontalUnitsToPixels(int units, const DialogBaseUnits& base);

// Vertical dialog units (positions and heights) in pixels.
int VerticalUnitsToPixels(int units, const DialogBaseUnits& base);

// Twips (1/1440 inch) in pixels on a screen of `dotsPerInch` logical dots per inch.
int TwipsToPixels(int twips, int dotsPerInch);

}  // namespace korvane::desktop
