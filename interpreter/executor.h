#pragma once

#include <optional>

namespace korvane {

struct Workbench;

// What one press of Execute did, for a front end to show without reading the log.
struct PressResult {
  // The line the press announced and carried out; none for the start press and for a press
  // that found no line inside the text.
  std::optional<int> handledLine;
};

// One press of Execute. An idle run is started (no line handled; a text of more than 32767
// lines is refused with one message and the run stays idle). Otherwise the run moves on one
// line: an "else" skips to the line after the ELSE assignment, the line is announced with
// its kind and carried out, an "if" jumps to its THEN or ELSE branch, and the last line ends
// the run. A press whose line lies past the text handles nothing. The Watch is refreshed on
// every press. Reports what the press did.
PressResult Execute(Workbench& bench);

}  // namespace korvane
