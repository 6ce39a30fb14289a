// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace korvane::servers {

using Json = nlohmann::json;

// The error codes of the language protocol's JSON-RPC responses.
enum class RpcError : int {
  kParseError = -32700,
  kInvalidRequest = -32600,
  kMethodNotFound = -32601,
  kInvalidParams = -32602,
  kServerNotInitialized = -32002,
};

// `value` as the text of one message body: compact, every string valid UTF-8 (a byte that
// is not is written as U+FFFD). Never fails.
std::string DumpJson(const Json& value);

// The body of `text` as JSON; a discarded value when it is not JSON. Never throws.
Json ParseJson(std::string_view text);

// The string member `key` of object `object`, or "" when there is none.
std::string StringMember(const Json& object, std::string_view key);

// The member `key` of `object` as a count of at least 0; -1 when it is missing or no such
// number.
long long CountMember(const Json& object, std::string_view key);

}  // namespace korvane::servers
