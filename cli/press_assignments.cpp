/*
 * Works out which letters a press stored by reading the log lines that the press added, then takes
 * each value from the bench. A recognition message sets the line being handled, and the input
 * messages after it are credited to that line, so the log has to be scanned in order. The values
 * are read after the press, so a letter stored twice in one press appears twice with its final
 * value.
 */
#include "cli/press_assignments.h"

#include <charconv>
#include <string>
#include <string_view>

#include "language/line_classifier.h"

namespace korvane::cli {
namespace {

constexpr std::string_view kRecognizedPrefix = "MESSAGE: The line #";
constexpr std::string_view kRecognizedMiddle = " has been recognized: ";
constexpr std::string_view kAssignmentTagPrefix = "APP_";
constexpr std::string_view kInputPrefix = "MESSAGE: Variable <";
constexpr std::string_view kInputSuffix = "> has been inputed";

// The line index and kind tag of a recognition message; false for any other log line.
bool ReadRecognition(std::string_view line, int& index, std::string_view& tag) {
  // "MESSAGE: The line #12 has been recognized: APP_X" gives index 12 and tag "APP_X"; the tag is
  // a view into the log line, not a copy.
  if (!line.starts_with(kRecognizedPrefix)) return false;
  line.remove_prefix(kRecognizedPrefix.size());
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), index);
  if (error != std::errc()) return false;
  line.remove_prefix(static_cast<std::size_t>(end - line.data()));
  if (!line.starts_with(kRecognizedMiddle)) return false;
  tag = line.substr(kRecognizedMiddle.size());
  return true;
}

void Append(const Workbench& bench, int line, char letter, std::vector<Assignment>& out) {
  if (!IsLetter(letter)) return;
  out.push_back({line, letter, bench.variables.values[LetterIndex(letter)].bytes});
}

}  // namespace

void AppendPressAssignments(const Workbench& bench, const HeadlessWindow& window, int firstLogLine,
                            std::vector<Assignment>& out) {
  int handled = -1;
  for (int i = firstLogLine; i < window.GetLogLineCount(); ++i) {
    const std::string_view line = window.LogLineView(i);
    std::string_view tag;
    if (ReadRecognition(line, handled, tag)) {
      // An assignment line stores into the letter it begins with, after any blanks.
      if (tag.starts_with(kAssignmentTagPrefix)) {
        std::string buffer;
        const std::string_view text = window.GetProgramLineView(handled, buffer);
        const std::size_t first = text.find_first_not_of(' ');
        // A line of blanks alone has no first letter and adds nothing.
        if (first != std::string_view::npos) Append(bench, handled, text[first], out);
      }
    } else if (line.starts_with(kInputPrefix) && line.ends_with(kInputSuffix) &&
               line.size() == kInputPrefix.size() + 1 + kInputSuffix.size()) {
      // The exact length leaves room for one character between the brackets, so "<A>" gives 'A'
      // and a longer name is skipped.
      Append(bench, handled, line[kInputPrefix.size()], out);
    }
  }
}

}  // namespace korvane::cli
