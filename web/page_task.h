// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "window/window_operations.h"

namespace korvane::web {

// What the page's module shares with its other files: the transfer buffer the page wrote the
// call's text into, the result a call gives (its pointer, the size by ResultSize()), the
// JSON string form that carries every byte, and the page's window after the editor's text,
// when `editorGiven`, went into it.
std::string& PageTransfer();
const char* GivePageResult(std::string text);
void AppendPageJsonString(std::string& out, std::string_view text);
const WindowOperations& PageWindowAfterTakingText(bool editorGiven);

}  // namespace korvane::web
