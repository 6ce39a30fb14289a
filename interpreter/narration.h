// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "interpreter/executor.h"
#include "language/quaternary_number.h"
#include "window/run_record.h"
#include "window/variable_table.h"

namespace korvane {

// A value as a learner writes it: base-4 digits without leading zeros, "-" before a negative
// one ("0", "10", "-3"; a negative zero is "-0"). Never fails.
std::string Base4Text(const NumberBytes& bytes);

// A value in decimal, "-0" for a negative zero. Never fails.
std::string DecimalText(const NumberBytes& bytes);

// A value in base 4 with its decimal value after it where the two read differently:
// "10 (4 in decimal)", but "3". Never fails.
std::string ValueWords(const NumberBytes& bytes);

// What a narration needs of one Execute press: its record, the text of the line it handled
// and of the line after it (an "if"'s condition, when there is one), the variables and the run
// before and after it.
struct PressFacts {
  const PressRecord& record;
  std::string_view text;
  std::string_view condition;
  bool hasCondition = false;
  const VariableTable& before;
  const VariableTable& after;
  RunState runBefore;
  RunState runAfter;
};

// The press in one plain sentence: the line with what it did in values ("c:=a+b: 3 + 1 = 10 (4
// in decimal), c is now 10"), the branch an "if" takes, each answer of a "readln(" line, the
// errors it raised, and the end of the run. Never fails.
std::string NarratePress(const PressFacts& facts);

}  // namespace korvane
