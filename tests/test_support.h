// SPDX-License-Identifier: MIT
// Helpers shared by the tests of the core and of the desktop window.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "language/limits.h"
#include "language/statement_kind.h"
#include "window/file_operations.h"
#include "window/program_reader.h"
#include "window/window_operations.h"
#include "workbench/program_file.h"

namespace korvane {

// Every byte of the file at `path`; empty for a file that cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Makes the file at `path` hold exactly `bytes`.
inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A folder of its own below the system's temporary folder, removed with its contents. Its
// path is empty when it could not be made.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvane-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // The full path of `relative` inside the folder.
  std::string operator/(const std::string& relative) const { return (path_ / relative).string(); }

  // Writes `bytes` to `relative` (its folders made first) and gives its full path.
  std::string Write(const std::string& relative, std::string_view bytes) const {
    const std::filesystem::path full = path_ / relative;
    std::filesystem::create_directories(full.parent_path());
    WriteBytes(full, bytes);
    return full.string();
  }

 private:
  std::filesystem::path path_;
};

// Line `index` of InMemo as a pass takes it before normalising, written out plainly: the
// first 255 characters of the line with CR LF after it when another line follows, so a line
// of 254 keeps only the CR of its break. The reference the program reader is compared with.
inline std::string LineAsRead(const WindowOperations& window, int index) {
  std::string buffer;
  std::string line(window.GetProgramLineView(index, buffer));
  if (index + 1 < window.GetProgramLineCount()) line += "\r\n";
  return line.substr(0, std::min(line.size(), kMaxProgramLineRead));
}

// One program line with its own copy of its normalised text, and its kind.
struct ProgramLine {
  std::string text;
  StatementKind kind = StatementKind::UNKNOWN_STRING;
};

// Every line of InMemo as ReadWholeProgramViews gives it, each with its own copy.
inline std::vector<ProgramLine> ReadWholeProgram(const WindowOperations& window) {
  std::deque<std::string> kept;
  std::vector<ProgramLine> lines;
  for (const LineView& view : ReadWholeProgramViews(window, kept)) {
    lines.push_back({std::string(view.text), view.kind});
  }
  return lines;
}

// The views of `lines`, for a pass that takes views.
inline std::vector<LineView> ViewsOf(const std::vector<ProgramLine>& lines) {
  std::vector<LineView> views;
  for (const ProgramLine& line : lines) views.push_back({line.text, line.kind});
  return views;
}

// Files held in memory: `files` maps a path to its bytes, read by the program reader of the
// disk's files. A path in `unreadable` or `unwritable` fails to be read or written with the
// reason given there.
class MemoryFiles final : public FileOperations {
 public:
  std::map<std::string, std::string> files;
  std::map<std::string, std::string> unreadable;
  std::map<std::string, std::string> unwritable;

  ProgramFileRead ReadProgram(const std::string& path) override {
    ProgramFileRead read;
    if (const auto failure = unreadable.find(path); failure != unreadable.end()) {
      read.reason = failure->second;
    } else if (const auto file = files.find(path); file == files.end()) {
      read.reason = "no such file or folder";
    } else {
      // The bytes as Open Text reads a file from the disk.
      ProgramTextReader reader;
      reader.Feed(file->second);
      return FinishProgramRead(reader, kMaxProgramLines);
    }
    return read;
  }

  std::unique_ptr<FileWriter> NewWriter() override { return std::make_unique<Writer>(*this); }

 private:
  // Gathers the bytes and puts them in place at Commit.
  class Writer final : public FileWriter {
   public:
    explicit Writer(MemoryFiles& files) : files_(files) {}
    bool Open(const std::string& path) override {
      path_ = path;
      const auto failure = files_.unwritable.find(path);
      if (failure == files_.unwritable.end()) return true;
      reason_ = failure->second;
      return false;
    }
    bool Write(std::string_view bytes) override {
      bytes_.append(bytes);
      return true;
    }
    Outcome Commit() override {
      files_.files[path_] = bytes_;
      return Outcome::kReplaced;
    }
    const std::string& Reason() const override { return reason_; }

   private:
    MemoryFiles& files_;
    std::string path_;
    std::string bytes_;
    std::string reason_;
  };
};

}  // namespace korvane
