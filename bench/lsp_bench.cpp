// SPDX-License-Identifier: MIT
// The language server's diagnostics of a 32,767-line document beside korvane-cli check on the
// same program, alternated round by round, medians: from the didOpen sent to the
// publishDiagnostics read (the server started and initialized before), against the whole
// check command (its start included). Once for a program that passes and once for one with an
// error on every statement line. The goal: at most 3 times the check.
// Usage: korvane_lsp_bench [ROUNDS]
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "bench/program_generator.h"

namespace korvane::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kGoalRatio = 3.0;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// korvane-cli check FILE with its output to /dev/null; its wall time.
double TimeCheck(const std::string& cli, const fs::path& file) {
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    execl(cli.c_str(), cli.c_str(), "check", file.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return SecondsSince(start);
}

// A korvane-cli lsp child with a pipe each way.
class Server {
 public:
  explicit Server(const std::string& cli) {
    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0) std::abort();
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      execl(cli.c_str(), cli.c_str(), "lsp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    to_ = in[1];
    from_ = out[0];
  }
  ~Server() {
    close(to_);
    close(from_);
    int status = 0;
    waitpid(pid_, &status, 0);
  }

  void Send(const nlohmann::json& message) {
    const std::string body = message.dump();
    const std::string framed = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    std::size_t sent = 0;
    while (sent < framed.size()) {
      const ssize_t n = write(to_, framed.data() + sent, framed.size() - sent);
      if (n <= 0) std::abort();
      sent += static_cast<std::size_t>(n);
    }
  }

  // The next message the server writes, as its body's text.
  std::string ReceiveText() {
    std::string header;
    while (header.find("\r\n\r\n") == std::string::npos) header.push_back(Byte());
    const std::size_t at = header.find(':');
    const std::size_t length = std::stoul(header.substr(at + 1));
    // The body in bulk: what is buffered, then straight from the pipe.
    std::string body = buffered_.substr(position_, length);
    position_ += body.size();
    std::size_t got = body.size();
    body.resize(length);
    while (got < length) {
      const ssize_t n = read(from_, body.data() + got, length - got);
      if (n <= 0) std::abort();
      got += static_cast<std::size_t>(n);
    }
    return body;
  }

  nlohmann::json Receive() { return nlohmann::json::parse(ReceiveText()); }

 private:
  char Byte() {
    if (position_ == buffered_.size()) {
      buffered_.resize(1 << 16);
      const ssize_t n = read(from_, buffered_.data(), buffered_.size());
      if (n <= 0) std::abort();
      buffered_.resize(static_cast<std::size_t>(n));
      position_ = 0;
    }
    return buffered_[position_++];
  }

  pid_t pid_ = 0;
  int to_ = -1;
  int from_ = -1;
  std::string buffered_;
  std::size_t position_ = 0;
};

// From the didOpen of `text` to its diagnostics, on a server started and initialized
// before; the diagnostics' count in `count`.
double TimeDiagnostics(const std::string& cli, const std::string& text, std::size_t& count) {
  Server server(cli);
  server.Send({{"jsonrpc", "2.0"},
               {"id", 1},
               {"method", "initialize"},
               {"params", {{"capabilities", nlohmann::json::object()}}}});
  server.Receive();
  const auto start = Clock::now();
  server.Send({{"jsonrpc", "2.0"},
               {"method", "textDocument/didOpen"},
               {"params",
                {{"textDocument",
                  {{"uri", "file:///large.kvn"},
                   {"languageId", "korvane"},
                   {"version", 1},
                   {"text", text}}}}}});
  for (;;) {
    const std::string body = server.ReceiveText();
    const double seconds = SecondsSince(start);
    const nlohmann::json message = nlohmann::json::parse(body);
    if (message.value("method", "") == "textDocument/publishDiagnostics") {
      count = message["params"]["diagnostics"].size();
      server.Send({{"jsonrpc", "2.0"}, {"id", 2}, {"method", "shutdown"}});
      server.Receive();
      server.Send({{"jsonrpc", "2.0"}, {"method", "exit"}});
      return seconds;
    }
  }
}

// The program with the ';' of every statement line taken away: an error on each of them.
std::string WithoutSemicolons(const std::string& text) {
  std::string result;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (start > 0 && line.ends_with(';')) line.pop_back();
    result += line;
    if (end < text.size()) result += '\n';
    start = end + 1;
  }
  return result;
}

bool Compare(const std::string& cli, const fs::path& folder, const char* name,
             const std::string& text, int rounds) {
  const fs::path file = folder / (std::string(name) + ".kvn");
  std::ofstream(file, std::ios::binary) << text;
  std::vector<double> check;
  std::vector<double> lsp;
  std::size_t count = 0;
  for (int round = 0; round < rounds; ++round) {
    check.push_back(TimeCheck(cli, file));
    lsp.push_back(TimeDiagnostics(cli, text, count));
  }
  const double ratio = Median(lsp) / Median(check);
  std::printf(
      "%-28s check %7.1f ms   lsp diagnostics %7.1f ms (%zu)   ratio %.2f (goal <= %.0f): %s\n",
      name, Median(check) * 1e3, Median(lsp) * 1e3, count, ratio, kGoalRatio,
      ratio <= kGoalRatio ? "met" : "MISSED");
  return ratio <= kGoalRatio;
}

}  // namespace
}  // namespace korvane::bench

int main(int argc, char** argv) {
  using namespace korvane::bench;
  signal(SIGPIPE, SIG_IGN);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  const fs::path folder =
      fs::temp_directory_path() / ("korvane-lsp-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string passing = GenerateProgram(32767);
  bool met = Compare(KORVANE_CLI_PATH, folder, "32767 lines, passing", passing, rounds);
  met = Compare(KORVANE_CLI_PATH, folder, "32767 lines, error per line", WithoutSemicolons(passing),
                rounds) &&
        met;
  fs::remove_all(folder);
  return met ? 0 : 1;
}
