// SPDX-License-Identifier: MIT
#include "workbench/program_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace korvane {

// Turns the raw bytes of a program file into editor text, and system errors into reasons that can
// also be split into a pattern and its value. ReadProgramFile opens and checks the file, feeds its
// chunks to a ProgramTextReader and lets FinishProgramRead judge the line count. The reader keeps
// its state between Feed calls, so a chunk may end anywhere, even between CR and LF. Finish has to
// come last, since it settles a held CR and an unended piece. The reason builders and ReasonWords
// share the same constants, so a text built here can be recognised again.
void ProgramTextReader::Feed(std::string_view bytes) {
  for (const char c : bytes) {
    if (pendingCr_) {
      pendingCr_ = false;
      if (c == '\n') {  // CR LF: a line end, not counted
        EndPiece();
        continue;
      }
      AddLineCharacter('\r');  // a lone CR is a character of the line; it cuts it short
    }
    if (c == '\n') {
      EndPiece();
    } else if (c == '\r') {
      pendingCr_ = true;
    } else {
      AddLineCharacter(c);
    }
  }
}

std::string ProgramTextReader::Finish() {
  if (pendingCr_) {
    pendingCr_ = false;
    AddLineCharacter('\r');
  }
  // A last line without LF still counts, while a final LF opens no further piece: "a\nb" and
  // "a\nb\n" both give "a\nb" and two pieces.
  if (pieceLength_ > 0) EndPiece();
  std::string text = std::move(text_);
  if (!text.empty()) text.pop_back();
  // A moved-from string has no specified content, hence the clear. pieces_ is left alone because
  // FinishProgramRead reads it afterwards.
  text_.clear();
  return text;
}

void ProgramTextReader::AddLineCharacter(char c) {
  // Dropped characters still count towards the 254. In a line of 300 with a CR as its 10th
  // character, the first piece keeps 9 and the second keeps the last 46, as EndPiece stops the
  // dropping.
  if (c == '\r') dropping_ = true;
  if (!dropping_) text_.push_back(c);
  if (++pieceLength_ == kPieceLength) EndPiece();
}

void ProgramTextReader::EndPiece() {
  text_.push_back('\n');
  ++pieces_;
  pieceLength_ = 0;
  dropping_ = false;
}

std::string ProgramTextFromBytes(std::string_view bytes) {
  ProgramTextReader reader;
  reader.Feed(bytes);
  return reader.Finish();
}

namespace {

// A system error with words of its own.
struct ErrorReason {
  int error;
  const char* reason;
};

constexpr std::array kErrorReasons = {
    ErrorReason{ENOENT, "no such file or folder"},
    ErrorReason{EACCES, "permission denied"},
    ErrorReason{EPERM, "permission denied"},
    ErrorReason{EISDIR, "it is a folder, not a file"},
    ErrorReason{ENOTDIR, "a part of the path is not a folder"},
    ErrorReason{ENOSPC, "no space left on the disk"},
    ErrorReason{EDQUOT, "the disk quota is used up"},
    ErrorReason{EFBIG, "the file would be too large"},
    ErrorReason{EROFS, "the disk is read-only"},
    ErrorReason{ENAMETOOLONG, "the name is too long"},
    ErrorReason{ELOOP, "too many symbolic links"},
    ErrorReason{EIO, "input/output error"},
};

constexpr const char* kNotRegularReason = "it is not a regular file";
constexpr std::string_view kReadErrorStart = "read error: ";
constexpr const char* kReadErrorPattern = "read error: %1";
constexpr std::string_view kTooManyLinesStart = "it has more than ";
constexpr std::string_view kTooManyLinesEnd = " lines, the most a program may have";
constexpr const char* kTooManyLinesPattern =
    "it has more than %1 lines, the most a program may have";

// Every reason with words of its own, each once, then the patterns of the reasons that name a
// value.
const std::vector<const char*>& ReasonPatternList() {
  static const std::vector<const char*> patterns = [] {
    std::vector<const char*> list;
    for (const ErrorReason& known : kErrorReasons) {
      // Compares the words, not the error numbers: EACCES and EPERM share "permission denied", so
      // the 12 entries give 11 reasons, and 14 patterns with the three added below.
      if (std::none_of(list.begin(), list.end(), [&known](const char* seen) {
            return std::string_view(seen) == known.reason;
          })) {
        list.push_back(known.reason);
      }
    }
    list.insert(list.end(), {kNotRegularReason, kReadErrorPattern, kTooManyLinesPattern});
    return list;
  }();
  // The list is built on the first call and never changes, so the span from FileReasonPatterns
  // stays valid.
  return patterns;
}

}  // namespace

std::string FileErrorReason(int error) {
  for (const ErrorReason& known : kErrorReasons) {
    if (known.error == error) return known.reason;
  }
  // Copied at once, as a later strerror call may overwrite the system's buffer.
  std::string text = std::strerror(error);
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') {
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
  }
  return text;
}

std::string ReadErrorReason(int error) {
  return std::string(kReadErrorStart) + FileErrorReason(error);
}

std::span<const char* const> FileReasonPatterns() {
  return ReasonPatternList();
}

Phrase ReasonWords(const std::string& reason) {
  const std::string_view text = reason;
  // What follows the prefix is itself a reason, so it is split in turn; each call gets a shorter
  // text, which ends the recursion.
  if (text.starts_with(kReadErrorStart)) {
    return {kReadErrorPattern, {}, {ReasonWords(std::string(text.substr(kReadErrorStart.size())))}};
  }
  // The size test demands at least one character between the two parts, and keeps them from
  // overlapping.
  if (text.starts_with(kTooManyLinesStart) && text.ends_with(kTooManyLinesEnd) &&
      text.size() > kTooManyLinesStart.size() + kTooManyLinesEnd.size()) {
    const std::string_view count =
        text.substr(kTooManyLinesStart.size(),
                    text.size() - kTooManyLinesStart.size() - kTooManyLinesEnd.size());
    return {kTooManyLinesPattern, {}, {PlainPhrase(std::string(count))}};
  }
  for (const char* pattern : ReasonPatternList()) {
    if (std::string_view(pattern) == text &&
        std::string_view(pattern).find('%') == std::string_view::npos) {
      return {pattern, {}, {}};
    }
  }
  return PlainPhrase(reason);
}

std::string OpenFailureReason(const std::string& path, int error) {
  struct stat info {};
  // ENXIO has other causes than a socket, so the file type decides. If stat fails too, the
  // caller's error is still the one reported.
  if (error == ENXIO && ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) {
    return kNotRegularReason;
  }
  return FileErrorReason(error);
}

std::string ShownPath(std::string_view path) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  constexpr unsigned char kFirstPrintable = 0x20;
  constexpr unsigned char kDelete = 0x7F;
  std::string shown;
  shown.reserve(path.size());
  for (const char c : path) {
    // Where char is signed, bytes from 0x80 up would be negative and fail the test below;
    // unsigned, they pass, so UTF-8 names stay readable.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= kFirstPrintable && byte != kDelete) {
      shown.push_back(c);
      continue;
    }
    shown += "\\x";
    shown.push_back(kHexDigits[byte >> 4]);
    shown.push_back(kHexDigits[byte & 0xF]);
  }
  return shown;
}

std::string TooManyLinesReason(int maxLines) {
  return std::string(kTooManyLinesStart) + std::to_string(maxLines) + std::string(kTooManyLinesEnd);
}

ProgramFileRead ReadProgramFile(const std::string& path, int maxLines, FileKinds kinds) {
  ProgramFileRead result;
  // O_NONBLOCK so that opening a pipe does not wait for a writer; reads block again below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    result.reason = OpenFailureReason(path, errno);
    return result;
  }
  struct stat info {};
  // A folder opens for reading without an error, so it is caught here. Asking the descriptor
  // rather than the path describes the very file that was opened.
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    // info starts zeroed, so after a failed fstat it is no folder and errno is used, read before
    // close can change it.
    result.reason = FileErrorReason(S_ISDIR(info.st_mode) ? EISDIR : errno);
    ::close(fd);
    return result;
  }
  if (kinds == FileKinds::kRegularOnly && !S_ISREG(info.st_mode)) {
    result.reason = kNotRegularReason;
    ::close(fd);
    return result;
  }
  // With the flag left on, a pipe whose writer is slow would fail with EAGAIN instead of waiting.
  if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0) {
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  }
  ProgramTextReader reader;
  // The text is never longer than the file; a file beyond what a program may hold is read
  // only until it is refused, so it reserves no more than that.
  const std::size_t mostKept =
      static_cast<std::size_t>(maxLines) * (ProgramTextReader::kPieceLength + 1);
  reader.Reserve(std::min(static_cast<std::size_t>(info.st_size), mostKept));
  std::array<char, 64 * 1024> buffer{};
  while (true) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      result.reason = ReadErrorReason(errno);
      ::close(fd);
      return result;
    }
    if (got == 0) break;
    reader.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    // Only ended pieces count here. With a limit of 2, "a\nb\nc" passes this test, and
    // FinishProgramRead refuses it once Finish has ended the third.
    if (reader.PieceCount() > maxLines) break;
  }
  ::close(fd);
  return FinishProgramRead(reader, maxLines);
}

ProgramFileRead FinishProgramRead(ProgramTextReader& reader, int maxLines) {
  ProgramFileRead result;
  std::string text = reader.Finish();
  const int lines = reader.PieceCount() == 0 ? 1 : reader.PieceCount();
  if (lines > maxLines) {
    result.reason = TooManyLinesReason(maxLines);
    return result;
  }
  result.ok = true;
  result.text = std::move(text);
  result.lineCount = lines;
  return result;
}

}  // namespace korvane
