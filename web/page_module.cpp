// SPDX-License-Identifier: MIT
// The module the page loads: one workbench over the page's window, reached through plain C
// functions. Texts cross as bytes: the page writes into the transfer buffer and reads each
// text a function gives from its pointer and ResultSize().

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/executor.h"
#include "language/error_explanations.h"
#include "language/text_helpers.h"
#include "web/page_files.h"
#include "web/web_window.h"
#include "window/display_text.h"
#include "window/run_state.h"
#include "window/watch_table.h"
#include "window/workbench.h"
#include "workbench/commands.h"
#include "workbench/file_commands.h"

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

// How many commands the table has, and the id and the name of each ("Execute"), so that the
// page takes the ids from here instead of writing them again.
EMSCRIPTEN_KEEPALIVE int CommandCount() {
  return static_cast<int>(std::size(korvane::kCommandNames));
}

EMSCRIPTEN_KEEPALIVE int CommandIdAt(int index) {
  if (index < 0 || index >= CommandCount()) return 0;
  return static_cast<int>(korvane::kCommandNames[static_cast<std::size_t>(index)].id);
}

EMSCRIPTEN_KEEPALIVE const char* CommandNameAt(int index) {
  if (index < 0 || index >= CommandCount()) return Give({});
  return Give(std::string(korvane::kCommandNames[static_cast<std::size_t>(index)].name));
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
  const std::optional<korvane::ErrorLineWritten> error =
      korvane::ErrorLineAt(ThePage().bench, index);
  if (!error) return -1;
  return error->programLine == korvane::kNoLine ? -2 : error->programLine;
}

// Step Back: undoes the latest Execute press. What the status line says when there was none
// to undo; "" when it stepped back.
EMSCRIPTEN_KEEPALIVE const char* StepBack() {
  return Give(korvane::RunCommand(ThePage().bench, korvane::CommandId::kStepBack).reason);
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
    labels.append(korvane::LineNumberText(i));
  }
  return Give(std::move(labels));
}

}  // extern "C"
