// SPDX-License-Identifier: MIT
// The recovery copy's reader on any bytes, as a damaged or foreign file in the state folder
// gives them: it never fails but by refusing, and what it accepts is written back into bytes
// that it reads as the same text. Any text, written, is read back as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "workbench/recovery_copy.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const std::optional<korvane::RecoveredText> text = korvane::DecodeRecoveryCopy(bytes)) {
    const std::optional<korvane::RecoveredText> again =
        korvane::DecodeRecoveryCopy(korvane::EncodeRecoveryCopy(*text));
    Require(again && again->filePath == text->filePath && again->lines == text->lines);
  }
  // The bytes as a text of their own: the path up to the first LF, the rest split at LFs.
  korvane::RecoveredText made;
  const std::size_t end = bytes.find('\n');
  made.filePath = std::string(bytes.substr(0, end));
  std::string_view rest =
      end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
  do {
    const std::size_t next = rest.find('\n');
    made.lines.emplace_back(rest.substr(0, next));
    rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
  } while (!rest.empty());
  const std::optional<korvane::RecoveredText> back =
      korvane::DecodeRecoveryCopy(korvane::EncodeRecoveryCopy(made));
  Require(back && back->filePath == made.filePath && back->lines == made.lines);
  return 0;
}
