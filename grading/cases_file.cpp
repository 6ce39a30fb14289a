// SPDX-License-Identifier: MIT
#include "grading/cases_file.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <unordered_set>

#include "grading/answers.h"
#include "language/line_classifier.h"
#include "language/text_helpers.h"
#include "workbench/program_file.h"

namespace korvane {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::int64_t kLargestMagnitude = (std::int64_t{1} << 40) - 1;
// A Watch value cell: six groups of four digits, each followed by '.'.
constexpr std::size_t kCellGroups = 6;
constexpr std::size_t kCellGroupWidth = 5;
constexpr std::uint8_t kNegativeSign = 255;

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
// `text` as a value of a phrase: what the file says, quoted by the pattern.
Phrase Quoted(std::string_view text) {
  return PlainPhrase(std::string(text));
}

// `number` in decimal as a value of a phrase.
Phrase Number(long long number) {
  return PlainPhrase(std::to_string(number));
}

// A read that failed with `words`.
CasesFileRead Failed(Phrase words) {
  CasesFileRead result;
  result.error = Spelled(words);
  result.words = std::move(words);
  return result;
}

// The value as a case writes it; nullopt, with `whyNot` why, for any other text.
std::optional<ExpectedValue> ExpectedValueOrWhyNot(std::string_view text, Phrase& whyNot) {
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
  whyNot = FileSays(tooLarge ? FileWord::kTooLarge : FileWord::kNotNumber,
                    {PlainPhrase(std::string(text))});
  return std::nullopt;
}

class CasesParser {
 public:
  CasesParser(const std::string& path, CasesLineExtension* extension)
      : path_(path), extension_(extension) {}
  // The name table points at the parser's own cases.
  CasesParser(const CasesParser&) = delete;
  CasesParser& operator=(const CasesParser&) = delete;

  // Takes line number `number` (from 1); false, with the error set, when it is wrong.
  bool Take(int number, std::string_view raw) {
    number_ = number;
    const std::string_view line = Trimmed(raw);
    if (line.empty() || line.starts_with('#')) return true;
    if (const std::optional<std::string_view> name = AfterKeyword(line, kCaseWord)) {
      return StartCase(Trimmed(*name));
    }
    if (extension_ != nullptr) {
      Phrase error;
      switch (
          extension_->Take(raw, line, number, cases_.empty() ? nullptr : &cases_.back(), error)) {
        case CasesLineExtension::Taken::kTaken:
          return true;
        case CasesLineExtension::Taken::kWrong:
          return Fail(error);
        case CasesLineExtension::Taken::kNotMine:
          break;
      }
    }
    if (cases_.empty()) {
      return Fail(FileSays(FileWord::kBeforeFirstCase, {Quoted(line)}));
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
    if (extension_ != nullptr) return Fail(extension_->UnknownLine(line));
    return Fail(FileSays(FileWord::kNotCasesLine, {Quoted(line)}));
  }

  // Ends the file of `lineCount` lines; false, with the error set, when it holds no case.
  bool Finish(int lineCount) {
    number_ = lineCount > 0 ? lineCount : 1;
    if (cases_.empty() && (extension_ == nullptr || !extension_->MayHoldNoCase())) {
      return Fail(FileSays(FileWord::kNoCase));
    }
    return true;
  }

  std::vector<GradeCase>& Cases() { return cases_; }
  const Phrase& Error() const { return error_; }

 private:
  // Sets the error "PATH:LINE: what", with the control bytes of what it quotes escaped.
  bool Fail(Phrase what) {
    error_ = AtLine(path_, number_, ShownValues(std::move(what)));
    return false;
  }

  bool StartCase(std::string_view name) {
    if (name.empty()) return Fail(FileSays(FileWord::kCaseNeedsName));
    GradeCase next;
    next.name = std::string(name);
    next.line = number_;
    cases_.push_back(std::move(next));
    const auto [earlier, isNew] = named_.insert(cases_.size() - 1);
    if (!isNew) {
      const int line = cases_[*earlier].line;
      cases_.pop_back();
      return Fail(FileSays(FileWord::kNameUsed, {Quoted(name), Number(line)}));
    }
    if (cases_.size() > kMaxCases) {
      return Fail(FileSays(FileWord::kTooManyCases, {Number(kMaxCases)}));
    }
    valueLines_.fill(0);
    verdictLine_ = 0;
    return true;
  }

  bool SetVerdict(GradeCase& current, std::string_view name) {
    if (verdictLine_ != 0) {
      return Fail(FileSays(FileWord::kVerdictAgain, {Number(verdictLine_)}));
    }
    current.verdict = RunVerdictNamed(name);
    if (!current.verdict) {
      return Fail(FileSays(FileWord::kNotVerdict, {Quoted(name)}));
    }
    verdictLine_ = number_;
    return true;
  }

  bool AddValue(GradeCase& current, std::string_view variable, std::string_view text) {
    if (variable.size() != 1 || !IsLetter(variable.front())) {
      return Fail(FileSays(FileWord::kNotVariable, {Quoted(variable)}));
    }
    const char letter = variable.front();
    int& seen = valueLines_[LetterIndex(letter)];
    if (seen != 0) {
      return Fail(FileSays(FileWord::kValueAgain, {PlainPhrase({letter}), Number(seen)}));
    }
    Phrase whyNot;
    std::optional<ExpectedValue> value = ExpectedValueOrWhyNot(text, whyNot);
    if (!value)
      return Fail(FileSays(FileWord::kValueOf, {PlainPhrase({letter}), std::move(whyNot)}));
    value->letter = letter;
    current.values.push_back(*value);
    seen = number_;
    return true;
  }

  const std::string& path_;
  CasesLineExtension* extension_;
  int number_ = 0;
  std::vector<GradeCase> cases_;
  // The places in cases_ hashed by the names there, so that a name is kept only once.
  struct NameHash {
    const std::vector<GradeCase>* cases;
    std::size_t operator()(std::size_t i) const {
      return std::hash<std::string>{}((*cases)[i].name);
    }
  };
  struct SameName {
    const std::vector<GradeCase>* cases;
    bool operator()(std::size_t a, std::size_t b) const {
      return (*cases)[a].name == (*cases)[b].name;
    }
  };
  std::unordered_set<std::size_t, NameHash, SameName> named_{0, NameHash{&cases_},
                                                             SameName{&cases_}};
  std::array<int, 27> valueLines_{};  // where each letter got its value in this case, or 0
  int verdictLine_ = 0;
  Phrase error_;
};

}  // namespace

std::optional<std::string_view> AfterKeyword(std::string_view line, std::string_view word) {
  if (!line.starts_with(word)) return std::nullopt;
  line.remove_prefix(word.size());
  if (line.empty()) return line;
  if (kBlanks.find(line.front()) == std::string_view::npos) return std::nullopt;
  return line.substr(1);
}

std::string ExpectedValueText(const ExpectedValue& value) {
  if (value.exactCell) return FormatQuaternary(value.bytes);
  std::int64_t magnitude = 0;
  for (std::size_t i = 1; i < value.bytes.size(); ++i) magnitude = magnitude * 256 + value.bytes[i];
  return (value.bytes[0] != 0 && magnitude != 0 ? "-" : "") + std::to_string(magnitude);
}

std::optional<ExpectedValue> ParseExpectedValue(std::string_view text, std::string& whyNot) {
  Phrase words;
  std::optional<ExpectedValue> value = ExpectedValueOrWhyNot(text, words);
  if (!value) whyNot = Spelled(words);
  return value;
}

CasesFileRead ParseCasesLines(const std::vector<std::string>& lines, const std::string& path,
                              CasesLineExtension* extension) {
  CasesFileRead result;
  CasesParser parser(path, extension);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!parser.Take(static_cast<int>(i + 1), lines[i])) {
      return Failed(parser.Error());
    }
  }
  if (!parser.Finish(static_cast<int>(lines.size()))) {
    return Failed(parser.Error());
  }
  result.cases = std::move(parser.Cases());
  result.ok = true;
  return result;
}

CasesFileRead ReadCasesFile(const std::string& path, std::istream& in,
                            CasesLineExtension* extension) {
  const FileWord kind = extension != nullptr ? extension->FileKind() : FileWord::kCasesFile;
  // "KIND PATH: reason" for a file that cannot be read.
  const auto unread = [&](const std::string& reason) {
    return Failed(FileSays(FileWord::kCannotRead,
                           {FileSays(kind), PlainPhrase(ShownPath(path)), ReasonWords(reason)}));
  };
  CasesFileRead result;
  std::unique_ptr<AnswerSource> source;
  if (path == kStandardInput) {
    source = std::make_unique<AnswerSource>(in, false);
  } else {
    AnswersFileOpen opened = OpenAnswersFile(path, false);
    if (opened.source == nullptr) {
      return unread(opened.reason);
    }
    source = std::move(opened.source);
  }
  // The source reads a cases file as it reads answers, line by line: it refuses a line of
  // more than kMaxLine bytes.
  CasesParser parser(path, extension);
  int number = 0;
  long long bytes = 0;
  while (std::optional<std::string> line = source->Next()) {
    ++number;
    bytes += static_cast<long long>(line->size()) + 1;
    if (bytes > kMaxCasesFileBytes) {
      return Failed(AtLine(path, number, FileSays(FileWord::kFileTooLong)));
    }
    if (!parser.Take(number, *line)) {
      return Failed(parser.Error());
    }
  }
  if (source->Failed()) {
    return source->LineTooLong()
               ? Failed(AtLine(path, number + 1, FileSays(FileWord::kLineTooLong)))
               : unread(source->Failure());
  }
  if (!parser.Finish(number)) {
    return Failed(parser.Error());
  }
  result.cases = std::move(parser.Cases());
  result.ok = true;
  return result;
}

}  // namespace korvane
