// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "language/phrase.h"
#include "tests/test_support.h"
#include "window/headless_window.h"
#include "workbench/program_file.h"

namespace korvane {
namespace {

struct ReadCase {
  std::string bytes;
  std::string text;
};

TEST(ProgramTextFromBytes, TheOpenTextRule) {
  const std::string l254(254, 'a');
  const ReadCase cases[] = {
      // CR LF line ends, no empty line after the last
      {"var a;\r\nbegin\r\nend.\r\n", "var a;\nbegin\nend."},
      // LF alone loads the same
      {"var a;\nbegin\nend.\n", "var a;\nbegin\nend."},
      // no final line end: the last line intact
      {"var a;\r\nend.", "var a;\nend."},
      // an empty file: an empty editor
      {"", ""},
      // a line of 300 characters: 254 and 46
      {std::string(300, 'x') + "\r\n", std::string(254, 'x') + "\n" + std::string(46, 'x')},
      // exactly 254 characters and a line end: one more, empty, line
      {l254 + "\r\nnext", l254 + "\n\nnext"},
      {l254 + "\nnext", l254 + "\n\nnext"},
      // 253 characters and CR LF: the line end is not counted, one line
      {std::string(253, 'b') + "\r\nnext", std::string(253, 'b') + "\nnext"},
      // a lone CR cuts its line short
      {"ab\rcd\r\nef", "ab\nef"},
      // an empty line in the middle is kept; a final blank line too
      {"a\r\n\r\nb\r\n\r\n", "a\n\nb\n"},
      // a lone CR at the very end
      {"abc\r", "abc"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProgramTextFromBytes(c.bytes), c.text) << "bytes: " << c.bytes;
  }
}

TEST(ProgramTextFromBytes, ChunkingDoesNotMatter) {
  const std::string bytes = "var a;\r\n" + std::string(600, 'q') + "\r\r\nx\ry\r\nend.";
  const std::string whole = ProgramTextFromBytes(bytes);
  ProgramTextReader reader;
  for (const char c : bytes) reader.Feed(std::string_view(&c, 1));
  EXPECT_EQ(reader.Finish(), whole);
}

class ProgramFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(dir_.empty()); }
  std::string Write(const std::string& name, const std::string& bytes) {
    return folder_.Write(name, bytes);
  }
  TemporaryFolder folder_;
  const std::filesystem::path dir_ = folder_.path();
};

TEST_F(ProgramFileOnDisk, ReadsBytesUnchanged) {
  std::string line;
  for (int b = 0; b < 256; ++b) {
    if (b != '\n' && b != '\r') line.push_back(static_cast<char>(b));
  }
  // 254 bytes per piece: the 254 non-break bytes make exactly one piece
  const ProgramFileRead read = ReadProgramFile(Write("bytes.kvn", line), 32767);
  ASSERT_TRUE(read.ok) << read.reason;
  EXPECT_EQ(read.text, line);
  EXPECT_EQ(read.lineCount, 1);
}

TEST_F(ProgramFileOnDisk, RefusesWhatCannotBeRead) {
  const ProgramFileRead missing = ReadProgramFile((dir_ / "missing.kvn").string(), 32767);
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.reason, "no such file or folder");
  const ProgramFileRead folder = ReadProgramFile(dir_.string(), 32767);
  EXPECT_FALSE(folder.ok);
  EXPECT_EQ(folder.reason, "it is a folder, not a file");
}

// A pipe is read as the command line is given it, but opening one never waits for a writer,
// and the window's Open Text takes regular files only.
TEST_F(ProgramFileOnDisk, PipesNeverWaitForAWriter) {
  const std::string pipe = (dir_ / "pipe.kvn").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const ProgramFileRead any = ReadProgramFile(pipe, 32767);
  ASSERT_TRUE(any.ok) << any.reason;
  EXPECT_EQ(any.text, "");
  const ProgramFileRead regular = ReadProgramFile(pipe, 32767, FileKinds::kRegularOnly);
  EXPECT_FALSE(regular.ok);
  EXPECT_EQ(regular.reason, "it is not a regular file");

  // With a writer, the pipe's bytes are the program.
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::string bytes = "var a;\r\nbegin\r\nend.\r\n";
  ASSERT_EQ(::write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(ends[1]);
  const ProgramFileRead written = ReadProgramFile("/dev/fd/" + std::to_string(ends[0]), 32767);
  ::close(ends[0]);
  ASSERT_TRUE(written.ok) << written.reason;
  EXPECT_EQ(written.text, "var a;\nbegin\nend.");
}

TEST(ShownPath, EveryControlByteIsEscapedAndNothingElse) {
  struct Case {
    std::string path;
    std::string shown;
  };
  const Case cases[] = {
      {"plain/name.kvn", "plain/name.kvn"},  // nothing to escape
      {"a\nb", "a\\x0Ab"},                   // a line break
      {"\r\x1b[31m", "\\x0D\\x1B[31m"},      // a carriage return, a terminal escape
      {std::string("n\0l", 3), "n\\x00l"},   // NUL
      {"\x1f\x7f", "\\x1F\\x7F"},            // the last control byte, DEL
      {"caf\xe9 \\x41", "caf\xe9 \\x41"},    // 8-bit bytes and a backslash stay
  };
  for (const Case& c : cases) EXPECT_EQ(ShownPath(c.path), c.shown);
}

TEST_F(ProgramFileOnDisk, RefusesMoreLinesThanAllowed) {
  std::string bytes;
  for (int i = 0; i < 11; ++i) bytes += "a:=1;\r\n";
  EXPECT_TRUE(ReadProgramFile(Write("eleven.kvn", bytes), 11).ok);
  const ProgramFileRead read = ReadProgramFile(Write("twelve.kvn", bytes + "x"), 11);
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.reason, "it has more than 11 lines, the most a program may have");
}

// Every reason a read or an open can give names its words for a front end, and spells back
// to itself; a system's text without words of its own stays a text.
TEST(ReasonWords, EachReasonSpellsBackAndTheKnownOnesHaveTheirPattern) {
  std::vector<std::string> reasons;
  for (int error = 1; error < 134; ++error) {
    reasons.push_back(FileErrorReason(error));
    reasons.push_back(ReadErrorReason(error));
  }
  reasons.push_back(TooManyLinesReason(32767));
  reasons.push_back(TooManyLinesReason(1));
  reasons.push_back("it is not a regular file");
  reasons.push_back("answer line 3 is longer than 1 MiB");  // no words of its own
  const std::span<const char* const> patterns = FileReasonPatterns();
  const auto isPattern = [&patterns](const char* pattern) {
    return std::find(patterns.begin(), patterns.end(), pattern) != patterns.end();
  };
  for (const std::string& reason : reasons) {
    const Phrase words = ReasonWords(reason);
    EXPECT_EQ(Spelled(words), reason);
    if (words.pattern != nullptr) {
      EXPECT_TRUE(isPattern(words.pattern)) << reason;
    }
  }
  // Rows: a reason of its own, a read error of one, the line count, a system's text.
  EXPECT_STREQ(ReasonWords(FileErrorReason(ENOENT)).pattern, "no such file or folder");
  const Phrase readError = ReasonWords(ReadErrorReason(EACCES));
  EXPECT_STREQ(readError.pattern, "read error: %1");
  ASSERT_EQ(readError.values.size(), 1U);
  EXPECT_STREQ(readError.values[0].pattern, "permission denied");
  const Phrase tooMany = ReasonWords(TooManyLinesReason(32767));
  EXPECT_STREQ(tooMany.pattern, "it has more than %1 lines, the most a program may have");
  ASSERT_EQ(tooMany.values.size(), 1U);
  EXPECT_EQ(tooMany.values[0].text, "32767");
  EXPECT_EQ(ReasonWords(FileErrorReason(EAGAIN)).pattern, nullptr);
  EXPECT_EQ(ReasonWords("answer line 3 is longer than 1 MiB").pattern, nullptr);
}

}  // namespace
}  // namespace korvane
