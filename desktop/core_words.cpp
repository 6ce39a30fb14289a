// SPDX-License-Identifier: MIT
#include "desktop/core_words.h"

#include <iterator>
#include <span>

#include "desktop/latin1.h"
#include "language/text_helpers.h"
#include "window/display_text.h"
#include "window/watch_table.h"
#include "workbench/spoken_outcome.h"

namespace korvane::desktop {
namespace {

// A line's number as the status line shows it: two digits at least.
QString Label(int line) {
  // The number goes into RunStatus's sentences as finished text and not as an int, because arg(3)
  // would print 3 and lose the leading zero of 03.
  return QString::fromStdString(LineNumberText(line));
}

// `spoken` with `sentence` after it, the pause between them as the core makes it.
void AddSentence(QString& spoken, const QString& sentence) {
  // An empty sentence adds neither text nor pause. Explanation gives one for a code outside its
  // table, and Reason gives one when there is nothing to say; without this check the announcement
  // would hold a pause with nothing after it.
  if (sentence.isEmpty()) return;
  // PauseAfter gets only the last character spoken so far, or an empty string before the first
  // sentence; back() must not be called on an empty QString, so the check comes first. A last
  // character outside Latin-1, which a translation may have, turns into a null byte, so the string
  // passed still has a length of one.
  const std::string last =
      spoken.isEmpty() ? std::string() : std::string(1, spoken.back().toLatin1());
  spoken += FromBytes(PauseAfter(last));
  spoken += sentence;
}

// The sentences of an announcement in the window's words.
QString Joined(const std::vector<SpokenSentence>& sentences, const Outcome& outcome) {
  QString spoken;
  // The sentences keep the order the core gave them. The kind decides where the words come from:
  // some are worded anew from `outcome` or from the code, the others are taken from the sentence's
  // own text. A new kind needs its own case here, or its sentences drop out of the announcement
  // silently.
  for (const SpokenSentence& sentence : sentences) {
    switch (sentence.kind) {
      case SpokenSentence::Kind::kStatus:
        // With the parts of the run state at hand, the status is built again in the window's
        // language, together with the values that changed. An outcome without them has only the
        // core's finished text, which is then spoken as it stands. The optional is read only after
        // it has been tested.
        AddSentence(spoken, outcome.runStatus ? CoreWords::SpokenRunStatus(*outcome.runStatus,
                                                                           outcome.changedValues)
                                              : FromBytes(sentence.text));
        break;
      case SpokenSentence::Kind::kReason:
        // The sentence's own text is passed over here: only `outcome` tells which Step Back
        // refusal it was, and Reason needs that to choose the translated sentence.
        AddSentence(spoken, CoreWords::Reason(outcome));
        break;
      case SpokenSentence::Kind::kExplanation:
        // Only the code is used, so the explanation comes from the translated table. A code
        // outside the table gives an empty string, which AddSentence drops.
        AddSentence(spoken, CoreWords::Explanation(sentence.code));
        break;
      case SpokenSentence::Kind::kErrorLine:
      case SpokenSentence::Kind::kMessage:
        // The program's own output, as the log has it.
        AddSentence(spoken, FromBytes(sentence.text));
        break;
    }
  }
  return spoken;
}

}  // namespace

// The position in the table is the code, so an entry put in or taken out in the middle would shift
// the meaning of each code after it. QT_TR_NOOP leaves the literal as it is and only marks it for
// the translation tools; Explanation does the lookup at each call and so follows the language in
// use. The returned pointer is to a literal and stays valid for the whole run of the program.
const char* CoreWords::ExplanationSource(int code) {
  // What each error code means, in code order from 1; the same English as the core's table.
  static const char* const kSources[] = {
      // DOUBLE_VAR
      QT_TR_NOOP(
          "The variables are declared on more than one line. Declare them all once, in the one "
          "var line at the top."),
      // DOUBLE_BEGIN
      QT_TR_NOOP("The program has a second begin line. Keep only the one on line 01."),
      // DOUBLE_END
      QT_TR_NOOP("The program has a second end. line. Only the last line is end.; remove the other "
                 "one."),
      // VAR_EXPECTED
      QT_TR_NOOP(
          "No line declares the variables. The first line must be var and a blank, the letters "
          "separated by commas, and a semicolon."),
      // BEGIN_EXPECTED
      QT_TR_NOOP("The program has no begin line. The second line must be begin, in lower case and "
                 "alone on its line."),
      // END_EXPECTED
      QT_TR_NOOP("The program has no end. line. The last line must be end., full stop included."),
      // VAR_POSITION
      QT_TR_NOOP(
          "The var line is not the first line of the program. Move it to the top, before begin."),
      // BEGIN_POSITION
      QT_TR_NOOP("The begin line is not the second line. Put it straight after the var line."),
      // END_POSITION
      QT_TR_NOOP(
          "The end. line is not the last line of the text. Remove what follows it, empty lines "
          "included."),
      // DOUBLE_IF
      QT_TR_NOOP("An if starts inside an if-block that is not finished. Blocks cannot be nested: "
                 "close the first one with its else line and assignment before the next if."),
      // DOUBLE_THEN
      QT_TR_NOOP("An if-block has a second then line before its else. Each block has one then, two "
                 "lines below its if."),
      // THEN_POSITION
      QT_TR_NOOP(
          "A then line is not two lines below an if. Between if and then stands the condition "
          "alone."),
      // ELSE_POSITION
      QT_TR_NOOP("An else line is not two lines below a then. Between then and else stands exactly "
                 "one assignment."),
      // THEN_EXPECTED
      QT_TR_NOOP(
          "An if-block has no then line before the program ends. A block is if, the condition, "
          "then, an assignment, else and an assignment."),
      // ELSE_EXPECTED
      QT_TR_NOOP(
          "An if-block is not closed by an else line before the program ends. Every block ends "
          "with else and one assignment."),
      // UNKNOWN_STRING
      QT_TR_NOOP(
          "The line has none of the forms the language knows. Check the spelling and the lower "
          "case, the blanks (none around :=, + and -) and that there is at most one operator."),
      // APPROPRIATION_EXPECTED_AFTER_THEN
      QT_TR_NOOP("The line after then must be an assignment, such as a:=b, written without a "
                 "semicolon. A readln( line cannot stand there."),
      // APPROPRIATION_EXPECTED_AFTER_ELSE
      QT_TR_NOOP("The line after else must be an assignment, such as a:=b; with its semicolon. A "
                 "readln( line, a keyword or a new if cannot stand there."),
      // CONDITION_EXPECTED_AFTER_IF
      QT_TR_NOOP(
          "The line after if must be a condition: two values compared with >, < or =, with no "
          "blanks and no semicolon."),
      // END_STRAIGHT_AFTER_ELSE
      QT_TR_NOOP(
          "The last else is followed straight by end., so its assignment is missing. Put one "
          "assignment between them."),
      // SEMICOLON_BEFORE_THEN_OR_ELSE
      QT_TR_NOOP(
          "The condition and the assignment after then are followed by a keyword line and end "
          "without a semicolon. Remove it."),
      // SEMICOLON_EXPECTED
      QT_TR_NOOP(
          "This line must end with a semicolon: the var line does, and so does every statement "
          "but the condition and the assignment after then."),
      // SEMICOLON_AFTER_REGWORD
      QT_TR_NOOP(
          "A keyword line (begin, end., if, then, else) never ends with a semicolon. Remove it."),
      // REDECLARED_VARIABLE
      QT_TR_NOOP("The letter is written twice in the var line. Declare each letter once."),
      // UNDECLARED_VARIABLE
      QT_TR_NOOP("The line uses a letter that the var line does not declare. Add the letter to the "
                 "var line or use a declared one."),
      // UNREFERENCED_VARIABLE
      QT_TR_NOOP(
          "A declared letter is used nowhere in the program. Remove it from the var line, or "
          "use it."),
      // PLUS_OVERFLOW
      QT_TR_NOOP(
          "The sum is too large: the size of a value has at most twenty base-4 digits, all 3 "
          "at the largest. The variable keeps only the lowest twenty digits of the sum."),
      // MINUS_OVERFLOW
      QT_TR_NOOP(
          "The difference is too large: the size of a value has at most twenty base-4 digits, "
          "all 3 at the largest. The variable keeps only the lowest twenty digits of the "
          "result."),
      // WRONG_INPUT
      QT_TR_NOOP(
          "The answer typed for readln( is not a base-4 number: the digits 0 to 3 only, at "
          "most twenty of them (or twenty-four beginning 0000 or 3333). The variable keeps its "
          "value."),
      // OPTIMIZATION_ERROR
      QT_TR_NOOP(
          "Optimize found the same expression on two lines, but no letter was left free to "
          "hold it, so the lines stay as they are. Declare fewer letters to let Optimize merge "
          "them."),
  };
  // The upper bound is taken from the table itself and grows with it. With its 30 entries, codes 1
  // to 30 pass, while 0, a negative number and 31 give null. Both ends have to be tested before
  // the subtraction below is used as an index.
  if (code < 1 || code > static_cast<int>(std::size(kSources))) return nullptr;
  // Codes count from 1 and the array from 0: code 4 reads kSources[3], the VAR_EXPECTED text.
  return kSources[code - 1];
}

// Words does not read this table. It passes the phrase's own pattern to tr() at run time, where
// the translation tools cannot see a literal, so the patterns are listed here for them to find. A
// pattern must match its entry character for character, or the lookup fails and the English is
// shown. The list sits in a member of CoreWords so that its entries fall under the same
// translation context as tr() in Words. The span points to a static array and never dangles.
std::span<const char* const> CoreWords::PhraseSources() {
  // The words of the Trace Table's narration, then of Check My Work's lines and the problems
  // they name, then of what is wrong with a task file and why a file cannot be read; the same
  // English as the core's patterns, in their order.
  // The long patterns are literals continued on the next line, not missing commas.
  // NOLINTBEGIN(bugprone-suspicious-missing-comma)
  static const char* const kSources[] = {
      QT_TR_NOOP("line %1"),
      QT_TR_NOOP("%1 and %2"),
      QT_TR_NOOP("%1, %2"),
      QT_TR_NOOP("%1 stays undeclared"),
      QT_TR_NOOP("%1 keeps %2"),
      QT_TR_NOOP("no letter is declared"),
      QT_TR_NOOP("%1 is declared and holds 0"),
      QT_TR_NOOP("%1 are declared and hold 0"),
      QT_TR_NOOP("nothing is done"),
      QT_TR_NOOP("%1 is %2, so %3"),
      QT_TR_NOOP("%1 is now %2"),
      QT_TR_NOOP("%1 does not fit in 40 bits (%2), so %3, cut to 40 bits"),
      QT_TR_NOOP("%1 = %2, %3"),
      QT_TR_NOOP("%1 (a shift by 40 or more gives 0)"),
      QT_TR_NOOP("no answer for %1 (the dialog was closed), a WRONG_INPUT, so %2"),
      QT_TR_NOOP("the answer for %1 is no base-4 number, a WRONG_INPUT, so %2"),
      QT_TR_NOOP("%1 = %2"),
      QT_TR_NOOP("%1 (the dialog was closed, so the answer before counts again)"),
      QT_TR_NOOP("no letter is read"),
      QT_TR_NOOP("no condition follows, so nothing is compared"),
      QT_TR_NOOP(
          "the next line is no condition, so nothing is compared and the run goes on with it"),
      QT_TR_NOOP("%1 is true, so the then-line comes next"),
      QT_TR_NOOP("%1 is false, so the else-line comes next"),
      QT_TR_NOOP("a condition on its own line; nothing is done"),
      QT_TR_NOOP("the statements begin; nothing is done"),
      QT_TR_NOOP("the last line of the program; nothing is done"),
      QT_TR_NOOP("a then-line on its own; nothing is done"),
      QT_TR_NOOP("an else-line reached by passing over another; nothing is done"),
      QT_TR_NOOP("an empty line; nothing is done"),
      QT_TR_NOOP("no statement the workbench knows; nothing is done"),
      QT_TR_NOOP("The run does not start: the text has more lines than a run can count"),
      QT_TR_NOOP("The run starts with every variable undeclared"),
      QT_TR_NOOP("The run starts with every variable undeclared, and %1 comes next"),
      QT_TR_NOOP("Nothing to do: the run is past the last line, so only Stop ends it"),
      QT_TR_NOOP("%1 (after passing over the ELSE branch)"),
      QT_TR_NOOP("%1: %2"),
      QT_TR_NOOP("%1, and the run ends"),
      QT_TR_NOOP("%1, and the run is past the last line, so only Stop ends it"),
      QT_TR_NOOP("%1 (%2 in decimal)"),
      QT_TR_NOOP("the program fails Syntax Check"),
      QT_TR_NOOP("the run gave '%1', expected '%2'"),
      QT_TR_NOOP("%1 is not declared, expected %2"),
      QT_TR_NOOP("%1 is %2, expected %3"),
      QT_TR_NOOP("%1 never took %2, the reference's next value"),
      QT_TR_NOOP("%1 took %2 at line #%3, where the reference gave it no further value"),
      QT_TR_NOOP("%1 took %2 at line #%3, expected %4"),
      QT_TR_NOOP("the program fails Syntax Check at stage %1: %2"),
      QT_TR_NOOP("case '%1': passed"),
      QT_TR_NOOP("case '%1': failed"),
      QT_TR_NOOP("  %1"),
      QT_TR_NOOP("  first difference: %1"),
      QT_TR_NOOP("%1 of %2 visible cases passed"),
      QT_TR_NOOP("%1 more cases will be run when your work is graded"),
      QT_TR_NOOP("%1:%2: %3"),
      QT_TR_NOOP("%1 %2: %3"),
      QT_TR_NOOP("task file"),
      QT_TR_NOOP("cases file"),
      QT_TR_NOOP("'%1' stands before the first case (a case begins with a line 'case NAME')"),
      QT_TR_NOOP("'%1' is not a line of a cases file (case NAME, answer TEXT, LETTER = VALUE, "
                 "verdict NAME, or a comment beginning with #)"),
      QT_TR_NOOP("the file holds no case (a case begins with 'case NAME')"),
      QT_TR_NOOP("a case needs a name: 'case NAME'"),
      QT_TR_NOOP("the case name '%1' is used already on line %2"),
      QT_TR_NOOP("the file holds more than %1 cases"),
      QT_TR_NOOP("the case has a verdict already on line %1"),
      QT_TR_NOOP(
          "'%1' is not a verdict: ended, ended-with-errors, stopped-past-end or press-limit"),
      QT_TR_NOOP("'%1' is not a variable: a variable is one letter from a to z"),
      QT_TR_NOOP("%1 has a value already on line %2"),
      QT_TR_NOOP("the value of %1: %2"),
      QT_TR_NOOP("'%1' is too large: a value has at most 40 bits (1099511627775)"),
      QT_TR_NOOP("'%1' is not a number: write it in decimal (13, -5) or as the Watch shows it "
                 "(0000.0000.0000.0000.0000.0031.)"),
      QT_TR_NOOP("the file is longer than 64 MiB"),
      QT_TR_NOOP("the line is longer than 1 MiB"),
      QT_TR_NOOP("'%1' is not a number of presses: write a whole number of at least 1"),
      QT_TR_NOOP("a reference needs its path: 'reference PATH'"),
      QT_TR_NOOP("'%1' is not a count of hidden cases: write a whole number from 0 to %2"),
      QT_TR_NOOP("'%1' is not a number of points: write a whole number from 1 to %2"),
      QT_TR_NOOP("'hidden' stands alone on its line: 'hidden'"),
      QT_TR_NOOP("a learner's copy (its 'hidden-cases' stands on line %1) holds no hidden case"),
      QT_TR_NOOP("'%1' is not a line of a task file (title TEXT, text TEXT, max-presses N, "
                 "reference PATH, allow HELP no, hidden-cases N, case NAME, answer TEXT, "
                 "LETTER = VALUE, verdict NAME, points N, hidden, or a comment beginning with #)"),
      QT_TR_NOOP("'%1' belongs to the task: it stands before the first case"),
      QT_TR_NOOP("the task has its title already on line %1"),
      QT_TR_NOOP("the task has its press limit already on line %1"),
      QT_TR_NOOP("the task has its reference already on line %1"),
      QT_TR_NOOP("the task has its count of hidden cases already on line %1"),
      QT_TR_NOOP("the task has its allow line for %1 already on line %2"),
      QT_TR_NOOP("the case has its points already on line %1"),
      QT_TR_NOOP("the case has its hidden already on line %1"),
      QT_TR_NOOP("a title needs its text: 'title TEXT'"),
      QT_TR_NOOP("'%1' is not a help a task can turn off: step-back, breakpoints, explanations, "
                 "optimize or check-my-work"),
      QT_TR_NOOP("write 'allow %1 no' (or yes), not '%2'"),
      QT_TR_NOOP("the reference %1 cannot be read: %2"),
      QT_TR_NOOP("the reference %1 fails Syntax Check at stage %2: %3"),
      QT_TR_NOOP("the reference does not end its run on case '%1' ('%2')"),
      QT_TR_NOOP("no such file or folder"),
      QT_TR_NOOP("permission denied"),
      QT_TR_NOOP("it is a folder, not a file"),
      QT_TR_NOOP("a part of the path is not a folder"),
      QT_TR_NOOP("no space left on the disk"),
      QT_TR_NOOP("the disk quota is used up"),
      QT_TR_NOOP("the file would be too large"),
      QT_TR_NOOP("the disk is read-only"),
      QT_TR_NOOP("the name is too long"),
      QT_TR_NOOP("too many symbolic links"),
      QT_TR_NOOP("input/output error"),
      QT_TR_NOOP("it is not a regular file"),
      QT_TR_NOOP("read error: %1"),
      QT_TR_NOOP("it has more than %1 lines, the most a program may have"),
  };
  // NOLINTEND(bugprone-suspicious-missing-comma)
  return kSources;
}

// A phrase is a tree: a pattern whose values are phrases themselves, down to leaves of plain text.
// Each value is worded by a call of this same function, so a translated part can stand inside a
// translated sentence. The pattern "%1 is now %2" with the leaves "a" and "5" gives "a is now 5".
QString CoreWords::Words(const Phrase& phrase) {
  // A null pattern marks a leaf, such as a name or a value. It is converted from bytes but not
  // translated, and the recursion ends here.
  if (phrase.pattern == nullptr) return FromBytes(phrase.text);
  // The lookup goes by the English text of the pattern. Where no translation is found, tr()
  // returns that text, so the sentence is still complete. A translation may put %2 before %1,
  // since the values are picked by number and not by order.
  const QString pattern = tr(phrase.pattern);
  // Each %N at once, so that a value holding a "%1" of its own stays as it is.
  QString words;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    // The test of i + 1 keeps a "%" at the very end from reading past the string. digitValue()
    // gives -1 for a character that is no digit, the same value as for "no marker here". Just one
    // digit is read, so "%12" means value 1 followed by the character 2.
    const int value =
        c == QLatin1Char('%') && i + 1 < pattern.size() ? pattern[i + 1].digitValue() : -1;
    // Markers count from 1, so %0 is ordinary text, and so is a number beyond the values given:
    // with two values, "%3" comes out as "%3". This also keeps the index below within the vector.
    if (value >= 1 && static_cast<std::size_t>(value) <= phrase.values.size()) {
      words += Words(phrase.values[static_cast<std::size_t>(value) - 1]);
      // Steps over the digit, while the loop's own step passes the "%". Without it the digit would
      // be printed after the value: "a1 is now 52" in place of "a is now 5".
      ++i;
    } else {
      words += c;
    }
  }
  return words;
}

QString CoreWords::Explanation(int code) {
  const char* source = ExplanationSource(code);
  // The null for an unknown code is caught before tr() and becomes an empty string, which callers
  // can test with isEmpty().
  return source == nullptr ? QString() : tr(source);
}

QString CoreWords::RunStatus(const RunStatusParts& parts) {
  const QString next = parts.nextLine == kNoLine ? tr("next past the last line")
                                                 : tr("next %1").arg(Label(parts.nextLine));
  switch (parts.kind) {
    case RunStatusKind::kIdle:
      return tr("Idle");
    case RunStatusKind::kPastTheLastLine:
      return tr("Past the last line: press Stop");
    case RunStatusKind::kStarted:
      return tr("Running: started, %1").arg(next);
    // The handled state leaves the switch for the return below, which gives the function a result
    // on every path. As there is no default label, a compiler that checks switches over enums can
    // report a new kind that has no case.
    case RunStatusKind::kHandled:
      break;
  }
  return tr("Running: line %1 handled, %2").arg(Label(parts.handledLine), next);
}

QString CoreWords::SpokenRunStatus(const RunStatusParts& parts, std::string_view changes) {
  // Without this, a press that changed nothing would be announced with "; changed: " and no values
  // after it.
  if (changes.empty()) return RunStatus(parts);
  // Both values go in with one call of arg(), which replaces the markers in a single pass. With
  // two calls in a row, a "%2" inside the first text would be taken for a marker.
  return tr("%1; changed: %2").arg(RunStatus(parts), FromBytes(changes));
}

// Each refusal has a whole sentence of its own, so a translator never has to join parts. A press
// that was undone falls through to the empty string at the end, which means that there is nothing
// to explain.
QString CoreWords::StepBackRefusal(StepBackOutcome outcome) {
  switch (outcome) {
    case StepBackOutcome::kSteppedBack:
      break;
    case StepBackOutcome::kNoPress:
      return tr("Step Back: there is no Execute press to undo");
    case StepBackOutcome::kForgotten:
      return tr("Step Back: the presses before the latest other command cannot be undone");
    case StepBackOutcome::kTextChanged:
      return tr("Step Back: the text has changed since the latest press, which cannot be undone");
  }
  return {};
}

QString CoreWords::Reason(const Outcome& outcome) {
  // A refused Step Back is looked at before the reason text, because its kind can be worded in the
  // window's language. The optional is tested before it is read, as other commands may leave it
  // empty. A Step Back that succeeded goes on to the line below like any other command.
  if (outcome.stepBack && *outcome.stepBack != StepBackOutcome::kSteppedBack) {
    return StepBackRefusal(*outcome.stepBack);
  }
  // The remaining reasons have no kind to choose a sentence by, so the core's text is converted
  // and shown as it is; an empty reason stays empty.
  return FromBytes(outcome.reason);
}

QString CoreWords::EditRefused() {
  return tr("The program is running: press Stop to edit");
}

QString CoreWords::NoTarget() {
  return tr("This error names no line");
}

QString CoreWords::Score(const PredictionScore& score) {
  // No prediction made means no score at all, so "0 of 0" is never shown. Predictions that were
  // all wrong still give one, such as "0 of 4 predictions right".
  if (score.made == 0) return {};
  // The number made picks the singular, not the number right: 1 of 1 gives "prediction", 1 of 9
  // gives "predictions". Both forms are whole literals inside tr(), so each can be translated by
  // itself. The two arg() calls may follow each other here because a number put in for %1 cannot
  // contain a marker.
  return (score.made == 1 ? tr("%1 of %2 prediction right") : tr("%1 of %2 predictions right"))
      .arg(score.right)
      .arg(score.made);
}

// The bytes must equal one of the core's headers exactly, blanks included. For other text the
// result is nullopt and not an empty string, so the caller can tell a cell that is no header from
// a header with an empty translation.
std::optional<QString> CoreWords::WatchHeader(std::string_view bytes) {
  if (bytes == kWatchNameHeader) return tr("Variable");
  // The two leading blanks belong to the caption and to the key of its translation; removing them
  // would change the English text and lose the translated one.
  if (bytes == kWatchValueHeader) return tr("  Value (in 4-based system)");
  return std::nullopt;
}

QString CoreWords::Spoken(const Outcome& outcome, const WindowOperations& window) {
  // The core's SpokenSentences decides what is said and in which order, and Joined only words it.
  // `outcome` is passed on as well, because the run state and the reason are worded from it and
  // not from the sentences.
  return Joined(SpokenSentences(outcome, window), outcome);
}

QString CoreWords::SpokenErrors(const Outcome& outcome) {
  // The same joining as for a full announcement, so errors get the same pauses and explanations
  // there and here. Only the list differs, and choosing it needs no window.
  return Joined(SpokenErrorSentences(outcome), outcome);
}

}  // namespace korvane::desktop
