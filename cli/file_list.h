// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace korvane::cli {

// One program file named on the command line or found below a folder named there. A folder
// that could not be listed stands as an entry of its own, with the reason in `listingError`,
// so that it is reported like a file that cannot be read.
struct ListedFile {
  std::string path;
  std::string listingError;  // empty for a file to load
};

// The files a command works on, in the order it takes them.
struct FileList {
  std::vector<ListedFile> files;
  bool anyFolder = false;  // true when at least one argument named a folder
};

// Expands the FILE arguments: an argument that names a folder gives every "*.kvn" file below
// it, in every subfolder, in byte-wise sorted order of the paths (symbolic links to folders
// are not followed, so a link cycle cannot loop); any other argument, and "-" always, is taken
// as a file, as given. The arguments keep their order; files and folders may be mixed. A "*.kvn"
// entry below a folder that is a pipe, a socket or a device is listed with the listing error "it is
// not a regular file" instead of being opened. A folder with no "*.kvn" file below it stands as one
// entry with the listing error "there is no .kvn file in the folder".
FileList ExpandFileArguments(const std::vector<std::string>& args);

// The more severe of two exit statuses, in the order 2 > 4 > 3 > 1 > 0.
int MoreSevereStatus(int a, int b);

// The count of one batch, for the summary line.
struct BatchTally {
  int files = 0;
  int passed = 0;
  int failed = 0;
  int unreadable = 0;
};

// Writes "korvane-cli: N files, P passed, F failed, U unreadable" and LF to `err`.
void WriteSummary(std::ostream& err, const BatchTally& tally);

}  // namespace korvane::cli
