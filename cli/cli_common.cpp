#include "cli/cli_common.h"

#include <ostream>

#include "interpreter/run_state.h"
#include "workbench/program_file.h"

namespace korvane::cli {

bool LoadProgram(HeadlessWindow& window, const std::string& path, std::ostream& err,
                 std::string* reason) {
  ProgramFileRead read = ReadProgramFile(path, kMaxProgramLines);
  if (!read.ok) {
    err << "korvane-cli: " << ShownPath(path) << ": " << read.reason << '\n';
    if (reason != nullptr) *reason = read.reason;
    return false;
  }
  window.SetProgramText(read.text);
  return true;
}

void WriteLine(std::ostream& out, std::string_view line) {
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
  out.put('\n');
}

void WriteLog(const HeadlessWindow& window, std::ostream& out) {
  for (int i = 0; i < window.GetLogLineCount(); ++i) WriteLine(out, window.LogLineView(i));
}

void WriteWatch(const HeadlessWindow& window, std::ostream& out) {
  out << "== Watch\n";
  for (int row = 1; row < HeadlessWindow::kWatchRows; ++row) {
    const std::string& name = window.WatchCell(row, 0);
    const std::string& value = window.WatchCell(row, 1);
    if (name.empty() && value.empty()) continue;
    out.write(name.data(), static_cast<std::streamsize>(name.size()));
    out.put('\t');
    WriteLine(out, value);
  }
}

void WriteProgramText(const HeadlessWindow& window, std::ostream& out) {
  for (const std::string& line : window.ProgramLines()) {
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.write("\r\n", 2);
  }
}

OptionMatch MatchValueOption(const std::vector<std::string>& args, std::size_t& index,
                             std::string_view name, std::string& value) {
  const std::string_view word = args[index];
  if (word == name) {
    if (index + 1 == args.size()) return OptionMatch::kMissingValue;
    value = args[++index];
    return OptionMatch::kMatched;
  }
  if (word.starts_with(name) && word.size() > name.size() && word[name.size()] == '=') {
    value = std::string(word.substr(name.size() + 1));
    return OptionMatch::kMatched;
  }
  return OptionMatch::kOther;
}

bool LogWasKept(const HeadlessWindow& window, std::ostream& err) {
  if (window.LogError() == 0) return true;
  ReportUsage(err, "the log cannot be kept: " + FileErrorReason(window.LogError()));
  return false;
}

void ReportUsage(std::ostream& err, std::string_view message) {
  err << "korvane-cli: " << message << '\n';
}

}  // namespace korvane::cli
