// SPDX-License-Identifier: MIT
// Inputs a user or a file can throw at the workbench that are far outside a teaching program:
// huge files, huge lines, every byte value, texts at the line limit, thousands of equal
// expressions with no letter to spare, and huge input answers. Each is handled by the rules
// of ordinary input, without a crash, a hang or a large allocation.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "checker/syntax_check.h"
#include "cli/cli.h"
#include "interpreter/executor.h"
#include "interpreter/run_state.h"
#include "language/quaternary_number.h"
#include "tests/test_support.h"
#include "window/headless_window.h"
#include "window/watch_table.h"
#include "window/workbench.h"
#include "workbench/commands.h"
#include "workbench/system_files.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

constexpr std::size_t kMegabyte = 1024 * 1024;
constexpr std::string_view kTooManyLines =
    "it has more than 32767 lines, the most a program may have";

// Writes `head` to `path` and makes the file `size` bytes long; the rest is a hole that reads
// as NUL bytes and takes no room on the disk.
void WriteFile(const fs::path& path, const std::string& head, std::size_t size) {
  std::ofstream(path, std::ios::binary) << head;
  fs::resize_file(path, std::max(size, head.size()));
}

// `line` repeated `count` times, each followed by LF.
std::string Repeated(std::string_view line, std::size_t count) {
  std::string text;
  text.reserve((line.size() + 1) * count);
  for (std::size_t i = 0; i < count; ++i) text.append(line).push_back('\n');
  return text;
}

// A window and its workbench over a fresh folder of real files, removed afterwards.
class HostileInputs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.empty());
    SetUpWatch(bench_);
  }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  // Runs `command` with the chooser answering `path`.
  void Run(CommandId command, const std::string& path) {
    window_.QueueChooserAnswer(path);
    RunCommand(bench_, command);
  }

  // Presses Execute `presses` times.
  void Press(int presses) {
    for (int i = 0; i < presses; ++i) Execute(bench_);
  }

  TemporaryFolder folder_;
  const fs::path dir_ = folder_.path();
  HeadlessWindow window_;
  SystemFiles files_;
  Workbench bench_{window_, files_};
};

TEST_F(HostileInputs, OpenTextRefusesAFileOfMoreLinesThanAProgramHasAndTakesTheRest) {
  struct Case {
    const char* what;
    std::string head;   // the bytes the file begins with
    std::size_t size;   // its whole length; NUL bytes after the head
    std::size_t lines;  // editor lines when it is taken; 0 when refused
  };
  const std::string fullLine(32767 * 254, 'x');
  const Case cases[] = {
      // 100 MB without a line end: 412,800 pieces of 254, refused after the first 32768.
      {"100 MB of NUL bytes", "", 100 * kMegabyte, 0},
      {"100 MB that begin with short lines", Repeated("a:=1;", 40000), 100 * kMegabyte, 0},
      {"a single line of 10 MB: 41,285 pieces", std::string(10 * kMegabyte, 'q'), 0, 0},
      {"32767 short lines", Repeated("x", 32767), 0, 32767},
      {"32767 short lines and a last one without a line end", Repeated("x", 32767) + "x", 0, 0},
      {"a single line of exactly 32767 pieces", fullLine, 0, 32767},
      // A line that fills its last piece and has a line end gives one more, empty, line.
      {"a single line of 32767 pieces and a line end", fullLine + "\n", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = PathOf("big.kvn");
    WriteFile(path, c.head, c.size);
    window_.SetProgramText("var a;\nbegin\nend.");
    window_.ClearLog();
    Execute(bench_);  // a run that a refused file leaves going
    window_.ClearLog();

    Run(CommandId::kOpenText, path);
    if (c.lines == 0) {
      EXPECT_EQ(window_.LogLines(), Lines{"MESSAGE: File has not been opened: " + path + " (" +
                                          std::string(kTooManyLines) + ")"});
      EXPECT_EQ(window_.ProgramLines(), (Lines{"var a;", "begin", "end."}));
      EXPECT_TRUE(IsRunning(bench_.run));
    } else {
      ASSERT_EQ(window_.ProgramLines().size(), c.lines);
      EXPECT_EQ(window_.GetLogLine(0), "MESSAGE: File has been opened: " + path);
      EXPECT_FALSE(IsRunning(bench_.run));
    }
    fs::remove(path);
  }
}

TEST_F(HostileInputs, TheCommandLineRefusesAHugeFileWithOneMessage) {
  const std::string path = PathOf("huge.kvn");
  WriteFile(path, "", 100 * kMegabyte);
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(cli::RunCli({"check", path}, in, out, err), cli::kExitUsage);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "korvane-cli: " + path + ": " + std::string(kTooManyLines) + "\n");
}

// A text of more lines than a program may have is refused by each command that reads it
// whole; one of exactly 32767 lines is handled as any other.
TEST_F(HostileInputs, EachCommandTakesAText32767LinesLongAndRefusesOneLineMore) {
  struct Case {
    CommandId command;
    std::string firstLineTaken;  // the first log line when the text is taken
    std::string notDone;         // the end of the refusal line
  };
  const Case cases[] = {
      {CommandId::kSyntaxCheck, "MESSAGE: First stage of checking...", "checked"},
      {CommandId::kOptimize, "MESSAGE: Program has been optimized", "optimized"},
      {CommandId::kExecute, "MESSAGE: The program will be started on the line #00", "started"},
  };
  for (const Case& c : cases) {
    for (const std::size_t lines : {32767U, 32768U}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.command)) + " over " + std::to_string(lines));
      SystemFiles files;
      Workbench bench(window_, files);
      const std::string text = "var a;\nbegin\n" + Repeated("a:=a+1;", lines - 3U) + "end.";
      window_.SetProgramText(text);
      window_.ClearLog();
      RunCommand(bench, c.command);
      if (lines == 32767) {
        ASSERT_GT(window_.GetLogLineCount(), 0);
        EXPECT_EQ(window_.GetLogLine(
                      c.command == CommandId::kOptimize ? window_.GetLogLineCount() - 1 : 0),
                  c.firstLineTaken);
      } else {
        EXPECT_EQ(window_.LogLines(),
                  Lines{"MESSAGE: The text has 32768 lines, more than the 32767 a program may "
                        "have; it has not been " +
                        c.notDone});
        EXPECT_EQ(window_.GetProgramLineCount(), 32768);  // the text is not touched
        EXPECT_FALSE(IsRunning(bench.run));
      }
    }
  }
}

TEST_F(HostileInputs, AProgramOf32767LinesRunsToItsLastLine) {
  window_.SetProgramText("var a;\nbegin\n" + Repeated("a:=a+1;", 32764) + "end.");
  SystemFiles files;
  Workbench bench(window_, files);
  SyntaxCheck(bench);
  EXPECT_EQ(window_.LogLines().back(), "MESSAGE: Fourth stage of checking - SUCCESS");
  window_.ClearLog();
  for (int press = 0; press <= 32767; ++press) Execute(bench);
  EXPECT_FALSE(IsRunning(bench.run));
  const int count = window_.GetLogLineCount();
  EXPECT_EQ(window_.GetLogLine(count - 2),
            "MESSAGE: The program has been stopped on the line #32766 REASON: END_OF_PROGRAM");
  NumberBytes expected{};  // 32764 = 0x7FFC
  expected[4] = 0x7F;
  expected[5] = 0xFC;
  EXPECT_EQ(window_.WatchCell(1, 1), FormatQuaternary(expected));
}

// A line of 10 MB typed or pasted into the editor: every pass reads its first 255 characters,
// Save Text writes it whole.
TEST_F(HostileInputs, ALineOfTenMegabytesInTheEditorIsReadAsItsFirst255Characters) {
  struct Case {
    const char* what;
    std::string line;     // line 3 of a program that reads a and ends with "end."
    std::string verdict;  // the last line of Syntax Check's log
    std::string error;    // the error line before it, if any
  };
  const std::string tenMegabytes(10 * kMegabyte, ' ');
  const Case cases[] = {
      {"an assignment followed by blanks: blanks at the end do not count", "a:=a+1;" + tenMegabytes,
       "MESSAGE: Fourth stage of checking - SUCCESS", ""},
      {"blanks before an assignment: the assignment is cut off", tenMegabytes + "a:=a+1;",
       "MESSAGE: Checking has been stopped",
       "ERROR#16: LINE#03 VARIABLE:_ DESCRIPTION:UNKNOWN_STRING"},
      {"one letter repeated", std::string(10 * kMegabyte, 'a'),
       "MESSAGE: Checking has been stopped",
       "ERROR#16: LINE#03 VARIABLE:_ DESCRIPTION:UNKNOWN_STRING"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = "var a;\nbegin\nreadln(a);\n" + c.line + "\nend.";
    window_.SetProgramText(text);
    window_.ClearLog();
    RunCommand(bench_, CommandId::kSyntaxCheck);
    const Lines log = window_.LogLines();
    EXPECT_EQ(log.back(), c.verdict);
    if (!c.error.empty()) {
      ASSERT_GE(log.size(), 3U);
      EXPECT_EQ(log[log.size() - 3], c.error);
    }

    const std::string path = PathOf("long.kvn");
    Run(CommandId::kSaveText, path);
    EXPECT_EQ(ReadBytes(path), "var a;\r\nbegin\r\nreadln(a);\r\n" + c.line + "\r\nend.\r\n");

    window_.QueueInputAnswer("1");
    Press(6);  // the start press and the five lines
    EXPECT_EQ(window_.WatchCell(1, 1), c.error.empty() ? "0000.0000.0000.0000.0000.0002."
                                                       : "0000.0000.0000.0000.0000.0001.");

    RunCommand(bench_, CommandId::kOptimize);
    ASSERT_EQ(window_.GetProgramLineCount(), 5);
    EXPECT_LE(window_.ProgramLines()[3].size(), 255U);
  }
}

TEST_F(HostileInputs, EveryByteButCrAndLfComesBackFromOpenTextAndSaveText) {
  struct Case {
    const char* what;
    std::string file;
    std::string saved;
  };
  std::string allButBreaks;
  for (int b = 0; b < 256; ++b) {
    if (b != '\r' && b != '\n') allButBreaks.push_back(static_cast<char>(b));
  }
  std::string eachOnItsLine;
  for (const char c : allButBreaks) eachOnItsLine.append(1, c).append("\r\n");
  std::string allBytes;
  for (int b = 0; b < 256; ++b) allBytes.push_back(static_cast<char>(b));
  const Case cases[] = {
      {"NUL bytes alone and within a line", std::string("\0\0\n\0a\0\n", 7),
       std::string("\0\0\r\n\0a\0\r\n", 9)},
      {"each byte on its own line", eachOnItsLine, eachOnItsLine},
      // 254 characters fill a piece; the line end after it gives an empty line more.
      {"all 254 in one line", allButBreaks + "\n", allButBreaks + "\r\n\r\n"},
      {"all 254 twice in one line", allButBreaks + allButBreaks,
       allButBreaks + "\r\n" + allButBreaks + "\r\n"},
      // Byte 10 ends the first line; the CR at 13 stands alone, so the rest of its piece goes.
      {"all 256 in order", allBytes, allBytes.substr(0, 10) + "\r\n\x0b\x0c\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string in = PathOf("in.kvn");
    const std::string out = PathOf("out.kvn");
    std::ofstream(in, std::ios::binary) << c.file;
    Run(CommandId::kOpenText, in);
    Run(CommandId::kSaveText, out);
    EXPECT_EQ(ReadBytes(out), c.saved);
  }
}

// With every letter declared, a group of m equal expressions leaves m(m-1)/2 pairs unmerged:
// one OPTIMIZATION_ERROR line each, at most 1000, and one line counting the rest.
TEST_F(HostileInputs, EqualExpressionsWithNoSpareLetterAreReportedPerPairUpToAThousand) {
  struct Case {
    std::vector<std::size_t> groups;  // the sizes of the groups of equal expressions, in order
    std::int64_t shown;
    std::string countLine;  // empty when every pair is shown
  };
  const Case cases[] = {
      {{2}, 1, ""},
      {{3}, 3, ""},
      {{45}, 990, ""},  // the most pairs of one group that are all shown
      {{46}, 1000, "MESSAGE: 35 more OPTIMIZATION_ERROR lines are not shown"},
      {{5000}, 1000, "MESSAGE: 12496500 more OPTIMIZATION_ERROR lines are not shown"},
      {{3000, 3000}, 1000, "MESSAGE: 8996000 more OPTIMIZATION_ERROR lines are not shown"},
  };
  const char* const expressions[] = {"c:=a+b;", "d:=a-b;"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.groups.front());
    std::string text =
        "var a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z;\nbegin\nreadln(a,b);\n";
    for (std::size_t g = 0; g < c.groups.size(); ++g) text += Repeated(expressions[g], c.groups[g]);
    text += "end.";
    window_.SetProgramText(text);
    const Lines before = window_.ProgramLines();
    window_.ClearLog();
    RunCommand(bench_, CommandId::kOptimize);

    Lines expected(static_cast<std::size_t>(c.shown),
                   "ERROR#30: LINE#__ VARIABLE:_ DESCRIPTION:OPTIMIZATION_ERROR");
    if (!c.countLine.empty()) expected.push_back(c.countLine);
    expected.push_back("MESSAGE: Program has been optimized");
    EXPECT_EQ(window_.LogLines(), expected);
    EXPECT_EQ(window_.ProgramLines(), before);  // nothing merged, every line already normal
  }
}

// An answer is a numeral of at most 24 digits; one of ten thousand digits or a million is
// rejected as a whole, in one pass over it.
TEST_F(HostileInputs, AHugeInputAnswerIsRejectedAndTheVariableKept) {
  struct Case {
    const char* what;
    std::string answer;
    std::string value;  // the Watch cell of a afterwards (it holds 0 before)
  };
  const std::string zero = "0000.0000.0000.0000.0000.0000.";
  const Case cases[] = {
      {"ten thousand digits 1", std::string(10000, '1'), zero},
      {"ten thousand digits 0", std::string(10000, '0'), zero},
      {"ten thousand digits 3 after 3333", "3333" + std::string(9996, '3'), zero},
      {"a million digits 2", std::string(1000000, '2'), zero},
      {"ten thousand digits with a 9 at the end", std::string(9999, '1') + "9", zero},
      {"25 digits", std::string(25, '1'), zero},
      {"24 digits of a negative number", "3333" + std::string(20, '1'),
       "3333.1111.1111.1111.1111.1111."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window_.SetProgramText("var a;\nbegin\nreadln(a);\nend.");
    window_.ClearLog();
    window_.QueueInputAnswer(c.answer);
    Press(4);  // the start press, var, begin and the readln line
    const std::string last = window_.GetLogLine(window_.GetLogLineCount() - 1);
    EXPECT_EQ(last, c.value == zero ? "ERROR#29: LINE#02 VARIABLE:a DESCRIPTION:WRONG_INPUT"
                                    : "MESSAGE: Variable <a> has been inputed");
    EXPECT_EQ(window_.WatchCell(1, 1), c.value);
    Press(1);
    EXPECT_FALSE(IsRunning(bench_.run));
  }
}

}  // namespace
}  // namespace korvane
