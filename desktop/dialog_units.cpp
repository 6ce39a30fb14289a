// SPDX-License-Identifier: MIT
#include "desktop/dialog_units.h"

#include <cstdint>

namespace korvane::desktop {

// Turns dialog units and twips into pixels, with all the rounding done in MulDivRounded. It adds
// half the denominator to the magnitude and puts the sign back last, so 5 * 1 / 2 gives 3 and -5 *
// 1 / 2 gives -3.
int MulDivRounded(int number, int numerator, int denominator) {
  if (denominator == 0) return 0;
  // Widened before multiplying, since the product of two ints may not fit in an int.
  const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
  const std::int64_t half = (denominator < 0 ? -denominator : denominator) / 2;
  const bool negative = (product < 0) != (denominator < 0);
  const std::int64_t magnitude = (product < 0 ? -product : product) + half;
  const std::int64_t quotient = magnitude / (denominator < 0 ? -denominator : denominator);
  return static_cast<int>(negative ? -quotient : quotient);
}

DialogBaseUnits BaseUnitsFromMetrics(int letterWidthTotal, int height) {
  return {MulDivRounded(letterWidthTotal, 1, 52), height};
}

int HorizontalUnitsToPixels(int units, const DialogBaseUnits& base) {
  return MulDivRounded(units, base.x, 4);
}

int VerticalUnitsToPixels(int units, const DialogBaseUnits& base) {
  return MulDivRounded(units, base.y, 8);
}

int TwipsToPixels(int twips, int dotsPerInch) {
  // For example, 100 twips at 96 dots per inch are 9600 / 1440, rounded to 7 pixels.
  return MulDivRounded(twips, dotsPerInch, 1440);
}

}  // namespace korvane::desktop
