// SPDX-License-Identifier: MIT
#include "grading/json_output.h"

#include <ostream>

#include "language/diagnostics.h"
#include "language/error_explanations.h"
#include "language/quaternary_number.h"

namespace korvane {

// Turns a window's log, error lines and Watch rows into JSON, either streamed through a
// JsonLineWriter or built as a Json value first. The writer holds just the stream and two comma
// flags, so correct output depends on call order: Element between BeginArray and EndArray, and End
// last. Paths, log lines and Watch text pass through Latin1ToUtf8 before becoming Json strings,
// because dump() by default throws on invalid UTF-8.
JsonLineWriter::JsonLineWriter(std::ostream& out) : out_(out) {
  out_.put('{');
}

void JsonLineWriter::Key(std::string_view key) {
  if (!firstField_) out_.put(',');
  firstField_ = false;
  // Dumping the key as a Json string supplies its quotes and escapes.
  out_ << Json(key).dump() << ':';
}

void JsonLineWriter::Field(std::string_view key, const Json& value) {
  Key(key);
  out_ << value.dump();
}

void JsonLineWriter::BeginArray(std::string_view key) {
  Key(key);
  out_.put('[');
  // One flag serves every array, so it is reset here; otherwise a second array would open with a
  // comma.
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
    // Lines that don't parse as error lines are skipped, so a log without errors gives an empty
    // array.
    if (!fields) return;
    Json error;
    error["code"] = fields->code;
    error["name"] = Latin1ToUtf8(fields->name);
    error["line"] = fields->line >= 0 ? Json(fields->line) : Json(nullptr);
    error["variable"] =
        fields->variable.empty() ? Json(nullptr) : Json(Latin1ToUtf8(fields->variable));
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

std::optional<std::int64_t> ValueOfWatchCell(std::string_view cell) {
  const std::optional<NumberBytes> bytes = ParseDisplayForm(cell);
  if (!bytes) return std::nullopt;
  return SignedValueOf(*bytes);
}

Json WatchJson(const HeadlessWindow& window) {
  Json rows = Json::array();
  for (int row = 1; row < HeadlessWindow::kWatchRows; ++row) {
    const std::string& name = window.WatchCell(row, 0);
    const std::string& value = window.WatchCell(row, 1);
    // A row is dropped when both cells are empty; one filled cell is enough to keep it.
    if (name.empty() && value.empty()) continue;
    const std::size_t letter = name.find_first_not_of(' ');
    Json entry;
    // Leading spaces are cut, so "  m" gives "m"; a name of spaces alone gives "".
    entry["name"] = Latin1ToUtf8(letter == std::string::npos ? "" : name.substr(letter));
    entry["base4"] = Latin1ToUtf8(value);
    const std::optional<std::int64_t> decimal = ValueOfWatchCell(value);
    entry["decimal"] = decimal ? Json(*decimal) : Json(nullptr);
    rows.push_back(std::move(entry));
  }
  return rows;
}

void WriteJsonLine(std::ostream& out, const Json& object) {
  // dump() without an indent puts no line break between fields and escapes those inside strings,
  // which keeps one record per line.
  out << object.dump() << '\n';
}

Json FileJson(const std::string& path, std::string_view command) {
  Json object;
  object["format"] = kJsonFormat;
  object["path"] = Latin1ToUtf8(path);
  object["command"] = command;
  return object;
}

// Keys and their order must match FileJson, or streamed and built records would differ.
void WriteFileFields(JsonLineWriter& writer, const std::string& path, std::string_view command) {
  writer.Field("format", kJsonFormat);
  writer.Field("path", Latin1ToUtf8(path));
  writer.Field("command", command);
}

}  // namespace korvane
