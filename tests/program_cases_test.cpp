// SPDX-License-Identifier: MIT
// Runs every program case in tests/programs, each one file NAME.case in sections (see
// CaseSections): "program" the program, "out" the exact standard output expected of
// korvane-cli, "err" its exact standard error (empty when absent), "args" the command line
// ("{}" stands for the program's path; "check {}" when absent), "stdin" what standard input
// holds (empty when absent) and "status" the exit status (0 when absent). "{dir}" in the
// command line stands for a fresh empty folder of the case's own, removed afterwards, for the
// files a case writes. The program's path is written "{}" in the expected output as well, and
// the folder's "{dir}".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "tests/program_cases.h"
#include "tests/test_support.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The case names: the stems of the case files.
std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kProgramCases)) {
    const fs::path& path = entry.path();
    if (path.extension() == ".case") names.push_back(path.stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// `text` with every `from` replaced by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The parts of one case, from its sections.
struct CaseParts {
  std::string program;
  std::string args = "check {}";
  std::string stdinText;
  std::string out;
  std::string err;
  int status = 0;
};

CaseParts ReadCase(const std::string& name) {
  CaseParts parts;
  const auto read = CaseSections(ReadBytes(kProgramCases / (name + ".case")));
  EXPECT_TRUE(read) << name << ".case: a line before its first section";
  const std::map<std::string, std::string> sections = read.value_or(decltype(sections){});
  for (const auto& [section, text] : sections) {
    const bool known = section == "program" || section == "args" || section == "stdin" ||
                       section == "out" || section == "err" || section == "status";
    EXPECT_TRUE(known) << name << ".case: unknown section " << section;
  }
  const auto take = [&sections](const char* section) -> std::optional<std::string> {
    if (const auto found = sections.find(section); found != sections.end()) return found->second;
    return std::nullopt;
  };
  const std::optional<std::string> program = take("program");
  EXPECT_TRUE(program) << name << ": no program";
  parts.program = program.value_or("");
  if (const auto args = take("args")) parts.args = *args;
  if (const auto stdinText = take("stdin")) parts.stdinText = *stdinText;
  const std::optional<std::string> out = take("out");
  EXPECT_TRUE(out) << name << ": no expected output";
  parts.out = out.value_or("");
  parts.err = take("err").value_or("");
  if (const auto status = take("status")) parts.status = std::stoi(*status);
  return parts;
}

// Every whole-program case is one NAME.case: no other file lies among them.
TEST(ProgramCases, AreEachOneSectionedFile) {
  for (const auto& entry : fs::directory_iterator(kProgramCases)) {
    EXPECT_EQ(entry.path().extension(), ".case") << entry.path();
  }
}

class ProgramCase : public ::testing::TestWithParam<std::string> {};

TEST_P(ProgramCase, GivesTheExpectedOutput) {
  const CaseParts parts = ReadCase(GetParam());
  const TemporaryFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const std::string dir = folder.path().string();
  const std::string program = folder.Write(GetParam() + ".kvn", parts.program);
  std::vector<std::string> args = Words(parts.args);
  for (std::string& arg : args) {
    arg = ReplaceAll(arg, "{dir}", dir);
    if (const auto at = arg.find("{}"); at != std::string::npos) arg.replace(at, 2, program);
  }
  std::istringstream in(parts.stdinText);
  std::ostringstream out;
  std::ostringstream err;
  const int status = cli::RunCli(args, in, out, err);

  // The program's path stands as "{}" in the expected output too, the case's folder as "{dir}".
  const auto shown = [&](const std::string& text) {
    return ReplaceAll(ReplaceAll(text, program, "{}"), dir, "{dir}");
  };
  EXPECT_EQ(shown(out.str()), parts.out);
  EXPECT_EQ(shown(err.str()), parts.err);
  EXPECT_EQ(status, parts.status) << err.str();
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramCase, ::testing::ValuesIn(CaseNames()),
                         [](const auto& param) {
                           std::string name = param.param;
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                               '_');
                           return name;
                         });

}  // namespace
}  // namespace korvane
