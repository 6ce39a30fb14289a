// SPDX-License-Identifier: MIT
#include "workbench/recovery_copy.h"

#include <algorithm>
#include <charconv>

namespace korvane {
namespace {

// The first line of every copy, with the version of its layout.
constexpr std::string_view kCopyHeader = "Korvane recovery copy 1\n";
// `bytes` as one field: its length in decimal, LF, the bytes, LF.
void AppendField(std::string& out, std::string_view bytes) {
  out += std::to_string(bytes.size());
  out += '\n';
  out += bytes;
  out += '\n';
}

// Reads the number that ends at the next LF of `bytes` from `at` on; nullopt without one.
std::optional<std::size_t> ReadCount(std::string_view bytes, std::size_t& at) {
  const std::size_t end = bytes.find('\n', at);
  if (end == std::string_view::npos || end == at) return std::nullopt;
  std::size_t count = 0;
  const auto [stop, error] = std::from_chars(bytes.data() + at, bytes.data() + end, count);
  if (error != std::errc() || stop != bytes.data() + end) return std::nullopt;
  at = end + 1;
  return count;
}

// Reads one field of AppendField from `at` on; nullopt when it is cut or malformed.
std::optional<std::string> ReadField(std::string_view bytes, std::size_t& at) {
  const std::optional<std::size_t> size = ReadCount(bytes, at);
  if (!size || *size >= bytes.size() - std::min(at, bytes.size()) || bytes[at + *size] != '\n') {
    return std::nullopt;
  }
  std::string field(bytes.substr(at, *size));
  at += *size + 1;
  return field;
}

}  // namespace

std::string EncodeRecoveryCopy(const RecoveredText& text) {
  std::string out(kCopyHeader);
  AppendField(out, text.filePath);
  out += std::to_string(text.lines.size());
  out += '\n';
  for (const std::string& line : text.lines) AppendField(out, line);
  return out;
}

std::optional<RecoveredText> DecodeRecoveryCopy(std::string_view bytes) {
  if (bytes.substr(0, kCopyHeader.size()) != kCopyHeader) return std::nullopt;
  std::size_t at = kCopyHeader.size();
  RecoveredText text;
  std::optional<std::string> path = ReadField(bytes, at);
  if (!path) return std::nullopt;
  text.filePath = std::move(*path);
  const std::optional<std::size_t> count = ReadCount(bytes, at);
  // Every line takes at least three bytes ("0", LF, LF), so a count beyond that is damage.
  if (!count || *count == 0 || *count > (bytes.size() - at) / 3) return std::nullopt;
  for (std::size_t i = 0; i < *count; ++i) {
    std::optional<std::string> line = ReadField(bytes, at);
    if (!line) return std::nullopt;
    text.lines.push_back(std::move(*line));
  }
  if (at != bytes.size()) return std::nullopt;
  return text;
}

}  // namespace korvane
