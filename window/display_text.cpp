// SPDX-License-Identifier: MIT
#include "window/display_text.h"

#include <cstdint>

namespace korvane {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The decimal number of the digits at the front of `text`, which is advanced past them;
// nullopt when there is no digit or the number would not fit a line index.
std::optional<int> TakeNumber(std::string_view& text) {
  std::size_t length = 0;
  int value = 0;
  while (length < text.size() && IsDigit(text[length])) {
    value = value * 10 + (text[length] - '0');
    if (value > 99999) return std::nullopt;
    ++length;
  }
  if (length == 0) return std::nullopt;
  text.remove_prefix(length);
  return value;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace

std::string ExpandTabs(std::string_view line, int tabWidth) {
  if (tabWidth < 1) return std::string(line);
  std::string result;
  result.reserve(line.size());
  for (const char c : line) {
    if (c != '\t') {
      result.push_back(c);
      continue;
    }
    const std::size_t width = static_cast<std::size_t>(tabWidth);
    result.append(width - result.size() % width, ' ');
  }
  return result;
}

std::optional<int> CodeOfErrorLine(std::string_view logLine) {
  std::string_view rest = logLine;
  if (!TakePrefix(rest, "ERROR#")) return std::nullopt;
  const std::optional<int> code = TakeNumber(rest);
  if (!code || !rest.starts_with(":")) return std::nullopt;
  return code;
}

std::optional<int> LineNamedByErrorLine(std::string_view logLine) {
  // "ERROR#" code ":" then " LINE#" and the line when the fault has one.
  std::string_view rest = logLine;
  if (!TakePrefix(rest, "ERROR#") || !TakeNumber(rest) || !TakePrefix(rest, ": LINE#")) {
    return std::nullopt;
  }
  return TakeNumber(rest);
}

std::optional<std::string> WatchValueInDecimal(std::string_view cell) {
  constexpr std::size_t kGroups = 6;
  constexpr std::size_t kGroupLength = 5;  // four digits and a dot
  if (cell.size() != kGroups * kGroupLength) return std::nullopt;
  std::uint64_t magnitude = 0;
  int sign = 0;
  for (std::size_t group = 0; group < kGroups; ++group) {
    const std::string_view digits = cell.substr(group * kGroupLength, kGroupLength);
    if (digits[4] != '.') return std::nullopt;
    int byte = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      if (digits[i] < '0' || digits[i] > '3') return std::nullopt;
      byte = byte * 4 + (digits[i] - '0');
    }
    if (group == 0) {
      if (byte != 0 && byte != 255) return std::nullopt;
      sign = byte;
    } else {
      magnitude = magnitude * 256 + static_cast<std::uint64_t>(byte);
    }
  }
  std::string text = sign == 255 ? "-" : "";
  text.append(std::to_string(magnitude));
  return text;
}

std::string LineNumberLabel(int index) {
  std::string label = index >= 0 && index < 10 ? "0" : "";
  label.append(std::to_string(index));
  return label;
}

}  // namespace korvane
