// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes, as one raw editor line, to the normaliser and the classifier.
// Properties: the normalised line holds no line break, no blank at either end and no two
// blanks in a row; the kind of a raw and of a normalised line is one of the known kinds, and
// an operator or condition kind names a line that holds its operator; the kind of a line does
// not change when one ';' is added to a line that has none at its end. The fast normaliser
// and operand split give what the plain ones give.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "language/line_classifier.h"
#include "language/line_fast.h"

using korvane::ClassifyLine;
using korvane::NormalizeLine;
using korvane::StatementKind;

namespace {

// Aborts unless `kind` is one of the enumerators, from MST_BEGIN to UNKNOWN_STRING, and an
// operator or condition kind stands for a line that holds its operator.
void CheckKind(StatementKind kind, std::string_view line) {
  const int value = static_cast<int>(kind);
  if (value < static_cast<int>(StatementKind::MST_BEGIN) ||
      value > static_cast<int>(StatementKind::UNKNOWN_STRING)) {
    std::abort();
  }
  if (korvane::IsOperatorKind(kind) &&
      line.find(korvane::OperatorText(kind)) == std::string_view::npos) {
    std::abort();
  }
  if (korvane::IsConditionKind(kind) && line.find_first_of("<>=") == std::string_view::npos) {
    std::abort();
  }
}

// Aborts unless the fast forms agree with the plain ones on `raw` and on `line`, its
// normalised form.
void CheckFastForms(const std::string& raw, const std::string& line) {
  std::string storage;
  if (korvane::NormalizeLineFast(raw, false, storage) != line) std::abort();
  if (korvane::NormalizeLineFast(raw, true, storage) != NormalizeLine(raw + "\r\n")) {
    std::abort();
  }
  const StatementKind kind = ClassifyLine(line);
  if (!korvane::IsOperatorKind(kind)) return;
  std::string plainStorage;
  std::string_view plainLeft;
  std::string_view plainRight;
  korvane::SplitOperands(line, korvane::OperatorText(kind), plainStorage, plainLeft, plainRight);
  std::string_view left;
  std::string_view right;
  korvane::SplitOperandsFast(line, korvane::OperatorText(kind), storage, left, right);
  if (left != plainLeft || right != plainRight) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string raw(reinterpret_cast<const char*>(data), size);
  const std::string line = NormalizeLine(raw);
  if (line.find('\r') != std::string::npos || line.find('\n') != std::string::npos) std::abort();
  if (!line.empty() && (line.front() == ' ' || line.back() == ' ')) std::abort();
  if (line.find("  ") != std::string::npos) std::abort();

  const auto kind = ClassifyLine(raw);
  CheckKind(kind, raw);
  if (raw.empty() || raw.back() != ';') {
    if (ClassifyLine(raw + ";") != kind) std::abort();
  }
  CheckKind(ClassifyLine(line), line);
  CheckFastForms(raw, line);
  return 0;
}
