// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/text_helpers.h"

#include "window/headless_window.h"

namespace korvane {

// The "format" of every JSON record: raised whenever a field changes meaning, so that a script
// can tell the records it knows how to read.
inline constexpr int kJsonFormat = 1;

// JSON objects keep their keys in the order they were written, so a reader sees "path" first.
using Json = nlohmann::ordered_json;

// Writes one JSON object on one line, field by field, so that an array of any length (a long
// log) is written element by element instead of being built in memory first. The bytes are
// those WriteJsonLine writes for the same object.
class JsonLineWriter {
 public:
  // Starts the object ("{").
  explicit JsonLineWriter(std::ostream& out);

  // Adds the field `key` with `value`.
  void Field(std::string_view key, const Json& value);

  // Starts the array field `key`; each Element() adds a value; EndArray() ends it.
  void BeginArray(std::string_view key);
  void Element(const Json& value);
  void EndArray();

  // Ends the object and the line ("}" and LF).
  void End();

 private:
  void Key(std::string_view key);

  std::ostream& out_;
  bool firstField_ = true;
  bool firstElement_ = true;
};

// Adds the field "errors": every error line of `window`'s kept log, in log order, as
// {"code","name","line","variable","hint"} objects with null for no line and no variable; the
// hint is the code's explanation (null for a code without one).
void WriteErrorsField(JsonLineWriter& writer, const HeadlessWindow& window);

// Adds the field "log": every kept line of `window`'s log as a string, each byte mapped to its
// Latin-1 character.
void WriteLogField(JsonLineWriter& writer, const HeadlessWindow& window);

// `lines` as an array of strings, each byte mapped to its Latin-1 character.
Json LinesJson(const std::vector<std::string>& lines);

// The filled Watch rows 1..26 in row order as {"name","base4","decimal"}: the letter, the
// value cell's text, and the value as a signed integer (a negative zero gives 0).
Json WatchJson(const HeadlessWindow& window);

// The value that a Watch value cell shows ("3333.0000.0000.0000.0000.0011." is -5), from its
// sign group and its 40-bit magnitude; nullopt for a text that shows no value.
std::optional<std::int64_t> ValueOfWatchCell(std::string_view cell);

// The JSON object of a file so far: {"format", "path", "command"}.
Json FileJson(const std::string& path, std::string_view command);

// Adds the fields "format", "path" and "command" of a file's JSON object to `writer`, as
// FileJson has them.
void WriteFileFields(JsonLineWriter& writer, const std::string& path, std::string_view command);

// Writes `object` as one line of JSON (no line break inside) followed by LF.
void WriteJsonLine(std::ostream& out, const Json& object);

}  // namespace korvane
