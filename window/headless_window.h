// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "language/letters.h"
#include "window/memory_panes.h"
#include "window/spilling_log.h"
#include "window/window_operations.h"

namespace korvane {

// A window without a screen: InMemo and OutputMemo as lists of 8-bit lines, Watch as a 27 x 2
// grid of texts, and the two modal boxes answered from queues filled beforehand. Used by the
// command line and the tests. The log is kept in memory while it is short and in a temporary
// file once it is long (see SpillingLog), or, given a sink, handed on line by line and not kept.
class HeadlessWindow final : public WindowOperations {
 public:
  static constexpr int kWatchRows = WatchCellStore::kRows;
  static constexpr int kWatchColumns = WatchCellStore::kColumns;

  int GetProgramLineCount() const override;
  std::string_view GetProgramLineView(int index, std::string& buffer) const override;
  std::uint32_t GetProgramRevision() const override { return program_.Revision(); }
  void SetProgramText(std::string_view text) override;
  void SetInMemoBlocked(bool blocked) override;
  void AppendLog(std::string_view text) override;
  void ClearLog() override;
  void TruncateLog(int lineCount) override;
  int GetLogLineCount() const override;
  std::string GetLogLine(int index) const override;
  void SetWatchColumnWidth(std::int32_t column, std::int32_t twips) override;
  void SetWatchCell(std::int32_t row, std::int32_t column, std::string_view text) override;
  std::optional<std::string> ChooseFile(std::string_view title, std::string_view filterDescription,
                                        std::string_view filterPattern) override;
  bool ShowVarInputDialog(std::string_view prompt, std::string& answer) override;

  // Queues the outcome of the next chooser opening: a path, or nullopt for cancel. An
  // opening with an empty queue is cancelled.
  void QueueChooserAnswer(std::optional<std::string> path);

  // Queues the outcome of the next input dialog opening: a text typed and confirmed, or
  // nullopt for a dismissal. An opening with an empty queue is dismissed.
  void QueueInputAnswer(std::optional<std::string> text);

  // Gives the input dialog a source of answers asked for one opening at a time (the command
  // line reads standard input so); it is used once the queue is empty. It returns nullopt to
  // dismiss.
  void SetInputSource(std::function<std::optional<std::string>()> source);

  // Hands every later log line to `sink` as it is appended, instead of keeping it: the log
  // still counts its lines, but GetLogLine and LogLineView give "" for them. For a command
  // that only writes its log out.
  void SetLogSink(std::function<void(std::string_view)> sink);

  // Whether each input dialog opening is recorded for InputOpenings() (on at first). A long
  // run that asks millions of times keeps no record of them with it off.
  void RecordInputOpenings(bool record) { recordInputOpenings_ = record; }

  // The errno value of the first failure of the log's temporary file seen so far; 0 while
  // there is none (see SpillingLog::Error).
  int LogError() const { return log_.Error(); }
  // LogError() once every line so far has been written out: 0 means the whole log is kept.
  int LogWrittenError() const { return log_.WrittenError(); }

  // Calls `visit` with every kept log line in order.
  void ForEachLogLine(const std::function<void(std::string_view)>& visit) const {
    log_.ForEach(visit);
  }

  // What the editor holds, one entry per line, without line breaks.
  const std::vector<std::string>& ProgramLines() const { return program_.Lines(); }
  // What the log holds, one entry per line.
  std::vector<std::string> LogLines() const;
  // One line of the log; valid until the log changes or is read again. Empty outside the log.
  std::string_view LogLineView(int index) const;
  // Whether InMemo is read-only now.
  bool IsInMemoBlocked() const { return blocked_; }
  // The text of a Watch cell; empty outside the grid.
  const std::string& WatchCell(int row, int column) const { return watch_.Cell(row, column); }
  // The width of a Watch column in twips, 0 until set.
  std::int32_t WatchColumnWidth(int column) const { return watch_.ColumnWidth(column); }

  // One opening of a modal box, as the tests look at it afterwards.
  struct ChooserOpening {
    std::string title, filterDescription, filterPattern;
  };
  struct InputOpening {
    std::string prompt, shownAnswer;
  };
  const std::vector<ChooserOpening>& ChooserOpenings() const { return chooserOpenings_; }
  // Every input dialog opening so far, in order, built from the record when asked.
  std::vector<InputOpening> InputOpenings() const;

 private:
  EditorLineStore program_;
  SpillingLog log_;
  std::function<void(std::string_view)> logSink_;
  int sunkLogLines_ = 0;
  bool recordInputOpenings_ = true;
  bool blocked_ = false;
  WatchCellStore watch_;
  std::deque<std::optional<std::string>> chooserAnswers_;
  std::deque<std::optional<std::string>> inputAnswers_;
  std::function<std::optional<std::string>()> inputSource_;
  std::vector<ChooserOpening> chooserOpenings_;
  // The input dialog openings as one text, each prompt and then its shown answer, with the
  // end of each part after it: a run asking many times records at the cost of its bytes.
  std::string inputOpeningText_;
  std::vector<std::size_t> inputOpeningEnds_;
};

}  // namespace korvane
