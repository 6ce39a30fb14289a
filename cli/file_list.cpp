// SPDX-License-Identifier: MIT
#include "cli/file_list.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ostream>

#include "cli/options.h"
#include "workbench/program_file.h"

namespace korvane::cli {
namespace {

constexpr std::string_view kProgramExtension = ".kvn";

// Why a folder could not be listed, as a user reads it.
std::string ListingReason(int error) {
  if (error == EACCES || error == ENOENT) return FileErrorReason(error);
  return "cannot list the folder: " + FileErrorReason(error);
}

// `folder` and `name` joined by one slash ("sub" and "a.kvn", or "sub/" and "a.kvn", give
// "sub/a.kvn").
std::string JoinPath(const std::string& folder, const std::string& name) {
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

// A program file's name: anything ending in ".kvn" but ".kvn" alone, which is a hidden file
// without an extension.
bool IsProgramName(std::string_view name) {
  return name.size() > kProgramExtension.size() && name.ends_with(kProgramExtension);
}

// Lists one folder: its program files go to `found` (a pipe, a socket or a device among them
// with the listing error "it is not a regular file"), its subfolders (not links to folders)
// to `folders`. A folder that cannot be read is an entry of its own, with the reason. The
// folder is closed before this returns, so a walk holds one descriptor whatever its depth.
void ListFolder(const std::string& folder, std::vector<ListedFile>& found,
                std::vector<std::string>& folders) {
  DIR* entries = ::opendir(folder.c_str());
  if (entries == nullptr) {
    found.push_back({folder, ListingReason(errno)});
    return;
  }
  const int folderFd = ::dirfd(entries);
  while (true) {
    errno = 0;
    const dirent* entry = ::readdir(entries);
    if (entry == nullptr) {
      if (errno != 0) found.push_back({folder, ListingReason(errno)});
      break;
    }
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat own {};
    if (::fstatat(folderFd, entry->d_name, &own, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(own.st_mode)) {
      folders.push_back(JoinPath(folder, entry->d_name));
      continue;
    }
    if (!IsProgramName(name)) continue;
    // A link is taken as what it names: a link to a folder is not walked, one to nothing
    // is listed and then cannot be read.
    struct stat named {};
    const bool exists = ::fstatat(folderFd, entry->d_name, &named, 0) == 0;
    if (exists && S_ISDIR(named.st_mode)) continue;
    // Opening a pipe or a device would wait for a writer or read without end, and one such
    // entry in a folder of submissions would hold up the whole batch.
    const bool special = exists && !S_ISREG(named.st_mode);
    found.push_back({JoinPath(folder, entry->d_name), special ? "it is not a regular file" : ""});
  }
  ::closedir(entries);
}

// Adds every program file below `top` to `found`, and every folder that cannot be listed as
// an entry with its reason; the rest of the tree is still walked. The folders still to list
// wait as paths, so depth costs neither descriptors nor a stack frame per level.
void CollectPrograms(const std::string& top, std::vector<ListedFile>& found) {
  std::vector<std::string> pending{top};
  while (!pending.empty()) {
    const std::string folder = std::move(pending.back());
    pending.pop_back();
    ListFolder(folder, found, pending);
  }
}

}  // namespace

FileList ExpandFileArguments(const std::vector<std::string>& args) {
  FileList list;
  for (const std::string& arg : args) {
    struct stat info {};
    // "-" is standard input, even where a folder of that name exists.
    if (arg == kStandardInput || ::stat(arg.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
      list.files.push_back({arg, ""});
      continue;
    }
    list.anyFolder = true;
    std::vector<ListedFile> found;
    CollectPrograms(arg, found);
    // A folder without a single program is most likely the wrong folder: say so, as for a
    // file that cannot be read, rather than report an empty batch as a success.
    if (found.empty()) found.push_back({arg, "there is no .kvn file in the folder"});
    // std::string compares its characters as unsigned bytes, so this order is byte-wise.
    std::sort(found.begin(), found.end(),
              [](const ListedFile& a, const ListedFile& b) { return a.path < b.path; });
    list.files.insert(list.files.end(), found.begin(), found.end());
  }
  return list;
}

int MoreSevereStatus(int a, int b) {
  // Severity of each status from 0 to 4 (index = status).
  constexpr std::array<int, 5> kSeverity = {0, 1, 4, 2, 3};
  const auto severity = [&](int status) {
    return status >= 0 && status < 5 ? kSeverity[static_cast<std::size_t>(status)] : 5;
  };
  return severity(a) >= severity(b) ? a : b;
}

void WriteSummary(std::ostream& err, const BatchTally& tally) {
  err << "korvane-cli: " << tally.files << " files, " << tally.passed << " passed, " << tally.failed
      << " failed, " << tally.unreadable << " unreadable\n";
}

}  // namespace korvane::cli
