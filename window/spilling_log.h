// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// The lines of a log, kept in memory while they are few and moved to an unnamed temporary
// file (in $TMPDIR, or in /tmp where $TMPDIR is unset or unusable) once they pass kMemoryLimit
// bytes, so that a log of any length costs a bounded amount of memory. In the file every
// kMarkSpacing-th line's position is remembered: a line is found from the mark before it, so
// reading backwards or cutting the log (Step Back) costs the same at every length.
class SpillingLog {
 public:
  static constexpr std::size_t kMemoryLimit = 4 * 1024 * 1024;
  // Lines between two remembered positions in the file: 8 bytes of memory per this many lines.
  static constexpr int kMarkSpacing = 64;

  SpillingLog() = default;
  ~SpillingLog();
  SpillingLog(const SpillingLog&) = delete;
  SpillingLog& operator=(const SpillingLog&) = delete;

  // Adds a line. Once no temporary file can be made, or the one there cannot be written, the
  // line and every later one are lost (they are counted but read back as "") and Error()
  // says why: the log is never kept whole in memory beyond kMemoryLimit.
  void Append(std::string_view line);

  // Removes every line (the temporary file goes as well).
  void Clear();

  // Keeps the first `lineCount` lines (0 for a negative count) and removes the rest.
  void Truncate(int lineCount);

  int Count() const { return count_; }

  // Line `index`; "" outside the log. Valid until the next call on this log.
  std::string_view Line(int index) const;

  // Calls `visit` with every line in order.
  void ForEach(const std::function<void(std::string_view)>& visit) const;

  // The errno value of the first failure to make, write or read the temporary file seen so
  // far; 0 while there is none. Lines still waiting to be written are not looked at.
  int Error() const { return error_; }

  // Writes the lines still waiting to the temporary file and then gives Error(): 0 means
  // every line so far is kept.
  int WrittenError() const;

 private:
  void Spill();
  void AppendToFile(std::string_view line);
  void FlushWrites() const;
  bool ReadAt(off_t offset, std::size_t size) const;
  bool SeekTo(int index) const;

  int count_ = 0;
  mutable int error_ = 0;
  // In memory: the lines one after another, and where each ends.
  std::string text_;
  std::vector<std::size_t> ends_;
  // In the file: each line as four bytes of length (in the machine's order) and its bytes.
  int fd_ = -1;
  mutable std::string pendingWrites_;
  mutable off_t fileSize_ = 0;
  // Where line k * kMarkSpacing starts in the file, for every such line in it.
  std::vector<off_t> marks_;
  // Where the next line in order is read from.
  mutable int cursorIndex_ = 0;
  mutable off_t cursorOffset_ = 0;
  mutable std::string readBuffer_;
  mutable off_t readBufferStart_ = 0;
  mutable std::string line_;
};

}  // namespace korvane
