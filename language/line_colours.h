// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace korvane {

// What a stretch of an editor line is to the language, for showing it in colour.
enum class TextRole : std::uint8_t {
  kKeyword,   // begin, end., var, if, then, else, readln
  kVariable,  // a lone letter: a variable, a target or an operand
  kOperator,  // :=, +, -, >, <, = and the words and, or, shl, shr
  kConstant,  // base-4 digits
  kInvalid,   // a character no line of any kind may hold
};

// One stretch of a line with its role: `length` characters from `start`.
struct RoleSpan {
  std::size_t start = 0;
  std::size_t length = 0;
  TextRole role = TextRole::kKeyword;

  bool operator==(const RoleSpan&) const = default;
};

// The roles of the characters of one editor line (its bytes, without a line break), as
// stretches in the order of the line, written into `spans` (its old content replaced, its room
// reused); what has no role of its own (spaces, ';', ',', '(', ')', a word the language does
// not know) is left out. Invalid are the characters outside the language's alphabet (capital
// letters, tabs, digits 4 to 9, every other byte): a line that holds one among the characters
// the classifier reads (before any CR or LF, within the first 255) is unknown to it whatever
// else it holds. Never fails.
void ColourLine(std::string_view line, std::vector<RoleSpan>& spans);

}  // namespace korvane
