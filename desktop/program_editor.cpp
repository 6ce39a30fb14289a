// SPDX-License-Identifier: MIT
#include "desktop/program_editor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolTip>
#include <algorithm>

#include "desktop/latin1.h"
#include "desktop/program_highlighter.h"
#include "desktop/themes.h"
#include "language/text_helpers.h"
#include "window/display_text.h"

namespace korvane::desktop {

QString AsToolTip(const QString& text) {
  return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

// The strip left of the editor's text that shows the line numbers; it paints through the
// editor, which knows where each line lies.
class LineNumberGutter final : public QWidget {
 public:
  explicit LineNumberGutter(ProgramEditor* editor) : QWidget(editor), editor_(editor) {
    setObjectName(QStringLiteral("LineNumbers"));
    setAccessibleName(QStringLiteral("Line numbers"));
    // It fills every pixel it is asked to paint, so nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  QSize sizeHint() const override { return QSize(editor_->GutterWidth(), 0); }

 protected:
  void paintEvent(QPaintEvent* event) override { editor_->PaintGutter(event); }

  // A click beside a line toggles its breakpoint.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) {
      QWidget::mousePressEvent(event);
      return;
    }
    editor_->ToggleBreakpoint(editor_->LineAtHeight(event->position().toPoint().y()));
    event->accept();
  }

  bool event(QEvent* event) override {
    if (event->type() == QEvent::ToolTip) {
      editor_->ShowToolTip(*static_cast<QHelpEvent*>(event), this);
      return true;
    }
    return QWidget::event(event);
  }

 private:
  ProgramEditor* editor_;
};

namespace {

// Up to how many lines whose marks changed are formatted again one by one; more are
// formatted in one pass over the whole text.
constexpr std::size_t kLinesFormattedOneByOne = 64;

// True for a key that edits the text: it types a character, or it deletes or breaks a line.
bool IsEditingKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return true;
    default:
      break;
  }
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    return event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Cut) ||
           event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo);
  }
  const QString text = event.text();
  return !text.isEmpty() && text.at(0).isPrint();
}

}  // namespace

ProgramEditor::ProgramEditor(QWidget* parent)
    : QPlainTextEdit(parent), gutter_(new LineNumberGutter(this)), marks_(*document()) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tab goes on to the next pane as everywhere else in the window: a tab typed at the start of
  // a line would only make the line unknown to the language.
  setTabChangesFocus(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { UpdateGutterWidth(); });
  connect(this, &QPlainTextEdit::updateRequest, this, &ProgramEditor::UpdateGutter);
  // The marks follow a change before the highlighter formats the changed lines, so that it
  // sees which of them still carry an error.
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int position, int removed, int added) {
            ++textRevision_;
            marks_.FollowChange(position, removed, added);
          });
  highlighter_ = new ProgramHighlighter(document(), marks_);
  UpdateGutterWidth();
}

int ProgramEditor::MarkColumnWidth() const {
  return fontMetrics().height();
}

bool ProgramEditor::ToggleBreakpoint(int line) {
  if (!breakpointsAllowed_ || !marks_.ToggleBreakpoint(line)) return false;
  UpdateGutterLine(line);
  return true;
}

void ProgramEditor::AllowBreakpoints(bool allowed) {
  breakpointsAllowed_ = true;
  if (!allowed) {
    for (const int line : Breakpoints()) ToggleBreakpoint(line);
  }
  breakpointsAllowed_ = allowed;
}

bool ProgramEditor::AddErrorMark(int line, ErrorSource source, const QString& text) {
  if (line < 0 || line >= blockCount()) return false;
  AddErrorMarks(source, {{line, text}});
  return true;
}

void ProgramEditor::AddErrorMarks(ErrorSource source,
                                  const std::vector<std::pair<int, QString>>& marks) {
  std::vector<int> lines;
  for (const auto& [line, text] : marks) {
    if (marks_.AddErrorText(line, source, text)) lines.push_back(line);
  }
  ShowMarksOf(lines);
}

void ProgramEditor::ClearErrorMarks(ErrorSource source) {
  ShowMarksOf(marks_.ClearErrors(source));
}

void ProgramEditor::ShowMarksOf(const std::vector<int>& lines) {
  // Formatting a line on its own lays it out anew, so many lines are formatted in one pass.
  if (lines.size() > kLinesFormattedOneByOne) {
    highlighter_->rehighlight();
    gutter_->update();
    return;
  }
  for (const int line : lines) {
    highlighter_->rehighlightBlock(document()->findBlockByNumber(line));
    UpdateGutterLine(line);
  }
}

void ProgramEditor::ClearMarks() {
  ClearErrorMarks(ErrorSource::kCheck);
  ClearErrorMarks(ErrorSource::kRun);
  marks_.Clear();
  gutter_->update();
}

void ProgramEditor::ShowNextLine(std::optional<int> line) {
  if (line && (*line < 0 || *line >= blockCount())) line.reset();
  if (line == nextLine_) return;
  const std::optional<int> old = nextLine_;
  nextLine_ = line;
  if (old) UpdateGutterLine(*old);
  if (line) UpdateGutterLine(*line);
}

void ProgramEditor::UpdateGutterLine(int line) {
  const QTextBlock block = document()->findBlockByNumber(line);
  if (!block.isValid()) return;
  const QRectF area = blockBoundingGeometry(block).translated(contentOffset());
  gutter_->update(0, qFloor(area.top()), gutter_->width(), qCeil(area.height()) + 1);
}

int ProgramEditor::LineAtHeight(int y) const {
  const QTextBlock block = cursorForPosition(QPoint(0, y)).block();
  if (!block.isValid()) return -1;
  const QRectF area = blockBoundingGeometry(block).translated(contentOffset());
  return y >= area.top() && y < area.bottom() ? block.blockNumber() : -1;
}

QString ProgramEditor::ToolTipAtHeight(int y) const {
  const int line = LineAtHeight(y);
  return line >= 0 ? marks_.ErrorText(line) : QString();
}

void ProgramEditor::ShowToolTip(QHelpEvent& help, QWidget* over) const {
  const QString tip = ToolTipAtHeight(help.pos().y());
  if (tip.isEmpty()) {
    QToolTip::hideText();
    help.ignore();
  } else {
    QToolTip::showText(help.globalPos(), AsToolTip(tip), over);
  }
}

bool ProgramEditor::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    ShowToolTip(*static_cast<QHelpEvent*>(event), viewport());
    return true;
  }
  return QPlainTextEdit::viewportEvent(event);
}

int ProgramEditor::GutterWidth() const {
  const QString widest = QString::fromStdString(LineNumberText(std::max(0, blockCount() - 1)));
  return MarkColumnWidth() + fontMetrics().horizontalAdvance(widest) +
         2 * fontMetrics().averageCharWidth();
}

void ProgramEditor::UpdateGutterWidth() {
  // Setting the margins lays out the scroll bars again, so only a new width is set.
  const int width = GutterWidth();
  if (width == viewportMargins().left()) return;
  setViewportMargins(width, 0, 0, 0);
}

void ProgramEditor::UpdateGutter(const QRect& rect, int dy) {
  if (dy != 0) {
    gutter_->scroll(0, dy);
  } else {
    gutter_->update(0, rect.y(), gutter_->width(), rect.height());
  }
  if (rect.contains(viewport()->rect())) UpdateGutterWidth();
}

void ProgramEditor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect area = contentsRect();
  gutter_->setGeometry(QRect(area.left(), area.top(), GutterWidth(), area.height()));
}

void ProgramEditor::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    gutter_->setFont(font());
    UpdateGutterWidth();
    const QRect area = contentsRect();
    gutter_->setGeometry(QRect(area.left(), area.top(), GutterWidth(), area.height()));
  }
}

void ProgramEditor::PaintGutter(QPaintEvent* event) {
  QPainter painter(gutter_);
  const Theme& theme = ActiveTheme();
  painter.fillRect(event->rect(), theme.gutter);
  painter.setFont(font());
  QTextBlock block = firstVisibleBlock();
  int number = block.blockNumber();
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  int bottom = top + qRound(blockBoundingRect(block).height());
  const int markWidth = MarkColumnWidth();
  const int textWidth = gutter_->width() - fontMetrics().averageCharWidth();
  const int lineHeight = fontMetrics().height();
  while (block.isValid() && top <= event->rect().bottom()) {
    if (block.isVisible() && bottom >= event->rect().top()) {
      const bool onRunLine = runLine_ && *runLine_ == number;
      const bool hasError = marks_.HasErrorAtPosition(block.position());
      if (hasError) {
        painter.fillRect(markWidth, top, gutter_->width() - markWidth, bottom - top,
                         theme.errorLabelBackground);
      }
      PaintMarks(painter, QRect(0, top, markWidth, lineHeight),
                 marks_.HasBreakpointAtPosition(block.position()),
                 nextLine_ && *nextLine_ == number);
      QFont labelFont = font();
      labelFont.setBold(onRunLine || hasError);
      painter.setFont(labelFont);
      painter.setPen(hasError    ? theme.errorLabel
                     : onRunLine ? palette().color(QPalette::Text)
                                 : theme.gutterText);
      painter.drawText(markWidth, top, textWidth - markWidth, lineHeight, Qt::AlignRight,
                       QString::fromStdString(LineNumberText(number)));
    }
    block = block.next();
    top = bottom;
    bottom = top + qRound(blockBoundingRect(block).height());
    ++number;
  }
}

void ProgramEditor::PaintMarks(QPainter& painter, const QRect& cell, bool breakpoint,
                               bool next) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF square = QRectF(cell).adjusted(2, 2, -2, -2);
  if (breakpoint) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ActiveTheme().breakpoint);
    painter.drawEllipse(square);
  }
  if (next) {
    // An arrow pointing at the line's text.
    QPainterPath arrow;
    const double middle = square.center().y();
    const double shaft = square.height() / 5;
    arrow.moveTo(square.left(), middle - shaft);
    arrow.lineTo(square.center().x(), middle - shaft);
    arrow.lineTo(square.center().x(), square.top());
    arrow.lineTo(square.right(), middle);
    arrow.lineTo(square.center().x(), square.bottom());
    arrow.lineTo(square.center().x(), middle + shaft);
    arrow.lineTo(square.left(), middle + shaft);
    arrow.closeSubpath();
    painter.setPen(QPen(ActiveTheme().nextLineOutline, 1));
    painter.setBrush(ActiveTheme().nextLine);
    painter.drawPath(arrow);
  }
  painter.restore();
}

void ProgramEditor::KeepInView(const QTextBlock& block) {
  // Lines do not wrap, so the editor scrolls by whole lines and the scroll bar's value is the
  // first line shown.
  QScrollBar* bar = verticalScrollBar();
  const int first = bar->value();
  const int lineHeight = std::max(1, qRound(blockBoundingRect(block).height()));
  const int shown = std::max(1, viewport()->height() / lineHeight);
  const int number = block.blockNumber();
  // A line that has left the view is brought to its middle, so that the lines the run comes
  // to next are in view too and the view moves once in half a pane of presses, not on each.
  if (number < first || number >= first + shown) bar->setValue(number - (shown - 1) / 2);
}

void ProgramEditor::ShowRunLineSoon(std::optional<int> line) {
  runLine_.reset();
  if (line && *line >= 0 && *line < blockCount()) runLine_ = line;
  runLineWaits_ = true;
  if (runLinePosted_) return;
  runLinePosted_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        runLinePosted_ = false;
        if (runLineWaits_) ShowRunLine(runLine_);
      },
      Qt::QueuedConnection);
}

void ProgramEditor::ShowRunLine(std::optional<int> line) {
  runLineWaits_ = false;
  QList<QTextEdit::ExtraSelection> selections;
  runLine_.reset();
  if (line && *line >= 0 && *line < blockCount()) {
    runLine_ = line;
    QTextEdit::ExtraSelection selection;
    selection.format.setBackground(ActiveTheme().runLine);
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    const QTextBlock block = document()->findBlockByNumber(*line);
    selection.cursor = QTextCursor(block);
    selections.append(selection);
    KeepInView(block);
  }
  // The highlight's repaint of the line left and of the line reached asks the gutter to repaint
  // their labels too (UpdateGutter), so the bold label follows the run line.
  setExtraSelections(selections);
}

bool ProgramEditor::GoToLine(int line) {
  if (line < 0 || line >= blockCount()) return false;
  setTextCursor(QTextCursor(document()->findBlockByNumber(line)));
  ensureCursorVisible();
  setFocus(Qt::OtherFocusReason);
  return true;
}

void ProgramEditor::FollowTheme() {
  SetBlocked(isReadOnly());
  if (colouredWith_ == &ActiveTheme()) return;
  colouredWith_ = &ActiveTheme();
  highlighter_->Recolour();
  ShowRunLine(runLine_);
  gutter_->update();
}

void ProgramEditor::SetBlocked(bool blocked) {
  setReadOnly(blocked);
  // Unblocked, the editor takes the window's palette again, whatever theme it has now.
  QPalette colours = QApplication::palette(this);
  if (blocked) colours.setColor(QPalette::Base, ActiveTheme().blocked);
  setPalette(colours);
}

void ProgramEditor::ReplaceText(const QString& text) {
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.insertText(text);
  cursor.endEditBlock();
  // The cursor goes to the start, as a freshly loaded text has it.
  setTextCursor(QTextCursor(document()));
}

void ProgramEditor::keyPressEvent(QKeyEvent* event) {
  if (isReadOnly() && IsEditingKey(*event)) {
    emit editRefused();
    event->accept();
    return;
  }
  const QString typed = event->text();
  const QString kept = KeepProgramCharacters(typed);
  if (kept == typed || isReadOnly()) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  insertPlainText(kept);
  event->accept();
}

void ProgramEditor::inputMethodEvent(QInputMethodEvent* event) {
  const QString kept = KeepProgramCharacters(event->commitString());
  if (kept != event->commitString()) {
    event->setCommitString(kept, event->replacementStart(), event->replacementLength());
  }
  QPlainTextEdit::inputMethodEvent(event);
}

void ProgramEditor::insertFromMimeData(const QMimeData* source) {
  if (isReadOnly() || !source->hasText()) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  insertPlainText(KeepProgramCharacters(source->text()));
  ensureCursorVisible();
}

}  // namespace korvane::desktop
