// SPDX-License-Identifier: MIT
#include "workbench/spoken_outcome.h"

#include <string_view>

namespace korvane {
namespace {

constexpr std::string_view kMessageMark = "MESSAGE: ";
// Between two sentences of an announcement.
constexpr std::string_view kPause = ". ";

void AddSentence(std::string& spoken, std::string_view sentence) {
  if (sentence.empty()) return;
  // A sentence that ends with its own full stop needs only the blank of the pause.
  if (!spoken.empty()) spoken += spoken.back() == '.' ? kPause.substr(1) : kPause;
  spoken += sentence;
}

}  // namespace

std::string SpokenOutcome(const Outcome& outcome, const WindowOperations& window) {
  if (!outcome.carriedOut) return {};
  std::string spoken;
  if (!outcome.reason.empty()) {
    AddSentence(spoken, outcome.reason);
    return spoken;
  }
  AddSentence(spoken, outcome.spokenStatus.empty() ? outcome.status : outcome.spokenStatus);
  AddSentence(spoken, SpokenErrors(outcome));
  const bool stepping = outcome.press.has_value() || outcome.stepBack.has_value();
  if (!stepping && outcome.logLineEnd > outcome.firstLogLine) {
    const std::string last = window.GetLogLine(outcome.logLineEnd - 1);
    if (std::string_view(last).substr(0, kMessageMark.size()) == kMessageMark) {
      AddSentence(spoken, std::string_view(last).substr(kMessageMark.size()));
    }
  }
  return spoken;
}

std::string SpokenErrors(const Outcome& outcome) {
  std::string spoken;
  for (const ErrorLineWritten& error : outcome.errors) {
    AddSentence(spoken, error.text);
    AddSentence(spoken, error.explanation);
  }
  return spoken;
}

}  // namespace korvane
