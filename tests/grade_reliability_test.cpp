// SPDX-License-Identifier: MIT
// korvane-cli grade as a process among real faults: a cases file without end, output that
// cannot be written, a report that cannot be written, a command ended by a signal, a report
// aimed at one of its own inputs, and a cases file whose errors would echo control bytes.
// Every case runs the real executable in a child process with the limit or the signal set.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/child_process.h"
#include "tests/test_support.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

const std::string kExample = std::string(KORVANE_SOURCE_DIR) + "/examples/grading/";
const std::string kCases = kExample + "cases.txt";
const std::string kReference = kExample + "reference.kvn";
const std::string kSubmissions = kExample + "submissions";

constexpr rlim_t kMebibyte = 1024 * 1024;

// What the old reports hold before a command that must leave them alone.
constexpr std::string_view kOldReport = "the old report\n";

// A program that asks for `a` 122 times on each of 32764 lines: grading it takes seconds,
// long enough to be ended by a signal in the middle.
std::string SlowProgram() {
  std::string line = "readln(a";
  for (int i = 1; i < 122; ++i) line += ",a";
  line += ");\n";
  std::string text = "var a;\nbegin\n";
  for (int i = 0; i < 32764; ++i) text += line;
  return text + "end.";
}

// The names in `folder` that are a save's temporary files (".kv...tmp").
std::vector<std::string> Temporaries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".kv") && name.ends_with(".tmp")) names.push_back(name);
  }
  return names;
}

// Whether `text` holds a byte below 0x20 other than LF, or DEL.
bool HasControlBytes(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\n') || byte == 0x7F;
  });
}

// A folder of real files for each test.
class GradeReliability : public ::testing::Test {
 protected:
  ChildOutcome Run(const Launch& launch) const {
    return Finish(Start(launch, folder_ / "stdout", folder_ / "stderr"), folder_ / "stdout",
                  folder_ / "stderr");
  }

  // Writes the old content into each report at `paths`.
  static void WriteOldReports(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) WriteBytes(path, kOldReport);
  }

  TemporaryFolder folder_;
};

// The address space a child may use where a reader that keeps everything must fail fast
// instead of filling the machine; none under the address sanitizer, which reserves terabytes.
#if defined(__SANITIZE_ADDRESS__)
constexpr rlim_t kAddressLimit = RLIM_INFINITY;
#else
constexpr rlim_t kAddressLimit = 256 * kMebibyte;
#endif

// Limits of the child: its address space and its processor time (so that a loop without end
// fails).
std::function<void()> Limits(rlim_t addressBytes, rlim_t seconds) {
  return [addressBytes, seconds] {
    const rlimit address{addressBytes, addressBytes};
    ::setrlimit(RLIMIT_AS, &address);
    const rlimit cpu{seconds, seconds};
    ::setrlimit(RLIMIT_CPU, &cpu);
  };
}

// A cases file from an endless or hostile source is read line by line and stops at the first
// malformed line, at a line over 1 MiB, or at the file limit, in little memory.
TEST_F(GradeReliability, AnEndlessCasesFileStopsInLittleMemory) {
  struct Case {
    const char* what;
    std::string source;  // the file standard input is read from; "" for the endless comments
    const char* error;   // the message, after "korvane-cli: -:"; "" for any line's message
  };
  const Case cases[] = {
      // One line without end.
      {"/dev/zero", "/dev/zero", "1: the line is longer than 1 MiB"},
      // Random bytes: an early line is no line of a cases file (the first may be blank or a
      // comment, so the line's number is not known).
      {"/dev/urandom", "/dev/urandom", ""},
      // yes '#': comments without end, each line well-formed.
      {"endless comments", "", "33554433: the file is longer than 64 MiB"},
  };
  // The writer of the endless comments learns that the reader has gone from a failed write.
  const auto oldPipeAction = std::signal(SIGPIPE, SIG_IGN);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int ends[2] = {-1, -1};
    std::thread writer;
    Launch launch{{"grade", "--cases", "-", kSubmissions}};
    if (c.source.empty()) {
      ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
      launch.inFd = ends[0];
      writer = std::thread([fd = ends[1]] {
        std::string chunk;
        for (int i = 0; i < 32 * 1024; ++i) chunk += "#\n";
        while (::write(fd, chunk.data(), chunk.size()) > 0) {
        }
      });
    } else {
      launch.inFd = ::open(c.source.c_str(), O_RDONLY);
    }
    launch.inChild = Limits(kAddressLimit, 60);
    const ChildOutcome outcome = Run(launch);
    ::close(launch.inFd);
    if (writer.joinable()) {
      ::close(ends[1]);  // the reader is gone: the writer's next write fails
      writer.join();
    }
    EXPECT_EQ(outcome.status, 2) << "signal " << outcome.signal << ": " << outcome.err;
    const std::string prefix = std::string("korvane-cli: -:") + c.error;
    EXPECT_TRUE(outcome.err.starts_with(prefix)) << outcome.err;
    // Where the line is not known, the message still begins with its number.
    EXPECT_TRUE(
        outcome.err.size() > prefix.size() &&
        (*c.error != '\0' || std::isdigit(static_cast<unsigned char>(outcome.err[prefix.size()]))))
        << outcome.err;
    EXPECT_FALSE(HasControlBytes(outcome.err)) << outcome.err;
    EXPECT_EQ(outcome.out, "");
  }
  std::signal(SIGPIPE, oldPipeAction);
}

// With standard output full or closed, grade ends at the failure: no summary line claims a
// result and no report is replaced after it; each report is named as not written.
TEST_F(GradeReliability, OutputThatCannotBeWrittenStopsBeforeTheReports) {
  const std::string junit = folder_ / "report.xml";
  const std::string csv = folder_ / "report.csv";
  struct Case {
    const char* what;
    bool json;
    int outFd;  // -2: closed
  };
  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  const Case cases[] = {{"table to /dev/full", false, full},
                        {"JSON to /dev/full", true, full},
                        {"table to a closed output", false, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteOldReports({junit, csv});
    Launch launch{{"grade", "--cases", kCases, "--reference", kReference, "--junit", junit, "--csv",
                   csv, kSubmissions}};
    if (c.json) launch.args.insert(launch.args.begin() + 1, "--json");
    launch.outFd = c.outFd;
    const ChildOutcome outcome = Run(launch);
    EXPECT_EQ(outcome.status, 2) << outcome.err;
    EXPECT_EQ(ReadBytes(junit), kOldReport);
    EXPECT_EQ(ReadBytes(csv), kOldReport);
    EXPECT_EQ(outcome.err.find(" passed, "), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("korvane-cli: cannot write the output: "), std::string::npos)
        << outcome.err;
    for (const std::string& report : {"--junit " + junit, "--csv " + csv}) {
      EXPECT_NE(outcome.err.find("korvane-cli: grade: " + report + ": not written"),
                std::string::npos)
          << outcome.err;
    }
    EXPECT_TRUE(Temporaries(folder_.path()).empty());
  }
  ::close(full);
}

// A log that cannot be kept (its temporary file passes the file-size limit) stops the grading
// as it stops check and run: no result is given from the lost lines and no report is written.
TEST_F(GradeReliability, ALogThatCannotBeKeptStopsTheGrading) {
  const std::string slow = folder_.Write("slow.kvn", SlowProgram());
  const std::string cases = folder_.Write("cases.txt", "case one\nanswer 1\n");
  const std::string csv = folder_ / "report.csv";
  WriteOldReports({csv});
  Launch launch{{"grade", "--cases", cases, "--csv", csv, slow, slow}};
  // The run's log is hundreds of megabytes; its temporary file may hold 2 MiB.
  launch.inChild = [] {
    const rlimit size{2 * kMebibyte, 2 * kMebibyte};
    ::setrlimit(RLIMIT_FSIZE, &size);
  };
  launch.outFd = ::open("/dev/null", O_WRONLY);
  const ChildOutcome outcome = Run(launch);
  ::close(launch.outFd);
  EXPECT_EQ(outcome.status, 2) << outcome.err;
  EXPECT_EQ(outcome.err,
            "korvane-cli: the log cannot be kept: the file would be too large\n"
            "korvane-cli: grade: --csv " +
                csv + ": not written, as the command stopped before its end\n");
  EXPECT_EQ(ReadBytes(csv), kOldReport);
}

// A report that cannot be written does not keep the next one from being written, and each
// one not written is named, with exit status 2.
TEST_F(GradeReliability, EveryReportIsWrittenOrNamedAsNotWritten) {
  const std::string junit = folder_ / "report.xml";
  const std::string csv = folder_ / "report.csv";
  WriteOldReports({junit, csv});
  Launch launch{{"grade", "--cases", kCases, "--junit", junit, "--csv", csv, kSubmissions}};
  // The JUnit report is longer than the limit, the CSV report shorter; the table goes where
  // the limit does not hold.
  launch.inChild = [] {
    const rlimit size{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &size);
  };
  launch.outFd = ::open("/dev/null", O_WRONLY);
  const ChildOutcome outcome = Run(launch);
  ::close(launch.outFd);
  EXPECT_EQ(outcome.status, 2) << outcome.err;
  EXPECT_NE(outcome.err.find("korvane-cli: grade: --junit " + junit +
                             ": write failed: the file would be too large"),
            std::string::npos)
      << outcome.err;
  EXPECT_EQ(ReadBytes(junit), kOldReport);
  EXPECT_TRUE(ReadBytes(csv).starts_with("path,score,")) << ReadBytes(csv);
  EXPECT_TRUE(Temporaries(folder_.path()).empty());
}

// A command ended by SIGPIPE, SIGABRT or SIGKILL while it grades leaves no temporary file
// beside its reports, and a stale one of a process that has ended is removed by the next
// start, while that of a running process stays.
TEST_F(GradeReliability, NoReportTemporaryOutlivesTheCommand) {
  const std::string slow = folder_.Write("slow.kvn", SlowProgram());
  const std::string cases =
      folder_.Write("cases.txt", "case 1\ncase 2\ncase 3\ncase 4\ncase 5\ncase 6\n");
  const fs::path reports = folder_.path() / "reports";
  fs::create_directory(reports);
  const std::vector<std::string> grade = {"grade", "--json",          "--cases",
                                          cases,   "--junit",         reports / "r.xml",
                                          "--csv", reports / "r.csv", slow};
  for (const int signal : {SIGPIPE, SIGABRT, SIGKILL}) {
    SCOPED_TRACE(strsignal(signal));
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, reports.c_str(), IN_CREATE), 0);
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    Launch launch{grade};
    launch.outFd = ends[1];
    launch.inChild = [] {
      const rlimit noCore{0, 0};
      ::setrlimit(RLIMIT_CORE, &noCore);
    };
    const pid_t child = Start(launch, folder_ / "stdout", folder_ / "stderr");
    ::close(ends[1]);
    // The first file made beside the reports; then the grading is under way for seconds.
    alignas(inotify_event) char events[4096];
    ASSERT_GT(::read(watch, events, sizeof events), 0);
    ::close(watch);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    if (signal == SIGPIPE) {
      ::close(ends[0]);  // the reader goes: the command's next write ends it
    } else {
      ::kill(child, signal);
    }
    const ChildOutcome outcome = Finish(child, folder_ / "stdout", folder_ / "stderr");
    if (signal != SIGPIPE) ::close(ends[0]);
    EXPECT_EQ(outcome.signal, signal) << outcome.status << ": " << outcome.err;
    EXPECT_EQ(Temporaries(reports), std::vector<std::string>{});
  }

  // A save of an ended process (the id of a child that has been waited for) and one of this
  // running test process.
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  const std::string stale = ".kv" + std::to_string(ended) + "-0.tmp";
  const std::string live = ".kv" + std::to_string(::getpid()) + "-0.tmp";
  WriteBytes(reports / stale, "half a report");
  WriteBytes(reports / live, "a report being written");
  Launch again{{"grade", "--cases", kCases, "--csv", reports / "r.csv", kSubmissions}};
  const ChildOutcome outcome = Run(again);
  EXPECT_EQ(outcome.status, 1) << outcome.err;
  EXPECT_EQ(Temporaries(reports), std::vector<std::string>{live});
}

// A report aimed at a file the command reads (by any name or link) or at the file of another
// report is refused before anything runs, and the file keeps its bytes.
TEST_F(GradeReliability, AReportAimedAtAnInputIsRefusedBeforeAnythingRuns) {
  const std::string submission =
      folder_.Write("subs/sub.kvn", ReadBytes(kSubmissions + "/right.kvn"));
  const std::string cases = folder_.Write("cases.txt", ReadBytes(kCases));
  const std::string reference = folder_.Write("ref.kvn", ReadBytes(kReference));
  const std::string link = folder_ / "link.kvn";
  fs::create_symlink(submission, link);
  const std::string hardLink = folder_ / "hard.kvn";
  fs::create_hard_link(submission, hardLink);
  const std::string report = folder_ / "r.xml";
  struct Case {
    const char* what;
    std::vector<std::string> reports;  // options and their targets
    std::vector<std::string> files;    // the submissions
    std::string target;                // the file that must keep its bytes
    std::string message;               // after "korvane-cli: grade: "
  };
  const Case rows[] = {
      {"a submission",
       {"--csv", submission},
       {submission},
       submission,
       "--csv " + submission + ": it is the submission " + submission},
      {"a submission below a folder",
       {"--junit", submission},
       {folder_ / "subs"},
       submission,
       "--junit " + submission + ": it is the submission " + submission},
      {"the cases file",
       {"--junit", cases},
       {submission},
       cases,
       "--junit " + cases + ": it is the cases file " + cases},
      {"the reference",
       {"--csv", reference},
       {submission},
       reference,
       "--csv " + reference + ": it is the reference " + reference},
      {"a link to a submission",
       {"--csv", link},
       {submission},
       submission,
       "--csv " + link + ": it is the submission " + submission},
      {"a hard link of a submission",
       {"--csv", submission},
       {hardLink},
       submission,
       "--csv " + submission + ": it is the submission " + hardLink},
      {"the other report",
       {"--junit", report, "--csv", report},
       {submission},
       report,
       "--csv " + report + ": it is the file of --junit too"},
  };
  for (const Case& row : rows) {
    SCOPED_TRACE(row.what);
    WriteBytes(report, kOldReport);
    const std::string before = ReadBytes(row.target);
    Launch launch{{"grade", "--cases", cases, "--reference", reference}};
    launch.args.insert(launch.args.end(), row.reports.begin(), row.reports.end());
    launch.args.insert(launch.args.end(), row.files.begin(), row.files.end());
    const ChildOutcome outcome = Run(launch);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_TRUE(outcome.err.starts_with("korvane-cli: grade: " + row.message)) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(ReadBytes(row.target), before);
    EXPECT_TRUE(Temporaries(folder_.path()).empty());
  }
}

// A cases file's error quotes its line with every control byte as \xHH, so that no carriage
// return or escape sequence of the file reaches the terminal.
TEST_F(GradeReliability, CasesFileErrorsShowControlBytesEscaped) {
  struct Case {
    const char* what;
    std::string file;
    std::string message;  // after "korvane-cli: PATH:"
  };
  const Case rows[] = {
      {"a carriage return forging a verdict", "case a\nbad\rall cases passed\n",
       "2: 'bad\\x0Dall cases passed' is not a line of a cases file"},
      {"an escape sequence clearing the screen", "case a\n\x1B[2Jx\n",
       "2: '\\x1B[2Jx' is not a line of a cases file"},
      {"a repeated name with a bell and DEL", "case n\x07\x7F\ncase n\x07\x7F\n",
       "2: the case name 'n\\x07\\x7F' is used already on line 1"},
      {"a value with a NUL",
       std::string("case a\nx = 1\0"
                   "2\n",
                   15),
       "2: the value of x: '1\\x002' is not a number"},
  };
  for (const Case& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string cases = folder_.Write("cases.txt", row.file);
    const ChildOutcome outcome = Run(Launch{{"grade", "--cases", cases, kSubmissions}});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_TRUE(outcome.err.starts_with("korvane-cli: " + cases + ":" + row.message))
        << outcome.err;
    EXPECT_FALSE(HasControlBytes(outcome.err)) << outcome.err;
  }
}

}  // namespace
}  // namespace korvane
