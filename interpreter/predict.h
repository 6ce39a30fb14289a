// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "language/quaternary_number.h"

namespace korvane {

struct Workbench;

// The letters the next Execute press will write (bit k for letter k): those its line declares,
// reads or assigns to; 0 when it writes none, the run is idle or past the text. Reads the line
// through the workbench's window; changes nothing.
std::uint32_t LettersTheNextPressWrites(Workbench& bench);

// The value a prediction's text names, as the trace table writes values: base-4 digits with a
// "-" before a negative one ("10", "-3", "-0"), 1 to 20 digits; nullopt for any other text.
std::optional<NumberBytes> PredictedValue(std::string_view text);

// Notes that the learner expects `letter` to hold `text` after the next press; an empty text
// takes the prediction back. Replaces an earlier prediction for the letter. A character that is
// no letter a to z is ignored.
void Predict(Workbench& bench, char letter, std::string_view text);

// The predictions of the rows of the latest run: how many were made and how many were right.
struct PredictionScore {
  int right = 0;
  int made = 0;
};
PredictionScore ScoreOfRun(const Workbench& bench);

// "7 of 9 predictions right" ("1 of 1 prediction right"); empty when none was made.
std::string ScoreText(const PredictionScore& score);

}  // namespace korvane
