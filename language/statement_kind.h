// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace korvane {

// The kind of one normalised program line. The enumerators are upper-case, unlike the other
// enumerations, because their names are the tag texts the user sees: the step executor writes
// them into the log, so StatementKindText gives them exactly.
enum class StatementKind {
  MST_BEGIN,
  MST_END,
  MST_VAR,
  OST_IF,
  OST_THEN,
  OST_ELSE,
  OST_RDLN,
  APP_CONST,
  APP_PLUS,
  APP_MINUS,
  APP_AND,
  APP_OR,
  APP_SHL,
  APP_SHR,
  CND_MORE,
  CND_LESS,
  CND_EQUAL,
  UNKNOWN_STRING,
};

// The tag text of a kind, such as "MST_VAR"; never fails.
std::string_view StatementKindText(StatementKind kind);

// True for the seven assignment kinds (the tags beginning with APP).
bool IsAssignmentKind(StatementKind kind);

// True for the six assignment kinds that carry an operator (every APP kind but APP_CONST).
bool IsOperatorKind(StatementKind kind);

// True for the three condition kinds (the tags beginning with CND).
bool IsConditionKind(StatementKind kind);

// The operator text of an operator kind as it stands in a line ("+", "-", " and ", " or ",
// " shl ", " shr "); empty for every other kind.
std::string_view OperatorText(StatementKind kind);

}  // namespace korvane
