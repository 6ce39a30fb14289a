// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>
#include <QPlainTextEdit>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "desktop/line_marks.h"
#include "desktop/themes.h"

namespace korvane::desktop {

class LineNumberGutter;
class ProgramHighlighter;

// `text` as the editor's tooltips show it: wrapped to the tooltip's width, its line breaks
// kept.
QString AsToolTip(const QString& text);

// The program editor InMemo: plain text, no wrap, one program line per editor line, with a
// gutter of 0-based line numbers beside it and the line of the run shown highlighted. The text
// is shown in the colours of the language's rule set. The gutter shows the breakpoints (a
// click toggles one), the lines that error lines name (underlined too, with the error lines
// as their tooltip) and an arrow at the line the next press will handle. Holds
// only characters an 8-bit program can hold: a character outside Latin-1 that is typed or
// pasted is replaced by '?' at once, so the editor shows what the program holds.
class ProgramEditor final : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit ProgramEditor(QWidget* parent = nullptr);

  // Highlights editor line `line` as the line of the run and scrolls it into view, leaving the
  // text cursor where the user put it; nullopt (or a line outside the text) removes the
  // highlight.
  void ShowRunLine(std::optional<int> line);

  // ShowRunLine(line) as RunLine() tells at once, and on the screen when the events are next
  // handled, which is before the next paint: an input dialog that opens shows the line so,
  // and a run that asks one question after another lays the editor out only when it paints.
  // A ShowRunLine before then takes its place.
  void ShowRunLineSoon(std::optional<int> line);

  // The line highlighted as the line of the run, if any.
  std::optional<int> RunLine() const { return runLine_; }

  // Puts the cursor at the start of editor line `line`, scrolls it into view and gives the
  // editor the focus; false, with nothing changed, for a line outside the text.
  bool GoToLine(int line);

  // Width in pixels the line-number gutter needs for the current text and font.
  int GutterWidth() const;
  // Width of the gutter's column of marks, left of the numbers.
  int MarkColumnWidth() const;

  // Toggles the breakpoint of editor line `line`; false for a line outside the text.
  bool ToggleBreakpoint(int line);
  bool HasBreakpoint(int line) const { return marks_.HasBreakpoint(line); }
  // Lets breakpoints be set, or (false) removes every one and refuses new ones until allowed
  // again (a task may turn them off).
  void AllowBreakpoints(bool allowed);
  // The lines with a breakpoint, in order.
  std::vector<int> Breakpoints() const { return marks_.Breakpoints(); }

  // Adds `text` (an error line and its explanation) from `source` to the error mark of editor
  // line `line`; false for a line outside the text.
  bool AddErrorMark(int line, ErrorSource source, const QString& text);
  // AddErrorMark for each line and text of `marks`; lines outside the text are left out.
  void AddErrorMarks(ErrorSource source, const std::vector<std::pair<int, QString>>& marks);
  // Removes the error marks from `source`.
  void ClearErrorMarks(ErrorSource source);
  // The error text of editor line `line`; empty when it carries no mark.
  QString ErrorMark(int line) const { return marks_.ErrorText(line); }
  // The lines with an error mark, in order.
  std::vector<int> ErrorMarkLines() const { return marks_.ErrorLines(); }

  // Drops every breakpoint and error mark.
  void ClearMarks();

  // Puts the next-line arrow on editor line `line`; nullopt (or a line outside the text)
  // removes it.
  void ShowNextLine(std::optional<int> line);
  std::optional<int> NextLine() const { return nextLine_; }

  // The tooltip for a point of the editor's viewport or gutter at height `y`: the error text
  // of the line there, empty when it has none.
  QString ToolTipAtHeight(int y) const;
  // The editor line shown at height `y` of the viewport, -1 below the last line.
  int LineAtHeight(int y) const;

  // Blocks or unblocks the editor for a run: blocked, it is read-only with a tinted background
  // and no text cursor, and a key that would edit it is refused with editRefused.
  void SetBlocked(bool blocked);

  // Takes the active theme's colours: the window's palette, the colouring, the blocked
  // background and the run line. The editor keeps a palette of its own for its blocked
  // background, which a new palette of the application does not reach, so it is told.
  void FollowTheme();

  // Replaces the whole text by `text` as one step of the undo history, so that Ctrl+Z gives
  // the text before it back.
  void ReplaceText(const QString& text);

  // A number that moves on with every change of the text: typing, pasting, cutting, undoing,
  // ReplaceText. Formats (the highlighter, the marks) change no text and leave it.
  std::uint32_t TextRevision() const { return textRevision_; }

 signals:
  // A key that would have edited the text was refused because a run blocks the editor.
  void editRefused();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  bool viewportEvent(QEvent* event) override;

 private:
  friend class LineNumberGutter;

  void PaintGutter(QPaintEvent* event);
  // Shows over `over` (the viewport or the gutter) the tooltip for the point of `help`, or
  // hides any tooltip and leaves `help` unaccepted when the line there has none.
  void ShowToolTip(QHelpEvent& help, QWidget* over) const;
  // Formats and repaints `lines` again after their marks changed.
  void ShowMarksOf(const std::vector<int>& lines);
  // Repaints the gutter beside editor line `line`.
  void UpdateGutterLine(int line);
  // Paints the breakpoint and the next-line arrow of one line into `cell` of the gutter.
  void PaintMarks(QPainter& painter, const QRect& cell, bool breakpoint, bool next) const;
  void UpdateGutterWidth();
  void UpdateGutter(const QRect& rect, int dy);
  // Shows `block`: a line outside the view is scrolled to its middle (as near as the text
  // allows); a line in view does not move. The text cursor stays where it is.
  void KeepInView(const QTextBlock& block);

  LineNumberGutter* gutter_;
  std::optional<int> runLine_;
  // A ShowRunLineSoon waits to be shown; its call is posted.
  bool runLineWaits_ = false;
  bool runLinePosted_ = false;
  std::optional<int> nextLine_;
  LineMarks marks_;
  ProgramHighlighter* highlighter_;
  std::uint32_t textRevision_ = 0;
  bool breakpointsAllowed_ = true;
  // The theme the text is coloured in.
  const Theme* colouredWith_ = &ActiveTheme();
};

}  // namespace korvane::desktop
