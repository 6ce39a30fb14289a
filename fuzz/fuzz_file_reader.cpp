// SPDX-License-Identifier: MIT
// Reads arbitrary bytes as a program file, in one piece and split at a point the input
// chooses, and once through Open Text and Save Text on real files. Properties: the split does
// not change the text; no line is longer than 254 characters; the text holds no CR; the file
// Save Text writes holds exactly the pieces of the Open Text rule (the file's lines cut into
// pieces of 254 characters, each cut at its first CR), each followed by CR LF; so when every
// CR of the file is part of a CR LF, the saved file keeps every byte but CR and LF, in order.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "window/headless_window.h"
#include "window/workbench.h"
#include "workbench/file_commands.h"
#include "workbench/program_file.h"
#include "workbench/system_files.h"

namespace {

std::string WithoutLineBreaks(std::string_view text) {
  std::string rest;
  for (const char c : text) {
    if (c != '\n' && c != '\r') rest.push_back(c);
  }
  return rest;
}

// True when every CR of `bytes` is directly followed by an LF.
bool EveryCrEndsALine(std::string_view bytes) {
  for (std::size_t at = bytes.find('\r'); at != std::string_view::npos;
       at = bytes.find('\r', at + 1)) {
    if (at + 1 == bytes.size() || bytes[at + 1] != '\n') return false;
  }
  return true;
}

// The program file that loading `bytes` and saving them again should give, worked out line by
// line rather than byte by byte: each line (ended by LF, its CR of a CR LF set aside) is cut
// into pieces of 254 characters, with one more, empty, piece when a line that has a line end
// fills its last piece; each piece is cut at its first CR and followed by CR LF. A file
// without any piece saves as one empty line.
std::string ExpectedSavedFile(std::string_view bytes) {
  constexpr std::size_t kPiece = korvane::ProgramTextReader::kPieceLength;
  std::string saved;
  auto addPiece = [&saved](std::string_view piece) {
    saved.append(piece.substr(0, piece.find('\r')));
    saved.append("\r\n");
  };
  while (!bytes.empty()) {
    const std::size_t lf = bytes.find('\n');
    const bool ended = lf != std::string_view::npos;
    std::string_view line = bytes.substr(0, ended ? lf : bytes.size());
    bytes.remove_prefix(ended ? lf + 1 : bytes.size());
    if (ended && line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) addPiece(line);
    for (std::size_t at = 0; at < line.size(); at += kPiece) addPiece(line.substr(at, kPiece));
    if (ended && !line.empty() && line.size() % kPiece == 0) addPiece({});
  }
  return saved.empty() ? "\r\n" : saved;
}

// A fresh folder for the two files of one input, removed with everything in it when the
// input is done (libFuzzer may end the process without running exit handlers).
struct WorkFolder {
  WorkFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvane-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
  }
  ~WorkFolder() { std::filesystem::remove_all(path); }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  std::filesystem::path path;
};

// Loads `bytes` from a file with Open Text and writes the editor back with Save Text (without
// waiting for the disk: syncing adds nothing to the bytes); gives the saved file's bytes.
std::string OpenAndSave(std::string_view bytes) {
  const WorkFolder folder;
  const std::string in = (folder.path / "in.kvn").string();
  const std::string out = (folder.path / "out.kvn").string();
  std::ofstream(in, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  korvane::HeadlessWindow window;
  korvane::FileCalls calls = korvane::SystemFileCalls();
  calls.syncFile = [](int) { return 0; };
  calls.syncFolder = [](int) { return 0; };
  korvane::SystemFiles files(calls);
  korvane::Workbench bench(window, files);
  window.QueueChooserAnswer(in);
  korvane::OpenText(bench);
  if (window.GetLogLineCount() != 1 ||
      window.GetLogLine(0) != "MESSAGE: File has been opened: " + in) {
    std::abort();
  }
  window.QueueChooserAnswer(out);
  korvane::SaveText(bench);
  if (window.GetLogLineCount() != 2 ||
      window.GetLogLine(1) != "MESSAGE: File has been saved: " + out) {
    std::abort();
  }
  std::ifstream saved(out, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = korvane::ProgramTextFromBytes(bytes);

  const std::size_t split = size == 0 ? 0 : data[0] % (size + 1);
  korvane::ProgramTextReader reader;
  reader.Feed(bytes.substr(0, split));
  reader.Feed(bytes.substr(split));
  if (reader.Finish() != text) std::abort();

  if (text.find('\r') != std::string::npos) std::abort();
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      if (i - lineStart > 254) std::abort();
      lineStart = i + 1;
    }
  }

  const std::string saved = OpenAndSave(bytes);
  if (saved != ExpectedSavedFile(bytes)) std::abort();
  if (EveryCrEndsALine(bytes) && WithoutLineBreaks(saved) != WithoutLineBreaks(bytes)) std::abort();
  return 0;
}
