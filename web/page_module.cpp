// SPDX-License-Identifier: MIT
// The module the page loads: one workbench over the page's window, reached through plain C
// functions. Texts cross as bytes: the page writes into the transfer buffer and reads each
// text a function gives from its pointer and ResultSize(). A command answers with one
// outcome, a JSON text of what the page is to show (see Outcome below), so that a press costs
// the page a few calls however much it changed.

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "interpreter/executor.h"
#include "interpreter/predict.h"
#include "interpreter/step_back.h"
#include "interpreter/trace.h"
#include "language/letters.h"
#include "language/limits.h"
#include "language/text_helpers.h"
#include "web/page_files.h"
#include "web/page_task.h"
#include "web/web_window.h"
#include "window/display_text.h"
#include "window/run_state.h"
#include "window/watch_table.h"
#include "window/workbench.h"
#include "workbench/command_ids.h"
#include "workbench/commands.h"
#include "workbench/file_commands.h"
#include "workbench/outcome.h"
#include "workbench/program_file.h"
#include "workbench/trace_sheet.h"

namespace {

// The most bytes the page's input box gives back: it takes 24 digits, and a longer paste
// is cut by the box itself.
constexpr int kAnswerCapacity = 256;

// Room in an outcome for everything but its log lines.
constexpr std::size_t kOutcomeRoom = 4096;

// What ErrorLineTarget gives for a log line that is no error line, and for an error line that
// leads to no program line.
constexpr int kNotAnErrorLine = -1;
constexpr int kErrorLeadsNowhere = -2;

// Opens the page's input question and waits for it without returning to the browser's
// event loop in between: the module is built with Asyncify, so the press that asks is
// suspended here and resumed with the answer. The page shows `outcome` (the panes as the
// press has left them so far) and the question with `prompt` and `answer`, writes the
// confirmed text into `answerOut` (at most `capacity` bytes) and gives its length, or -1 for
// a dismissal.
// clang-format off
EM_ASYNC_JS(int, AskPage, (const char* outcome, int outcomeSize, const char* prompt,
                           int promptSize, const char* answer, int answerSize, char* answerOut,
                           int capacity), {
  return await Module.askVariable(outcome, outcomeSize, prompt, promptSize, answer, answerSize,
                                  answerOut, capacity);
});
// clang-format on

bool AskVariable(std::string_view prompt, std::string& answer);

// What the page shows of the Watch: the texts of each row's two cells and the decimal value
// of its value cell, as the latest outcome gave them.
struct ShownRow {
  std::string name;
  std::string value;
  bool operator==(const ShownRow&) const = default;
};

// The page's one window and its workbench, set up as a new window is, for as long as the
// page is open; the buffers the page's texts cross in; and what the page shows, so that an
// outcome carries only what changed.
struct Page {
  Page() : window(AskVariable), bench(window, files) { korvane::SetUpWatch(bench); }

  korvane::web::WebWindow window;
  korvane::web::PageFiles files;
  korvane::Workbench bench;
  std::string transfer;
  std::string result;
  std::array<char, kAnswerCapacity> typed{};
  std::vector<korvane::web::PageFiles::Saved> saved;
  std::uint32_t shownReplacements = 0;
  std::array<std::optional<ShownRow>, korvane::web::WebWindow::kWatchRows> shownWatch{};
};

Page& ThePage() {
  static Page page;
  return page;
}

const char* Give(std::string text) {
  Page& page = ThePage();
  page.result = std::move(text);
  return page.result.c_str();
}

// ---- The outcome ----

// Whether byte `c` stands for itself in a JSON string.
bool IsPlainJsonByte(unsigned char c) {
  return c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
}

// Appends `text` as a JSON string: each byte is the character of the same code point, so
// that the page gets every byte back (JSON.parse gives the character U+00XX for byte XX).
// Runs of plain bytes go in whole.
void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t plain = i;
    while (plain < text.size() && IsPlainJsonByte(static_cast<unsigned char>(text[plain]))) {
      ++plain;
    }
    out.append(text.substr(i, plain - i));
    if (plain == text.size()) break;
    const auto byte = static_cast<unsigned char>(text[plain]);
    if (byte == '"' || byte == '\\') {
      out.push_back('\\');
      out.push_back(static_cast<char>(byte));
    } else {
      out.append("\\u00");
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0xf]);
    }
    i = plain + 1;
  }
  out.push_back('"');
}

void AppendKey(std::string& out, std::string_view key) {
  if (out.size() > 1) out.push_back(',');
  AppendJsonString(out, key);
  out.push_back(':');
}

// What the page is to show after a command, or during a press that asks, besides the log
// and the Watch: from the core's outcome of the command.
struct Shown {
  int runLine = korvane::kNoLine;
  int nextLine = korvane::kNoLine;
  std::string status;
  std::optional<std::vector<int>> markedRows;  // after Execute and Step Back
  // The error lines among the log lines from `errorsFrom` on, when the command's outcomes
  // gave them all; each other new line is asked whether it is one.
  std::optional<std::vector<korvane::ErrorLineWritten>> errors;
  int errorsFrom = 0;
};

Shown ShownOf(const korvane::Outcome& outcome) {
  Shown shown;
  shown.runLine = outcome.runLine;
  shown.nextLine = outcome.nextLine;
  shown.status = outcome.status;
  if (outcome.watchMarks) shown.markedRows = outcome.markedRows;
  return shown;
}

// The outcome of a command as the page gets it, one JSON object with the keys:
//   editor   the editor's new text, when a command replaced it (LF ends each line)
//   blocked  whether the editor is read-only
//   logKeep  how many of the log lines the page shows stay; log: the lines after them
//   errors   [index, code, explanation] for each error line of `log`
//   watch    [row, name cell, value cell, decimal value or ""] for each row whose cells
//            differ from what the page shows
//   marked   after Execute and Step Back: the Watch rows the press marked as changed
//   runLine  the line under the run highlight, or -1 for none
//   nextLine the line the next press handles, or -1
//   status   the status line
// The log and the Watch are what the window holds; everything else is the core's outcome.
std::string PageOutcome(Page& page, const Shown& shown) {
  korvane::web::WebWindow& window = page.window;
  std::string out = "{";
  if (window.ProgramReplacements() != page.shownReplacements) {
    page.shownReplacements = window.ProgramReplacements();
    AppendKey(out, "editor");
    AppendJsonString(out, window.EditorText());
  }
  AppendKey(out, "blocked");
  out.append(window.IsInMemoBlocked() ? "true" : "false");

  const int keep = window.TakeLogFloor();
  const int count = window.GetLogLineCount();
  // Room for the new lines, each with its quotes and comma.
  out.reserve(out.size() + window.LogBytesFrom(keep) + 3 * static_cast<std::size_t>(count - keep) +
              kOutcomeRoom);
  AppendKey(out, "logKeep");
  out.append(std::to_string(keep));
  AppendKey(out, "log");
  out.push_back('[');
  std::string errors;
  const auto appendError = [&errors](int index, const korvane::ErrorLineWritten& error) {
    errors.append(errors.empty() ? "[[" : ",[");
    errors.append(std::to_string(index) + "," + std::to_string(error.code) + ",");
    AppendJsonString(errors, error.explanation);
    errors.push_back(']');
  };
  for (int i = keep; i < count; ++i) {
    if (i > keep) out.push_back(',');
    AppendJsonString(out, window.LogLineView(i));
    if (shown.errors && i >= shown.errorsFrom) continue;
    if (const std::optional<korvane::ErrorLineWritten> error = korvane::ErrorLineAt(page.bench, i))
      appendError(i, *error);
  }
  if (shown.errors) {
    for (const korvane::ErrorLineWritten& error : *shown.errors) {
      if (error.logLine >= std::max(keep, shown.errorsFrom) && error.logLine < count) {
        appendError(error.logLine, error);
      }
    }
  }
  out.push_back(']');
  AppendKey(out, "errors");
  out.append(errors.empty() ? "[]" : errors + "]");

  AppendKey(out, "watch");
  out.push_back('[');
  bool firstRow = true;
  for (int row = 0; row < korvane::web::WebWindow::kWatchRows; ++row) {
    ShownRow cells{window.WatchCell(row, 0), window.WatchCell(row, 1)};
    std::optional<ShownRow>& before = page.shownWatch[static_cast<std::size_t>(row)];
    if (before == cells) continue;
    if (!firstRow) out.push_back(',');
    firstRow = false;
    out.append("[" + std::to_string(row) + ",");
    AppendJsonString(out, cells.name);
    out.push_back(',');
    AppendJsonString(out, cells.value);
    out.push_back(',');
    AppendJsonString(out, korvane::WatchValueInDecimal(cells.value).value_or(std::string()));
    out.push_back(']');
    before = std::move(cells);
  }
  out.push_back(']');

  if (shown.markedRows) {
    AppendKey(out, "marked");
    out.push_back('[');
    for (std::size_t i = 0; i < shown.markedRows->size(); ++i) {
      if (i > 0) out.push_back(',');
      out.append(std::to_string((*shown.markedRows)[i]));
    }
    out.push_back(']');
  }
  AppendKey(out, "runLine");
  out.append(std::to_string(shown.runLine));
  AppendKey(out, "nextLine");
  out.append(std::to_string(shown.nextLine));
  AppendKey(out, "status");
  AppendJsonString(out, shown.status);
  out.push_back('}');
  return out;
}

// The question during a press: the panes as the press has left them so far, the line it
// handles as the run's line, and the status line's question.
bool AskVariable(std::string_view prompt, std::string& answer) {
  Page& page = ThePage();
  Shown shown;
  shown.runLine = page.bench.run.currentLine;
  shown.nextLine = korvane::kNoLine;
  shown.status = korvane::AskingStatus(page.bench, prompt);
  const std::string outcome = PageOutcome(page, shown);
  std::array<char, kAnswerCapacity>& typed = page.typed;
  const int size = AskPage(outcome.data(), static_cast<int>(outcome.size()), prompt.data(),
                           static_cast<int>(prompt.size()), answer.data(),
                           static_cast<int>(answer.size()), typed.data(), kAnswerCapacity);
  if (size < 0) return false;
  answer.assign(typed.data(), static_cast<std::size_t>(std::min(size, kAnswerCapacity)));
  return true;
}

// Puts the editor's text, when the page gives it, into InMemo. A text other than the one
// InMemo holds is a change of the text, which the core sees.
void TakeEditorText(Page& page, bool given) {
  if (given) page.window.SetEditorText(page.transfer);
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

// The page's first call: puts the transfer buffer's text (the program kept from the last
// visit, or "") into InMemo when `given`, and gives the outcome that shows everything, with
// the Watch column widths in twips under "widths".
EMSCRIPTEN_KEEPALIVE const char* Start(int given) {
  Page& page = ThePage();
  TakeEditorText(page, given != 0);
  Shown shown;
  shown.status = korvane::RunStatus(page.bench);
  std::string out = PageOutcome(page, shown);
  out.pop_back();
  out.append(",\"widths\":[" + std::to_string(page.window.WatchColumnWidth(0)) + "," +
             std::to_string(page.window.WatchColumnWidth(1)) + "]}");
  return Give(std::move(out));
}

// Carries out the command with id `command` from the table, after taking the editor's text
// from the transfer buffer when `editorGiven`; gives its outcome. Execute may ask the input
// question, so the page calls this as an asynchronous function.
EMSCRIPTEN_KEEPALIVE const char* RunCommand(int command, int editorGiven) {
  Page& page = ThePage();
  TakeEditorText(page, editorGiven != 0);
  const korvane::Outcome outcome =
      korvane::RunCommand(page.bench, static_cast<korvane::CommandId>(command));
  return Give(PageOutcome(page, ShownOf(outcome)));
}

// Run to End: presses Execute until the run ends or its line lies past the text, as the
// window's Run to End does; gives the outcome of all the presses, folded as the window folds
// the presses between two paints, with the marks of the last.
EMSCRIPTEN_KEEPALIVE const char* RunToEnd(int editorGiven) {
  Page& page = ThePage();
  TakeEditorText(page, editorGiven != 0);
  korvane::Outcome presses;
  // The fold names the error lines its presses write: the outcome of the run takes them from
  // there rather than asking of every new log line, as long as no press cut the log.
  bool cut = false;
  do {
    korvane::AddPress(page.bench, presses);
    cut = cut || presses.logCut;
  } while (korvane::IsRunning(page.bench.run) && !korvane::IsPastTheLastLine(page.bench.run));
  korvane::FinishPresses(page.bench, presses);
  Shown shown = ShownOf(presses);
  if (!cut) {
    shown.errors = std::move(presses.errors);
    shown.errorsFrom = presses.firstLogLine;
  }
  return Give(PageOutcome(page, shown));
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

// Where log line `index` leads, as in the window: the program line an error line names, or
// for one that names none the line most likely at fault; -1 for a line that is no error
// line, -2 for an error line that leads to no line (the status line then says the core's
// NoTargetStatus).
EMSCRIPTEN_KEEPALIVE int ErrorLineTarget(int index, int editorGiven) {
  Page& page = ThePage();
  TakeEditorText(page, editorGiven != 0);
  const std::optional<korvane::ErrorLineWritten> error = korvane::ErrorLineAt(page.bench, index);
  if (!error) return kNotAnErrorLine;
  return error->programLine == korvane::kNoLine ? kErrorLeadsNowhere : error->programLine;
}

// What the status line says when an error line leads to no program line.
EMSCRIPTEN_KEEPALIVE const char* NoTargetStatus() {
  return Give(std::string(korvane::kNoTargetStatus));
}

// The most bytes a program file can hold: the most lines, each of the longest line the
// reader keeps whole, with its CR LF. The page refuses a larger file before reading it.
EMSCRIPTEN_KEEPALIVE double LargestProgramFile() {
  return static_cast<double>(korvane::kMaxProgramLines) *
         (korvane::ProgramTextReader::kPieceLength + 1 + 2);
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

// The program's bytes as Save Text writes them, after taking the editor's text when given.
EMSCRIPTEN_KEEPALIVE const char* ProgramBytes(int editorGiven) {
  Page& page = ThePage();
  TakeEditorText(page, editorGiven != 0);
  return Give(korvane::ProgramFileBytes(page.window));
}

// The program file whose bytes are in the transfer buffer, read by the Open Text rule: a JSON
// object with its editor text under "text", or, for a file that would have more lines than a
// program may, the reason under "reason".
EMSCRIPTEN_KEEPALIVE const char* ProgramTextOfFile() {
  Page& page = ThePage();
  korvane::ProgramTextReader reader;
  reader.Feed(page.transfer);
  const korvane::ProgramFileRead read =
      korvane::FinishProgramRead(reader, korvane::kMaxProgramLines);
  std::string out = "{";
  AppendKey(out, read.ok ? "text" : "reason");
  AppendJsonString(out, read.ok ? read.text : read.reason);
  out.push_back('}');
  return Give(std::move(out));
}

// The ids of the commands, as a JSON object from their names.
EMSCRIPTEN_KEEPALIVE const char* CommandIds() {
  std::string out = "{";
  for (const korvane::CommandName& command : korvane::kCommandNames) {
    AppendKey(out, command.name);
    out.append(std::to_string(static_cast<int>(command.id)));
  }
  out.push_back('}');
  return Give(std::move(out));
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

// The gutter labels of the `count` lines from line `first` on, joined by LF.
EMSCRIPTEN_KEEPALIVE const char* LineNumberLabels(int first, int count) {
  std::string labels;
  for (int i = first; i < first + count; ++i) {
    if (i > first) labels.push_back('\n');
    labels.append(korvane::LineNumberText(i));
  }
  return Give(std::move(labels));
}

}  // extern "C"

// ---- For the page's other modules (page_task.cpp) ----

namespace korvane::web {

std::string& PageTransfer() {
  return ThePage().transfer;
}

const char* GivePageResult(std::string text) {
  return Give(std::move(text));
}

void AppendPageJsonString(std::string& out, std::string_view text) {
  AppendJsonString(out, text);
}

const WindowOperations& PageWindowAfterTakingText(bool editorGiven) {
  Page& page = ThePage();
  TakeEditorText(page, editorGiven);
  return page.window;
}

}  // namespace korvane::web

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

// The label of the value cell of letter `letter` in row `index`, as TraceCellLabel says it
// ("a = 10 (4 in decimal), written by this press"); "" for no row or no letter.
EMSCRIPTEN_KEEPALIVE const char* TraceValueLabel(int index, int letter) {
  const korvane::TraceRow* row = TraceRowAt(index);
  const char name = static_cast<char>(letter);
  if (row == nullptr || !korvane::IsLetter(name)) return Give({});
  return Give(korvane::TraceCellLabel(korvane::TraceCellFactsOf(*row, name)));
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
// press) by Step Backs through the one door, as a click on its row does, after taking the
// editor's text from the transfer buffer when `editorGiven`; gives the outcome of the last
// Step Back, or, when the presses are forgotten, one whose status line says so.
EMSCRIPTEN_KEEPALIVE const char* TraceGoBackTo(int presses, int editorGiven) {
  Page& page = ThePage();
  TakeEditorText(page, editorGiven != 0);
  const auto wanted = static_cast<std::size_t>(std::max(presses, 0));
  const bool back = korvane::CanGoBackTo(page.bench, wanted);
  if (!back || korvane::RunTraceRows(page.bench).size() == wanted) {
    // Nothing to step back: the panes stay as they are.
    Shown shown;
    const korvane::RunState& run = page.bench.run;
    shown.runLine = korvane::IsRunning(run) ? run.handledLine : korvane::kNoLine;
    shown.nextLine = korvane::NextLine(page.bench);
    shown.status =
        back ? korvane::RunStatus(page.bench)
             : std::string(korvane::StepBackStatusText(korvane::StepBackOutcome::kForgotten));
    return Give(PageOutcome(page, shown));
  }
  korvane::Outcome outcome;
  while (korvane::RunTraceRows(page.bench).size() > wanted) {
    outcome = korvane::RunCommand(page.bench, korvane::CommandId::kStepBack);
  }
  return Give(PageOutcome(page, ShownOf(outcome)));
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
