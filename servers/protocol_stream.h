// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane::servers {

// The most bytes one message body may have. A program of the most lines, each of the most
// characters, each escaped as JSON's longest form, stays well below it.
inline constexpr std::size_t kMaxMessageBytes = 64 * 1024 * 1024;
// The most bytes one header line may have.
inline constexpr std::size_t kMaxHeaderLineBytes = 4096;

// Where a server's input comes from. Read gives 0 only at the end of the input (or on a
// failure, which a server treats alike).
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to `size` bytes into `into`; 0 at the end.
  virtual std::size_t Read(char* into, std::size_t size) = 0;
  // True when a Read would not wait: input is there or the input has ended. Waits at most
  // `milliseconds` (0: only looks).
  virtual bool WaitReadable(int milliseconds) = 0;
};

// Where a server's output goes. Write gives false once the reader has gone away.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual bool Write(std::string_view bytes) = 0;
};

// A file descriptor as a source (standard input).
class DescriptorSource final : public ByteSource {
 public:
  explicit DescriptorSource(int descriptor) : descriptor_(descriptor) {}
  std::size_t Read(char* into, std::size_t size) override;
  bool WaitReadable(int milliseconds) override;

 private:
  int descriptor_;
};

// A file descriptor as a sink (standard output); a closed pipe gives false, not a signal.
class DescriptorSink final : public ByteSink {
 public:
  explicit DescriptorSink(int descriptor) : descriptor_(descriptor) {}
  bool Write(std::string_view bytes) override;

 private:
  int descriptor_;
};

// Bytes held in memory as a source: for tests and the fuzz target. Always readable.
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string bytes) : bytes_(std::move(bytes)) {}
  std::size_t Read(char* into, std::size_t size) override;
  bool WaitReadable(int) override { return true; }

 private:
  std::string bytes_;
  std::size_t position_ = 0;
};

// A sink that keeps what it was given; one that refuses every write after `limit` bytes
// stands for a reader that went away.
class MemorySink final : public ByteSink {
 public:
  explicit MemorySink(std::size_t limit = static_cast<std::size_t>(-1)) : limit_(limit) {}
  bool Write(std::string_view bytes) override;
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  std::size_t limit_;
};

// What reading one message gave.
enum class ReadStatus {
  kMessage,       // a whole body was read
  kEnd,           // the input ended (between messages or inside one)
  kBadHeader,     // a header block without a valid Content-Length; the block was passed over
  kTooLarge,      // a body longer than kMaxMessageBytes; it was read and dropped
  kBrokenHeader,  // a header line longer than kMaxHeaderLineBytes: the framing is lost
};

// Reads messages framed as "Content-Length: N" header lines, an empty line and N bytes of
// body, the framing both protocols share. Other header fields are passed over.
class MessageReader {
 public:
  explicit MessageReader(ByteSource& source) : source_(source) {}

  // Reads the next message into `body`.
  ReadStatus Read(std::string& body);

  // True when a message (or the end) can be read without waiting longer than `milliseconds`.
  bool WaitReadable(int milliseconds);

 private:
  // The next byte; false at the end.
  bool Next(char& c);
  // Reads one header line without its CR LF; false at the end or when it is too long
  // (`tooLong` then says so).
  bool ReadHeaderLine(std::string& line, bool& tooLong);

  ByteSource& source_;
  std::string buffer_;
  std::size_t position_ = 0;
};

// Writes `body` as one framed message; false once the reader has gone away.
bool WriteMessage(ByteSink& sink, std::string_view body);

}  // namespace korvane::servers
