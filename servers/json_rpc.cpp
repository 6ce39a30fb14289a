// SPDX-License-Identifier: MIT
#include "servers/json_rpc.h"

namespace korvane::servers {

// Turns message bodies into JSON values and back, and reads single members so that a wrong type
// looks the same as a missing member, sparing callers exceptions from members they did not check.
std::string DumpJson(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ParseJson(std::string_view text) {
  return Json::parse(text.begin(), text.end(), nullptr, false);
}

std::string StringMember(const Json& object, std::string_view key) {
  if (!object.is_object()) return {};
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return {};
  return found->get<std::string>();
}

long long CountMember(const Json& object, std::string_view key) {
  if (!object.is_object()) return -1;
  const auto found = object.find(key);
  if (found == object.end()) return -1;
  // The library stores parsed non-negative integers as unsigned, so this branch comes first;
  // 9223372036854775808 exceeds long long and gives -1.
  if (found->is_number_unsigned()) {
    const auto value = found->get<unsigned long long>();
    return value > static_cast<unsigned long long>(INT64_MAX) ? -1 : static_cast<long long>(value);
  }
  if (found->is_number_integer()) {
    const auto value = found->get<long long>();
    return value < 0 ? -1 : value;
  }
  return -1;
}

}  // namespace korvane::servers
