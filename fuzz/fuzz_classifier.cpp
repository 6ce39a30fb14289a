// Feeds arbitrary bytes, as one raw editor line, to the normaliser and the classifier.
// Properties: the normalised line holds no line break, no blank at either end and no two
// blanks in a row; the kind of a line does not change when one ';' is added to a line that
// has none at its end; every kind has its tag text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "language/line_classifier.h"

using korvane::ClassifyLine;
using korvane::NormalizeLine;
using korvane::StatementKindText;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string raw(reinterpret_cast<const char*>(data), size);
  const std::string line = NormalizeLine(raw);
  if (line.find('\r') != std::string::npos || line.find('\n') != std::string::npos) std::abort();
  if (!line.empty() && (line.front() == ' ' || line.back() == ' ')) std::abort();
  if (line.find("  ") != std::string::npos) std::abort();

  const auto kind = ClassifyLine(raw);
  if (StatementKindText(kind).empty()) std::abort();
  if (raw.empty() || raw.back() != ';') {
    if (ClassifyLine(raw + ";") != kind) std::abort();
  }
  (void)ClassifyLine(line);
  return 0;
}
