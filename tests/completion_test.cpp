// SPDX-License-Identifier: MIT
// The bash completion of korvane-cli, sourced into bash over bash-completion and asked for
// the completions of command lines in a small folder, as a user's TAB would ask; the
// commands, options and steps it must offer come from korvane-cli's own tables.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/session_steps.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using Words = std::set<std::string>;

constexpr char kBashCompletion[] = "/usr/share/bash-completion/bash_completion";

// What one completion offered, and whether it asked bash not to add a space after it.
struct Offered {
  Words words;
  bool noSpace = false;
};

class Completion : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kBashCompletion)) GTEST_SKIP() << "bash-completion is not installed";
    std::string pattern = (fs::temp_directory_path() / "korvane-completion-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    fs::create_directory(folder_ / "sub");
    for (const char* name : {"hello.kvn", "notes.txt", "-odd.kvn", "sub/inner.kvn"}) {
      std::ofstream(folder_ / name) << "var a;\n";
    }
  }
  void TearDown() override {
    if (folder_.empty()) return;
    fs::remove_all(folder_);
    fs::remove(folder_.string() + ".bash");
  }

  // The completions of `line` (the cursor at its end), in the folder of the fixture. The
  // words are cut as readline cuts them: at blanks, and ':' and '=' stand alone.
  Offered Complete(const std::string& line) const {
    const fs::path script = folder_.string() + ".bash";
    std::ofstream(script) << "source " << kBashCompletion << "\n"
                          << "source " << KORVANE_SOURCE_DIR << "/cli/korvane-cli.bash\n"
                          << "compopt() { local IFS=' '; compopt_given+=\" $*\"; }\n"
                          << "cd '" << folder_.string() << "'\n"
                          << R"(line=$1
words=()
set -f
for token in $line; do
  while [[ $token =~ ^([^:=]*)([:=]+)(.*)$ ]]; do
    [[ ${BASH_REMATCH[1]} ]] && words+=("${BASH_REMATCH[1]}")
    words+=("${BASH_REMATCH[2]}")
    token=${BASH_REMATCH[3]}
  done
  [[ $token ]] && words+=("$token")
done
set +f
[[ $line == *' ' ]] && words+=('')
COMP_LINE=$line COMP_POINT=${#line}
COMP_WORDS=("${words[@]}") COMP_CWORD=$((${#words[@]} - 1))
COMPREPLY=()
_korvane_cli korvane-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
for word in "${COMPREPLY[@]}"; do echo "word $word"; done
echo "options$compopt_given"
)";
    const std::string command = "bash --norc --noprofile '" + script.string() + "' '" + line + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 4096> buffer{};
    for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
      output.append(buffer.data(), got);
    }
    EXPECT_EQ(WEXITSTATUS(::pclose(pipe)), 0) << line;
    Offered offered;
    std::istringstream lines(output);
    for (std::string shown; std::getline(lines, shown);) {
      if (shown.starts_with("word ")) {
        offered.words.insert(shown.substr(5));
      } else if (shown.starts_with("options")) {
        offered.noSpace = shown.find("nospace") != std::string::npos;
      } else {
        ADD_FAILURE() << line << ": unexpected output " << shown;
      }
    }
    return offered;
  }

  fs::path folder_;
};

const Words kProgramsAndFolders = {"-odd.kvn", "hello.kvn", "sub"};
const Words kEveryFile = {"-odd.kvn", "hello.kvn", "notes.txt", "sub"};

TEST_F(Completion, TheCommandsAndEachCommandsOptionsComeFromTheCommandTable) {
  Words commands = {"--help", "--version"};
  for (const cli::CommandEntry& command : cli::Commands()) {
    commands.insert(std::string(command.name));
    Words options = {"--help"};
    for (const cli::CommandOption& option : command.options) {
      options.insert("--" + std::string(option.name));
    }
    const std::string start = "korvane-cli " + std::string(command.name) + " ";
    EXPECT_EQ(Complete(start + "--").words, options) << command.name;
    // Between the files too.
    EXPECT_EQ(Complete(start + "hello.kvn --").words, options) << command.name;
  }
  EXPECT_EQ(Complete("korvane-cli ").words, commands);
}

TEST_F(Completion, TheValueOfEachOptionIsAFileAReferenceOrANumber) {
  for (const cli::CommandEntry& command : cli::Commands()) {
    for (const cli::CommandOption& option : command.options) {
      const std::string name(option.name);
      const std::string start = "korvane-cli " + std::string(command.name) + " --" + name;
      // A flag is followed by what follows the command; a number has no completion; the
      // reference is a program; every other value is a file of any name.
      const Words expected = !option.takesValue      ? kProgramsAndFolders
                             : name == "max-presses" ? Words{}
                             : name == "reference"   ? kProgramsAndFolders
                                                     : kEveryFile;
      EXPECT_EQ(Complete(start + " ").words, expected) << start;
      if (option.takesValue) {
        EXPECT_EQ(Complete(start + "=").words, expected) << start << "=";
      }
    }
  }
}

TEST_F(Completion, TheStepsOfSessionComeFromTheStepTable) {
  Words steps;
  for (const cli::SessionStep& step : cli::SessionSteps()) steps.insert(std::string(step.name));
  EXPECT_EQ(Complete("korvane-cli session hello.kvn ").words, steps);
  // The options before the FILE, and their values, are not the FILE.
  EXPECT_EQ(Complete("korvane-cli session --watch --answers notes.txt hello.kvn ").words, steps);
  EXPECT_EQ(Complete("korvane-cli session --answers notes.txt ").words, kProgramsAndFolders);
}

TEST_F(Completion, CommandLinesOfEachKind) {
  struct Case {
    const char* line;
    Words words;
    bool noSpace;
  };
  const Case cases[] = {
      // A command or an option by its beginning.
      {"korvane-cli ch", {"check"}, false},
      {"korvane-cli --v", {"--version"}, false},
      // Programs and folders, and into a folder.
      {"korvane-cli check ", kProgramsAndFolders, false},
      {"korvane-cli check sub/", {"sub/inner.kvn"}, false},
      {"korvane-cli compare hello.kvn ", kProgramsAndFolders, false},
      // After "--" a word beginning with '-' is a file.
      {"korvane-cli check -- -", {"-odd.kvn"}, false},
      // A flag written with a value takes none.
      {"korvane-cli check --json=", {}, false},
      // A step that takes its argument in the same word is followed by no space...
      {"korvane-cli session hello.kvn sav", {"save", "save:", "save-log", "save-log:"}, true},
      {"korvane-cli session hello.kvn ex", {"execute"}, false},
      // ... and completes its path after the colon: a program to open, any file to save.
      {"korvane-cli session hello.kvn open:", kProgramsAndFolders, false},
      {"korvane-cli session hello.kvn save:no", {"notes.txt"}, false},
      {"korvane-cli session hello.kvn answer:", {}, false},
      // An unknown command has nothing to offer.
      {"korvane-cli frobnicate ", {}, false},
  };
  for (const Case& c : cases) {
    const Offered offered = Complete(c.line);
    EXPECT_EQ(offered.words, c.words) << c.line;
    EXPECT_EQ(offered.noSpace, c.noSpace) << c.line;
  }
}

}  // namespace
}  // namespace korvane
