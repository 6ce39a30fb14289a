// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "language/phrase.h"
#include "window/file_operations.h"

namespace korvane {

// Builds the editor text of a program file by the Open Text rule, fed with the file's bytes
// in any number of chunks: the file is read in pieces of at most 254 line characters (CR LF
// or LF alone ends a line and is not counted); from each piece everything from its first CR,
// then from its first LF, is dropped, and the pieces are joined with LF. A line of 300
// characters thus becomes two lines of 254 and 46.
class ProgramTextReader {
 public:
  static constexpr int kPieceLength = 254;

  // Makes room for a file of about `bytes` bytes, so that a large file is read without the
  // text being moved as it grows.
  void Reserve(std::size_t bytes) { text_.reserve(bytes); }

  // Takes the next bytes of the file.
  void Feed(std::string_view bytes);

  // Ends the file and gives the editor text (no LF after the last piece; "" for no piece).
  std::string Finish();

  // Number of pieces so far: the editor lines the text will have (an empty text has one).
  int PieceCount() const { return pieces_; }

 private:
  void AddLineCharacter(char c);
  void EndPiece();

  std::string text_;
  int pieceLength_ = 0;
  int pieces_ = 0;
  bool dropping_ = false;
  bool pendingCr_ = false;
};

// The editor text of a program file held in memory as `bytes` (the Open Text rule).
std::string ProgramTextFromBytes(std::string_view bytes);

// The outcome of reading a program file whose bytes `reader` has taken: its editor text and
// line count, or, when it would give more than `maxLines` editor lines, the reason that says
// so. Ends the reader.
ProgramFileRead FinishProgramRead(ProgramTextReader& reader, int maxLines);

// The reason a failed file operation gives for the system error `error` (an errno value), as a
// user reads it: "no such file or folder", "it is a folder, not a file", "no space left on the
// disk". An error without a text of its own gives the system's text with a lower-case start.
std::string FileErrorReason(int error);

// The reason a failed read gives for the system error `error`: "read error: " and its
// FileErrorReason.
std::string ReadErrorReason(int error);

// The English of every reason FileErrorReason, OpenFailureReason, ReadErrorReason and
// TooManyLinesReason give in words of their own, each once: the reasons without a value, then
// "read error: %1" and the line count's pattern with %1 for its number.
std::span<const char* const> FileReasonPatterns();

// `reason`, one those functions gave, as words a front end can put in its own language: its
// pattern from FileReasonPatterns() with its value, or, for a system's text without words of
// its own, the text as it is. Spelled(ReasonWords(reason)) is `reason`. Never fails.
Phrase ReasonWords(const std::string& reason);

// The reason for a failed open of `path` with the system error `error`: FileErrorReason, but a
// socket (which no open can read) is "it is not a regular file".
std::string OpenFailureReason(const std::string& path, int error);

// `path` as it is shown in a line of text (a log line, a message, a header): every control byte
// (0x00 to 0x1F and 0x7F) becomes the four characters \xHH with two upper-case hex digits
// (LF gives "\x0A", ESC "\x1B"), so that a name can neither end the line nor steer a
// terminal; every other byte is kept. The file itself is always opened by its own bytes.
std::string ShownPath(std::string_view path);

// The reason a read gives for a file that would have more than `maxLines` editor lines.
std::string TooManyLinesReason(int maxLines);

// Which files a read takes: the window's Open Text takes regular files only (a pipe or a
// device chosen by mistake must not hang the window); the command line also reads a pipe or
// a device it is given (`korvane-cli check /dev/stdin`).
enum class FileKinds { kRegularOnly, kAnyReadable };

// Reads the program file at `path` by the Open Text rule. Fails, with a reason, when the path
// cannot be opened or read, names a folder (or, for kRegularOnly, anything but a regular
// file), or would give more than `maxLines` editor lines (it stops reading there, so a huge
// file costs no memory). Opening never waits for the writer of a pipe: a pipe nobody writes
// reads as empty.
ProgramFileRead ReadProgramFile(const std::string& path, int maxLines,
                                FileKinds kinds = FileKinds::kAnyReadable);

}  // namespace korvane
