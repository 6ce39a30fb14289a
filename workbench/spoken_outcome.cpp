// SPDX-License-Identifier: MIT
#include "workbench/spoken_outcome.h"

namespace korvane {
namespace {

// Turns the outcome of a command into a list of sentences to announce, and joins such a list into
// one string. SpokenSentences builds the whole list and takes its error part from
// SpokenErrorSentences; both drop empty texts through AddSentence. The functions that return a
// string hand these lists to Joined, which asks PauseAfter what belongs before each sentence. No
// state is kept between calls.
constexpr std::string_view kMessageMark = "MESSAGE: ";
// Between two sentences of an announcement.
constexpr std::string_view kPause = ". ";

void AddSentence(std::vector<SpokenSentence>& sentences, SpokenSentence::Kind kind,
                 std::string_view text, int code = 0) {
  if (text.empty()) return;
  sentences.push_back({kind, std::string(text), code});
}

std::string Joined(const std::vector<SpokenSentence>& sentences) {
  std::string spoken;
  for (const SpokenSentence& sentence : sentences) {
    // The pause depends on the words joined so far, so the first sentence gets none: "Saved" then
    // "Done" and "Saved." then "Done" both give "Saved. Done".
    spoken += PauseAfter(spoken);
    spoken += sentence.text;
  }
  return spoken;
}

}  // namespace

std::string_view PauseAfter(std::string_view spoken) {
  if (spoken.empty()) return {};
  // A sentence that ends with its own full stop needs only the blank of the pause.
  return spoken.back() == '.' ? kPause.substr(1) : kPause;
}

std::vector<SpokenSentence> SpokenSentences(const Outcome& outcome,
                                            const WindowOperations& window) {
  using Kind = SpokenSentence::Kind;
  std::vector<SpokenSentence> sentences;
  if (!outcome.carriedOut) return sentences;
  // A reason stands alone: status, errors and log message are all skipped.
  if (!outcome.reason.empty()) {
    AddSentence(sentences, Kind::kReason, outcome.reason);
    return sentences;
  }
  AddSentence(sentences, Kind::kStatus,
              outcome.spokenStatus.empty() ? outcome.status : outcome.spokenStatus);
  for (SpokenSentence& error : SpokenErrorSentences(outcome)) sentences.push_back(std::move(error));
  const bool stepping = outcome.press.has_value() || outcome.stepBack.has_value();
  if (!stepping && outcome.logLineEnd > outcome.firstLogLine) {
    // Kept in a named string because the views below point into it.
    const std::string last = window.GetLogLine(outcome.logLineEnd - 1);
    if (std::string_view(last).substr(0, kMessageMark.size()) == kMessageMark) {
      AddSentence(sentences, Kind::kMessage, std::string_view(last).substr(kMessageMark.size()));
    }
  }
  return sentences;
}

std::vector<SpokenSentence> SpokenErrorSentences(const Outcome& outcome) {
  std::vector<SpokenSentence> sentences;
  for (const ErrorLineWritten& error : outcome.errors) {
    AddSentence(sentences, SpokenSentence::Kind::kErrorLine, error.text, error.code);
    AddSentence(sentences, SpokenSentence::Kind::kExplanation, error.explanation, error.code);
  }
  return sentences;
}

std::string SpokenOutcome(const Outcome& outcome, const WindowOperations& window) {
  return Joined(SpokenSentences(outcome, window));
}

std::string SpokenErrors(const Outcome& outcome) {
  return Joined(SpokenErrorSentences(outcome));
}

}  // namespace korvane
