#pragma once

namespace korvane {

struct Workbench;

// One press of Execute. An idle run is started (no line handled; a text of more than 32767
// lines is refused with one message and the run stays idle). Otherwise the run moves on one
// line: an "else" skips to the line after the ELSE assignment, the line is announced with
// its kind and carried out, an "if" jumps to its THEN or ELSE branch, and the last line ends
// the run. A press whose line lies past the text handles nothing. The Watch is refreshed on
// every press.
void Execute(Workbench& bench);

}  // namespace korvane
