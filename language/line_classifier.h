// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "language/letters.h"
#include "language/statement_kind.h"

namespace korvane {

// Turns a raw editor line (possibly ending in CR LF) into its canonical form: a text of two
// characters or fewer becomes empty, everything from the first CR and then from the first LF
// goes, leading and trailing spaces go and every run of spaces shrinks to one. Only the space
// counts as blank; tabs stay. Never fails.
std::string NormalizeLine(std::string_view text);

// NormalizeLine of an editor line as a pass reads it, taking `line` (already cut) without the
// CR LF that follows it when another line follows (`followed`): a view of `line` itself when only
// the cut is needed, else of `storage`, which then holds the text. Never fails.
std::string_view NormalizeLineView(std::string_view line, bool followed, std::string& storage);

// Names the kind of one normalised line; anything the grammar does not know, the empty line
// included, is StatementKind::UNKNOWN_STRING. One trailing ';' is set aside first.
StatementKind ClassifyLine(std::string_view line);

// Returns `kind` when `operand` is a valid operand (one letter a..z, 1 to 20 base-4 digits,
// or 24 base-4 digits whose first four are all '0' or all '3'), else UNKNOWN_STRING.
StatementKind CheckOperand(StatementKind kind, std::string_view operand);

// True when `operand` passes the operand rule of CheckOperand.
bool IsValidOperand(std::string_view operand);

// Cuts two views of texts made from one line at `separator`: `left` keeps what stands before
// the first separator in it, `right` what stands after the first separator in it. A text
// without the separator is left as it is (callers only pass texts that hold it).
void SplitAt(std::string_view& left, std::string_view& right, std::string_view separator);

// The text without any ';': a view of `text` itself when its semicolons all stand at its end
// (as in every line the classifier accepts), else a view of the copy made in `storage`.
std::string_view WithoutSemicolons(std::string_view text, std::string& storage);

// The operands of an operator line "x:=A op B" as SplitAt cuts them: `left` what stands
// after "x:=" up to its first `separator`, `right` what follows the first separator of the
// whole text once every ';' is removed (`storage` holding that copy where one is needed).
// A text without the separator keeps the uncut parts, as SplitAt does.
void SplitOperands(std::string_view text, std::string_view separator, std::string& storage,
                   std::string_view& left, std::string_view& right);

// SplitOperands without its search for a line shaped as the classifier accepts an operator
// line ("x:=" then one letter or base-4 digits, the separator, the right operand and at most
// one ';' at the end): the cut is where the left operand ends. Any other text is cut by
// SplitOperands itself, so the result is always SplitOperands'. Never fails.
void ClassifiedOperands(std::string_view text, std::string_view separator, std::string& storage,
                        std::string_view& left, std::string_view& right);

// True for the base-4 digits '0' to '3'.
inline bool IsQuaternaryDigit(char c) {
  return c >= '0' && c <= '3';
}

}  // namespace korvane
