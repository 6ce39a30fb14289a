// SPDX-License-Identifier: MIT
#pragma once

// Fast forms of two operations of language/line_classifier.h for the passes that go through
// every line of a program: the program reader, the statements and the analysis. Each gives
// exactly what its plain form gives, which the tests use as the reference.

#include <string>
#include <string_view>

namespace korvane {

// NormalizeLine of `line` followed by CR LF when `followed` (as a program line is read when
// another line follows it): a view of `line` itself when only the cut is needed, else of
// `storage`, which then holds the text. Never fails.
std::string_view NormalizeLineFast(std::string_view line, bool followed, std::string& storage);

// SplitOperands of the same arguments. A line shaped as the classifier accepts an operator
// line ("x:=" then one letter or base-4 digits, the separator, the right operand and at most
// one ';' at the end) is cut where its left operand ends, without a search; any other text
// is cut by SplitOperands itself. Never fails.
void SplitOperandsFast(std::string_view text, std::string_view separator, std::string& storage,
                       std::string_view& left, std::string_view& right);

}  // namespace korvane
