// SPDX-License-Identifier: MIT
// The module the page loads: one workbench over the page's window, reached through plain C
// functions. Texts cross as bytes: the page writes into the transfer buffer and reads each
// text a function gives from its pointer and ResultSize().

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/executor.h"
#include "interpreter/narration.h"
#include "interpreter/predict.h"
#include "interpreter/step_back.h"
#include "interpreter/trace.h"
#include "language/error_explanations.h"
#include "language/letters.h"
#include "language/line_classifier.h"
#include "web/page_files.h"
#include "web/web_window.h"
#include "window/display_text.h"
#include "window/program_reader.h"
#include "window/run_record.h"
#include "window/watch_table.h"
#include "window/workbench.h"
#include "workbench/commands.h"
#include "workbench/file_commands.h"
#include "workbench/trace_sheet.h"

namespace {

// The most bytes the page's input box gives back: it takes 24 digits, and a longer paste
// is cut by the box itself.
constexpr int kAnswerCapacity = 256;

// Opens the page's input question and waits for it without returning to the browser's
// event loop in between: the module is built with Asyncify, so the press that asks is
// suspended here and resumed with the answer. The page writes the confirmed text into
// `answerOut` (at most `capacity` bytes) and gives its length, or -1 for a dismissal.
// clang-format off
EM_ASYNC_JS(int, AskPage, (const char* prompt, int promptSize, const char* answer,
                           int answerSize, char* answerOut, int capacity), {
  return await Module.askVariable(prompt, promptSize, answer, answerSize, answerOut, capacity);
});
// clang-format on

bool AskVariable(std::string_view prompt, std::string& answer);

// The page's one window and its workbench, set up as a new window is, for as long as the
// page is open; and the buffers the page's texts cross in.
struct Page {
  Page() : window(AskVariable), bench(window, files) { korvane::SetUpWatch(bench); }

  korvane::web::WebWindow window;
  korvane::web::PageFiles files;
  korvane::Workbench bench;
  std::string transfer;
  std::string result;
  std::array<char, kAnswerCapacity> typed{};
  std::vector<korvane::web::PageFiles::Saved> saved;
};

Page& ThePage() {
  static Page page;
  return page;
}

bool AskVariable(std::string_view prompt, std::string& answer) {
  std::array<char, kAnswerCapacity>& typed = ThePage().typed;
  const int size = AskPage(prompt.data(), static_cast<int>(prompt.size()), answer.data(),
                           static_cast<int>(answer.size()), typed.data(), kAnswerCapacity);
  if (size < 0) return false;
  answer.assign(typed.data(), static_cast<std::size_t>(std::min(size, kAnswerCapacity)));
  return true;
}

const char* Give(std::string text) {
  Page& page = ThePage();
  page.result = std::move(text);
  return page.result.c_str();
}

}  // namespace

extern "C" {

// A buffer of `size` bytes for the page to write the text of the next call into.
EMSCRIPTEN_KEEPALIVE char* TransferBuffer(int size) {
  Page& page = ThePage();
  page.transfer.assign(static_cast<std::size_t>(size < 0 ? 0 : size), '\0');
  return page.transfer.data();
}

// The size in bytes of the text the latest call gave.
EMSCRIPTEN_KEEPALIVE int ResultSize() {
  return static_cast<int>(ThePage().result.size());
}

// Puts the transfer buffer's text into InMemo as the editor shows it (LF ends each line).
EMSCRIPTEN_KEEPALIVE void SetEditorText() {
  Page& page = ThePage();
  page.window.SetEditorText(page.transfer);
}

// The InMemo lines joined by LF.
EMSCRIPTEN_KEEPALIVE const char* EditorText() {
  return Give(ThePage().window.EditorText());
}

// How often a command has replaced the text of InMemo.
EMSCRIPTEN_KEEPALIVE unsigned ProgramReplacements() {
  return ThePage().window.ProgramReplacements();
}

EMSCRIPTEN_KEEPALIVE int IsInMemoBlocked() {
  return ThePage().window.IsInMemoBlocked() ? 1 : 0;
}

// Carries out the command with id `command` from the table; 1 when the core carried it out.
// Execute may ask the input question, so the page calls this as an asynchronous function.
EMSCRIPTEN_KEEPALIVE int RunCommand(int command) {
  Page& page = ThePage();
  return korvane::RunCommand(page.bench, static_cast<korvane::CommandId>(command)).carriedOut ? 1
                                                                                              : 0;
}

// The next chooser opening gives the transfer buffer's text as the chosen path.
EMSCRIPTEN_KEEPALIVE void QueueChosenPath() {
  Page& page = ThePage();
  page.window.QueueChooserAnswer(page.transfer);
}

// One text of the chooser settings of command `command` (Open Text, Save Text or Save Log):
// `which` 0 the title, 1 the filter's description, 2 its pattern; "" for another command.
EMSCRIPTEN_KEEPALIVE const char* ChooserText(int command, int which) {
  const korvane::FileChooserSettings* settings = nullptr;
  switch (static_cast<korvane::CommandId>(command)) {
    case korvane::CommandId::kOpenText:
      settings = &korvane::kOpenTextChooser;
      break;
    case korvane::CommandId::kSaveText:
      settings = &korvane::kSaveTextChooser;
      break;
    case korvane::CommandId::kSaveLog:
      settings = &korvane::kSaveLogChooser;
      break;
    default:
      return Give({});
  }
  const std::string_view texts[] = {settings->title, settings->filterDescription,
                                    settings->filterPattern};
  return Give(which >= 0 && which < 3 ? std::string(texts[which]) : std::string());
}

// The next chooser opening is cancelled.
EMSCRIPTEN_KEEPALIVE void QueueChooserCancel() {
  ThePage().window.QueueChooserAnswer(std::nullopt);
}

EMSCRIPTEN_KEEPALIVE int IsRunActive() {
  return korvane::IsRunning(ThePage().bench.run) ? 1 : 0;
}

// Whether Run to End presses on: the run is active and its line is still inside the text
// (a jump beyond the last line leaves nothing for further presses but a Watch refresh).
EMSCRIPTEN_KEEPALIVE int RunToEndGoesOn() {
  const korvane::RunState& run = ThePage().bench.run;
  return korvane::IsRunning(run) && run.currentLine < run.lineCount ? 1 : 0;
}

// How often the log has been emptied or shortened.
EMSCRIPTEN_KEEPALIVE unsigned LogCuts() {
  return ThePage().window.LogCuts();
}

EMSCRIPTEN_KEEPALIVE int LogLineCount() {
  return ThePage().window.GetLogLineCount();
}

EMSCRIPTEN_KEEPALIVE const char* LogLine(int index) {
  return Give(std::string(ThePage().window.LogLineView(index)));
}

// The error code of log line `index`, or 0 for a line that is no error line.
EMSCRIPTEN_KEEPALIVE int ErrorCodeOfLogLine(int index) {
  return korvane::CodeOfErrorLine(ThePage().window.LogLineView(index)).value_or(0);
}

// What error code `code` means, in plain words; "" for a number that is no error code.
EMSCRIPTEN_KEEPALIVE const char* ErrorExplanation(int code) {
  const korvane::ErrorExplanation* explanation = korvane::ExplainError(code);
  return Give(explanation != nullptr ? std::string(explanation->explanation) : std::string());
}

// Where log line `index` leads, as in the window: the program line an error line names, or
// for one that names none the line most likely at fault; -1 for a line that is no error
// line, -2 for an error line that leads to no line.
EMSCRIPTEN_KEEPALIVE int ErrorLineTarget(int index) {
  Page& page = ThePage();
  const std::string_view line = page.window.LogLineView(index);
  const std::optional<int> code = korvane::CodeOfErrorLine(line);
  if (!code) return -1;
  if (const std::optional<int> named = korvane::LineNamedByErrorLine(line)) return *named;
  const int lines = page.window.GetProgramLineCount();
  korvane::ProgramLineReader reader;
  const std::optional<int> likely =
      korvane::LikelyFaultLine(*code, lines, [&page, lines, &reader](int i) {
        return korvane::ClassifyLine(reader.Read(page.window, i, lines));
      });
  return likely.value_or(-2);
}

// Step Back: undoes the latest Execute press. What the status line says when there was none
// to undo; "" when it stepped back.
EMSCRIPTEN_KEEPALIVE const char* StepBack() {
  Page& page = ThePage();
  return Give(std::string(korvane::StepBackStatusText(korvane::StepBack(page.bench))));
}

// The line the latest Execute press handled, or -1.
EMSCRIPTEN_KEEPALIVE int LatestHandledLine() {
  return ThePage().bench.run.handledLine;
}

// The letters whose Watch rows that press marked as changed: bit k for letter k ('a' is 1).
EMSCRIPTEN_KEEPALIVE unsigned LatestWatchMarks() {
  return korvane::LatestWatchMarks(ThePage().bench);
}

// The line the next press will handle, or -1 (idle, or past the text).
EMSCRIPTEN_KEEPALIVE int NextLine() {
  return korvane::NextLine(ThePage().bench);
}

// The run's current line and the line count taken at its start.
EMSCRIPTEN_KEEPALIVE int RunCurrentLine() {
  return ThePage().bench.run.currentLine;
}

EMSCRIPTEN_KEEPALIVE int RunLineCount() {
  return ThePage().bench.run.lineCount;
}

// Holds the file the learner picked for the next Open Text: the transfer buffer holds its
// name, `nameSize` bytes, and then its bytes. The chooser is to give that name.
EMSCRIPTEN_KEEPALIVE void HoldPickedFile(int nameSize) {
  Page& page = ThePage();
  const std::size_t split =
      std::min(static_cast<std::size_t>(std::max(nameSize, 0)), page.transfer.size());
  std::string name = page.transfer.substr(0, split);
  page.window.QueueChooserAnswer(name);
  page.files.HoldPicked(std::move(name), page.transfer.substr(split));
}

// Takes the files saved since the last call, for SavedFileName and SavedFileBytes; their count.
EMSCRIPTEN_KEEPALIVE int TakeSavedFiles() {
  Page& page = ThePage();
  page.saved = page.files.TakeSaved();
  return static_cast<int>(page.saved.size());
}

EMSCRIPTEN_KEEPALIVE const char* SavedFileName(int index) {
  const Page& page = ThePage();
  if (index < 0 || static_cast<std::size_t>(index) >= page.saved.size()) return Give({});
  return Give(page.saved[static_cast<std::size_t>(index)].name);
}

EMSCRIPTEN_KEEPALIVE const char* SavedFileBytes(int index) {
  const Page& page = ThePage();
  if (index < 0 || static_cast<std::size_t>(index) >= page.saved.size()) return Give({});
  return Give(page.saved[static_cast<std::size_t>(index)].bytes);
}

EMSCRIPTEN_KEEPALIVE const char* WatchCell(int row, int column) {
  return Give(ThePage().window.WatchCell(row, column));
}

// The width of Watch column `column` in twips.
EMSCRIPTEN_KEEPALIVE int WatchColumnWidth(int column) {
  return ThePage().window.WatchColumnWidth(column);
}

// The decimal value of the value cell of Watch row `row` ("-0" for a negative zero), or ""
// for a row that shows no value.
EMSCRIPTEN_KEEPALIVE const char* WatchDecimal(int row) {
  return Give(
      korvane::WatchValueInDecimal(ThePage().window.WatchCell(row, 1)).value_or(std::string()));
}

// The gutter labels of the `count` lines from line `first` on, joined by LF.
EMSCRIPTEN_KEEPALIVE const char* LineNumberLabels(int first, int count) {
  std::string labels;
  for (int i = first; i < first + count; ++i) {
    if (i > first) labels.push_back('\n');
    labels.append(korvane::LineNumberLabel(i));
  }
  return Give(std::move(labels));
}

}  // extern "C"

// ---- The trace table ----
// The rows of the latest run as the page's trace table shows them, its predictions and its
// sheet. A text of several cells joins them with LF, which no cell holds: a program line holds
// none, and so neither its statement nor its narration does.

namespace {

constexpr char kCellSeparator = '\n';

// The letters of the value columns the page shows, as TraceLetters gave them last.
std::vector<char>& ShownTraceLetters() {
  static std::vector<char> letters;
  return letters;
}

std::string JoinCells(const std::vector<std::string>& cells) {
  std::string joined;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) joined.push_back(kCellSeparator);
    joined += cells[i];
  }
  return joined;
}

// Row `index` of the latest run; null for no such row.
const korvane::TraceRow* TraceRowAt(int index) {
  const std::span<const korvane::TraceRow> rows = korvane::RunTraceRows(ThePage().bench);
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return nullptr;
  return &rows[static_cast<std::size_t>(index)];
}

}  // namespace

extern "C" {

// Where the rows of the latest run start among the remembered ones: it changes with a new run.
EMSCRIPTEN_KEEPALIVE int TraceRunStart() {
  return static_cast<int>(ThePage().bench.trace.runStart);
}

// The rows of the latest run, its start press first.
EMSCRIPTEN_KEEPALIVE int TraceRowCount() {
  return static_cast<int>(korvane::RunTraceRows(ThePage().bench).size());
}

// The letters declared in the latest run, in alphabetical order: the value columns that
// TraceHeader and TraceRowCells give from now on.
EMSCRIPTEN_KEEPALIVE const char* TraceLetters() {
  std::vector<char>& letters = ShownTraceLetters();
  letters = korvane::TraceLetters(korvane::RunTraceRows(ThePage().bench));
  return Give(std::string(letters.begin(), letters.end()));
}

// The header cells: press, line, statement, the letters, narration.
EMSCRIPTEN_KEEPALIVE const char* TraceHeader() {
  return Give(JoinCells(korvane::TraceSheetHeader(ShownTraceLetters())));
}

// The cells of row `index` of the latest run as the sheet has them, with values; "" for no row.
EMSCRIPTEN_KEEPALIVE const char* TraceRowCells(int index) {
  if (TraceRowAt(index) == nullptr) return Give({});
  return Give(JoinCells(korvane::TraceSheetRow(korvane::RunTraceRows(ThePage().bench),
                                               static_cast<std::size_t>(index), ShownTraceLetters(),
                                               false)));
}

// The letters the press of row `index` wrote (bit k for letter k); 0 for no row.
EMSCRIPTEN_KEEPALIVE unsigned TraceRowWritten(int index) {
  const korvane::TraceRow* row = TraceRowAt(index);
  return row == nullptr ? 0 : row->written;
}

// The predictions the press of row `index` judged, each its letter, "1" (right) or "0"
// (wrong) and the text typed, joined by LF; "" for none.
EMSCRIPTEN_KEEPALIVE const char* TraceRowPredictions(int index) {
  const korvane::TraceRow* row = TraceRowAt(index);
  std::vector<std::string> predictions;
  if (row != nullptr) {
    for (const korvane::Prediction& prediction : row->predictions) {
      predictions.push_back(std::string(1, prediction.letter) + (prediction.right ? "1" : "0") +
                            prediction.text);
    }
  }
  return Give(JoinCells(predictions));
}

// The value of letter `letter` after the press of row `index` in words ("10 (4 in decimal)");
// "" while it is undeclared, or for no row.
EMSCRIPTEN_KEEPALIVE const char* TraceValueWords(int index, int letter) {
  const korvane::TraceRow* row = TraceRowAt(index);
  const char name = static_cast<char>(letter);
  if (row == nullptr || !korvane::IsLetter(name)) return Give({});
  const std::size_t k = korvane::LetterIndex(name);
  if ((row->declared >> k & 1U) == 0) return Give({});
  return Give(korvane::ValueWords(row->values[k]));
}

// The latest press in one sentence; "" before any.
EMSCRIPTEN_KEEPALIVE const char* TraceLatestNarration() {
  return Give(korvane::LatestNarration(ThePage().bench));
}

// "7 of 9 predictions right" for the latest run; "" when none was made.
EMSCRIPTEN_KEEPALIVE const char* TraceScore() {
  return Give(korvane::ScoreText(korvane::ScoreOfRun(ThePage().bench)));
}

// The letters the next press will write (bit k for letter k), those a learner predicts.
EMSCRIPTEN_KEEPALIVE unsigned TraceNextLetters() {
  return korvane::LettersTheNextPressWrites(ThePage().bench);
}

// Notes the transfer buffer's text as the value the learner expects `letter` to hold after the
// next press; an empty text takes the prediction back.
EMSCRIPTEN_KEEPALIVE void TracePredict(int letter) {
  Page& page = ThePage();
  korvane::Predict(page.bench, static_cast<char>(letter), page.transfer);
}

// Takes back every prediction made for the next press.
EMSCRIPTEN_KEEPALIVE void TraceForgetPredictions() {
  for (std::size_t k = 1; k <= korvane::kLetterCount; ++k) {
    korvane::Predict(ThePage().bench, korvane::LetterAt(k), {});
  }
}

// Takes the workbench back to just after press `presses` of the latest run (1 for the start
// press) by Step Backs through the one door, as a click on its row does. "" when it went back
// (or was there already); what the status line says when the presses are forgotten.
EMSCRIPTEN_KEEPALIVE const char* TraceGoBackTo(int presses) {
  Page& page = ThePage();
  const auto wanted = static_cast<std::size_t>(std::max(presses, 0));
  if (!korvane::CanGoBackTo(page.bench, wanted)) {
    return Give(std::string(korvane::StepBackStatusText(korvane::StepBackOutcome::kForgotten)));
  }
  while (korvane::RunTraceRows(page.bench).size() > wanted) {
    korvane::RunCommand(page.bench, korvane::CommandId::kStepBack);
  }
  return Give({});
}

// The sheet of the latest run, for the printout: the number of its columns, then the header
// cells and every row's cells, joined by LF. With `emptyValues` the value cells and the
// narration are empty, for a worksheet.
EMSCRIPTEN_KEEPALIVE const char* TraceSheetCells(int emptyValues) {
  const korvane::TraceSheet sheet =
      korvane::MakeTraceSheet(korvane::RunTraceRows(ThePage().bench), emptyValues != 0);
  std::string out = std::to_string(sheet.header.size());
  out.push_back(kCellSeparator);
  out += JoinCells(sheet.header);
  for (const std::vector<std::string>& cells : sheet.cells) {
    out.push_back(kCellSeparator);
    out += JoinCells(cells);
  }
  return Give(std::move(out));
}

// The sheet of the latest run as a CSV file (RFC 4180, UTF-8); as TraceSheetCells for
// `emptyValues`.
EMSCRIPTEN_KEEPALIVE const char* TraceCsvBytes(int emptyValues) {
  return Give(korvane::TraceCsv(
      korvane::MakeTraceSheet(korvane::RunTraceRows(ThePage().bench), emptyValues != 0)));
}

}  // extern "C"
