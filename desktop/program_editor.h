#pragma once

#include <QPlainTextEdit>
#include <optional>

namespace korvane::desktop {

class LineNumberGutter;

// The program editor InMemo: plain text, no wrap, one program line per editor line, with a
// gutter of 0-based line numbers beside it and the line of the run shown highlighted. Holds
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

  // The line highlighted as the line of the run, if any.
  std::optional<int> RunLine() const { return runLine_; }

  // Puts the cursor at the start of editor line `line`, scrolls it into view and gives the
  // editor the focus; false, with nothing changed, for a line outside the text.
  bool GoToLine(int line);

  // Width in pixels the line-number gutter needs for the current text and font.
  int GutterWidth() const;

  // Blocks or unblocks the editor for a run: blocked, it is read-only with a tinted background
  // and no text cursor, and a key that would edit it is refused with editRefused.
  void SetBlocked(bool blocked);

  // Replaces the whole text by `text` as one step of the undo history, so that Ctrl+Z gives
  // the text before it back.
  void ReplaceText(const QString& text);

 signals:
  // A key that would have edited the text was refused because a run blocks the editor.
  void editRefused();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  friend class LineNumberGutter;

  void PaintGutter(QPaintEvent* event);
  void UpdateGutterWidth();
  void UpdateGutter(const QRect& rect, int dy);
  // Shows `block`: a line outside the view is scrolled to its middle (as near as the text
  // allows); a line in view does not move. The text cursor stays where it is.
  void KeepInView(const QTextBlock& block);

  LineNumberGutter* gutter_;
  std::optional<int> runLine_;
};

}  // namespace korvane::desktop
