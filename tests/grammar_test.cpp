// SPDX-License-Identifier: MIT
// The TextMate grammar of the editor extension against the core's colouring rules: scanned as
// a TextMate engine scans a line (at each place the earliest match of any pattern, the first
// pattern on a tie), every byte of every line gets the role ColourLine gives it.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "language/line_colours.h"
#include "tests/test_support.h"

namespace korvane {
namespace {

// The role a scope name stands for; nullopt for a pattern without a name (no colour).
std::optional<TextRole> RoleOfScope(const std::string& scope) {
  struct Row {
    std::string_view prefix;
    TextRole role;
  };
  constexpr Row kRows[] = {{"keyword.control.", TextRole::kKeyword},
                           {"keyword.operator.", TextRole::kOperator},
                           {"variable.", TextRole::kVariable},
                           {"constant.numeric.", TextRole::kConstant},
                           {"invalid.", TextRole::kInvalid}};
  for (const Row& row : kRows) {
    if (scope.starts_with(row.prefix)) return row.role;
  }
  return std::nullopt;
}

struct Pattern {
  std::regex regex;
  std::optional<TextRole> role;
};

std::vector<Pattern> LoadGrammar() {
  const std::string text = ReadBytes(std::filesystem::path(KORVANE_SOURCE_DIR) /
                                     "editors/vscode/syntaxes/korvane.tmLanguage.json");
  const nlohmann::json grammar = nlohmann::json::parse(text);
  std::vector<Pattern> patterns;
  for (const nlohmann::json& pattern : grammar.at("patterns")) {
    std::optional<TextRole> role;
    if (pattern.contains("name")) {
      role = RoleOfScope(pattern["name"].get<std::string>());
      EXPECT_TRUE(role) << pattern["name"];
    }
    patterns.push_back({std::regex(pattern.at("match").get<std::string>()), role});
  }
  return patterns;
}

// The role of each byte of `line` as the grammar colours it (-1 for none).
std::vector<int> GrammarRoles(const std::vector<Pattern>& patterns, const std::string& line) {
  std::vector<int> roles(line.size(), -1);
  std::size_t at = 0;
  while (at < line.size()) {
    std::size_t bestStart = line.size();
    std::size_t bestLength = 0;
    const Pattern* best = nullptr;
    for (const Pattern& pattern : patterns) {
      std::smatch match;
      if (!std::regex_search(line.begin() + static_cast<std::ptrdiff_t>(at), line.end(), match,
                             pattern.regex) ||
          match.length(0) == 0) {
        continue;
      }
      const std::size_t start = at + static_cast<std::size_t>(match.position(0));
      if (start < bestStart) {
        bestStart = start;
        bestLength = static_cast<std::size_t>(match.length(0));
        best = &pattern;
      }
    }
    if (best == nullptr) break;
    for (std::size_t i = bestStart; i < bestStart + bestLength; ++i) {
      roles[i] = best->role ? static_cast<int>(*best->role) : -1;
    }
    at = bestStart + bestLength;
  }
  return roles;
}

std::vector<int> CoreRoles(const std::string& line) {
  std::vector<int> roles(line.size(), -1);
  std::vector<RoleSpan> spans;
  ColourLine(line, spans);
  for (const RoleSpan& span : spans) {
    for (std::size_t i = span.start; i < span.start + span.length; ++i) {
      roles[i] = static_cast<int>(span.role);
    }
  }
  return roles;
}

// Every line of every program of the examples and the test programs.
std::vector<std::string> ProgramLines() {
  std::vector<std::string> lines;
  for (const char* folder : {"examples", "tests/programs"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(KORVANE_SOURCE_DIR) / folder)) {
      if (entry.path().extension() != ".kvn") continue;
      std::string text = ReadBytes(entry.path());
      std::size_t start = 0;
      for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
      }
    }
  }
  return lines;
}

TEST(Grammar, ColoursEveryByteAsTheCoreDoes) {
  const std::vector<Pattern> patterns = LoadGrammar();
  ASSERT_FALSE(patterns.empty());
  std::vector<std::string> lines = ProgramLines();
  ASSERT_GT(lines.size(), 100u);
  // Lines of the pieces that meet at a word's edge, the digits, the operators and bytes
  // outside the alphabet, joined at random.
  const std::vector<std::string> pieces = {
      "end", "end.", ".", "begin", "var", "if",   "then", "else", "readln", "and", "or",
      "shl", "shr",  "a", "z",     "x",   "ends", "iff",  "orr",  "sh",     ":",   ":=",
      "=",   "+",    "-", "<",     ">",   "0",    "3",    "4",    "9",      " ",   ";",
      ",",   "(",    ")", "A",     "\t",  "_",    "\xE9", "\x7F", "#"};
  std::mt19937 random(26);
  for (int i = 0; i < 5000; ++i) {
    std::string line;
    for (int n = static_cast<int>(random() % 8); n >= 0; --n)
      line += pieces[random() % pieces.size()];
    lines.push_back(std::move(line));
  }
  for (const std::string& line : lines) {
    EXPECT_EQ(GrammarRoles(patterns, line), CoreRoles(line)) << "line: " << line;
  }
}

}  // namespace
}  // namespace korvane
