// SPDX-License-Identifier: MIT
// korvane-cli as a process among real faults: output that cannot be written, a reader that
// goes away, a file-size limit, a signal in the middle of a save, hostile names, a folder
// deeper than the descriptors a process may hold, answers without end, and a hostile program
// whose log is hundreds of megabytes. Every case runs the real executable in a child process
// with the limit or the signal set for it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/child_process.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

constexpr std::size_t kMebibyte = 1024 * 1024;
constexpr int kMaxAttempts = 20;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

Lines SplitLines(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A program of `lines` lines: the declaration, begin, `body` repeated, end.
std::string Program(std::size_t lines, std::string_view body) {
  std::string text = "var a;\nbegin\n";
  for (std::size_t i = 0; i + 3 < lines; ++i) text.append(body).push_back('\n');
  return text + "end.";
}

// A readln( line that asks for `a` 122 times: the most a line of 254 characters asks.
std::string LongestReadln() {
  std::string line = "readln(a";
  for (int i = 1; i < 122; ++i) line += ",a";
  return line + ");";
}

// A folder of real files for each test, removed afterwards (with a file system mounted in it).
class Reliability : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "korvane-reliability-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    if (!mounted_.empty()) ::umount2(mounted_.c_str(), MNT_DETACH);
    RemoveDeepChain(PathOf("top"));
    fs::remove_all(dir_);
  }

  // Removes the chain of folders `top`/d/d/... of the deep walk's test from its deepest level
  // up, by path: a removal that holds a descriptor per level, as fs::remove_all does, runs out
  // of descriptors under a default limit of 1024.
  static void RemoveDeepChain(std::string path) {
    const std::size_t top = path.size();
    while (fs::is_directory(path + "/d")) path += "/d";
    fs::remove(path + "/prog.kvn");
    for (; path.size() > top; path.resize(path.size() - 2)) ::rmdir(path.c_str());
    ::rmdir(path.c_str());
  }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  ChildOutcome Run(const Launch& launch) {
    return Finish(Start(launch, PathOf("stdout"), PathOf("stderr")), PathOf("stdout"),
                  PathOf("stderr"));
  }

  // A file system of `bytes` bytes mounted at the folder `name`; nullopt where the test may
  // not mount one (not root, or in a container without the right).
  std::optional<std::string> MountSmallFileSystem(const std::string& name, std::size_t bytes) {
    const std::string path = PathOf(name);
    fs::create_directory(path);
    const std::string options = "size=" + std::to_string(bytes);
    if (::mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) != 0) return std::nullopt;
    mounted_ = path;
    return path;
  }

  // The names in the folder (a save leaves no temporary file behind), sorted, without the
  // child's two output files.
  Lines FolderNames(const fs::path& folder) const {
    Lines names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name != "stdout" && name != "stderr") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
  std::string mounted_;
};

TEST_F(Reliability, OutputThatCannotBeWrittenEndsInOneLineAndStatus2) {
  const std::string program = PathOf("p.kvn");
  WriteBytes(program, "var a;\nbegin\na:=1;\nend.\n");
  fs::create_directory(PathOf("batch"));
  for (const char* name : {"a.kvn", "b.kvn", "c.kvn"}) WriteBytes(PathOf("batch/") + name, "x\n");
  const std::string big = PathOf("big.kvn");
  WriteBytes(big, Program(20000, "a:=a+1;"));
  const std::optional<std::string> small = MountSmallFileSystem("small", 64 * 1024);

  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string target;  // where standard output goes; "" for a closed standard output
    const char* reason;
  };
  std::vector<Case> cases = {
      {"JSON into a full device",
       {"check", "--json", program},
       "/dev/full",
       "no space left on the disk"},
      // no summary line after output that was lost
      {"a batch into a full device",
       {"check", PathOf("batch")},
       "/dev/full",
       "no space left on the disk"},
      {"a closed standard output", {"run", program}, "", "bad file descriptor"},
  };
  if (small) {
    cases.push_back({"a program cut short by a full disk",
                     {"optimize", big},
                     *small + "/out.kvn",
                     "no space left on the disk"});
  } else {
    std::cout << "[  SKIPPED ] no file system can be mounted here; /dev/full stands for one\n";
  }
  for (const Case& c : cases) {
    Launch launch{c.args};
    launch.outFd = c.target.empty() ? -2 : ::open(c.target.c_str(), O_WRONLY | O_CREAT, 0600);
    const ChildOutcome outcome = Run(launch);
    if (launch.outFd >= 0) ::close(launch.outFd);
    EXPECT_EQ(outcome.status, 2) << c.what;
    std::string expected = std::string("korvane-cli: cannot write the output: ") + c.reason + "\n";
    if (c.args[0] == "optimize") {
      // optimize writes its log after the text; the failure line is the last.
      EXPECT_TRUE(outcome.err.ends_with(expected)) << c.what << ": " << outcome.err;
    } else {
      EXPECT_EQ(outcome.err, expected) << c.what;
    }
  }
}

TEST_F(Reliability, AReaderThatGoesAwayEndsTheCommandQuietlyBySigpipe) {
  WriteBytes(PathOf("p.kvn"), "x\n");
  // Enough output that it cannot all wait in the pipe.
  const std::vector<std::string> args(3000, PathOf("p.kvn"));
  for (const bool ignoredByParent : {false, true}) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    Launch launch{{"check"}};
    launch.args.insert(launch.args.end(), args.begin(), args.end());
    launch.outFd = ends[1];
    if (ignoredByParent) launch.inChild = [] { std::signal(SIGPIPE, SIG_IGN); };
    const ChildOutcome outcome = Run(launch);
    ::close(ends[1]);
    EXPECT_EQ(outcome.signal, SIGPIPE) << "SIGPIPE ignored by the parent: " << ignoredByParent;
    EXPECT_EQ(outcome.err, "") << "SIGPIPE ignored by the parent: " << ignoredByParent;
  }
}

TEST_F(Reliability, ASaveBeyondTheFileSizeLimitIsRefusedAndTheOldFileKept) {
  WriteBytes(PathOf("big.kvn"), Program(2000, "a:=a+1;"));
  const std::string old = "var a;\r\nbegin\r\nend.\r\n";
  struct Case {
    const char* step;
    const char* target;
    const char* subject;
  };
  const Case cases[] = {{"save:", "copy.kvn", "File"}, {"save-log:", "run.kvj", "Log"}};
  for (const Case& c : cases) {
    const std::string target = PathOf(c.target);
    WriteBytes(target, old);
    Launch launch{{"session", PathOf("big.kvn")}};
    // Save Log writes a log as long as the program: Syntax Check logs a line per line.
    if (std::string_view(c.step) == "save-log:") {
      for (int i = 0; i < 20; ++i) launch.args.push_back("check");
    }
    launch.args.push_back(c.step + target);
    launch.inChild = [] {
      const rlimit small{4096, 4096};
      ::setrlimit(RLIMIT_FSIZE, &small);
    };
    // The limit holds for standard output too, so the log comes back through a pipe.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    launch.outFd = ends[1];
    const ChildOutcome outcome = Run(launch);
    ::close(ends[1]);
    std::string out(64 * 1024, '\0');
    const ssize_t got = ::read(ends[0], out.data(), out.size());
    ::close(ends[0]);
    out.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    EXPECT_EQ(outcome.status, 0) << c.step << " signal " << outcome.signal << outcome.err;
    const Lines log = SplitLines(out);
    EXPECT_NE(std::find(log.begin(), log.end(),
                        std::string("MESSAGE: ") + c.subject + " has not been saved: " + target +
                            " (write failed: the file would be too large)"),
              log.end())
        << c.step;
    EXPECT_EQ(ReadBytes(target), old) << c.step;
    fs::remove(target);
    EXPECT_EQ(FolderNames(dir_), Lines{"big.kvn"}) << c.step;
    EXPECT_LT(out.size(), 60000U) << "the pipe held all of the log";
  }
}

// A save of the largest program is stopped the moment its temporary file appears; the signal
// then comes while it is in the middle of writing. A save that was over first is tried again.
TEST_F(Reliability, ASignalDuringASaveRemovesTheTemporaryFile) {
  const std::string program = PathOf("big.kvn");
  // The largest program there is: 32767 lines of 253 characters, about 8 MB to write.
  WriteBytes(program, Program(32767, "a:=a+1;" + std::string(246, ' ')));
  fs::create_directory(PathOf("out"));
  const std::string target = PathOf("out/copy.kvn");
  const std::string old = "var a;\r\nbegin\r\nend.\r\n";
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGABRT}) {
    bool caught = false;
    for (int attempt = 0; attempt < kMaxAttempts && !caught; ++attempt) {
      WriteBytes(target, old);
      const int watch = ::inotify_init1(IN_CLOEXEC);
      ASSERT_GE(watch, 0);
      ASSERT_GE(::inotify_add_watch(watch, PathOf("out").c_str(), IN_CREATE), 0);
      const pid_t child =
          Start(Launch{{"session", program, "save:" + target}}, PathOf("stdout"), PathOf("stderr"));
      // The first file created in the folder is the save's temporary file.
      alignas(inotify_event) char event[sizeof(inotify_event) + NAME_MAX + 1];
      pollfd ready{watch, POLLIN, 0};
      const bool created = ::poll(&ready, 1, 10000) == 1 && ::read(watch, event, sizeof event) > 0;
      ::kill(child, SIGSTOP);
      ::close(watch);
      ASSERT_TRUE(created);
      const std::string temporary =
          PathOf("out/") + reinterpret_cast<const inotify_event*>(event)->name;
      // Caught in the middle only when the temporary file is still there with the child stopped.
      caught = fs::exists(temporary);
      ::kill(child, signal);
      ::kill(child, SIGCONT);
      const ChildOutcome outcome = Finish(child, PathOf("stdout"), PathOf("stderr"));
      if (!caught) continue;
      EXPECT_EQ(outcome.signal, signal) << "signal " << signal;
      EXPECT_FALSE(fs::exists(temporary)) << "signal " << signal;
      EXPECT_EQ(ReadBytes(target), old) << "signal " << signal;
      EXPECT_EQ(FolderNames(PathOf("out")), Lines{"copy.kvn"}) << "signal " << signal;
    }
    if (!caught) std::cout << "[  SKIPPED ] every save of signal " << signal << " ended first\n";
  }
}

// Two saves of different programs to one target at the same moment, 200 times: the target
// holds one program or the other whole, never a mix. A target of several hard links is written
// in place, under an advisory lock; a target of one name is replaced by a rename.
TEST_F(Reliability, RacingSavesToOneTargetNeverMix) {
  constexpr int kRounds = 200;
  // Two programs of the same length, about 4 MB each, that differ on every line.
  const std::string first = PathOf("first.kvn");
  const std::string second = PathOf("second.kvn");
  WriteBytes(first, Program(16000, "a:=a+1;" + std::string(240, ' ')));
  WriteBytes(second, Program(16000, "a:=a+2;" + std::string(240, ' ')));
  std::string firstBytes;
  std::string secondBytes;
  for (const auto& [path, bytes] : {std::pair{first, &firstBytes}, {second, &secondBytes}}) {
    const ChildOutcome saved = Run(Launch{{"session", path, "save:" + PathOf("copy.kvn")}});
    ASSERT_EQ(saved.status, 0) << saved.err;
    *bytes = ReadBytes(PathOf("copy.kvn"));
  }
  ASSERT_EQ(firstBytes.size(), secondBytes.size());
  for (const bool linked : {true, false}) {
    const std::string target = PathOf(linked ? "linked.kvn" : "single.kvn");
    WriteBytes(target, "end.\r\n");
    if (linked) fs::create_hard_link(target, PathOf("other-name.kvn"));
    int mixed = 0;
    for (int round = 0; round < kRounds; ++round) {
      const pid_t one =
          Start(Launch{{"session", first, "save:" + target}}, PathOf("out1"), PathOf("err1"));
      const pid_t two =
          Start(Launch{{"session", second, "save:" + target}}, PathOf("out2"), PathOf("err2"));
      const ChildOutcome oneDone = Finish(one, PathOf("out1"), PathOf("err1"));
      const ChildOutcome twoDone = Finish(two, PathOf("out2"), PathOf("err2"));
      ASSERT_EQ(oneDone.status, 0) << oneDone.err;
      ASSERT_EQ(twoDone.status, 0) << twoDone.err;
      const std::string bytes = ReadBytes(target);
      if (bytes != firstBytes && bytes != secondBytes) ++mixed;
    }
    EXPECT_EQ(mixed, 0) << (linked ? "hard-linked" : "single") << " target, of " << kRounds;
    if (linked) {
      EXPECT_EQ(ReadBytes(PathOf("other-name.kvn")), ReadBytes(target));
    }
  }
}

TEST_F(Reliability, ControlBytesInNamesAreShownEscapedAndJsonKeepsThem) {
  const std::string folder = PathOf("in");
  fs::create_directory(folder);
  // Each name would forge lines of the output, or steer the terminal, if it were shown raw.
  const std::string forging = "z\n== zed.kvn\nMESSAGE: Fourth stage of checking - SUCCESS\nx.kvn";
  WriteBytes(folder + "/" + forging, "var a;\n");
  WriteBytes(folder + "/e\x1b[2Jsc.kvn", "var a;\n");
  WriteBytes(folder + "/cr\rname.kvn", "var a;\n");
  const ChildOutcome check = Run(Launch{{"check", folder}});
  EXPECT_EQ(check.status, 1);
  Lines headers;
  for (const std::string& line : SplitLines(check.out)) {
    if (line.starts_with("== ")) headers.push_back(line);
    EXPECT_NE(line, "MESSAGE: Fourth stage of checking - SUCCESS");
  }
  EXPECT_EQ(headers,
            (Lines{"== " + folder + "/cr\\x0Dname.kvn", "== " + folder + "/e\\x1B[2Jsc.kvn",
                   "== " + folder +
                       "/z\\x0A== zed.kvn\\x0AMESSAGE: Fourth stage of checking - "
                       "SUCCESS\\x0Ax.kvn"}));
  EXPECT_EQ(check.out.find_first_of("\r\x1b"), std::string::npos);
  EXPECT_EQ(check.err, "korvane-cli: 3 files, 0 passed, 3 failed, 0 unreadable\n");

  // A name that cannot be read is one line of standard error as well.
  const ChildOutcome missing = Run(Launch{{"check", folder + "/no\nsuch.kvn"}});
  EXPECT_EQ(missing.err, "korvane-cli: " + folder + "/no\\x0Asuch.kvn: no such file or folder\n");

  // JSON names the file by its own bytes.
  const ChildOutcome json = Run(Launch{{"check", "--json", folder + "/" + forging}});
  EXPECT_NE(json.out.find("\"path\":\"" + folder + "/z\\n== zed.kvn\\nMESSAGE"), std::string::npos);

  // A saved log keeps the whole line of a name with a line break.
  const std::string log = folder + "/a\nb.kvj";
  const ChildOutcome session =
      Run(Launch{{"session", folder + "/cr\rname.kvn", "save-log:" + log}});
  EXPECT_EQ(session.status, 0);
  EXPECT_EQ(ReadBytes(log), "MESSAGE: Log has been saved: " + folder + "/a\\x0Ab.kvj\r\n");
}

TEST_F(Reliability, AFolderWalkOfAnyDepthHoldsFewDescriptors) {
  std::string deep = PathOf("top");
  ASSERT_EQ(::mkdir(deep.c_str(), 0700), 0);
  for (int level = 0; level < 1200; ++level) {
    deep += "/d";
    ASSERT_EQ(::mkdir(deep.c_str(), 0700), 0) << level;
  }
  WriteBytes(deep + "/prog.kvn", "var a;\nbegin\na:=1;\nend.\n");
  Launch launch{{"check", PathOf("top")}};
  launch.inChild = [] {
    const rlimit few{32, 32};
    ::setrlimit(RLIMIT_NOFILE, &few);
  };
  const ChildOutcome outcome = Run(launch);
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.err, "korvane-cli: 1 files, 1 passed, 0 failed, 0 unreadable\n");
}

TEST_F(Reliability, AnswersAreReadAsNeededAndALineOverOneMebibyteStops) {
  const std::string program = PathOf("three.kvn");
  WriteBytes(program, "var a;\nbegin\nreadln(a,a,a);\nend.\n");
  const std::string tooLong = std::string(kMebibyte + 1, '1');
  WriteBytes(PathOf("long-third.txt"), "1\n2\n" + tooLong + "\n3\n");
  WriteBytes(PathOf("longest.txt"), std::string(kMebibyte, '1') + "\r\n1\n1\n");
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int inFd;  // standard input, -1 for none
    int status;
    std::string err;
  };
  int endless[2];
  ASSERT_EQ(::pipe(endless), 0);
  const std::string twoAnswers = "1\n2\n3\n";
  ASSERT_EQ(::write(endless[1], twoAnswers.data(), twoAnswers.size()),
            static_cast<ssize_t>(twoAnswers.size()));
  int longInput[2];
  ASSERT_EQ(::pipe2(longInput, O_NONBLOCK), 0);
  ASSERT_GT(::write(longInput[1], tooLong.data(), 60000), 0);
  const Case cases[] = {
      {"an answer line without end",
       {"run", "--answers", "/dev/zero", program},
       -1,
       2,
       "korvane-cli: run: answers file /dev/zero: answer line 1 is longer than 1 MiB\n"},
      {"a line over the limit where it is asked for",
       {"run", "--answers", PathOf("long-third.txt"), program},
       -1,
       2,
       "korvane-cli: run: answers file " + PathOf("long-third.txt") +
           ": answer line 3 is longer than 1 MiB\n"},
      // one mebibyte and a CR LF is still an answer (a wrong one: far too many digits)
      {"the longest answer line", {"run", "--answers", PathOf("longest.txt"), program}, -1, 1, ""},
      // the writer never closes its end: only what is asked for is read
      {"a pipe that stays open",
       {"run", "--answers", "/dev/fd/" + std::to_string(endless[0]), program},
       -1,
       0,
       ""},
      {"standard input that stays open", {"run", program}, endless[0], 0, ""},
  };
  for (const Case& c : cases) {
    Launch launch{c.args};
    launch.inFd = c.inFd;
    // A command that waited for the end of its answers would wait for ever.
    launch.inChild = [] { ::alarm(60); };
    const ChildOutcome outcome = Run(launch);
    EXPECT_EQ(outcome.status, c.status) << c.what << " (signal " << outcome.signal << ")";
    EXPECT_EQ(outcome.err, c.err) << c.what;
    if (c.status == 2) {
      // The output ends where the answers failed: the press that asked is not shown whole.
      EXPECT_EQ(outcome.out.find("END_OF_PROGRAM"), std::string::npos) << c.what;
    }
    // Both runs of an open pipe answered the three questions they asked, and no more.
    if (c.inFd >= 0 || c.args[2].starts_with("/dev/fd/")) {
      ASSERT_EQ(::write(endless[1], twoAnswers.data(), twoAnswers.size()),
                static_cast<ssize_t>(twoAnswers.size()));
    }
  }
  ::close(endless[0]);
  ::close(endless[1]);
  ::close(longInput[0]);
  ::close(longInput[1]);
}

// Where a long log's temporary file would go, made unusable in one of three ways.
enum class LogFolder {
  kFull,                // $TMPDIR a small file system that fills up
  kMissingTmpReadOnly,  // $TMPDIR missing and /tmp read-only (in a mount namespace of its own)
};

// The child's set-up for `folder`; false where the test may not mount (not root, a container).
bool BreakLogFolder(LogFolder folder, const std::string& full) {
  if (folder == LogFolder::kFull) return ::setenv("TMPDIR", full.c_str(), 1) == 0;
  return ::setenv("TMPDIR", "/no/such/folder", 1) == 0 && ::unshare(CLONE_NEWNS) == 0 &&
         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("tmpfs", "/tmp", "tmpfs", MS_RDONLY, "size=64k") == 0;
}

// A log longer than memory holds, whose temporary file cannot be made or written: the command
// stops with one line and status 2 before any record or file is written from the log, and a
// log file already there is kept.
TEST_F(Reliability, ALogThatCannotBeKeptStopsBeforeAnythingIsWrittenFromIt) {
  const std::optional<std::string> full = MountSmallFileSystem("full", 1024 * 1024);
  if (!full) GTEST_SKIP() << "no file system can be mounted here";
  // About 250,000 log lines of 20 MB, far past what the log keeps in memory.
  const std::string program = PathOf("long.kvn");
  WriteBytes(program, Program(2000, LongestReadln()));
  const std::string saved = PathOf("kept.kvj");
  const std::string old = "MESSAGE: an older log\r\n";
  // Each press on a readln( line logs 123 lines: 1,600 presses make a log of 4 MB and more.
  std::vector<std::string> session = {"session", "-"};
  session.insert(session.end(), 1600, "execute");
  session.push_back("save-log:" + saved);
  struct Case {
    const char* what;
    std::vector<std::string> args;
    LogFolder folder;
    const char* reason;
  };
  const Case cases[] = {
      {"run --json, the temporary file's disk full",
       {"run", "--json", "-"},
       LogFolder::kFull,
       "no space left on the disk"},
      {"Save Log over an existing file, the temporary file's disk full", session, LogFolder::kFull,
       "no space left on the disk"},
      {"run --trace, the temporary file's disk full",
       {"run", "--trace", "-"},
       LogFolder::kFull,
       "no space left on the disk"},
      {"run --json, no folder for a temporary file",
       {"run", "--json", "-"},
       LogFolder::kMissingTmpReadOnly,
       "the disk is read-only"},
  };
  for (const Case& c : cases) {
    WriteBytes(saved, old);
    Launch launch{c.args};
    launch.inFd = ::open(program.c_str(), O_RDONLY);
    const std::string& fullFolder = *full;
    const LogFolder folder = c.folder;
    launch.inChild = [folder, fullFolder] {
      if (!BreakLogFolder(folder, fullFolder)) ::_exit(99);
    };
    const ChildOutcome outcome = Run(launch);
    ::close(launch.inFd);
    if (outcome.status == 99) {
      std::cout << "[  SKIPPED ] " << c.what << ": no mount namespace here\n";
      continue;
    }
    EXPECT_EQ(outcome.status, 2) << c.what << " (signal " << outcome.signal << ")";
    EXPECT_EQ(outcome.err, std::string("korvane-cli: the log cannot be kept: ") + c.reason + "\n")
        << c.what;
    if (c.args[1] == "--json") {
      EXPECT_EQ(outcome.out, "") << c.what << ": " << outcome.out.substr(0, 200);
    }
    if (c.args[1] == "--trace") {
      // The records of the presses before the failure, none with a lost line ("").
      EXPECT_NE(outcome.out, "") << c.what;
      EXPECT_EQ(outcome.out.find("\"\""), std::string::npos) << c.what;
    }
    EXPECT_EQ(ReadBytes(saved), old) << c.what;
  }
}

// Peak memory of each command on the most hostile program there is: 32764 readln( lines that
// each ask 122 times, a log of hundreds of megabytes. It must stay under 64 MiB plus twice the
// file size, whatever the log; answers of a mebibyte each, or millions of empty ones, change
// nothing, and nor do 30 cases graded in one window. Each command runs under an address-space
// limit of 1 GiB, so that one that keeps too much fails fast instead of filling the machine.
// Memory measured by a sanitizer is not the program's own, so those builds skip it.
TEST_F(Reliability, PeakMemoryDoesNotGrowWithTheLog) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "peak memory under the address sanitizer is the sanitizer's";
#endif
  const std::string program = PathOf("hostile.kvn");
  WriteBytes(program, Program(32767, LongestReadln()));
  const std::string oneAsk = PathOf("one.kvn");
  WriteBytes(oneAsk, Program(4, LongestReadln()));
  WriteBytes(PathOf("mebibyte.txt"), std::string(kMebibyte, '1') + "\n");
  WriteBytes(PathOf("empty-lines.txt"), std::string(10 * kMebibyte, '\n'));
  const long boundKib = static_cast<long>((64 * kMebibyte + 2 * fs::file_size(program)) / 1024);
  std::string thirtyCases;
  for (int i = 1; i <= 30; ++i) thirtyCases += "case " + std::to_string(i) + "\nanswer 1\n";
  WriteBytes(PathOf("cases.txt"), thirtyCases);
  std::vector<std::string> session = {"session", "--answers", PathOf("mebibyte.txt"), program};
  for (int i = 0; i < 20000; ++i) session.push_back("execute");
  session.push_back("save-log:" + PathOf("run.kvj"));
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string input;             // a file for standard input, "" for none
    const char* tmpdir = nullptr;  // $TMPDIR for the command, nullptr: as it is
  };
  const Case cases[] = {
      {"check", {"check", program}, ""},
      {"check --json", {"check", "--json", program}, ""},
      {"run", {"run", program}, ""},
      {"run --json", {"run", "--json", program}, ""},
      {"run with ten megabytes of empty answers", {"run", program}, PathOf("empty-lines.txt")},
      {"a mebibyte answer shown 122 times",
       {"run", "--answers", PathOf("mebibyte.txt"), oneAsk},
       ""},
      {"session with Save Log", session, ""},
      {"optimize", {"optimize", program}, ""},
      // the log's temporary file goes to /tmp instead of staying in memory
      {"run --json with $TMPDIR missing", {"run", "--json", program}, "", "/no/such/folder"},
      {"grade of 30 cases with a reference",
       {"grade", "--cases", PathOf("cases.txt"), "--reference", program, program},
       ""},
      {"compare", {"compare", "--answers", PathOf("mebibyte.txt"), program, program}, ""},
  };
  for (const Case& c : cases) {
    Launch launch{c.args};
    launch.outFd = ::open("/dev/null", O_WRONLY);
    if (!c.input.empty()) launch.inFd = ::open(c.input.c_str(), O_RDONLY);
    launch.peakReport = PathOf("peak");
    const std::string tmpdir = c.tmpdir != nullptr ? c.tmpdir : "";
    launch.inChild = [tmpdir] {
      const rlimit address{1024 * kMebibyte, 1024 * kMebibyte};
      ::setrlimit(RLIMIT_AS, &address);
      if (!tmpdir.empty()) ::setenv("TMPDIR", tmpdir.c_str(), 1);
    };
    const ChildOutcome outcome = Run(launch);
    ::close(launch.outFd);
    if (launch.inFd >= 0) ::close(launch.inFd);
    // 0 or 1: the program was loaded and the command carried out (optimize: 0).
    EXPECT_TRUE(outcome.status == 0 || outcome.status == 1)
        << c.what << ": status " << outcome.status << ", signal " << outcome.signal << ", "
        << outcome.err;
    const long peakKib = std::stol(ReadBytes(PathOf("peak")));
    EXPECT_LT(peakKib, boundKib) << c.what;
    std::cout << "[ MEMORY   ] " << c.what << ": " << peakKib / 1024 << " MiB (bound "
              << boundKib / 1024 << " MiB)\n";
  }
  // The log saved by the session holds every line, however long the log grew.
  EXPECT_GT(fs::file_size(PathOf("run.kvj")), 100 * kMebibyte);
}

}  // namespace
}  // namespace korvane
