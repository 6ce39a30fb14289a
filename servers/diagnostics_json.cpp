// SPDX-License-Identifier: MIT
#include "servers/diagnostics_json.h"

#include <charconv>

namespace korvane::servers {
namespace {

// Builds the language server protocol's publishDiagnostics notification from diagnostic records in
// two ways. One makes a Json value, the other writes the text straight into a string without
// building a tree first. Both carry the same fields and leave out code and tags under the same
// conditions, so a change to one must be made in the other. A record lies within one line, which
// serves for both ends of its range.
constexpr int kTagUnnecessary = 1;
constexpr std::string_view kSource = "korvane";
constexpr std::string_view kHexDigits = "0123456789abcdef";

Json Position(int line, std::size_t character) {
  Json position = Json::object();
  position["line"] = line;
  position["character"] = character;
  return position;
}

void AppendNumber(std::string& out, long long value) {
  // Room enough for a long long, which takes at most 20 characters with its sign, so the
  // conversion cannot fail.
  char digits[24];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, end);
}

// True for the bytes a JSON string cannot hold as they are.
bool NeedsEscape(char c) {
  // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and would
  // pass for control characters.
  return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

// `text` (UTF-8) as a JSON string, quotes included; the stretches between the bytes that need
// an escape go in whole.
void AppendString(std::string& out, std::string_view text) {
  out.push_back('"');
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!NeedsEscape(c)) continue;
    out.append(text, start, i - start);
    start = i + 1;
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20) {
      out.append("\\u00");
      out.push_back(kHexDigits[byte >> 4]);
      out.push_back(kHexDigits[byte & 0x0F]);
    } else {
      out.push_back('\\');
      out.push_back(c);
    }
  }
  // The stretch after the last escape, or the whole text when nothing needed one.
  out.append(text, start);
  out.push_back('"');
}

void AppendPosition(std::string& out, int line, std::size_t character) {
  out.append("{\"line\":");
  AppendNumber(out, line);
  out.append(",\"character\":");
  AppendNumber(out, static_cast<long long>(character));
  out.push_back('}');
}

}  // namespace

Json DiagnosticJson(const DiagnosticRecord& record) {
  Json diagnostic = Json::object();
  diagnostic["range"]["start"] = Position(record.line, record.start);
  diagnostic["range"]["end"] = Position(record.line, record.end);
  diagnostic["severity"] = record.severity;
  if (record.code) diagnostic["code"] = *record.code;
  diagnostic["source"] = kSource;
  diagnostic["message"] = record.message;
  if (record.unnecessary) diagnostic["tags"] = Json::array({kTagUnnecessary});
  return diagnostic;
}

Json PublishDiagnosticsJson(std::string_view uri, const std::vector<DiagnosticRecord>& records) {
  Json message = Json::object();
  message["jsonrpc"] = "2.0";
  message["method"] = "textDocument/publishDiagnostics";
  message["params"]["uri"] = uri;
  // Set to an empty list first, so that no records give [] and not null; the client needs the
  // empty list to clear old diagnostics.
  Json& diagnostics = message["params"]["diagnostics"] = Json::array();
  for (const DiagnosticRecord& record : records) diagnostics.push_back(DiagnosticJson(record));
  return message;
}

std::string PublishDiagnosticsText(std::string_view uri,
                                   const std::vector<DiagnosticRecord>& records) {
  std::string out;
  // An estimate that saves regrowing the string; a longer result still fits, because append grows
  // it.
  std::size_t size = 128 + uri.size();
  for (const DiagnosticRecord& record : records) size += 160 + record.message.size();
  out.reserve(size);
  out.append(R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics","params":{"uri":)");
  AppendString(out, uri);
  out.append(",\"diagnostics\":[");
  // Records that share one message (the same text) write it escaped once.
  std::string_view lastMessage;
  std::string escaped;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const DiagnosticRecord& record = records[i];
    if (i > 0) out.push_back(',');
    out.append("{\"range\":{\"start\":");
    AppendPosition(out, record.line, record.start);
    out.append(",\"end\":");
    AppendPosition(out, record.line, record.end);
    out.append("},\"severity\":");
    AppendNumber(out, record.severity);
    if (record.code) {
      out.append(",\"code\":");
      AppendNumber(out, *record.code);
    }
    out.append(",\"source\":");
    AppendString(out, kSource);
    out.append(",\"message\":");
    // Compares address and length, not the bytes, which keeps the test cheap. Equal text stored
    // elsewhere is merely escaped again. An empty escaped marks the first record, as even an empty
    // message leaves two quotes in it.
    if (escaped.empty() || record.message.data() != lastMessage.data() ||
        record.message.size() != lastMessage.size()) {
      escaped.clear();
      AppendString(escaped, record.message);
      // Points into the record's text, which stays in place during the call.
      lastMessage = record.message;
    }
    out.append(escaped);
    if (record.unnecessary) {
      out.append(",\"tags\":[");
      AppendNumber(out, kTagUnnecessary);
      out.push_back(']');
    }
    out.push_back('}');
  }
  out.append("]}}");
  return out;
}

}  // namespace korvane::servers
