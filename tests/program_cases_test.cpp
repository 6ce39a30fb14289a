// SPDX-License-Identifier: MIT
// Runs every program case in tests/programs: NAME.kvn is the program, NAME.out the exact
// standard output expected of korvane-cli, NAME.args the command line ("{}" stands for the
// program's path; "check {}" when absent), NAME.stdin what standard input holds (empty when
// absent) and NAME.status the exit status (0 when absent). "{dir}" in NAME.args stands for a
// fresh empty folder of the case's own, removed afterwards, for the files a case writes. The
// program's path is written "{}" in NAME.out as well, and the folder's "{dir}".
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(KORVANE_SOURCE_DIR) / "tests/programs")) {
    if (entry.path().extension() == ".kvn") names.push_back(entry.path().stem().string());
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

class ProgramCase : public ::testing::TestWithParam<std::string> {};

TEST_P(ProgramCase, GivesTheExpectedOutput) {
  const fs::path base = fs::path(KORVANE_SOURCE_DIR) / "tests/programs" / GetParam();
  const fs::path program = fs::path(base).replace_extension(".kvn");
  const fs::path argsFile = fs::path(base).replace_extension(".args");
  const fs::path stdinFile = fs::path(base).replace_extension(".stdin");
  const fs::path statusFile = fs::path(base).replace_extension(".status");
  const fs::path outFile = fs::path(base).replace_extension(".out");
  ASSERT_TRUE(fs::exists(outFile)) << "missing " << outFile;

  std::vector<std::string> args = Words(fs::exists(argsFile) ? ReadFile(argsFile) : "check {}");
  std::string folder = (fs::temp_directory_path() / "korvane-case-XXXXXX").string();
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  for (std::string& arg : args) {
    arg = ReplaceAll(arg, "{dir}", folder);
    if (const auto at = arg.find("{}"); at != std::string::npos) arg.replace(at, 2, program.string());
  }
  std::istringstream in(fs::exists(stdinFile) ? ReadFile(stdinFile) : "");
  std::ostringstream out;
  std::ostringstream err;
  const int status = cli::RunCli(args, in, out, err);
  const int expectedStatus = fs::exists(statusFile) ? std::stoi(ReadFile(statusFile)) : 0;

  fs::remove_all(folder);

  // The program's path stands as "{}" in the expected output too, the case's folder as "{dir}".
  const std::string actual =
      ReplaceAll(ReplaceAll(out.str(), program.string(), "{}"), folder, "{dir}");
  EXPECT_EQ(actual, ReadFile(outFile));
  EXPECT_EQ(status, expectedStatus) << err.str();
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramCase, ::testing::ValuesIn(CaseNames()),
                         [](const auto& param) {
                           std::string name = param.param;
                           std::replace_if(name.begin(), name.end(),
                                           [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return name;
                         });

}  // namespace
}  // namespace korvane
