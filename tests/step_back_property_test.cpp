// SPDX-License-Identifier: MIT
// Step Back must undo presses exactly: on many generated programs and answers, pressing N
// times and stepping back K times leaves the state and log of N - K presses, and pressing K
// times again with the same answers leaves those of N presses; korvane-cli session with the
// step back writes what the session without the undone presses writes. The programs are
// not only ones that pass Syntax Check: stray keywords, unknown lines, jumps and else skips
// past the last line, overflows, wrong and dismissed answers and a second run all occur.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "interpreter/step_back.h"
#include "tests/bench_state.h"
#include "tests/cli_run.h"
#include "tests/test_support.h"
#include "window/watch_table.h"
#include "workbench/commands.h"

namespace korvane {
namespace {

class SteppingProgramGenerator {
 public:
  explicit SteppingProgramGenerator(unsigned seed) : random_(seed) {}

  std::string Next() {
    std::string text = "var " + Letters(Pick(1, 5), ",") + ";\nbegin\n";
    const int statements = Pick(1, 20);
    for (int i = 0; i < statements; ++i) text += Statement();
    // Mostly the end line; sometimes none, or an empty line after it.
    switch (Pick(0, 5)) {
      case 0:
        return text + "a:=1;";
      case 1:
        return text + "end.\n";
      default:
        return text + "end.";
    }
  }

  // An answer for the input dialog, or nullopt for a dismissal.
  std::optional<std::string> Answer() {
    static const std::vector<std::string> kAnswers = {
        "0", "1", "3", "12", "33333333333333333333", "333300000000000000000002", "45", "x", ""};
    if (Pick(0, 9) == 0) return std::nullopt;
    return kAnswers[static_cast<std::size_t>(Pick(0, static_cast<int>(kAnswers.size()) - 1))];
  }

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

 private:
  std::string Letter() { return std::string(1, static_cast<char>('a' + Pick(0, 4))); }

  std::string Letters(int count, const char* separator) {
    std::string list = Letter();
    for (int i = 1; i < count; ++i) list += separator + Letter();
    return list;
  }

  std::string Operand() {
    static const std::vector<std::string> kConstants = {"0", "1", "3", "33333333333333333333",
                                                        "333300000000000000000001"};
    if (Pick(0, 2) != 0) return Letter();
    return kConstants[static_cast<std::size_t>(Pick(0, static_cast<int>(kConstants.size()) - 1))];
  }

  std::string Assignment() {
    static const std::vector<std::string> kOperators = {"+",    "-",     " and ",
                                                        " or ", " shl ", " shr "};
    if (Pick(0, 4) == 0) return Letter() + ":=" + Operand();
    return Letter() + ":=" + Operand() + kOperators[static_cast<std::size_t>(Pick(0, 5))] +
           Operand();
  }

  std::string Statement() {
    static const std::vector<std::string> kStray = {"else\n",    "then\n", "if\n",    "\n",
                                                    "a := 1;\n", "a>b\n",  "var z;\n"};
    switch (Pick(0, 9)) {
      case 0:
      case 1:
        return "readln(" + Letters(Pick(1, 3), ",") + ");\n";
      case 2:
      case 3: {
        static const std::vector<std::string> kComparisons = {">", "<", "="};
        return "if\n" + Operand() + kComparisons[static_cast<std::size_t>(Pick(0, 2))] + Operand() +
               "\nthen\n" + Assignment() + "\nelse\n" + Assignment() + ";\n";
      }
      case 4:
        return kStray[static_cast<std::size_t>(Pick(0, static_cast<int>(kStray.size()) - 1))];
      default:
        return Assignment() + ";\n";
    }
  }

  std::mt19937 random_;
};

// A window and its workbench that press and step back through the command table, answering
// the input dialog from a list the test can rewind.
class Stepper {
 public:
  explicit Stepper(const std::string& program) : bench_(window_, files_) {
    SetUpWatch(bench_);
    window_.SetProgramText(program);
    window_.SetInputSource([this]() -> std::optional<std::string> {
      return next_ < answers_.size() ? answers_[next_++] : std::nullopt;
    });
  }

  void Press() { RunCommand(bench_, CommandId::kExecute); }
  StepBackOutcome Back() { return StepBack(bench_); }
  std::string State() const { return StateOf(bench_, window_); }

  std::vector<std::optional<std::string>> answers_;
  std::size_t next_ = 0;  // the answer the next opening of the dialog takes

 private:
  HeadlessWindow window_;
  MemoryFiles files_;
  Workbench bench_;
};

TEST(StepBackProperty, BackKLeavesNMinusKAndPressingAgainLeavesN) {
  SteppingProgramGenerator generator(1405U);
  int undoneReadln = 0;
  for (int n = 0; n < 400; ++n) {
    const std::string program = generator.Next();
    Stepper stepper(program);
    for (int i = 0; i < 200; ++i) stepper.answers_.push_back(generator.Answer());
    const int presses = generator.Pick(1, 60);
    std::vector<std::string> states = {stepper.State()};
    std::vector<std::size_t> answersTaken = {0};
    for (int press = 0; press < presses; ++press) {
      stepper.Press();
      states.push_back(stepper.State());
      answersTaken.push_back(stepper.next_);
    }
    const int back = generator.Pick(0, presses);
    for (int k = 1; k <= back; ++k) {
      ASSERT_EQ(stepper.Back(), StepBackOutcome::kSteppedBack);
      ASSERT_EQ(stepper.State(), states[static_cast<std::size_t>(presses - k)])
          << "program:\n"
          << program << "\nafter " << presses << " presses and " << k << " steps back";
    }
    if (answersTaken.back() != answersTaken[static_cast<std::size_t>(presses - back)]) {
      ++undoneReadln;
    }
    stepper.next_ = answersTaken[static_cast<std::size_t>(presses - back)];
    for (int k = 0; k < back; ++k) stepper.Press();
    ASSERT_EQ(stepper.State(), states.back())
        << "program:\n"
        << program << "\nafter " << presses << " presses, " << back << " back and again";
    EXPECT_EQ(stepper.next_, answersTaken.back());
  }
  // Enough undone presses must have asked for answers for the redo to mean something.
  EXPECT_GT(undoneReadln, 100);
}

// A folder of its own, removed at the end.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "korvane-stepping-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The session steps that queue `answers` from `first` up to but not including `end`.
void QueueAnswers(std::vector<std::string>& args,
                  const std::vector<std::optional<std::string>>& answers, std::size_t first,
                  std::size_t end) {
  for (std::size_t i = first; i < end; ++i) {
    args.push_back(answers[i] ? "answer:" + *answers[i] : "escape");
  }
}

TEST(StepBackProperty, SessionBackWritesWhatTheSessionWithoutTheUndonePressesWrites) {
  SteppingProgramGenerator generator(2612U);
  const TempFolder folder;
  for (int n = 0; n < 60; ++n) {
    const std::string program = generator.Next();
    const std::string file = (folder.path() / ("p" + std::to_string(n) + ".kvn")).string();
    std::ofstream(file, std::ios::binary) << program;

    // How many answers each press takes, from a run of the core with the same answers.
    Stepper stepper(program);
    for (int i = 0; i < 200; ++i) stepper.answers_.push_back(generator.Answer());
    const int presses = generator.Pick(1, 40);
    std::vector<std::size_t> answersTaken = {0};
    for (int press = 0; press < presses; ++press) {
      stepper.Press();
      answersTaken.push_back(stepper.next_);
    }
    const int back = generator.Pick(0, presses);
    const std::size_t kept = answersTaken[static_cast<std::size_t>(presses - back)];
    const std::vector<std::string> head = {"session", "--watch", "--program", file};

    std::vector<std::string> fewer = head;
    QueueAnswers(fewer, stepper.answers_, 0, kept);
    fewer.insert(fewer.end(), static_cast<std::size_t>(presses - back), "execute");

    std::vector<std::string> undone = head;
    QueueAnswers(undone, stepper.answers_, 0, answersTaken.back());
    undone.insert(undone.end(), static_cast<std::size_t>(presses), "execute");
    undone.insert(undone.end(), static_cast<std::size_t>(back), "back");
    const CliResult undoneResult = RunCliWith(undone);
    EXPECT_EQ(undoneResult.out, RunCliWith(fewer).out) << program;
    EXPECT_EQ(undoneResult.err, "");

    std::vector<std::string> all = head;
    QueueAnswers(all, stepper.answers_, 0, answersTaken.back());
    all.insert(all.end(), static_cast<std::size_t>(presses), "execute");
    std::vector<std::string> redone = undone;
    QueueAnswers(redone, stepper.answers_, kept, answersTaken.back());
    redone.insert(redone.end(), static_cast<std::size_t>(back), "execute");
    EXPECT_EQ(RunCliWith(redone).out, RunCliWith(all).out) << program;
  }
}

// The next line a press names is the line the press after it handles, on every press of the
// generated runs: both come from the same rule.
TEST(StepBackProperty, NextLineIsTheLineTheNextPressHandles) {
  SteppingProgramGenerator generator(77U);
  for (int n = 0; n < 400; ++n) {
    const std::string program = generator.Next();
    HeadlessWindow window;
    MemoryFiles files;
    Workbench bench(window, files);
    SetUpWatch(bench);
    window.SetProgramText(program);
    window.SetInputSource([&generator] { return generator.Answer(); });
    PressRecord previous = ExecuteRemembered(bench);
    // An idle run's next press starts it and handles no line, as NextLine says.
    for (int press = 0; press < 60; ++press) {
      const PressRecord record = ExecuteRemembered(bench);
      ASSERT_EQ(previous.nextLine, record.handledLine) << program << "\npress " << press;
      previous = record;
    }
  }
}

}  // namespace
}  // namespace korvane
