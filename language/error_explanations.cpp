// SPDX-License-Identifier: MIT
#include "language/error_explanations.h"

#include <array>

namespace korvane {
namespace {

using enum ErrorCode;

// The entries must stand in the order of the codes, without gaps, because ExplainError takes code
// n from index n - 1 and does not look at the code stored in the entry. A left-out entry would
// still compile: those after it would move down one place and the last would be empty. A new code
// needs kLastErrorCode raised as well as an entry at the end. In each entry the explanation is
// followed by a faulty sample and then its corrected form, with \n between program lines.
constexpr std::array<ErrorExplanation, kLastErrorCode> kExplanations = {{
    {DOUBLE_VAR,
     "The variables are declared on more than one line. Declare them all once, in the one var "
     "line at the top.",
     "var a;\nbegin\nvar b;", "var a,b;\nbegin"},
    {DOUBLE_BEGIN, "The program has a second begin line. Keep only the one on line 01.",
     "begin\nbegin", "begin"},
    {DOUBLE_END,
     "The program has a second end. line. Only the last line is end.; remove the other one.",
     "end.\nend.", "end."},
    {VAR_EXPECTED,
     "No line declares the variables. The first line must be var and a blank, the letters "
     "separated by commas, and a semicolon.",
     "Var a,b;", "var a,b;"},
    {BEGIN_EXPECTED,
     "The program has no begin line. The second line must be begin, in lower case and alone on "
     "its line.",
     "Begin", "begin"},
    {END_EXPECTED, "The program has no end. line. The last line must be end., full stop included.",
     "end", "end."},
    {VAR_POSITION,
     "The var line is not the first line of the program. Move it to the top, before begin.",
     "begin\nvar a;", "var a;\nbegin"},
    {BEGIN_POSITION, "The begin line is not the second line. Put it straight after the var line.",
     "var a;\na:=1;\nbegin", "var a;\nbegin\na:=1;"},
    {END_POSITION,
     "The end. line is not the last line of the text. Remove what follows it, empty lines "
     "included.",
     "end.\na:=1;", "a:=1;\nend."},
    {DOUBLE_IF,
     "An if starts inside an if-block that is not finished. Blocks cannot be nested: close the "
     "first one with its else line and assignment before the next if.",
     "if\nif", "if\na>b"},
    {DOUBLE_THEN,
     "An if-block has a second then line before its else. Each block has one then, two lines "
     "below its if.",
     "then\na:=1\nthen", "then\na:=1\nelse"},
    {THEN_POSITION,
     "A then line is not two lines below an if. Between if and then stands the condition alone.",
     "if\nthen", "if\na>b\nthen"},
    {ELSE_POSITION,
     "An else line is not two lines below a then. Between then and else stands exactly one "
     "assignment.",
     "then\na:=1\nb:=2\nelse", "then\na:=1\nelse"},
    {THEN_EXPECTED,
     "An if-block has no then line before the program ends. A block is if, the condition, then, "
     "an assignment, else and an assignment.",
     "if\na>b\nend.", "if\na>b\nthen\na:=1\nelse\na:=2;\nend."},
    {ELSE_EXPECTED,
     "An if-block is not closed by an else line before the program ends. Every block ends with "
     "else and one assignment.",
     "then\na:=1\nend.", "then\na:=1\nelse\na:=2;\nend."},
    {UNKNOWN_STRING,
     "The line has none of the forms the language knows. Check the spelling and the lower case, "
     "the blanks (none around :=, + and -) and that there is at most one operator.",
     "a := b + 1;", "a:=b+1;"},
    {APPROPRIATION_EXPECTED_AFTER_THEN,
     "The line after then must be an assignment, such as a:=b, written without a semicolon. A "
     "readln( line cannot stand there.",
     "then\nreadln(a)", "then\na:=1"},
    {APPROPRIATION_EXPECTED_AFTER_ELSE,
     "The line after else must be an assignment, such as a:=b; with its semicolon. A readln( "
     "line, a keyword or a new if cannot stand there.",
     "else\nreadln(a);", "else\na:=1;"},
    {CONDITION_EXPECTED_AFTER_IF,
     "The line after if must be a condition: two values compared with >, < or =, with no blanks "
     "and no semicolon.",
     "if\na:=b", "if\na=b"},
    {END_STRAIGHT_AFTER_ELSE,
     "The last else is followed straight by end., so its assignment is missing. Put one "
     "assignment between them.",
     "else\nend.", "else\na:=2;\nend."},
    {SEMICOLON_BEFORE_THEN_OR_ELSE,
     "The condition and the assignment after then are followed by a keyword line and end without "
     "a semicolon. Remove it.",
     "if\na>b;", "if\na>b"},
    {SEMICOLON_EXPECTED,
     "This line must end with a semicolon: the var line does, and so does every statement but "
     "the condition and the assignment after then.",
     "a:=1", "a:=1;"},
    {SEMICOLON_AFTER_REGWORD,
     "A keyword line (begin, end., if, then, else) never ends with a semicolon. Remove it.",
     "begin;", "begin"},
    {REDECLARED_VARIABLE, "The letter is written twice in the var line. Declare each letter once.",
     "var a,b,a;", "var a,b;"},
    {UNDECLARED_VARIABLE,
     "The line uses a letter that the var line does not declare. Add the letter to the var line "
     "or use a declared one.",
     "var a;\nbegin\nb:=1;", "var a,b;\nbegin\nb:=1;"},
    {UNREFERENCED_VARIABLE,
     "A declared letter is used nowhere in the program. Remove it from the var line, or use it.",
     "var a,b;\nbegin\na:=1;", "var a;\nbegin\na:=1;"},
    {PLUS_OVERFLOW,
     "The sum is too large: the size of a value has at most twenty base-4 digits, all 3 at the "
     "largest. The variable keeps only the lowest twenty digits of the sum.",
     "c:=33333333333333333333+1;", "c:=33333333333333333332+1;"},
    {MINUS_OVERFLOW,
     "The difference is too large: the size of a value has at most twenty base-4 digits, all 3 "
     "at the largest. The variable keeps only the lowest twenty digits of the result.",
     "c:=33333333333333333333-333300000000000000000001;",
     "c:=33333333333333333332-333300000000000000000001;"},
    {WRONG_INPUT,
     "The answer typed for readln( is not a base-4 number: the digits 0 to 3 only, at most "
     "twenty of them (or twenty-four beginning 0000 or 3333). The variable keeps its value.",
     "45", "23"},
    {OPTIMIZATION_ERROR,
     "Optimize found the same expression on two lines, but no letter was left free to hold it, "
     "so the lines stay as they are. Declare fewer letters to let Optimize merge them.",
     "var a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z;",
     "var a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y;"},
}};

// The first line of kind `kind`; nullopt when there is none.
std::optional<int> FirstLineOf(StatementKind kind, int lineCount,
                               const std::function<StatementKind(int)>& kindOf) {
  // Lines are asked for from the top and the search ends at the first match, so kindOf is not
  // called for the lines below it. A count of zero or less asks for none.
  for (int i = 0; i < lineCount; ++i) {
    if (kindOf(i) == kind) return i;
  }
  return std::nullopt;
}

// The "if" line of the block left open at the end of the lines between "begin" (line 1) and
// the last line, walked as the if-block check walks them: an "if" opens a block when none is
// open, an "else" closes it.
std::optional<int> OpenBlockIf(int lineCount, const std::function<StatementKind(int)>& kindOf) {
  std::optional<int> open;
  // Starts below "var" and "begin" and stops before the last line, so a program of three lines or
  // fewer has nothing to walk. With seven lines, indexes 2 to 5 are looked at.
  for (int i = 2; i < lineCount - 1; ++i) {
    const StatementKind kind = kindOf(i);
    if (kind == StatementKind::OST_IF && !open) open = i;
    // Forgets the block, so a later "if" can be the open one: "if" on 2, "else" on 6 and "if" on 8
    // with no further "else" give 8. An "else" with no block open changes nothing.
    if (kind == StatementKind::OST_ELSE) open.reset();
  }
  return open;
}

}  // namespace

std::span<const ErrorExplanation> ErrorExplanations() {
  // The span refers to the constant table itself, which lives as long as the program, so callers
  // may keep it and own nothing.
  return kExplanations;
}

const ErrorExplanation* ExplainError(int code) {
  // Codes start at 1, so 0 has to be refused too: it would give index -1 below. Callers must be
  // ready for a null pointer, for instance with a code read from a log line.
  if (code < 1 || code > kLastErrorCode) return nullptr;
  // Code 27 gives index 26, the PLUS_OVERFLOW entry. The pointer leads into the constant table and
  // must not be freed.
  return &kExplanations[static_cast<std::size_t>(code - 1)];
}

std::optional<int> LikelyFaultLine(int code, int lineCount,
                                   const std::function<StatementKind(int)>& kindOf) {
  // Without this test an empty program would make lastLine -1, and END_EXPECTED would return that
  // as a line.
  if (lineCount < 1) return std::nullopt;
  const int lastLine = lineCount - 1;
  // Chooses a line from the kind of fault alone. Faults about something missing get the place
  // where it belongs, faults of position get the line that is out of place, and an unfinished
  // block gets the "if" that opened it. The result is an index counted from 0, and kindOf is
  // called only with indexes from 0 to lineCount - 1.
  switch (static_cast<ErrorCode>(code)) {
    case VAR_EXPECTED:
    case UNREFERENCED_VARIABLE:
      return 0;  // where the declaration line stands or belongs
    case BEGIN_EXPECTED:
      return lastLine < 1 ? lastLine : 1;
    case END_EXPECTED:
      // The last line is where "end." should stand; with five lines that is index 4.
      return lastLine;
    case VAR_POSITION:
      // The misplaced line exists under this code, so it is searched for, unlike the missing one
      // of VAR_EXPECTED, which has only a fixed place. If kindOf finds no such line after all, the
      // answer is nullopt.
      return FirstLineOf(StatementKind::MST_VAR, lineCount, kindOf);
    case BEGIN_POSITION:
      return FirstLineOf(StatementKind::MST_BEGIN, lineCount, kindOf);
    case END_POSITION:
      return FirstLineOf(StatementKind::MST_END, lineCount, kindOf);
    case THEN_EXPECTED:
    case ELSE_EXPECTED:
      // Both faults show only at the end of the program, so the line to point at is the "if" of
      // the block that was never closed, not the last line.
      return OpenBlockIf(lineCount, kindOf);
    case END_STRAIGHT_AFTER_ELSE:
      // The "else" on the line before "end.", whose assignment is missing.
      if (lastLine >= 1 && kindOf(lastLine - 1) == StatementKind::OST_ELSE) return lastLine - 1;
      // Reached when the line before the last is no "else", or when there is only one line; in
      // that case kindOf is not called, as the index would be -1.
      return std::nullopt;
    // The remaining codes, and numbers that are no code, get no guess from here, so the caller
    // must handle nullopt.
    default:
      return std::nullopt;
  }
}

}  // namespace korvane
