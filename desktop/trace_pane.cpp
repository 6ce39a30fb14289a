// SPDX-License-Identifier: MIT
#include "desktop/trace_pane.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "desktop/core_words.h"
#include "desktop/latin1.h"
#include "interpreter/predict.h"
#include "interpreter/trace.h"
#include "language/letters.h"
#include "language/text_helpers.h"
#include "window/display_text.h"
#include "workbench/trace_sheet.h"

namespace korvane::desktop {
namespace {

// Shows a run's trace as a table, with its narration, prediction fields and exports. TraceModel
// copies no rows: it keeps the row count, the letters and the run's start as last shown, and reads
// cells from the workbench when the view asks. So after the workbench changes, TracePane::Refresh
// must run for the model to report one added row or a reset. TraceRowsView answers the former by
// painting just the new rows. CSV, print and PDF all start from a TraceSheet, not from the view.
const QColor kWrittenColour(0xff, 0xe0, 0x8a);
const QColor kRightColour(0xb8, 0xe8, 0xb0);
const QColor kWrongColour(0xf4, 0xb8, 0xb0);
// The columns before the value columns, and the narration after them.
constexpr int kPressColumn = 0;
constexpr int kLineColumn = 1;
constexpr int kStatementColumn = 2;
// SheetHtml tests the same kFirstValueColumn, so the table and the exported sheet start their
// value columns at the same place.
constexpr int kLeadingColumns = static_cast<int>(kFirstValueColumn);

// The bit for a letter in the masks of a row, where an index of 3 gives 8. The index must be below
// 32, as a longer shift is undefined.
std::uint32_t BitOf(char letter) {
  return std::uint32_t{1} << LetterIndex(letter);
}

// The table of the trace rows. A row added at the end leaves the rows above it as they were,
// so the layout that follows paints the new rows only, not the whole table (whose paint would
// grow with the rows in sight); anything else lays out and paints the whole table.
class TraceRowsView final : public QTableView {
 public:
  using QTableView::QTableView;

  void doItemsLayout() override {
    // Taken and cleared before any return, so a later layout with no new rows behind it is a full
    // one.
    const int first = appendedFrom_;
    appendedFrom_ = kNoneAppended;
    // Out of sight, nothing is painted: the first paint when shown is of the whole table.
    if (first < 0 || model() == nullptr || !isVisible()) {
      QTableView::doItemsLayout();
      return;
    }
    // The new scroll range can move the rows in sight (the last row no longer at the bottom):
    // what is painted moves with them, and only what that uncovers is painted again.
    const int offset = verticalHeader()->offset();
    // Brings the scroll bars up to date with the new row count, which can change the offset. If it
    // falls from 100 to 60, `moved` is 40 and the painted rows shift down by 40 pixels.
    updateGeometries();
    if (const int moved = offset - verticalHeader()->offset(); moved != 0) {
      viewport()->scroll(0, moved);
    }
    const int last = model()->rowCount() - 1;
    // Several rows may have been added since the last layout, so the area runs from the first of
    // them to the last. Parts outside the viewport are clipped.
    const int top = rowViewportPosition(first);
    const int bottom = rowViewportPosition(last) + rowHeight(last);
    viewport()->update(QRect(0, top, viewport()->width(), bottom - top));
  }

 protected:
  void rowsInserted(const QModelIndex& parent, int start, int end) override {
    QTableView::rowsInserted(parent, start, end);
    // Once a full layout is due, a row added at the end must not reduce it to a partial one.
    if (appendedFrom_ == kInFull) return;
    // The model has counted the new rows by now. Row 10 added to ten rows gives a count of 11, so
    // `end` equals 10 and it is at the end; if row 11 follows before the layout, appendedFrom_
    // stays 10.
    const bool atEnd = !parent.isValid() && end == model()->rowCount() - 1;
    // Rows placed among the others move those below them: the whole table again.
    if (!atEnd)
      appendedFrom_ = kInFull;
    else if (appendedFrom_ == kNoneAppended)
      appendedFrom_ = start;
  }

  void reset() override {
    // The layout of a reset is the whole table, also when rows are added before it is done.
    appendedFrom_ = kInFull;
    QTableView::reset();
  }

 private:
  // No row added since the last layout: a layout asked for otherwise is of the whole table.
  static constexpr int kNoneAppended = -1;
  // Rows added, but the next layout is of the whole table all the same.
  static constexpr int kInFull = -2;
  // The first row added at the end since the last layout, or one of the two above.
  int appendedFrom_ = kNoneAppended;
};

}  // namespace

// The workbench is held by reference and must outlive the model.
TraceModel::TraceModel(const Workbench& bench, QObject* parent)
    : QAbstractTableModel(parent), bench_(bench) {}

// Compares the workbench with what was last shown and picks the least the view must be told: one
// row inserted, nothing, or a reset. Fewer rows, as after going back, lead to a reset.
void TraceModel::Refresh() {
  const std::span<const TraceRow> rows = RunTraceRows(bench_);
  // The size is tested before back() is called, so there is a last row to look at. That row may
  // declare no letter without a column: with a mask of binary 0110, declaring 1110 leaves 1000, so
  // the table is reset to gain the column.
  const bool oneMore = bench_.trace.runStart == runStart_ && rows.size() == rows_ + 1 &&
                       (rows.back().declared & ~letterMask_) == 0;
  if (oneMore) {
    const int row = static_cast<int>(rows_);
    // rowCount reports rows_, and Qt needs the old count at the begin call and the new one at the
    // end call, so rows_ changes between them.
    beginInsertRows(QModelIndex(), row, row);
    rows_ = rows.size();
    endInsertRows();
    return;
  }
  // Only an empty table of the same run is skipped. With rows present, an equal count does not
  // prove equal contents, so they are read again.
  if (rows.size() == rows_ && runStart_ == bench_.trace.runStart && rows_ == 0) return;
  beginResetModel();
  letters_ = TraceLetters(rows);
  letterMask_ = 0;
  // Rebuilt from the letters shown, so that the mask and the columns agree when the next row is
  // tested against it.
  for (const char letter : letters_) letterMask_ |= BitOf(letter);
  rows_ = rows.size();
  runStart_ = bench_.trace.runStart;
  endResetModel();
}

void TraceModel::SetDecimal(bool decimal) {
  if (decimal == decimal_) return;
  // Cells are worded when asked for, so it is enough to tell the view to ask again; no row or
  // column changes.
  decimal_ = decimal;
  // Without rows the last index would be row -1, which is not valid.
  if (rows_ > 0) {
    emit dataChanged(index(0, kLeadingColumns),
                     index(static_cast<int>(rows_) - 1, columnCount() - 1));
  }
}

// Returns 0 for a column that holds no letter, which data and headerData use as a condition. With
// two letters, the columns at kLeadingColumns and the one after give them, and the next one, the
// narration, gives 0.
char TraceModel::LetterOf(int column) const {
  const int value = column - kLeadingColumns;
  if (value < 0 || value >= static_cast<int>(letters_.size())) return 0;
  return letters_[static_cast<std::size_t>(value)];
}

int TraceModel::rowCount(const QModelIndex& parent) const {
  // A table has no rows beneath a cell, so a valid parent gets 0.
  return parent.isValid() ? 0 : static_cast<int>(rows_);
}

int TraceModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kLeadingColumns + static_cast<int>(letters_.size()) + 1;
}

QVariant TraceModel::data(const QModelIndex& index, int role) const {
  const std::span<const TraceRow> rows = RunTraceRows(bench_);
  // Checked against the workbench's rows and not rows_, since the workbench may have dropped rows
  // before Refresh is called.
  if (!index.isValid() || static_cast<std::size_t>(index.row()) >= rows.size()) return {};
  const TraceRow& row = rows[static_cast<std::size_t>(index.row())];
  const int column = index.column();
  if (const char letter = LetterOf(column)) {
    const bool written = (row.written & BitOf(letter)) != 0;
    const Prediction* predicted = nullptr;
    for (const Prediction& prediction : row.predictions) {
      // Should a letter have several predictions in the row, the last one counts.
      if (prediction.letter == letter) predicted = &prediction;
    }
    switch (role) {
      case Qt::DisplayRole: {
        QString text = FromBytes(TraceValueCell(row, letter, decimal_));
        if (predicted != nullptr) {
          // A right prediction adds a tick, a wrong one a cross and what was typed: a cell of 12
          // with 13 predicted reads "12 ✗ 13".
          text += predicted->right ? QStringLiteral(" \u2713")
                                   : QStringLiteral(" \u2717 %1").arg(FromBytes(predicted->text));
        }
        return text;
      }
      case Qt::ToolTipRole:
      case Qt::AccessibleTextRole: {
        // The core's label, worded in the window's language.
        const TraceCellFacts facts = TraceCellFactsOf(row, letter);
        const QString name(QLatin1Char{letter});
        if (!facts.declared) return tr("%1 undeclared").arg(name);
        QString text = tr("%1 = %2").arg(name, FromBytes(facts.value));
        if (facts.written) text += tr(", written by this press");
        if (facts.predicted) {
          text += tr(", predicted %1: %2")
                      .arg(FromBytes(*facts.predicted), facts.right ? tr("right") : tr("wrong"));
        }
        return text;
      }
      case Qt::FontRole: {
        if (!written) return {};
        QFont font;
        font.setBold(true);
        return font;
      }
      case Qt::BackgroundRole:
        // A prediction's colour takes precedence over the colour of a written cell; the bold font
        // still shows that it was written.
        if (predicted != nullptr) return predicted->right ? kRightColour : kWrongColour;
        return written ? QVariant(kWrittenColour) : QVariant();
      default:
        return {};
    }
  }
  // The remaining columns give the same text for these three roles and have no font or colour of
  // their own.
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole) {
    return {};
  }
  switch (column) {
    case kPressColumn:
      return QString::number(row.press);
    case kLineColumn:
      return row.line < 0 ? QString() : QString::fromStdString(LineNumberText(row.line));
    case kStatementColumn:
      return FromBytes(row.text);
    // LetterOf has already taken the value columns, so what is left is the narration.
    default:
      return CoreWords::Words(TraceNarrationOf(rows, static_cast<std::size_t>(index.row())));
  }
}

QVariant TraceModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (const char letter = LetterOf(section)) return QString(QLatin1Char{letter});
  switch (section) {
    case kPressColumn:
      return tr("press");
    case kLineColumn:
      return tr("line");
    case kStatementColumn:
      return tr("statement");
    default:
      return tr("narration");
  }
}

// Qt::Window makes the pane a window of its own, while `parent` still owns it. The workbench is
// held by reference and must outlive the pane.
TracePane::TracePane(const Workbench& bench, QWidget* parent)
    : QWidget(parent, Qt::Window), bench_(bench) {
  setObjectName(QStringLiteral("TraceTable"));
  setWindowTitle(tr("Trace Table"));
  setAccessibleName(tr("Trace Table"));
  model_ = new TraceModel(bench, this);
  table_ = new TraceRowsView(this);
  table_->setObjectName(QStringLiteral("TraceRows"));
  table_->setAccessibleName(tr("Trace table, a row per press"));
  table_->setAccessibleDescription(
      tr("Click a row or press Enter in it to go back to just after that press"));
  // A view does not own its model; the pane does, as the model's parent.
  table_->setModel(model_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  // Sizes from the font, not from the rows' texts: a long run has tens of thousands of rows.
  const int digit = table_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  table_->horizontalHeader()->setDefaultSectionSize(8 * digit);
  // Room for the digits, and for the heading's whole text in the window's language.
  const auto sizeColumns = [this, digit] {
    const QHeaderView& header = *table_->horizontalHeader();
    const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    const auto room = [&](int column, int digits) {
      const QString heading =
          model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
      // The wider of the two wins, so a long translated heading is not cut off and a short one
      // still leaves room for the digits.
      return std::max(digits * digit, header.fontMetrics().horizontalAdvance(heading) + margins);
    };
    table_->setColumnWidth(kPressColumn, room(kPressColumn, 6));
    table_->setColumnWidth(kLineColumn, room(kLineColumn, 5));
    table_->setColumnWidth(kStatementColumn, room(kStatementColumn, 16));
  };
  sizeColumns();
  // A reset can bring other columns. Connected after setModel, this runs after the view's own
  // handling of the reset, so the widths set here stand.
  connect(model_, &QAbstractItemModel::modelReset, this, sizeColumns);
  // Tab leaves the table for the next widget instead of walking through the cells.
  table_->setTabKeyNavigation(false);
  const auto choose = [this](const QModelIndex& index) {
    // Rows are counted from 1 in this signal: the first row, index 0, is sent as 1.
    if (index.isValid()) emit rowChosen(static_cast<std::size_t>(index.row()) + 1);
  };
  connect(table_, &QTableView::clicked, this, choose);
  connect(table_, &QTableView::activated, this, choose);

  narration_ = new QLabel(this);
  narration_->setObjectName(QStringLiteral("TraceNarration"));
  narration_->setTextFormat(Qt::PlainText);
  narration_->setWordWrap(true);
  narration_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Comes after the interaction flags, which give a label with selectable text click focus only;
  // this lets Tab reach it too.
  narration_->setFocusPolicy(Qt::StrongFocus);

  emptyValues_ = new QCheckBox(tr("Leave value cells &empty"), this);
  emptyValues_->setToolTip(
      tr("A worksheet: the CSV file, the printout and the PDF file keep only the "
         "presses, lines and statements"));
  auto* csv = new QPushButton(tr("Export &CSV..."), this);
  auto* print = new QPushButton(tr("&Print..."), this);
  auto* pdf = new QPushButton(tr("Save P&DF..."), this);
  connect(csv, &QPushButton::clicked, this, [this] {
    const QString path = ChooseSavePath(tr("Export CSV"), tr("CSV files (*.csv)"));
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty()) ExportCsv(path);
  });
  connect(print, &QPushButton::clicked, this, [this] {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) Print(printer);
  });
  connect(pdf, &QPushButton::clicked, this, [this] {
    const QString path = ChooseSavePath(tr("Save PDF"), tr("PDF files (*.pdf)"));
    if (!path.isEmpty()) SavePdf(path);
  });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(csv);
  buttons->addWidget(print);
  buttons->addWidget(pdf);
  buttons->addWidget(emptyValues_);
  buttons->addStretch(1);
  predictions_ = new QWidget(this);
  predictions_->setObjectName(QStringLiteral("Predictions"));
  predictionLayout_ = new QHBoxLayout(predictions_);
  predictionLayout_->setContentsMargins(0, 0, 0, 0);
  predictions_->hide();
  score_ = new QLabel(this);
  score_->setObjectName(QStringLiteral("PredictionScore"));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(table_, 1);
  layout->addWidget(narration_);
  layout->addWidget(predictions_);
  layout->addWidget(score_);
  resize(720, 360);
}

void TracePane::Refresh() {
  // Comes first, because index() below is checked against the model's row count and would not
  // reach a new last row before this.
  model_->Refresh();
  const std::span<const TraceRow> rows = RunTraceRows(bench_);
  const std::optional<Phrase> latest = LatestNarrationOf(bench_);
  const QString narration = latest ? CoreWords::Words(*latest) : QString();
  // Unchanged text is left alone, so a screen reader gets no name change without news.
  if (narration_->text() != narration) {
    narration_->setText(narration);
    narration_->setAccessibleName(narration);
  }
  if (!rows.empty()) {
    const QModelIndex last = model_->index(static_cast<int>(rows.size()) - 1, 0);
    if (isVisible()) table_->scrollTo(last);
  }
}

// `letters` is a mask with the bits of BitOf. The fields are rebuilt only when they are on and the
// letters differ from those they were built for; otherwise they are just emptied.
void TracePane::ShowPredictionFields(bool on, std::uint32_t letters) {
  predictions_->setVisible(on);
  const QString score = CoreWords::Score(ScoreOfRun(bench_));
  if (score_->text() != score) score_->setText(score);
  if (!on || letters == fieldLetters_) {
    // The same letters again: the fields are emptied for the next press.
    for (const auto& [letter, field] : predictionFields_) field->clear();
    return;
  }
  fieldLetters_ = letters;
  // A layout item does not own its widget, so both are deleted. The stretch at the end has no
  // widget, and deleting null does nothing.
  while (QLayoutItem* item = predictionLayout_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  // The pointers in it went stale with the widgets deleted above.
  predictionFields_.clear();
  auto* title = new QLabel(
      letters == 0 ? tr("The next press writes no letter") : tr("Predict the next press:"),
      predictions_);
  predictionLayout_->addWidget(title);
  // Letter k has bit k and bit 0 is unused: a mask of binary 1010 makes fields for letters 1 and
  // 3.
  for (std::size_t k = 1; k <= kLetterCount; ++k) {
    if ((letters >> k & 1U) == 0) continue;
    const char letter = LetterAt(k);
    auto* label = new QLabel(tr("%1 =").arg(QString(QLatin1Char{letter})), predictions_);
    auto* field = new QLineEdit(predictions_);
    field->setObjectName(QStringLiteral("Predict_%1").arg(QString(QLatin1Char{letter})));
    field->setAccessibleName(tr("The value you expect in %1 after the next press, in base 4")
                                 .arg(QString(QLatin1Char{letter})));
    field->setMaximumWidth(fontMetrics().horizontalAdvance(QString(22, QLatin1Char('0'))));
    label->setBuddy(field);
    predictionLayout_->addWidget(label);
    predictionLayout_->addWidget(field);
    predictionFields_.emplace_back(letter, field);
  }
  predictionLayout_->addStretch(1);
}

std::vector<std::pair<char, std::string>> TracePane::TypedPredictions() const {
  std::vector<std::pair<char, std::string>> typed;
  // isHidden() decides here: it is true when the fields themselves are turned off, but not when
  // merely the window around them is closed, so values typed before that still count.
  if (!predictions_->isVisible() && predictions_->isHidden()) return typed;
  for (const auto& [letter, field] : predictionFields_) {
    // A field left blank is included too, with an empty text.
    typed.emplace_back(letter, ToBytes(field->text().trimmed()));
  }
  return typed;
}

// Null when the letter has no field. The pointer is good only until ShowPredictionFields builds
// the fields anew.
QLineEdit* TracePane::PredictionField(char letter) const {
  for (const auto& [fieldLetter, field] : predictionFields_) {
    if (fieldLetter == letter) return field;
  }
  return nullptr;
}

bool TracePane::LeavesValuesEmpty() const {
  return emptyValues_->isChecked();
}

bool TracePane::ExportCsv(const QString& path) const {
  const std::string csv = TraceCsv(MakeTraceSheet(RunTraceRows(bench_), LeavesValuesEmpty()));
  QFile file(path);
  // Opened without the Text flag, so the bytes go out as TraceCsv made them, with no line end
  // converted.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // The write is buffered, so an error such as a full disk may show up only at the flush; both
  // have to succeed.
  return file.write(csv.data(), static_cast<qint64>(csv.size())) ==
             static_cast<qint64>(csv.size()) &&
         file.flush();
}

QString TracePane::SheetHtml() const {
  const TraceSheet sheet = MakeTraceSheet(RunTraceRows(bench_), LeavesValuesEmpty());
  QString html = QStringLiteral(
      "<html><body><h3>Trace Table</h3>"
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\"><thead><tr>");
  for (std::size_t column = 0; column < sheet.header.size(); ++column) {
    // A value column keeps room to write a value in by hand.
    const bool value =
        column >= kFirstValueColumn && column < kFirstValueColumn + sheet.letters.size();
    // Both values go into one arg call, so a percent sign with a digit in a heading is not taken
    // for a placeholder.
    html += QStringLiteral("<th%1>%2</th>")
                .arg(value ? QStringLiteral(" width=\"70\"") : QString(),
                     FromBytes(sheet.header[column]).toHtmlEscaped());
  }
  html += QStringLiteral("</tr></thead><tbody>");
  for (const std::vector<std::string>& cells : sheet.cells) {
    html += QStringLiteral("<tr>");
    for (const std::string& cell : cells) {
      // An empty cell keeps its height, so that a worksheet has room to write in.
      const QString text = FromBytes(cell).toHtmlEscaped();
      html += QStringLiteral("<td>%1</td>").arg(text.isEmpty() ? QStringLiteral("&nbsp;") : text);
    }
    html += QStringLiteral("</tr>");
  }
  html += QStringLiteral("</tbody></table></body></html>");
  return html;
}

// Shared by the print button and SavePdf, so paper and PDF get the same layout. The orientation is
// set before the document is laid out, as the table is wider than a text page.
void TracePane::Print(QPrinter& printer) const {
  printer.setPageOrientation(QPageLayout::Landscape);
  QTextDocument document;
  document.setHtml(SheetHtml());
  document.print(&printer);
}

bool TracePane::SavePdf(const QString& path) const {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setDocName(QStringLiteral("Trace Table"));
  Print(printer);
  // Printing a document returns no result, so the outcome is read from the file itself.
  return QFile::exists(path) && QFile(path).size() > 0;
}

QString TracePane::ChooseSavePath(const QString& title, const QString& filter) const {
  // When saveChooser is set, it answers in place of the file dialog.
  if (saveChooser) return saveChooser(title, filter);
  // The dialog needs a parent that is not const, hence the cast in this const method.
  return QFileDialog::getSaveFileName(const_cast<TracePane*>(this), title, QString(), filter);
}

}  // namespace korvane::desktop
