// SPDX-License-Identifier: MIT
#include "workbench/program_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace korvane {

void ProgramTextReader::Feed(std::string_view bytes) {
  for (const char c : bytes) {
    // The flag outlives the call, so a CR that ends one chunk and an LF that starts the next still
    // make one line end. After a lone CR the current character is handled below as usual: in CR CR
    // LF the first CR joins the line and the second waits for its LF.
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
  // Tests the characters taken, not the text kept, so a last piece that was dropped whole still
  // counts as a line. A file ending in LF has nothing open here: "a" LF gives one piece, not two.
  if (pieceLength_ > 0) EndPiece();
  std::string text = std::move(text_);
  if (!text.empty()) text.pop_back();
  text_.clear();
  return text;
}

void ProgramTextReader::AddLineCharacter(char c) {
  // Dropped characters still count towards the 254. With a CR as the 11th of 300 characters, the
  // first piece keeps 10, and dropping ends with it, so the second keeps all 46 that are left.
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

std::string FileErrorReason(int error) {
  switch (error) {
    case ENOENT:
      return "no such file or folder";
    case EACCES:
    case EPERM:
      return "permission denied";
    case EISDIR:
      return "it is a folder, not a file";
    case ENOTDIR:
      return "a part of the path is not a folder";
    case ENOSPC:
      return "no space left on the disk";
    case EDQUOT:
      return "the disk quota is used up";
    case EFBIG:
      return "the file would be too large";
    case EROFS:
      return "the disk is read-only";
    case ENAMETOOLONG:
      return "the name is too long";
    case ELOOP:
      return "too many symbolic links";
    case EIO:
      return "input/output error";
    default:
      break;
  }
  std::string text = std::strerror(error);
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') {
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
  }
  return text;
}

std::string OpenFailureReason(const std::string& path, int error) {
  struct stat info {};
  // ENXIO has other causes as well, such as a device file with no device behind it, so the path is
  // looked at before a socket is reported.
  if (error == ENXIO && ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) {
    return "it is not a regular file";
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
    // Where char is signed, a byte such as 0xC3 would be negative and fall below 0x20, and UTF-8
    // names would come out escaped.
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
  return "it has more than " + std::to_string(maxLines) + " lines, the most a program may have";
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
  // Opening a folder for reading succeeds, so it is refused here. When fstat fails, info is still
  // all zero, the folder test is false and errno gives the reason.
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    result.reason = FileErrorReason(S_ISDIR(info.st_mode) ? EISDIR : errno);
    ::close(fd);
    return result;
  }
  if (kinds == FileKinds::kRegularOnly && !S_ISREG(info.st_mode)) {
    result.reason = "it is not a regular file";
    ::close(fd);
    return result;
  }
  // Left non-blocking, a read from a pipe whose writer has nothing ready yet would fail with
  // EAGAIN and end as a read error.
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
      result.reason = "read error: " + FileErrorReason(errno);
      ::close(fd);
      return result;
    }
    if (got == 0) break;
    reader.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    if (reader.PieceCount() > maxLines) break;
  }
  ::close(fd);
  return FinishProgramRead(reader, maxLines);
}

ProgramFileRead FinishProgramRead(ProgramTextReader& reader, int maxLines) {
  ProgramFileRead result;
  std::string text = reader.Finish();
  // Counted after Finish, which may close one more piece: with a limit of 3, four short lines
  // without a final LF leave the read loop at 3 pieces and become 4 here. An empty file has no
  // piece but is one empty editor line.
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
