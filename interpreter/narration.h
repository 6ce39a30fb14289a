// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "language/phrase.h"
#include "language/quaternary_number.h"
#include "window/trace_table.h"

namespace korvane {

// A value as a learner writes it: base-4 digits without leading zeros, "-" before a negative
// one ("0", "10", "-3"; a negative zero is "-0"). Never fails.
std::string Base4Text(const NumberBytes& bytes);

// A value in base 4 with its decimal value after it where the two read differently:
// "10 (4 in decimal)", but "3". Never fails.
std::string ValueWords(const NumberBytes& bytes);

// Every pattern a narration's phrases use.
std::span<const char* const> NarrationPatterns();

// The press of `row` as NarratePress says it, as a phrase.
Phrase NarrationOf(const TraceRow& row, const TraceRow* previous);

// The press of `row` in one plain sentence, with `previous` the row of the press before it in
// the same run (null for a start press): the line with what it did in values ("c:=a+b: 3 + 1
// = 10 (4 in decimal), c is now 10"), the branch an "if" takes, each answer of a "readln("
// line, the errors it raised, and the end of the run. Never fails.
std::string NarratePress(const TraceRow& row, const TraceRow* previous);

}  // namespace korvane
