// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// What a recovery copy of a changed text holds: the file the text comes from (its path as
// bytes, empty for a text from no file) and the editor's lines as their bytes.
struct RecoveredText {
  std::string filePath;
  std::vector<std::string> lines;
};

// The bytes of a recovery copy of `text`: a header line with the layout's version, then the
// path and each line as its length in decimal, LF, its bytes and LF, the lines after their
// count. Every byte of the path and the lines is kept.
std::string EncodeRecoveryCopy(const RecoveredText& text);

// The text of recovery copy bytes; nullopt for bytes that are no whole copy (a different or
// damaged file), which is then left alone.
std::optional<RecoveredText> DecodeRecoveryCopy(std::string_view bytes);

}  // namespace korvane
