// SPDX-License-Identifier: MIT
#include "servers/protocol_stream.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>

namespace korvane::servers {
namespace {

// Bytes asked of the source at once.
constexpr std::size_t kReadChunk = 64 * 1024;
// Has to stay in lower case, because ContentLength lowers only the input before comparing.
constexpr std::string_view kLengthField = "content-length:";

// The value of a "Content-Length: N" line (field name in any case, blanks around N); nullopt
// for another field or a value that is no count.
std::optional<std::size_t> ContentLength(std::string_view line) {
  if (line.size() < kLengthField.size()) return std::nullopt;
  for (std::size_t i = 0; i < kLengthField.size(); ++i) {
    const char c = line[i];
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != kLengthField[i]) return std::nullopt;
  }
  std::string_view value = line.substr(kLengthField.size());
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
  std::size_t length = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
  // The number must fill the whole value: "12x" stops early, "-1" does not parse as an unsigned
  // count, and a count too big for size_t reports an error.
  if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
    return std::nullopt;
  }
  return length;
}

}  // namespace

std::size_t DescriptorSource::Read(char* into, std::size_t size) {
  for (;;) {
    const ssize_t got = read(descriptor_, into, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    // A signal that interrupts the read is no end of input, so the read is tried again; any other
    // failure is reported as the end.
    if (errno != EINTR) return 0;
  }
}

bool DescriptorSource::WaitReadable(int milliseconds) {
  pollfd watched{descriptor_, POLLIN, 0};
  for (;;) {
    const int ready = poll(&watched, 1, milliseconds);
    // A hang-up also counts as ready, so a closed pipe gives true and the next Read finds the end.
    if (ready >= 0) return ready > 0;
    if (errno != EINTR) return true;  // a failing poll: let the read find out
  }
}

bool DescriptorSink::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // One write may take only part of the bytes, so the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::size_t MemorySource::Read(char* into, std::size_t size) {
  const std::size_t count = std::min(size, bytes_.size() - position_);
  std::memcpy(into, bytes_.data() + position_, count);
  position_ += count;
  return count;
}

bool MemorySink::Write(std::string_view bytes) {
  // A write that does not fit is refused whole: with a limit of 10 and 8 bytes held, 3 more leave
  // the 8 as they were.
  if (bytes_.size() + bytes.size() > limit_) return false;
  bytes_.append(bytes);
  return true;
}

bool MessageReader::Next(char& c) {
  // The buffer is refilled only when every byte in it has been used, since the refill overwrites
  // it.
  if (position_ == buffer_.size()) {
    buffer_.resize(kReadChunk);
    const std::size_t got = source_.Read(buffer_.data(), buffer_.size());
    buffer_.resize(got);
    position_ = 0;
    if (got == 0) return false;
  }
  c = buffer_[position_++];
  return true;
}

bool MessageReader::ReadHeaderLine(std::string& line, bool& tooLong) {
  line.clear();
  char c = 0;
  while (Next(c)) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
    // The test comes before the byte is added, so a line of exactly the limit still passes if its
    // line feed follows. A CR counts towards the limit.
    if (line.size() == kMaxHeaderLineBytes) {
      tooLong = true;
      return false;
    }
    line.push_back(c);
  }
  return false;
}

ReadStatus MessageReader::Read(std::string& body) {
  body.clear();
  std::optional<std::size_t> length;
  bool sawField = false;
  std::string line;
  for (;;) {
    bool tooLong = false;
    if (!ReadHeaderLine(line, tooLong))
      return tooLong ? ReadStatus::kBrokenHeader : ReadStatus::kEnd;
    if (line.empty()) {
      // Blank lines before the first field are passed over; after one they end the block.
      if (!sawField) continue;
      break;
    }
    sawField = true;
    if (const std::optional<std::size_t> value = ContentLength(line)) length = value;
  }
  // Without a length the body cannot be skipped, so the next Read starts right after the empty
  // line.
  if (!length) return ReadStatus::kBadHeader;
  // A body over the limit is still read to its end, unstored, so that the next message starts at
  // its own header.
  const bool keep = *length <= kMaxMessageBytes;
  // Room grows with the bytes that come, so a length the input never fills costs nothing.
  if (keep) body.reserve(std::min(*length, kReadChunk));
  std::size_t left = *length;
  while (left > 0) {
    if (position_ == buffer_.size()) {
      char c = 0;
      if (!Next(c)) return ReadStatus::kEnd;
      // Next fills the buffer but also takes a byte; stepping back leaves that byte for the block
      // copy below.
      --position_;
    }
    // Bytes of the next message stay in the buffer: with 100 left and 300 buffered, 100 are taken
    // and 200 wait for the next Read.
    const std::size_t take = std::min(left, buffer_.size() - position_);
    if (keep) body.append(buffer_, position_, take);
    position_ += take;
    left -= take;
  }
  return keep ? ReadStatus::kMessage : ReadStatus::kTooLarge;
}

bool MessageReader::WaitReadable(int milliseconds) {
  // Buffered bytes are looked at first, because the source may have nothing more to give while a
  // message already waits here.
  return position_ < buffer_.size() || source_.WaitReadable(milliseconds);
}

bool WriteMessage(ByteSink& sink, std::string_view body) {
  const std::string header = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
  return sink.Write(header) && sink.Write(body);
}

}  // namespace korvane::servers
