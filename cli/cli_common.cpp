#include "cli/cli_common.h"

#include <ostream>

#include "interpreter/run_state.h"
#include "workbench/program_file.h"

namespace korvane::cli {

bool LoadProgram(HeadlessWindow& window, const std::string& path, std::ostream& err) {
  ProgramFileRead read = ReadProgramFile(path, kMaxProgramLines);
  if (!read.ok) {
    err << "korvane-cli: " << path << ": " << read.reason << '\n';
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
  for (const std::string& line : window.LogLines()) WriteLine(out, line);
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

void ReportUsage(std::ostream& err, std::string_view message) {
  err << "korvane-cli: " << message << '\n';
}

}  // namespace korvane::cli
