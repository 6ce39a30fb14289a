// SPDX-License-Identifier: MIT
#include "bench/program_generator.h"

#include <array>
#include <string_view>
#include <vector>

namespace korvane::bench {
namespace {

// One round of statements; an if-block is its six lines in a row.
constexpr std::array<std::string_view, 16> kRound = {
    "readln(a,b);", "c:=a+b;",   "d:=b-a;", "e:=c and d;", "f:=c or 13;", "g:=e shl 2;",
    "h:=f shr 1;",  "if",        "a>b",     "then",        "i:=a+b",      "else",
    "i:=b+a;",      "j:=i+102;", "k:=a+b;", "l:=j-k;"};

}  // namespace

std::string GenerateProgram(int lines) {
  std::vector<std::string_view> body;
  const int bodyLines = lines < 4 ? 0 : lines - 3;
  std::size_t at = 0;
  while (static_cast<int>(body.size()) < bodyLines) {
    const std::string_view line = kRound[at % kRound.size()];
    // An if-block must not be cut by the end of the program: fill with assignments.
    const bool blockStart = line == "if";
    if (blockStart && static_cast<int>(body.size()) + 6 > bodyLines) {
      body.push_back("c:=a+b;");
      continue;
    }
    body.push_back(line);
    ++at;
  }
  std::string text = "var a,b,c,d,e,f,g,h,i,j,k,l;\nbegin\n";
  for (const std::string_view line : body) {
    text += line;
    text += '\n';
  }
  text += "end.";
  return text;
}

std::string GenerateProgramFile(int lines) {
  std::string bytes;
  for (const char c : GenerateProgram(lines)) {
    if (c == '\n') {
      bytes += "\r\n";
    } else {
      bytes.push_back(c);
    }
  }
  return bytes + "\r\n";
}

}  // namespace korvane::bench
