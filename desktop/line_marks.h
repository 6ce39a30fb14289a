// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <vector>

class QTextDocument;

namespace korvane::desktop {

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

  // Puts `errorText` on editor line `line` (replacing its error text); an empty text removes
  // it. False for a line outside the text.
  bool SetErrorText(int line, const QString& errorText);
  // Removes the error text of every line; the lines that had one, in order.
  std::vector<int> ClearErrors();
  // The error text of a line; empty when it has none.
  QString ErrorText(int line) const;
  // The same, for the line that starts at `position`, as the painting code finds it.
  QString ErrorTextAtPosition(int position) const;
  bool HasBreakpointAtPosition(int position) const;
  // The lines with error text, in order.
  std::vector<int> ErrorLines() const;
  // True when no line has a mark.
  bool Empty() const { return marks_.empty(); }

 private:
  struct Mark {
    int position = 0;
    bool breakpoint = false;
    QString errorText;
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
