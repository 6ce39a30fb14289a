#pragma once

#include <QListWidget>
#include <string>
#include <string_view>

namespace korvane::desktop {

// The message log OutputMemo: lines in the order appended, which cannot be selected, each
// shown with its tabs expanded to tab stops and kept as the exact bytes it was given.
// Double-click or Enter on a line reports it with lineActivated.
class LogView final : public QListWidget {
  Q_OBJECT

 public:
  explicit LogView(QWidget* parent = nullptr);

  // Adds `bytes` as the new last line.
  void AppendLine(std::string_view bytes);

  // The bytes of line `index`; empty outside the log.
  std::string Line(int index) const;

  // Number of lines.
  int LineCount() const { return count(); }

 signals:
  // The user asked for line `index` (double-click, or Enter on the current line).
  void lineActivated(int index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace korvane::desktop
