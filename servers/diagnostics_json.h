// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "servers/json_rpc.h"

namespace korvane::servers {

// One diagnostic as the language server publishes it; columns in UTF-16 units.
struct DiagnosticRecord {
  int line = 0;
  std::size_t start = 0;
  std::size_t end = 0;
  int severity = 1;
  std::optional<int> code;
  std::string_view message;  // UTF-8, held by the caller while the record is used
  bool unnecessary = false;
};

// The protocol's object of one diagnostic.
Json DiagnosticJson(const DiagnosticRecord& record);

// The whole publishDiagnostics notification of `uri` with `records`, as a value.
Json PublishDiagnosticsJson(std::string_view uri, const std::vector<DiagnosticRecord>& records);

// The same notification as message text, written straight out: what PublishDiagnosticsJson
// gives, at the cost of its bytes alone, for a document with an error on each of its lines.
std::string PublishDiagnosticsText(std::string_view uri,
                                   const std::vector<DiagnosticRecord>& records);

}  // namespace korvane::servers
