// Reads arbitrary bytes as a program file, in one piece and split at a point the input
// chooses. Properties: the split does not change the text; no line is longer than 254
// characters; the text holds no CR; and when the file holds no CR, its bytes other than LF
// arrive unchanged and in order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "workbench/program_file.h"

namespace {

std::string WithoutLineFeeds(std::string_view text) {
  std::string rest;
  for (const char c : text) {
    if (c != '\n') rest.push_back(c);
  }
  return rest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = korvane::ProgramTextFromBytes(bytes);

  const std::size_t split = size == 0 ? 0 : data[0] % (size + 1);
  korvane::ProgramTextReader reader;
  reader.Feed(bytes.substr(0, split));
  reader.Feed(bytes.substr(split));
  if (reader.Finish() != text) std::abort();

  if (text.find('\r') != std::string::npos) std::abort();
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      if (i - lineStart > 254) std::abort();
      lineStart = i + 1;
    }
  }
  if (bytes.find('\r') == std::string_view::npos && WithoutLineFeeds(bytes) != WithoutLineFeeds(text)) {
    std::abort();
  }
  return 0;
}
