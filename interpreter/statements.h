// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "language/diagnostics.h"
#include "language/quaternary_number.h"
#include "language/statement_kind.h"
#include "window/variable_table.h"

namespace korvane {

struct Workbench;

// Where the line after an "if" sends the run: the THEN branch, the ELSE branch, or nowhere
// (the line is no condition at all).
enum class ConditionOutcome { kThen, kElse, kNone };

// The value of one operand text: a text beginning with a letter is that letter's stored bytes
// (the rest is not looked at; an undeclared letter holds zero), any other text is
// ParseQuaternary of the whole text. Both flag words are 0. Never fails.
QuaternaryNumber ReadOperand(const VariableTable& variables, std::string_view text);

// A "var" line: declares (sets to zero) every letter after "var", in order, logging
// "MESSAGE: Variable <x> has been declared" for each; a letter named twice is done twice.
void ExecuteDeclaration(Workbench& bench, std::string_view text);

// "x:=operand": stores the operand's bytes into x with both flags 0. Logs nothing.
void ExecuteConstAssignment(Workbench& bench, std::string_view text);

// "x:=operand OP operand" for the six operator kinds: computes and stores the result with the
// flags the operation left. An addition or subtraction that overflows logs one PLUS_OVERFLOW
// or MINUS_OVERFLOW error line and still stores the 40-bit result with carry 1. Any other
// kind does nothing.
void ExecuteOperatorAssignment(Workbench& bench, StatementKind kind, std::string_view text);

// The outcome of a condition line: kThen when its comparison holds, kElse when not, kNone when
// the text is not one of the three condition kinds.
ConditionOutcome EvaluateCondition(const VariableTable& variables, std::string_view text);

// Reports a fault found while running a line: raises it on the shared diagnostics for
// `letter` on the current line, logs its error line and clears it.
void ReportRunError(Workbench& bench, ErrorCode code, char letter);

}  // namespace korvane
