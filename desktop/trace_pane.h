// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "window/workbench.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPrinter;
class QTableView;

namespace korvane::desktop {

// The trace rows of the workbench's latest run as a table: press, line, statement, one column
// per letter declared in the run, narration. The cells a press wrote are marked (bold on a
// coloured ground, and "written" for a screen reader); each value cell's accessible text and
// tooltip give it in decimal, and with the decimal option its text does too. A cell the
// learner predicted shows whether the prediction was right (green, a tick) or wrong (red, a
// cross and the value predicted).
class TraceModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TraceModel(const Workbench& bench, QObject* parent = nullptr);

  // Takes the rows as the workbench holds them now: one press added is one row inserted,
  // anything else (a Step Back, a new run, a letter declared for the first time) a reset.
  void Refresh();

  // Whether the value cells show the decimal value after the base-4 one.
  void SetDecimal(bool decimal);

  // The letter of `column`; 0 for the columns that are no value column.
  char LetterOf(int column) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const Workbench& bench_;
  std::vector<char> letters_;
  std::uint32_t letterMask_ = 0;
  std::size_t rows_ = 0;
  std::size_t runStart_ = 0;
  bool decimal_ = false;
};

// The Trace Table window beside the main window: the table, the latest press in plain words,
// and the ways out of it (CSV, print, PDF), which can leave the value cells empty for a
// worksheet. A click on a row, or Enter in it, asks to go back to just after that press.
class TracePane final : public QWidget {
  Q_OBJECT

 public:
  explicit TracePane(const Workbench& bench, QWidget* parent = nullptr);

  // Shows the rows and the narration as the workbench holds them now.
  void Refresh();
  void SetDecimal(bool decimal) { model_->SetDecimal(decimal); }

  // Whether the ways out leave the value cells and the narration empty.
  bool LeavesValuesEmpty() const;

  // Writes the table as CSV to `path`; false when the file cannot be written.
  bool ExportCsv(const QString& path) const;
  // Prints the table on `printer` (a PDF file when the printer writes one).
  void Print(QPrinter& printer) const;
  // Writes the table as a PDF file at `path`; false when it could not be written.
  bool SavePdf(const QString& path) const;

  QTableView& Table() const { return *table_; }
  TraceModel& Model() const { return *model_; }
  QLabel& Narration() const { return *narration_; }

  // Predict mode: a field for each letter in `letters` (bit k for letter k), those the next
  // press writes, to type the value expected in; with `on` false the fields are hidden.
  void ShowPredictionFields(bool on, std::uint32_t letters);
  // The letters of the fields with what was typed in each, in alphabetical order.
  std::vector<std::pair<char, std::string>> TypedPredictions() const;
  // The field of `letter`; null when there is none.
  QLineEdit* PredictionField(char letter) const;
  QLabel& Score() const { return *score_; }

  // Asks where to save a file, with a title and a filter; an empty path for cancel. The tests
  // put a stand-in here; empty means the real file dialog.
  std::function<QString(const QString& title, const QString& filter)> saveChooser;

 signals:
  // The user chose the row of press `presses` (1 for the start press).
  void rowChosen(std::size_t presses);

 private:
  QString ChooseSavePath(const QString& title, const QString& filter) const;
  // The HTML document of the table as a sheet prints it.
  QString SheetHtml() const;

  const Workbench& bench_;
  TraceModel* model_ = nullptr;
  QTableView* table_ = nullptr;
  QLabel* narration_ = nullptr;
  QCheckBox* emptyValues_ = nullptr;
  QWidget* predictions_ = nullptr;
  QHBoxLayout* predictionLayout_ = nullptr;
  std::vector<std::pair<char, QLineEdit*>> predictionFields_;
  std::uint32_t fieldLetters_ = 0;
  QLabel* score_ = nullptr;
};

}  // namespace korvane::desktop
