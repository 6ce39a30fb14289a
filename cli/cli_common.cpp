// SPDX-License-Identifier: MIT
#include "cli/cli_common.h"

#include <algorithm>
#include <array>
#include <istream>
#include <ostream>

#include "cli/options.h"
#include "language/limits.h"
#include "workbench/program_file.h"

namespace korvane::cli {
namespace {

// Reads a program from `in` to its end by the Open Text rule, as ReadProgramFile reads a file.
ProgramFileRead ReadProgramStream(std::istream& in, int maxLines) {
  ProgramFileRead result;
  ProgramTextReader reader;
  std::array<char, 64 * 1024> buffer{};
  // A read that meets the end of the input sets the fail state but still delivers its bytes, so
  // they are fed before the loop tests the stream again. An input of 100000 bytes arrives as 65536
  // and then 34464.
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    reader.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
    // A text beyond what a program may hold is read only until it is refused.
    if (reader.PieceCount() > maxLines) break;
  }
  // Tests bad() and not fail(), because a normal end of input also sets the fail bit.
  if (in.bad()) {
    result.reason = "read error";
    return result;
  }
  return FinishProgramRead(reader, maxLines);
}

}  // namespace

bool LoadProgram(HeadlessWindow& window, const std::string& path, std::istream& in,
                 std::ostream& err, std::string* reason) {
  // Both sources get the same line limit and give the same result type, so the code below need not
  // know which was read. A file really named "-" can be reached as "./-".
  ProgramFileRead read = path == kStandardInput ? ReadProgramStream(in, kMaxProgramLines)
                                                : ReadProgramFile(path, kMaxProgramLines);
  if (!read.ok) {
    err << "korvane-cli: " << ShownPath(path) << ": " << read.reason << '\n';
    // The bare reason, without prefix or path, for a caller that builds its own report.
    if (reason != nullptr) *reason = read.reason;
    return false;
  }
  window.SetProgramText(read.text);
  return true;
}

void WriteLine(std::ostream& out, std::string_view line) {
  // Unformatted output, so a width or fill set on the stream cannot alter the line.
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
    // A row is left out when both cells are empty; a value without a name is still written, after
    // a bare TAB.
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

bool StandardInputNamedOnce(std::string_view command, const std::vector<std::string>& files,
                            const std::optional<std::string>& answersFile, std::ostream& err) {
  // An absent answers file compares unequal and counts 0. The files "-" and "a.kvn" with answers
  // from "-" count 2 and are refused.
  const auto named = std::count(files.begin(), files.end(), kStandardInput) +
                     (answersFile == kStandardInput ? 1 : 0);
  if (named <= 1) return true;
  ReportUsage(err, std::string(command) +
                       ": standard input ('-') can be read only once (try korvane-cli --help)");
  return false;
}

bool LogWasKept(const HeadlessWindow& window, std::ostream& err) {
  const int error = window.LogWrittenError();
  if (error == 0) return true;
  // ReportUsage puts "korvane-cli: " in front, so the message must not begin with it.
  ReportUsage(err, "the log cannot be kept: " + FileErrorReason(error));
  return false;
}

void ReportUsage(std::ostream& err, std::string_view message) {
  err << "korvane-cli: " << message << '\n';
}

}  // namespace korvane::cli
