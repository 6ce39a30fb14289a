// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace korvane {

// Words with the values they name, for a front end that words them in its own language:
// `pattern` is English with %1, %2 and %3 standing for `values`, each words of its own; a
// phrase without a pattern is `text` as it is (a value, a line of the program, a name).
struct Phrase {
  const char* pattern = nullptr;
  std::string text;
  std::vector<Phrase> values;
};

// A phrase without a pattern: `text` as it is. Never fails.
Phrase PlainPhrase(std::string text);

// `phrase` in English: its pattern with each value spelled in its place. Never fails.
std::string Spelled(const Phrase& phrase);

}  // namespace korvane
