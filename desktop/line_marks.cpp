// SPDX-License-Identifier: MIT
#include "desktop/line_marks.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace korvane::desktop {
namespace {

// What separates two error texts of one line.
const QString kErrorSeparator = QStringLiteral("\n\n");

std::size_t SlotOf(ErrorSource source) {
  return static_cast<std::size_t>(source);
}

}  // namespace

bool LineMarks::Mark::HasErrors() const {
  return std::any_of(errors.begin(), errors.end(),
                     [](const QString& text) { return !text.isEmpty(); });
}

LineMarks::LineMarks(const QTextDocument& document)
    : document_(document),
      blockCount_(document.blockCount()),
      characterCount_(document.characterCount()) {}

void LineMarks::FollowChange(int position, int removed, int added) {
  const int oldBlocks = blockCount_;
  const int oldCharacters = characterCount_;
  blockCount_ = document_.blockCount();
  characterCount_ = document_.characterCount();
  if (marks_.empty()) return;
  // The document counts one character more than its text: the end of its last line.
  if (position == 0 && removed > 0 && removed + 1 >= oldCharacters) {
    marks_.clear();
    return;
  }
  const QTextBlock first = document_.findBlock(position);
  const QTextBlock afterAdded = document_.findBlock(position + added);
  const int addedBreaks = afterAdded.blockNumber() - first.blockNumber();
  const int removedBreaks = addedBreaks - (blockCount_ - oldBlocks);
  // Where the text that followed the change begins now, and the line it lies in.
  const int following = position + added;
  const int followingLine = afterAdded.position();

  std::vector<Mark> moved;
  moved.reserve(marks_.size());
  for (Mark mark : marks_) {
    bool edited = false;
    if (mark.position < position) {
      // Only the line the change begins in is touched.
      edited = mark.position == first.position();
    } else if (mark.position == position) {
      // The change begins at the line's start: its text and break removed take the line with
      // them; else the line's text now begins after what was added.
      if (removedBreaks > 0) continue;
      edited = removed > 0 || followingLine < following;
      mark.position = followingLine;
    } else if (mark.position < position + removed) {
      continue;  // the line's start was removed
    } else if (mark.position == position + removed) {
      // The removal ended at the line's start, so the break before it went: the line either
      // follows what stands before the change or begins a line of its own again.
      edited = followingLine < following;
      mark.position = followingLine;
    } else {
      mark.position += added - removed;
    }
    if (edited) mark.errors = {};
    if (!moved.empty() && moved.back().position == mark.position) {
      // Two lines became one: it keeps the marks of both.
      Mark& joined = moved.back();
      joined.breakpoint = joined.breakpoint || mark.breakpoint;
      for (std::size_t source = 0; source < kErrorSources; ++source) {
        if (joined.errors[source].isEmpty()) joined.errors[source] = mark.errors[source];
      }
      continue;
    }
    moved.push_back(std::move(mark));
  }
  marks_ = std::move(moved);
  DropEmpty();
}

void LineMarks::Clear() {
  marks_.clear();
}

int LineMarks::LineOf(int position) const {
  return document_.findBlock(position).blockNumber();
}

int LineMarks::StartOf(int line) const {
  const QTextBlock block = document_.findBlockByNumber(line);
  return block.isValid() ? block.position() : -1;
}

LineMarks::Mark* LineMarks::AtPosition(int position, bool create) {
  const auto at = std::lower_bound(marks_.begin(), marks_.end(), position,
                                   [](const Mark& mark, int p) { return mark.position < p; });
  if (at != marks_.end() && at->position == position) return &*at;
  if (!create) return nullptr;
  return &*marks_.insert(at, Mark{position, false, {}});
}

const LineMarks::Mark* LineMarks::AtPosition(int position) const {
  const auto at = std::lower_bound(marks_.begin(), marks_.end(), position,
                                   [](const Mark& mark, int p) { return mark.position < p; });
  return at != marks_.end() && at->position == position ? &*at : nullptr;
}

void LineMarks::DropIfEmpty(const Mark& mark) {
  if (mark.HoldsNothing()) {
    marks_.erase(marks_.begin() + (&mark - marks_.data()));
  }
}

void LineMarks::DropEmpty() {
  std::erase_if(marks_, [](const Mark& mark) { return mark.HoldsNothing(); });
}

bool LineMarks::ToggleBreakpoint(int line) {
  const int start = StartOf(line);
  if (start < 0) return false;
  Mark* mark = AtPosition(start, true);
  mark->breakpoint = !mark->breakpoint;
  DropIfEmpty(*mark);
  return true;
}

bool LineMarks::HasBreakpoint(int line) const {
  // Run to End asks before every press; without marks no line need be looked up.
  if (marks_.empty()) return false;
  const int start = StartOf(line);
  return start >= 0 && HasBreakpointAtPosition(start);
}

bool LineMarks::HasBreakpointAtPosition(int position) const {
  const Mark* mark = AtPosition(position);
  return mark != nullptr && mark->breakpoint;
}

std::vector<int> LineMarks::Breakpoints() const {
  std::vector<int> lines;
  for (const Mark& mark : marks_) {
    if (mark.breakpoint) lines.push_back(LineOf(mark.position));
  }
  return lines;
}

bool LineMarks::AddErrorText(int line, ErrorSource source, const QString& errorText) {
  const int start = StartOf(line);
  if (start < 0) return false;
  Mark* mark = AtPosition(start, true);
  QString& text = mark->errors[SlotOf(source)];
  if (!text.isEmpty() && !errorText.isEmpty()) text.append(kErrorSeparator);
  text.append(errorText);
  DropIfEmpty(*mark);
  return true;
}

std::vector<int> LineMarks::ClearErrors(ErrorSource source) {
  std::vector<int> lines;
  for (Mark& mark : marks_) {
    QString& text = mark.errors[SlotOf(source)];
    if (text.isEmpty()) continue;
    text.clear();
    lines.push_back(LineOf(mark.position));
  }
  DropEmpty();
  return lines;
}

QString LineMarks::ErrorText(int line) const {
  const int start = StartOf(line);
  const Mark* mark = start >= 0 ? AtPosition(start) : nullptr;
  if (mark == nullptr) return {};
  QString joined;
  for (const QString& text : mark->errors) {
    if (text.isEmpty()) continue;
    if (!joined.isEmpty()) joined.append(kErrorSeparator);
    joined.append(text);
  }
  return joined;
}

bool LineMarks::HasErrorAtPosition(int position) const {
  const Mark* mark = AtPosition(position);
  return mark != nullptr && mark->HasErrors();
}

std::vector<int> LineMarks::ErrorLines() const {
  std::vector<int> lines;
  for (const Mark& mark : marks_) {
    if (mark.HasErrors()) lines.push_back(LineOf(mark.position));
  }
  return lines;
}

}  // namespace korvane::desktop
