// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QFont>

class QTextBrowser;

namespace korvane::desktop {

// Help > Error Codes: every error code with its name, what it means in plain words, a wrong
// excerpt of a program and the same excerpt corrected, from the core's table of
// explanations (the words in the window's language, the excerpts as they are). Closed with its
// button or the close box.
class CErrorCodesDlg final : public QDialog {
  Q_OBJECT

 public:
  explicit CErrorCodesDlg(QWidget* parent = nullptr);

  // The pane that shows the codes.
  QTextBrowser* Codes() const { return codes_; }

 private:
  // The page the pane shows: one section per code in code order, each excerpt beside its
  // correction where the two fit in `pageWidth` pixels (the excerpts in `excerptFont`), else
  // the correction below it.
  QString CodesPage(int pageWidth, const QFont& excerptFont) const;

  QTextBrowser* codes_;
};

}  // namespace korvane::desktop
