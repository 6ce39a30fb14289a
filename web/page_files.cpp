// SPDX-License-Identifier: MIT
#include "web/page_files.h"

#include <string_view>
#include <utility>

#include "language/limits.h"
#include "workbench/program_file.h"

namespace korvane::web {

// Gathers the bytes of one save and adds them to the saved files at Commit.
class PageFiles::Writer final : public FileWriter {
 public:
  explicit Writer(PageFiles& files) : files_(files) {}

  bool Open(const std::string& path) override {
    // A name such as sub/copy.kvn is refused here. Nothing has reached saved_ by then, since only
    // Commit adds to it.
    if (path.find('/') != std::string::npos) {
      reason_ = "no such folder";
      return false;
    }
    name_ = path;
    return true;
  }

  bool Write(std::string_view bytes) override {
    bytes_.append(bytes);
    return true;
  }

  Outcome Commit() override {
    // Moves the name and bytes out, so one writer serves one save. Saving again under the same
    // name adds another entry and keeps the earlier one.
    files_.saved_.push_back({std::move(name_), std::move(bytes_)});
    return Outcome::kReplaced;
  }

  const std::string& Reason() const override { return reason_; }

 private:
  PageFiles& files_;
  std::string name_;
  std::string bytes_;
  std::string reason_;
};

void PageFiles::HoldPicked(std::string name, std::string bytes) {
  pickedName_ = std::move(name);
  pickedBytes_ = std::move(bytes);
  picked_ = true;
}

std::vector<PageFiles::Saved> PageFiles::TakeSaved() {
  // Leaves the list empty, so each save is handed over once.
  return std::exchange(saved_, {});
}

ProgramFileRead PageFiles::ReadProgram(const std::string& path) {
  // Asking for another name leaves the picked file held for a later read.
  if (!picked_ || path != pickedName_) {
    ProgramFileRead missing;
    missing.reason = "no such file or folder";
    return missing;
  }
  ProgramTextReader reader;
  reader.Reserve(pickedBytes_.size());
  reader.Feed(pickedBytes_);
  // The pick is used up whatever FinishProgramRead makes of the text, and the reader must no
  // longer need pickedBytes_ by then.
  picked_ = false;
  pickedBytes_ = std::string();
  return FinishProgramRead(reader, kMaxProgramLines);
}

std::unique_ptr<FileWriter> PageFiles::NewWriter() {
  return std::make_unique<Writer>(*this);
}

}  // namespace korvane::web
