// SPDX-License-Identifier: MIT
#pragma once

// The long-input mode of a fuzz target: built with KORVANE_FUZZ_LONG, the target takes its
// input as three bytes of a repeat count R (little-endian) and then HEAD [SOH BODY [SOH TAIL]]
// (SOH the byte 0x01), and works on HEAD, BODY written R times over (each '@' in a copy
// replaced by that copy's number, so that copies can differ) and TAIL, at most `maxBytes`
// long; without a SOH, HEAD is the body. A few bytes of input so stand for inputs of many
// megabytes, as a hostile or unlucky user writes them, and the mutations still steer them.
// Without KORVANE_FUZZ_LONG the input is taken as it is.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvane::fuzz {

// The bytes a target works on, from its `input`; never longer than `maxBytes` in long mode.
inline std::string Expanded(std::string_view input, std::size_t maxBytes) {
#ifndef KORVANE_FUZZ_LONG
  (void)maxBytes;
  return std::string(input);
#else
  constexpr std::size_t kHeader = 3;
  if (input.size() <= kHeader) return std::string(input);
  std::size_t repeats = 0;
  for (std::size_t i = 0; i < kHeader; ++i) {
    repeats |= static_cast<std::size_t>(static_cast<unsigned char>(input[i])) << (8 * i);
  }
  constexpr char kSeparator = '\x01';
  std::string_view head = input.substr(kHeader);
  std::string_view piece;
  std::string_view tail;
  if (const std::size_t first = head.find(kSeparator); first == std::string_view::npos) {
    piece = head;
    head = {};
  } else {
    piece = head.substr(first + 1);
    head = head.substr(0, first);
    if (const std::size_t second = piece.find(kSeparator); second != std::string_view::npos) {
      tail = piece.substr(second + 1);
      piece = piece.substr(0, second);
    }
  }
  std::string bytes(head);
  for (std::size_t copy = 0; copy < repeats && bytes.size() < maxBytes; ++copy) {
    const std::string number = std::to_string(copy);
    for (const char c : piece) {
      if (c == '@') {
        bytes += number;
      } else {
        bytes += c;
      }
    }
  }
  bytes.append(tail);
  if (bytes.size() > maxBytes) bytes.resize(maxBytes);
  return bytes;
#endif
}

}  // namespace korvane::fuzz
