// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "interpreter/executor.h"
#include "interpreter/narration.h"
#include "window/run_state.h"
#include "window/trace_table.h"

namespace korvane {

struct Workbench;

// The trace row of the press just made on `bench`, numbered `press`, from its record and the
// run as it stood before it: the handled line's text (and an "if"'s condition) read from the
// editor, and every letter as the press left it. Never fails.
TraceRow MakeTraceRow(const Workbench& bench, long long press, const PressRecord& record,
                      const RunState& runBefore);

// Adds the row of the remembered press just made (ExecuteRemembered does): a start press
// begins the rows of a new run, numbered from 1. The predictions made for it go into the row,
// each judged right when its letter holds the value it names after the press.
void AddTraceRow(Workbench& bench, const PressRecord& record, const RunState& runBefore);

// The narration of row `index` of the rows of one run, `rows` (the row before it gives the
// variables its press found). Made when asked, so that a long run keeps no sentence per press.
std::string TraceNarration(std::span<const TraceRow> rows, std::size_t index);
// The same narration as a phrase, for a front end that words it in its own language.
Phrase TraceNarrationOf(std::span<const TraceRow> rows, std::size_t index);

// The narration of the latest row of the latest run; empty when there is none.
std::string LatestNarration(const Workbench& bench);
// The same narration as a phrase; nullopt when there is none.
std::optional<Phrase> LatestNarrationOf(const Workbench& bench);

// Drops the row of the latest press, as Step Back undoes it; the rows of the run before come
// back when it was a start press. Nothing when there is no row.
void DropLatestTraceRow(Workbench& bench);

// Drops the rows of the runs before the latest one, which no Step Back can reach once the
// presses are forgotten.
void DropEarlierTraceRuns(Workbench& bench);

// The rows of the latest run, its start press first; empty before any remembered press.
std::span<const TraceRow> RunTraceRows(const Workbench& bench);

// Whether Step Back can take the run back to just after its press `presses` (1 for the start
// press): that press is a row of the run and every press after it is remembered.
bool CanGoBackTo(const Workbench& bench, std::size_t presses);

// Steps back until the latest run has `presses` rows, which leaves the workbench exactly as
// those presses left it. False, with nothing changed, when CanGoBackTo is false.
bool GoBackTo(Workbench& bench, std::size_t presses);

}  // namespace korvane
