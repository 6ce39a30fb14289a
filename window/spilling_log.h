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
// file (in $TMPDIR, else /tmp) once they pass kMemoryLimit bytes, so that a log of any length
// costs a bounded amount of memory. Lines are read back one after another without an index:
// reading them in order costs nothing extra, reading backwards starts again from the first.
class SpillingLog {
 public:
  static constexpr std::size_t kMemoryLimit = 4 * 1024 * 1024;

  SpillingLog() = default;
  ~SpillingLog();
  SpillingLog(const SpillingLog&) = delete;
  SpillingLog& operator=(const SpillingLog&) = delete;

  // Adds a line. Where no temporary file can be made, the log stays in memory; once the
  // temporary file cannot be written, lines are lost and Error() says why.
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

  // The errno value of the first failed write to the temporary file; 0 while there is none.
  int Error() const { return error_; }

 private:
  void Spill();
  void FlushWrites() const;
  bool ReadAt(off_t offset, std::size_t size) const;
  bool SeekTo(int index) const;

  int count_ = 0;
  mutable int error_ = 0;
  bool cannotSpill_ = false;
  // In memory: the lines one after another, and where each ends.
  std::string text_;
  std::vector<std::size_t> ends_;
  // In the file: each line as four bytes of length (in the machine's order) and its bytes.
  int fd_ = -1;
  mutable std::string pendingWrites_;
  mutable off_t fileSize_ = 0;
  // Where the next line in order is read from.
  mutable int cursorIndex_ = 0;
  mutable off_t cursorOffset_ = 0;
  mutable std::string readBuffer_;
  mutable off_t readBufferStart_ = 0;
  mutable std::string line_;
};

}  // namespace korvane
