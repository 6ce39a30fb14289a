#include "cli/answers.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <istream>

#include "workbench/program_file.h"

namespace korvane::cli {
namespace {

// The next line of `in` by the rule of AnswerLines, or nullopt at the end of the input.
std::optional<std::string> NextLine(std::istream& in) {
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

std::optional<std::string> AnswerLines::Line(std::size_t index) {
  while (in_ != nullptr && index >= lines_.size()) {
    std::optional<std::string> line = NextLine(*in_);
    if (!line) {
      in_ = nullptr;
      break;
    }
    lines_.push_back(std::move(*line));
  }
  if (index >= lines_.size()) return std::nullopt;
  return lines_[index];
}

AnswersFileRead ReadAnswersFile(const std::string& path) {
  AnswersFileRead result;
  std::error_code kindError;
  if (std::filesystem::is_directory(path, kindError)) {
    result.reason = "it is a folder, not a file";
    return result;
  }
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.reason = FileErrorReason(errno);
    return result;
  }
  while (std::optional<std::string> line = NextLine(in)) result.lines.push_back(std::move(*line));
  if (in.bad()) {
    result.reason = "read error";
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace korvane::cli
