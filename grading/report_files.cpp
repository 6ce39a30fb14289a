// SPDX-License-Identifier: MIT
#include "grading/report_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <string_view>

#include "grading/answers.h"

namespace korvane {
namespace {

// The parts of the name of a save's temporary file: ".kv", the process id, "-", a counter.
constexpr std::string_view kTemporaryStart = ".kv";
constexpr std::string_view kTemporaryEnd = ".tmp";

// The file `path` names, following links; nullopt when there is none.
std::optional<struct stat> StatOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return info;
}

// Whether `text` is one or more decimal digits.
bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process id in a temporary file's name ".kvPID-N.tmp"; 0 for any other name.
pid_t TemporaryOwner(std::string_view name) {
  if (!name.starts_with(kTemporaryStart) || !name.ends_with(kTemporaryEnd)) return 0;
  name.remove_prefix(kTemporaryStart.size());
  name.remove_suffix(kTemporaryEnd.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos) return 0;
  const std::string_view pid = name.substr(0, dash);
  // A process id has at most 7 digits (the kernel's limit is 4194304).
  if (!AllDigits(pid) || pid.size() > 7 || !AllDigits(name.substr(dash + 1))) return 0;
  return static_cast<pid_t>(std::stol(std::string(pid)));
}

// The folder a report at `target` is written in: that of the file a link names, where the
// target is a link.
std::string FolderOf(const std::string& target) {
  std::string path = target;
  char resolved[PATH_MAX];
  if (::realpath(target.c_str(), resolved) != nullptr) path = resolved;
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  const std::optional<struct stat> first = StatOf(a);
  const std::optional<struct stat> second = StatOf(b);
  return first && second && first->st_dev == second->st_dev && first->st_ino == second->st_ino;
}

std::optional<InputFile> InputAtTarget(const std::string& target,
                                       const std::vector<InputFile>& inputs) {
  if (!StatOf(target)) return std::nullopt;
  for (const InputFile& input : inputs) {
    if (input.path != kStandardInput && SameFile(target, input.path)) return input;
  }
  return std::nullopt;
}

int RemoveStaleTemporaries(const std::string& target) {
  const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return 0;
  DIR* listing = ::fdopendir(folder);
  if (listing == nullptr) {
    ::close(folder);
    return 0;
  }
  int removed = 0;
  while (const dirent* entry = ::readdir(listing)) {
    const pid_t owner = TemporaryOwner(entry->d_name);
    if (owner <= 0 || owner == ::getpid()) continue;
    // A process that is running, or that is another user's, keeps its file.
    if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
    struct stat info {};
    if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
      continue;
    }
    if (::unlinkat(folder, entry->d_name, 0) == 0) ++removed;
  }
  ::closedir(listing);
  return removed;
}

}  // namespace korvane
