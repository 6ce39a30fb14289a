// SPDX-License-Identifier: MIT
#include "grading/cases_file.h"

#include <charconv>
#include <cstdint>
#include <istream>
#include <memory>

#include "grading/answers.h"
#include "language/line_classifier.h"
#include "workbench/program_file.h"

namespace korvane {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kCaseWord = "case";
constexpr std::string_view kAnswerWord = "answer";
constexpr std::string_view kVerdictWord = "verdict";
constexpr std::int64_t kLargestMagnitude = (std::int64_t{1} << 40) - 1;
// A Watch value cell: six groups of four digits, each followed by '.'.
constexpr std::size_t kCellGroups = 6;
constexpr std::size_t kCellGroupWidth = 5;
constexpr std::uint8_t kNegativeSign = 255;

// `text` without the blanks at its start and end; the empty text when it is all blanks.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// The rest of `line` after the keyword `word` and one blank, or the empty text when the line
// is the keyword alone; nullopt when the line does not begin with the keyword as a word.
std::optional<std::string_view> AfterKeyword(std::string_view line, std::string_view word) {
  if (!line.starts_with(word)) return std::nullopt;
  line.remove_prefix(word.size());
  if (line.empty()) return line;
  if (kBlanks.find(line.front()) == std::string_view::npos) return std::nullopt;
  return line.substr(1);
}

// A Watch value cell's bytes; nullopt when the text is not of that form.
std::optional<NumberBytes> ParseCell(std::string_view text) {
  if (text.size() != kCellGroups * kCellGroupWidth) return std::nullopt;
  std::string digits;
  for (std::size_t group = 0; group < kCellGroups; ++group) {
    const std::string_view part = text.substr(group * kCellGroupWidth, kCellGroupWidth);
    if (part.back() != '.') return std::nullopt;
    for (const char c : part.substr(0, kCellGroupWidth - 1)) {
      if (c < '0' || c > '3') return std::nullopt;
    }
    digits.append(part.substr(0, kCellGroupWidth - 1));
  }
  const NumberBytes bytes = ParseQuaternary(digits);
  if (bytes[0] != 0 && bytes[0] != kNegativeSign) return std::nullopt;
  return bytes;
}

// A decimal number's bytes; nullopt when the text is not one, or its magnitude needs more
// than 40 bits (`tooLarge` then set).
std::optional<NumberBytes> ParseDecimal(std::string_view text, bool& tooLarge) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  std::int64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size() || magnitude > kLargestMagnitude) {
    tooLarge = true;
    return std::nullopt;
  }
  NumberBytes bytes{};
  bytes[0] = negative && magnitude != 0 ? kNegativeSign : 0;
  for (std::size_t i = bytes.size() - 1; i >= 1; --i) {
    bytes[i] = static_cast<std::uint8_t>(magnitude & 0xFF);
    magnitude >>= 8;
  }
  return bytes;
}

// Reads the lines of one file into cases, stopping at the first fault.
class CasesParser {
 public:
  explicit CasesParser(const std::string& path) : path_(path) {}

  // Takes line number `number` (from 1); false, with the error set, when it is wrong.
  bool Take(int number, std::string_view raw) {
    number_ = number;
    const std::string_view line = Trimmed(raw);
    if (line.empty() || line.starts_with('#')) return true;
    if (const std::optional<std::string_view> name = AfterKeyword(line, kCaseWord)) {
      return StartCase(Trimmed(*name));
    }
    if (cases_.empty()) {
      return Fail("'" + std::string(line) +
                  "' stands before the first case (a case begins with a line 'case NAME')");
    }
    GradeCase& current = cases_.back();
    // The answer is the text as written after the keyword, trailing blanks included.
    const std::string_view untrimmedStart = raw.substr(raw.find_first_not_of(kBlanks));
    if (const std::optional<std::string_view> answer = AfterKeyword(untrimmedStart, kAnswerWord)) {
      current.answers.emplace_back(*answer);
      return true;
    }
    if (const std::optional<std::string_view> verdict = AfterKeyword(line, kVerdictWord)) {
      return SetVerdict(current, Trimmed(*verdict));
    }
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos) {
      return AddValue(current, Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)));
    }
    return Fail("'" + std::string(line) +
                "' is not a line of a cases file (case NAME, answer TEXT, LETTER = VALUE, "
                "verdict NAME, or a comment beginning with #)");
  }

  // Ends the file of `lineCount` lines; false, with the error set, when it holds no case.
  bool Finish(int lineCount) {
    number_ = lineCount > 0 ? lineCount : 1;
    if (cases_.empty()) return Fail("the file holds no case (a case begins with 'case NAME')");
    return true;
  }

  std::vector<GradeCase>& Cases() { return cases_; }
  const std::string& Error() const { return error_; }

 private:
  bool Fail(const std::string& what) {
    error_ = ShownPath(path_) + ":" + std::to_string(number_) + ": " + what;
    return false;
  }

  bool StartCase(std::string_view name) {
    if (name.empty()) return Fail("a case needs a name: 'case NAME'");
    for (const GradeCase& other : cases_) {
      if (other.name == name) {
        return Fail("the case name '" + std::string(name) + "' is used already on line " +
                    std::to_string(other.line));
      }
    }
    GradeCase next;
    next.name = std::string(name);
    next.line = number_;
    cases_.push_back(std::move(next));
    valueLines_.fill(0);
    verdictLine_ = 0;
    return true;
  }

  bool SetVerdict(GradeCase& current, std::string_view name) {
    if (verdictLine_ != 0) {
      return Fail("the case has a verdict already on line " + std::to_string(verdictLine_));
    }
    current.verdict = RunVerdictNamed(name);
    if (!current.verdict) {
      return Fail("'" + std::string(name) +
                  "' is not a verdict: ended, ended-with-errors, stopped-past-end or "
                  "press-limit");
    }
    verdictLine_ = number_;
    return true;
  }

  bool AddValue(GradeCase& current, std::string_view variable, std::string_view text) {
    if (variable.size() != 1 || !IsLetter(variable.front())) {
      return Fail("'" + std::string(variable) +
                  "' is not a variable: a variable is one letter from a to z");
    }
    const char letter = variable.front();
    int& seen = valueLines_[LetterIndex(letter)];
    if (seen != 0) {
      return Fail(std::string(1, letter) + " has a value already on line " + std::to_string(seen));
    }
    std::string whyNot;
    std::optional<ExpectedValue> value = ParseExpectedValue(text, whyNot);
    if (!value) return Fail("the value of " + std::string(1, letter) + ": " + whyNot);
    value->letter = letter;
    current.values.push_back(*value);
    seen = number_;
    return true;
  }

  const std::string& path_;
  int number_ = 0;
  std::vector<GradeCase> cases_;
  std::array<int, 27> valueLines_{};  // where each letter got its value in this case, or 0
  int verdictLine_ = 0;
  std::string error_;
};

}  // namespace

std::optional<ExpectedValue> ParseExpectedValue(std::string_view text, std::string& whyNot) {
  ExpectedValue value;
  if (std::optional<NumberBytes> cell = ParseCell(text)) {
    value.bytes = *cell;
    value.exactCell = true;
    return value;
  }
  bool tooLarge = false;
  if (std::optional<NumberBytes> decimal = ParseDecimal(text, tooLarge)) {
    value.bytes = *decimal;
    return value;
  }
  whyNot = tooLarge ? "'" + std::string(text) +
                          "' is too large: a value has at most 40 bits (1099511627775)"
                    : "'" + std::string(text) +
                          "' is not a number: write it in decimal (13, -5) or as the Watch "
                          "shows it (0000.0000.0000.0000.0000.0031.)";
  return std::nullopt;
}

CasesFileRead ParseCasesLines(const std::vector<std::string>& lines, const std::string& path) {
  CasesFileRead result;
  CasesParser parser(path);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!parser.Take(static_cast<int>(i + 1), lines[i])) {
      result.error = parser.Error();
      return result;
    }
  }
  if (!parser.Finish(static_cast<int>(lines.size()))) {
    result.error = parser.Error();
    return result;
  }
  result.cases = std::move(parser.Cases());
  result.ok = true;
  return result;
}

CasesFileRead ReadCasesFile(const std::string& path, std::istream& in) {
  CasesFileRead result;
  std::unique_ptr<AnswerSource> source;
  if (path == kStandardInput) {
    source = std::make_unique<AnswerSource>(in, false);
  } else {
    AnswersFileOpen opened = OpenAnswersFile(path, false);
    if (opened.source == nullptr) {
      result.error = "cases file " + ShownPath(path) + ": " + opened.reason;
      return result;
    }
    source = std::move(opened.source);
  }
  std::vector<std::string> lines;
  while (std::optional<std::string> line = source->Next()) lines.push_back(std::move(*line));
  if (source->Failed()) {
    // The source reads a cases file as it reads answers: it refuses a line of more than
    // kMaxLine bytes, and that is the only failure that is not a read error.
    result.error = source->Failure().starts_with("read error")
                       ? "cases file " + ShownPath(path) + ": " + source->Failure()
                       : ShownPath(path) + ":" + std::to_string(lines.size() + 1) +
                             ": the line is longer than 1 MiB";
    return result;
  }
  return ParseCasesLines(lines, path);
}

}  // namespace korvane
