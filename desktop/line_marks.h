// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QTextDocument;

namespace korvane::desktop {

// Where the error lines on a line come from: the latest Syntax Check, or the run in progress
// (or the latest one). Each is replaced on its own: the next check replaces the check's, the
// next run the run's.
enum class ErrorSource : std::uint8_t { kCheck, kRun };
inline constexpr std::size_t kErrorSources = 2;

// The marks on the lines of an editor text that follow their lines as the text is edited: a
// breakpoint, and the error lines (with their explanations) of the latest check or run that
// named the line. A mark is kept by its line's start position and moved by each change of
// the text; a line whose start and break are removed loses its marks, and a line's error
// lines go as soon as the line itself is edited.
class LineMarks {
 public:
  explicit LineMarks(const QTextDocument& document);

  // Follows a change of the document: `removed` characters at `position` replaced by `added`
  // ones, as QTextDocument::contentsChange reports it. A change of the whole text drops every
  // mark.
  void FollowChange(int position, int removed, int added);

  // Drops every mark.
  void Clear();

  // Toggles the breakpoint of editor line `line`; false, with nothing changed, for a line
  // outside the text.
  bool ToggleBreakpoint(int line);
  bool HasBreakpoint(int line) const;
  // The lines with a breakpoint, in order.
  std::vector<int> Breakpoints() const;

  // Adds `errorText` from `source` to editor line `line`, after what is there already. False
  // for a line outside the text.
  bool AddErrorText(int line, ErrorSource source, const QString& errorText);
  // Removes the error text from `source` of every line; the lines that had one, in order.
  std::vector<int> ClearErrors(ErrorSource source);
  // The error text of a line from every source, the check's first; empty when it has none.
  QString ErrorText(int line) const;
  // Whether the line that starts at `position` has error text or a breakpoint, as the painting
  // code asks.
  bool HasErrorAtPosition(int position) const;
  bool HasBreakpointAtPosition(int position) const;
  // The lines with error text, in order.
  std::vector<int> ErrorLines() const;
  // True when no line has a mark.
  bool Empty() const { return marks_.empty(); }

 private:
  struct Mark {
    int position = 0;
    bool breakpoint = false;
    std::array<QString, kErrorSources> errors;  // by ErrorSource

    bool HasErrors() const;
    bool HoldsNothing() const { return !breakpoint && !HasErrors(); }
  };

  // The mark of the line starting at `position`, created when `create`; nullptr if none.
  Mark* AtPosition(int position, bool create);
  const Mark* AtPosition(int position) const;
  // Drops marks that hold nothing.
  void DropEmpty();
  // Drops `mark`, one of marks_, if it holds nothing.
  void DropIfEmpty(const Mark& mark);
  // Line number of `position`'s line.
  int LineOf(int position) const;
  // Start position of editor line `line`; -1 outside the text.
  int StartOf(int line) const;

  const QTextDocument& document_;
  std::vector<Mark> marks_;  // by position, one per line at most
  int blockCount_;
  int characterCount_;
};

}  // namespace korvane::desktop
