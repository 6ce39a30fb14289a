#include "cli/file_list.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "cli/options.h"
#include "workbench/program_file.h"

namespace korvane::cli {
namespace {

namespace fs = std::filesystem;

// Why a folder could not be listed, as a user reads it.
std::string ListingReason(const std::error_code& error) {
  std::string reason = FileErrorReason(error.value());
  if (error == std::errc::permission_denied || error == std::errc::no_such_file_or_directory) {
    return reason;
  }
  return "cannot list the folder: " + reason;
}

// Adds every "*.kvn" file below `folder` to `found`, and every subfolder that cannot be
// listed as an entry with its reason; the rest of the tree is still walked.
void CollectPrograms(const fs::path& folder, std::vector<ListedFile>& found) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) {
    found.push_back({folder.string(), ListingReason(error)});
    return;
  }
  for (const fs::directory_iterator end; entries != end; entries.increment(error)) {
    if (error) break;
    const fs::directory_entry& entry = *entries;
    std::error_code kindError;
    if (entry.is_directory(kindError) && !entry.is_symlink(kindError)) {
      CollectPrograms(entry.path(), found);
    } else if (entry.path().extension() == ".kvn" && !entry.is_directory(kindError)) {
      // Opening a pipe or a device would wait for a writer or read without end, and one
      // such entry in a folder of submissions would hold up the whole batch.
      const fs::file_status status = entry.status(kindError);
      const bool special = fs::exists(status) && !fs::is_regular_file(status);
      found.push_back({entry.path().string(), special ? "it is not a regular file" : ""});
    }
  }
  if (error) found.push_back({folder.string(), ListingReason(error)});
}

}  // namespace

FileList ExpandFileArguments(const std::vector<std::string>& args) {
  FileList list;
  for (const std::string& arg : args) {
    std::error_code error;
    // "-" is standard input, even where a folder of that name exists.
    if (arg == kStandardInput || !fs::is_directory(arg, error)) {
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
