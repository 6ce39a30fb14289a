// SPDX-License-Identifier: MIT
#include "cli/json_output.h"

#include <charconv>
#include <ostream>

#include "language/error_explanations.h"
#include "language/quaternary_number.h"

namespace korvane::cli {
namespace {

// Takes `prefix` off the front of `text`; false (text unchanged) when it is not there.
bool Consume(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Takes a run of decimal digits off the front of `text` as a number; nullopt when there is
// none or it does not fit.
std::optional<int> ConsumeNumber(std::string_view& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Unlike most digit readers, from_chars accepts a leading minus, so "-1" is parsed and then
  // refused by the sign check. Text with no number, or one too large for int, sets the error code,
  // and `text` stays as it was.
  if (error != std::errc() || end == text.data() || value < 0) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return value;
}

}  // namespace

// Each Latin-1 byte is its own code point, so a byte from 0x80 up needs two bytes in UTF-8: 0xE9
// becomes 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
std::string Latin1ToUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text.push_back(c);
    } else {
      text.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      text.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return text;
}

// Takes the line apart from left to right, for example "ERROR#7: LINE#3 VARIABLE:A
// DESCRIPTION:text". A part that is absent or malformed gives nullopt, which is how
// WriteErrorsField tells error lines from the other log lines.
std::optional<ErrorLineFields> ParseErrorLine(std::string_view line) {
  ErrorLineFields fields;
  if (!Consume(line, "ERROR#")) return std::nullopt;
  const std::optional<int> code = ConsumeNumber(line);
  if (!code || !Consume(line, ":")) return std::nullopt;
  fields.code = *code;
  // A line index below -1 is written with no LINE# part at all; it counts as no line.
  if (Consume(line, " LINE#")) {
    // "LINE#__" leaves the line empty, just as an absent part does; anything else after "LINE#"
    // must start with a number.
    if (!Consume(line, "__")) {
      fields.line = ConsumeNumber(line);
      if (!fields.line) return std::nullopt;
    }
  }
  if (!Consume(line, " VARIABLE:")) return std::nullopt;
  constexpr std::string_view kDescription = " DESCRIPTION:";
  // The first " DESCRIPTION:" ends the variable, so a second one stays part of the name.
  const std::size_t description = line.find(kDescription);
  if (description == std::string_view::npos) return std::nullopt;
  const std::string_view variable = line.substr(0, description);
  if (variable != "_") fields.variable = std::string(variable);
  fields.name = std::string(line.substr(description + kDescription.size()));
  return fields;
}

// The object is streamed as it is built: the brace goes out here, each field follows at once, and
// the line is complete only after End().
JsonLineWriter::JsonLineWriter(std::ostream& out) : out_(out) {
  out_.put('{');
}

// The comma goes before every field but the first, so no caller needs to know which field is last.
// Dumping the key as JSON adds its quotes and escapes.
void JsonLineWriter::Key(std::string_view key) {
  if (!firstField_) out_.put(',');
  firstField_ = false;
  out_ << Json(key).dump() << ':';
}

void JsonLineWriter::Field(std::string_view key, const Json& value) {
  Key(key);
  out_ << value.dump();
}

// One flag serves the elements of the open array, so arrays cannot be nested, and EndArray must
// come before the next field.
void JsonLineWriter::BeginArray(std::string_view key) {
  Key(key);
  out_.put('[');
  firstElement_ = true;
}

void JsonLineWriter::Element(const Json& value) {
  if (!firstElement_) out_.put(',');
  firstElement_ = false;
  out_ << value.dump();
}

void JsonLineWriter::EndArray() {
  out_.put(']');
}

void JsonLineWriter::End() {
  out_ << "}\n";
}

void WriteErrorsField(JsonLineWriter& writer, const HeadlessWindow& window) {
  writer.BeginArray("errors");
  window.ForEachLogLine([&writer](std::string_view line) {
    const std::optional<ErrorLineFields> fields = ParseErrorLine(line);
    if (!fields) return;
    Json error;
    error["code"] = fields->code;
    error["name"] = Latin1ToUtf8(fields->name);
    error["line"] = fields->line ? Json(*fields->line) : Json(nullptr);
    error["variable"] = fields->variable ? Json(Latin1ToUtf8(*fields->variable)) : Json(nullptr);
    const ErrorExplanation* explained = ExplainError(fields->code);
    error["hint"] = explained != nullptr ? Json(explained->explanation) : Json(nullptr);
    writer.Element(error);
  });
  writer.EndArray();
}

void WriteLogField(JsonLineWriter& writer, const HeadlessWindow& window) {
  writer.BeginArray("log");
  window.ForEachLogLine([&writer](std::string_view line) { writer.Element(Latin1ToUtf8(line)); });
  writer.EndArray();
}

Json LinesJson(const std::vector<std::string>& lines) {
  Json array = Json::array();
  for (const std::string& line : lines) array.push_back(Latin1ToUtf8(line));
  return array;
}

// The dots are dropped before parsing. Byte 0 of the result is the sign (zero for positive) and
// the rest is the magnitude, highest byte first: a magnitude ending in bytes 1 and 2, with zeros
// before them, gives 1 * 256 + 2 = 258.
std::int64_t ValueOfWatchCell(std::string_view cell) {
  std::string digits;
  for (const char c : cell) {
    if (c != '.') digits.push_back(c);
  }
  const NumberBytes bytes = ParseQuaternary(digits);
  std::int64_t magnitude = 0;
  for (std::size_t i = 1; i < bytes.size(); ++i) magnitude = magnitude * 256 + bytes[i];
  return bytes[0] == 0 ? magnitude : -magnitude;
}

Json WatchJson(const HeadlessWindow& window) {
  Json rows = Json::array();
  // Row 0 is left out, and so is a row whose name and value are both empty.
  for (int row = 1; row < HeadlessWindow::kWatchRows; ++row) {
    const std::string& name = window.WatchCell(row, 0);
    const std::string& value = window.WatchCell(row, 1);
    if (name.empty() && value.empty()) continue;
    // An empty or all-blank name gives npos, which must not reach substr, as that would throw.
    const std::size_t letter = name.find_first_not_of(' ');
    Json entry;
    entry["name"] = Latin1ToUtf8(letter == std::string::npos ? "" : name.substr(letter));
    entry["base4"] = Latin1ToUtf8(value);
    entry["decimal"] = ValueOfWatchCell(value);
    rows.push_back(std::move(entry));
  }
  return rows;
}

void WriteJsonLine(std::ostream& out, const Json& object) {
  out << object.dump() << '\n';
}

}  // namespace korvane::cli
