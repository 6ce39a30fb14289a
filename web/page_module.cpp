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
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "interpreter/executor.h"
#include "interpreter/step_back.h"
#include "language/error_explanations.h"
#include "language/letters.h"
#include "language/limits.h"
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
#include "workbench/program_file.h"

namespace {

// The most bytes the page's input box gives back: it takes 24 digits, and a longer paste
// is cut by the box itself.
constexpr int kAnswerCapacity = 256;

// Room in an outcome for everything but its log lines.
constexpr std::size_t kOutcomeRoom = 4096;

// Where the page's run line stands: no line shown.
constexpr int kNoRunLine = -1;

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
  int runLine = kNoRunLine;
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

// The gutter's label of `line`, as the log names lines ("07").
std::string Label(int line) {
  return korvane::LineNumberLabel(line);
}

// Where the run stands, as the status line says it.
std::string RunStatus(Page& page) {
  const korvane::RunState& run = page.bench.run;
  if (!korvane::IsRunning(run)) return "Idle";
  if (run.currentLine >= run.lineCount) return "Past the last line: press Stop";
  const int next = korvane::NextLine(page.bench);
  const std::string nextText =
      next < 0 ? std::string("next past the last line") : "next " + Label(next);
  if (run.currentLine < 0) return "Running: started, " + nextText;
  const int handled = page.runLine != kNoRunLine ? page.runLine : run.currentLine;
  return "Running: line " + Label(handled) + " handled, " + nextText;
}

// How a command's outcome treats the run line and the Watch marks.
enum class RunLineRule {
  kKeep,         // as it was, unless the run ended
  kLatestPress,  // the line the latest remembered press handled; marks from that press
  kCurrentLine,  // the run's current line (the press that asks is under way)
};

// The outcome of a command as one JSON object, with the keys:
//   editor   the editor's new text, when a command replaced it (LF ends each line)
//   blocked  whether the editor is read-only
//   logKeep  how many of the log lines the page shows stay; log: the lines after them
//   errors   [index, code, explanation] for each error line of `log`
//   watch    [row, name cell, value cell, decimal value or ""] for each row that changed
//   marked   for a press: the Watch rows it marked as changed (the rows of the letters it wrote)
//   runLine  the line under the run highlight, or -1 for none
//   nextLine the line the next press handles, or -1
//   status   the status line; `statusOverride` replaces the run's when not empty
std::string Outcome(Page& page, RunLineRule rule, std::string_view statusOverride = {}) {
  korvane::web::WebWindow& window = page.window;
  korvane::Workbench& bench = page.bench;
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
  for (int i = keep; i < count; ++i) {
    if (i > keep) out.push_back(',');
    const std::string_view line = window.LogLineView(i);
    AppendJsonString(out, line);
    if (const std::optional<int> code = korvane::CodeOfErrorLine(line)) {
      const korvane::ErrorExplanation* explanation = korvane::ExplainError(*code);
      errors.append(errors.empty() ? "[[" : ",[");
      errors.append(std::to_string(i) + "," + std::to_string(*code) + ",");
      AppendJsonString(errors, explanation != nullptr ? explanation->explanation : "");
      errors.push_back(']');
    }
  }
  out.push_back(']');
  AppendKey(out, "errors");
  out.append(errors.empty() ? "[]" : errors + "]");

  AppendKey(out, "watch");
  out.push_back('[');
  bool firstRow = true;
  for (int row = 0; row < korvane::web::WebWindow::kWatchRows; ++row) {
    ShownRow shown{window.WatchCell(row, 0), window.WatchCell(row, 1)};
    std::optional<ShownRow>& before = page.shownWatch[static_cast<std::size_t>(row)];
    if (before == shown) continue;
    if (!firstRow) out.push_back(',');
    firstRow = false;
    out.append("[" + std::to_string(row) + ",");
    AppendJsonString(out, shown.name);
    out.push_back(',');
    AppendJsonString(out, shown.value);
    out.push_back(',');
    AppendJsonString(out, korvane::WatchValueInDecimal(shown.value).value_or(std::string()));
    out.push_back(']');
    before = std::move(shown);
  }
  out.push_back(']');

  const bool running = korvane::IsRunning(bench.run);
  if (rule == RunLineRule::kLatestPress) {
    const std::optional<int> handled = korvane::LatestHandledLine(bench);
    page.runLine = running && handled ? *handled : kNoRunLine;
    // The rows that show the letters the press marked.
    const std::uint32_t marks = korvane::LatestWatchMarks(bench);
    const korvane::LetterTable<char>& rowLetter = bench.watchShown.rowLetter;
    AppendKey(out, "marked");
    out.push_back('[');
    bool firstMarked = true;
    for (std::size_t row = 1; row < rowLetter.size(); ++row) {
      const char letter = rowLetter[row];
      if (letter == 0 || (marks & (1U << korvane::LetterIndex(letter))) == 0) continue;
      if (!firstMarked) out.push_back(',');
      firstMarked = false;
      out.append(std::to_string(row));
    }
    out.push_back(']');
  } else if (rule == RunLineRule::kCurrentLine) {
    page.runLine = bench.run.currentLine;
  } else if (!running) {
    page.runLine = kNoRunLine;
  }
  AppendKey(out, "runLine");
  out.append(std::to_string(page.runLine));
  AppendKey(out, "nextLine");
  out.append(std::to_string(running ? korvane::NextLine(bench) : korvane::kNoLine));
  AppendKey(out, "status");
  AppendJsonString(out, statusOverride.empty() ? RunStatus(page) : std::string(statusOverride));
  out.push_back('}');
  return out;
}

// The letter a question asks for: what stands between '<' and '>' in its prompt.
std::string_view AskedLetter(std::string_view prompt) {
  const std::size_t open = prompt.find('<');
  const std::size_t close = prompt.rfind('>');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return {};
  return prompt.substr(open + 1, close - open - 1);
}

bool AskVariable(std::string_view prompt, std::string& answer) {
  Page& page = ThePage();
  const std::string status = "Waiting for the value of <" + std::string(AskedLetter(prompt)) +
                             "> (line " + Label(page.bench.run.currentLine) + ")";
  const std::string outcome = Outcome(page, RunLineRule::kCurrentLine, status);
  std::array<char, kAnswerCapacity>& typed = page.typed;
  const int size = AskPage(outcome.data(), static_cast<int>(outcome.size()), prompt.data(),
                           static_cast<int>(prompt.size()), answer.data(),
                           static_cast<int>(answer.size()), typed.data(), kAnswerCapacity);
  if (size < 0) return false;
  answer.assign(typed.data(), static_cast<std::size_t>(std::min(size, kAnswerCapacity)));
  return true;
}

// Puts the editor's text, when the page gives it, into InMemo. A text that differs from the
// one InMemo holds is an edit: the presses remembered for Step Back are forgotten, as every
// change of the text forgets them.
void TakeEditorText(Page& page, bool given) {
  if (!given || page.window.EditorText() == page.transfer) return;
  page.window.SetEditorText(page.transfer);
  korvane::ForgetPresses(page.bench);
}

// Whether Run to End presses on: the run is active and its line is still inside the text
// (a jump beyond the last line leaves nothing for further presses but a Watch refresh).
bool RunToEndGoesOn(const korvane::RunState& run) {
  return korvane::IsRunning(run) && run.currentLine < run.lineCount;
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
  std::string out = Outcome(page, RunLineRule::kKeep);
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
  const auto id = static_cast<korvane::CommandId>(command);
  if (id == korvane::CommandId::kStepBack) {
    const korvane::StepBackOutcome back = korvane::StepBack(page.bench);
    return Give(Outcome(page, RunLineRule::kLatestPress, korvane::StepBackStatusText(back)));
  }
  korvane::RunWorkbenchCommand(page.bench, id);
  return Give(Outcome(
      page, id == korvane::CommandId::kExecute ? RunLineRule::kLatestPress : RunLineRule::kKeep));
}

// Run to End: presses Execute until the run ends or its line lies past the text, as the
// window's Run to End does; gives the outcome of all the presses, with the marks of the last.
EMSCRIPTEN_KEEPALIVE const char* RunToEnd(int editorGiven) {
  Page& page = ThePage();
  TakeEditorText(page, editorGiven != 0);
  do {
    korvane::RunWorkbenchCommand(page.bench, korvane::CommandId::kExecute);
  } while (RunToEndGoesOn(page.bench.run));
  return Give(Outcome(page, RunLineRule::kLatestPress));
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
// line, -2 for an error line that leads to no line.
EMSCRIPTEN_KEEPALIVE int ErrorLineTarget(int index, int editorGiven) {
  Page& page = ThePage();
  TakeEditorText(page, editorGiven != 0);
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

// The ids of the commands the page offers, as a JSON object from their names.
EMSCRIPTEN_KEEPALIVE const char* CommandIds() {
  using korvane::CommandId;
  static constexpr std::pair<std::string_view, CommandId> kCommands[] = {
      {"NewText", CommandId::kNewText},   {"OpenText", CommandId::kOpenText},
      {"SaveText", CommandId::kSaveText}, {"NewLog", CommandId::kNewLog},
      {"SaveLog", CommandId::kSaveLog},   {"SyntaxCheck", CommandId::kSyntaxCheck},
      {"Optimize", CommandId::kOptimize}, {"StepBack", CommandId::kStepBack},
      {"Execute", CommandId::kExecute},   {"Stop", CommandId::kStop},
  };
  std::string out = "{";
  for (const auto& [name, id] : kCommands) {
    AppendKey(out, name);
    out.append(std::to_string(static_cast<int>(id)));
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
    labels.append(korvane::LineNumberLabel(i));
  }
  return Give(std::move(labels));
}

}  // extern "C"
