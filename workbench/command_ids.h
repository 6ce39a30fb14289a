// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace korvane {

// The command table of the main window: every menu item and both buttons, with their ids.
// Every command is enabled at every moment; each handler decides what to do in the state.
enum class CommandId : int {
  kNewText = 57600,
  kOpenText = 57601,
  kSaveText = 57603,
  kNewLog = 32780,
  kSaveLog = 32775,
  kExit = 32774,
  kSyntaxCheck = 32776,
  kOptimize = 32777,
  kAbout = 32779,
  kStepBack = 32781,
  kExecute = 1003,
  kStop = 1004,
};

// A command of the table and the name a front end knows it by.
struct CommandName {
  CommandId id;
  std::string_view name;
};

// Every command of the table, once: a front end that is no C++ (the page) reads the ids from
// here instead of writing them again.
inline constexpr CommandName kCommandNames[] = {
    {CommandId::kNewText, "NewText"},
    {CommandId::kOpenText, "OpenText"},
    {CommandId::kSaveText, "SaveText"},
    {CommandId::kNewLog, "NewLog"},
    {CommandId::kSaveLog, "SaveLog"},
    {CommandId::kExit, "Exit"},
    {CommandId::kSyntaxCheck, "SyntaxCheck"},
    {CommandId::kOptimize, "Optimize"},
    {CommandId::kAbout, "About"},
    {CommandId::kStepBack, "StepBack"},
    {CommandId::kExecute, "Execute"},
    {CommandId::kStop, "Stop"},
};

}  // namespace korvane
