// SPDX-License-Identifier: MIT
#include "language/phrase.h"

#include <utility>

namespace korvane {
namespace {

// Appends to `out` and recurses into values, so a %1 inside a value picks from that value's own
// `values`.
void Spell(const Phrase& phrase, std::string& out) {
  if (phrase.pattern == nullptr) {
    out += phrase.text;
    return;
  }
  for (const char* c = phrase.pattern; *c != '\0'; ++c) {
    // With two values, %2 gives index 1 and is replaced; %3 gives 2, fails the bound below and is
    // copied as written, like a lone '%'.
    const std::size_t value = c[0] == '%' && c[1] >= '1' && c[1] <= '9'
                                  ? static_cast<std::size_t>(c[1] - '1')
                                  : phrase.values.size();
    if (value < phrase.values.size()) {
      Spell(phrase.values[value], out);
      ++c;
    } else {
      out.push_back(*c);
    }
  }
}

}  // namespace

Phrase PlainPhrase(std::string text) {
  return {nullptr, std::move(text), {}};
}

std::string Spelled(const Phrase& phrase) {
  std::string out;
  Spell(phrase, out);
  return out;
}

}  // namespace korvane
