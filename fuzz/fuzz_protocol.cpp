// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the language server and to the debug adapter as their standard
// input. Properties: each ends by itself (the input runs out); everything each writes is a
// sequence of whole frames, each a JSON object of its protocol: the server's with
// "jsonrpc" "2.0", the adapter's with "seq" counting from 1 and a "type".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "servers/debug_adapter.h"
#include "servers/language_server.h"
#include "servers/protocol_stream.h"

namespace {

using korvane::servers::MemorySink;
using korvane::servers::MemorySource;
using korvane::servers::MessageReader;
using korvane::servers::ReadStatus;

void Require(bool condition) {
  if (!condition) std::abort();
}

// Checks every frame of `output` with `check`, and that nothing but whole frames is there.
template <typename Check>
void EachFrame(const std::string& output, Check check) {
  MemorySource source(output);
  MessageReader reader(source);
  std::string body;
  for (;;) {
    const ReadStatus status = reader.Read(body);
    if (status == ReadStatus::kEnd) break;
    Require(status == ReadStatus::kMessage);
    const nlohmann::json message = nlohmann::json::parse(body, nullptr, false);
    Require(message.is_object());
    check(message);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  {
    MemorySource source(input);
    MemorySink sink;
    const int status = korvane::servers::RunLanguageServer(source, sink);
    Require(status == 0 || status == 1);
    EachFrame(sink.Bytes(), [](const nlohmann::json& message) {
      Require(message.value("jsonrpc", "") == "2.0");
    });
  }
  {
    MemorySource source(input);
    MemorySink sink;
    Require(korvane::servers::RunDebugAdapter(source, sink, {0, 1, 3, 4}) == 0);
    long long seq = 0;
    EachFrame(sink.Bytes(), [&seq](const nlohmann::json& message) {
      Require(message.value("seq", 0LL) == ++seq);
      Require(message.contains("type"));
    });
  }
  return 0;
}
