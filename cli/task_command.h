// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>

#include "cli/options.h"

namespace korvane::cli {

// korvane-cli task student TASK [-o FILE]: writes the learner's copy of TASK to FILE, or to
// standard output: no reference and no hidden case, every visible case with the expected
// values and verdict of the reference's run, and a line "hidden-cases N". korvane-cli task
// check TASK: writes every problem of TASK ("TASK:LINE: what is wrong") to standard error.
// Exit 0 when done (check: the task is sound), 2 on a usage error, a task file that cannot
// be read or is malformed, a reference that cannot be used, a case the reference does not
// meet, or an output file that cannot be written.
int TaskCommand(const ParsedArguments& args, std::istream& in, std::ostream& out,
                std::ostream& err);

}  // namespace korvane::cli
