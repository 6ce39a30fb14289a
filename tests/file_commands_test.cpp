// SPDX-License-Identifier: MIT
#include "workbench/file_commands.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "interpreter/run_state.h"
#include "language/limits.h"
#include "tests/test_support.h"
#include "window/headless_window.h"
#include "window/workbench.h"
#include "workbench/commands.h"
#include "workbench/system_files.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

// A window and its workbench over a fresh folder of real files, removed afterwards.
class FileCommands : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running. With an empty dir_, PathOf would
  // give bare relative names, and the tests would write into whatever folder the process was
  // started in.
  void SetUp() override { ASSERT_FALSE(dir_.empty()); }

  // Keeps the name as spelled, so PathOf("d1/") still ends in its slash; the tests for paths that
  // name a folder depend on that.
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  // Runs `command` with the chooser answering `path`.
  void Run(CommandId command, const std::string& path) {
    // The answer has to be queued before the command runs, since the command asks its chooser
    // while it is running.
    window_.QueueChooserAnswer(path);
    RunCommand(bench_, command);
  }

  // Puts the workbench into a run whose latest press handled line `line`.
  void StartRunAt(std::int16_t line) {
    // A test may call this while an earlier run is still set, so the line goes back to -1 before
    // StartProgram. The wanted line is put in only afterwards, and the log is cleared last so that
    // lines logged by the start cannot upset the exact log comparisons.
    bench_.run.currentLine = -1;
    StartProgram(bench_);
    bench_.run.currentLine = line;
    window_.ClearLog();
  }

  // The names in the folder, sorted: a save leaves no temporary file behind.
  Lines FolderNames() const {
    Lines names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives its entries in no promised order, so without sorting the
    // comparisons with fixed lists would depend on the file system.
    std::sort(names.begin(), names.end());
    return names;
  }

  // The order of these members matters. dir_ is initialised from folder_, so it must follow it,
  // and bench_ is built from window_ and files_, so it comes after both. Destruction runs the
  // other way round, which leaves the folder in place until the others are gone.
  TemporaryFolder folder_;
  const fs::path dir_ = folder_.path();
  HeadlessWindow window_;
  // Runs `command` on the window with its files written through `calls`.
  void WithCalls(CommandId command, const FileCalls& calls) {
    // Builds a second workbench for this one command. It shares window_, so the program text, the
    // log and the queued chooser answer carry over, but its run state and workText are its own and
    // bench_ is not touched. The caller queues the chooser answer itself.
    SystemFiles files(calls);
    Workbench bench(window_, files);
    RunCommand(bench, command);
  }

  // Declared ahead of bench_, whose initialiser uses it.
  SystemFiles files_;
  Workbench bench_{window_, files_};
};

TEST_F(FileCommands, SaveThenOpenRoundTripsTheThreeLineProgram) {
  window_.SetProgramText("var a;\nbegin\nend.");
  const std::string path = PathOf("prog.kvn");
  // The editor's three lines are joined by "\n" and the last has no line end, yet in the file all
  // three end in CR LF, the last one too.
  Run(CommandId::kSaveText, path);
  EXPECT_EQ(ReadBytes(path), "var a;\r\nbegin\r\nend.\r\n");
  EXPECT_EQ(window_.LogLines(), Lines{"MESSAGE: File has been saved: " + path});

  // Emptying the editor first means that the lines seen after the open can only have come from the
  // file.
  RunCommand(bench_, CommandId::kNewText);
  EXPECT_EQ(window_.ProgramLines(), Lines{""});
  Run(CommandId::kOpenText, path);
  EXPECT_EQ(window_.ProgramLines(), (Lines{"var a;", "begin", "end."}));
  // New Text leaves the log alone, so the line from the save is still there ahead of the one from
  // the open.
  EXPECT_EQ(window_.LogLines(), (Lines{"MESSAGE: File has been saved: " + path,
                                       "MESSAGE: File has been opened: " + path}));
  EXPECT_EQ(bench_.workText, path);
}

// The commands reach files only through the workbench's file operations: held in memory here,
// nothing touches the disk, and a read or write that fails there is reported as on a disk.
TEST(FileCommandsInMemory, OpenAndSaveGoThroughTheWorkbenchFiles) {
  HeadlessWindow window;
  MemoryFiles files;
  Workbench bench(window, files);
  // The line ends are mixed on purpose: "begin" ends in LF alone. The save further down writes CR
  // LF after all three lines, which shows that the file's own line ends are not remembered.
  files.files["/held/in.kvn"] = "var a;\r\nbegin\nend.\r\n";
  window.QueueChooserAnswer("/held/in.kvn");
  RunCommand(bench, CommandId::kOpenText);
  EXPECT_EQ(window.ProgramLines(), (Lines{"var a;", "begin", "end."}));
  // No dot in this path, so the text lands under "/held/out.kvn", and the log names that path and
  // not the one chosen.
  window.QueueChooserAnswer("/held/out");
  RunCommand(bench, CommandId::kSaveText);
  EXPECT_EQ(files.files["/held/out.kvn"], "var a;\r\nbegin\r\nend.\r\n");

  // The reasons are set only after the first open and save have succeeded. The bytes of in.kvn are
  // still held, so the second open fails because of this entry alone, and the reason given here is
  // the text that appears in brackets in the log.
  files.unreadable["/held/in.kvn"] = "permission denied";
  files.unwritable["/held/log.kvj"] = "no space left on the disk";
  window.QueueChooserAnswer("/held/in.kvn");
  RunCommand(bench, CommandId::kOpenText);
  window.QueueChooserAnswer("/held/log.kvj");
  RunCommand(bench, CommandId::kSaveLog);
  EXPECT_EQ(window.LogLines(),
            (Lines{"MESSAGE: File has been opened: /held/in.kvn",
                   "MESSAGE: File has been saved: /held/out.kvn",
                   "MESSAGE: File has not been opened: /held/in.kvn (permission denied)",
                   "MESSAGE: Log has not been saved: /held/log.kvj (no space left on the disk)"}));
  EXPECT_EQ(window.ProgramLines(), (Lines{"var a;", "begin", "end."}));
  // count() looks without inserting; operator[] would create the very entry whose absence is being
  // checked.
  EXPECT_EQ(files.files.count("/held/log.kvj"), 0U);
}

// Each case replaces the same file and opens it over a marker text, then compares the editor's
// lines with those the rule gives.
TEST_F(FileCommands, OpenTextReadsByTheLineRule) {
  struct Case {
    const char* what;
    std::string bytes;
    Lines lines;
  };
  // Lines are taken in pieces of at most 254 characters. Of 300, the first piece takes 254 and the
  // second the other 46. With exactly 254 the piece is full before its line end is met, so that
  // line end closes a further, empty piece and one line in the file becomes two in the editor.
  // After a lone CR everything up to the next LF is lost: "ab\rcd" loads as "ab".
  const Case cases[] = {
      {"no final line end: the last line intact",
       "var a;\r\nbegin\r\nend.",
       {"var a;", "begin", "end."}},
      {"an empty file: an empty editor", "", {""}},
      {"one line end alone: one empty line", "\r\n", {""}},
      {"300 characters: 254 and 46",
       std::string(300, 'x') + "\r\n",
       {std::string(254, 'x'), std::string(46, 'x')}},
      {"exactly 254 characters and a line end: one more, empty, line",
       std::string(254, 'y') + "\r\nend.\r\n",
       {std::string(254, 'y'), "", "end."}},
      {"LF-only line ends load as CR LF ones",
       "var a;\nbegin\nend.\n",
       {"var a;", "begin", "end."}},
      {"a lone CR cuts its line short", "ab\rcd\r\nend.", {"ab", "end."}},
      {"spaces and tabs are kept", "  c:=a+b; \t\r\n", {"  c:=a+b; \t"}},
  };
  for (const Case& c : cases) {
    WriteBytes(PathOf("in.kvn"), c.bytes);
    // Without text already in the editor, an open that did nothing would pass the cases that
    // expect a single empty line.
    window_.SetProgramText("old text");
    Run(CommandId::kOpenText, PathOf("in.kvn"));
    EXPECT_EQ(window_.ProgramLines(), c.lines) << c.what;
  }
}

// Opens a file holding 254 different byte values and saves it under another name. The bytes must
// come back unchanged, which rules out any text decoding on the way, since the upper half is not
// valid UTF-8.
TEST_F(FileCommands, EveryByteButCrAndLfRoundTrips) {
  std::string low;
  std::string high;
  for (int b = 0; b < 128; ++b) {
    // CR and LF are left out because they end or cut a line. That leaves 126 bytes here, NUL
    // included, and 128 in the upper half; both are short of 254, so neither line is split when
    // read.
    if (b != '\r' && b != '\n') low.push_back(static_cast<char>(b));
  }
  for (int b = 128; b < 256; ++b) high.push_back(static_cast<char>(b));
  const std::string bytes = low + "\r\n" + high + "\r\n";
  WriteBytes(PathOf("bytes.kvn"), bytes);
  Run(CommandId::kOpenText, PathOf("bytes.kvn"));
  EXPECT_EQ(window_.ProgramLines(), (Lines{low, high}));
  Run(CommandId::kSaveText, PathOf("again.kvn"));
  EXPECT_EQ(ReadBytes(PathOf("again.kvn")), bytes);
}

TEST_F(FileCommands, SaveTextWritesLongLinesWhole) {
  // A line typed longer than 255 characters is written in full, not cut to its first 255.
  const std::string l300(300, 'q');
  // 300 and 255 characters both exceed the 254 that Open Text puts into one line. Such a file is
  // written whole but comes back split when opened, so saving and opening is a round trip only for
  // shorter lines.
  window_.SetProgramText(l300 + "\n" + std::string(255, 'r') + "\nend.");
  Run(CommandId::kSaveText, PathOf("long.kvn"));
  EXPECT_EQ(ReadBytes(PathOf("long.kvn")), l300 + "\r\n" + std::string(255, 'r') + "\r\nend.\r\n");
}

TEST_F(FileCommands, SavedLinesLoseOnlyFromALoneCrOn) {
  // The editor holds a CR inside a line only when a caller put it there; it would end a line
  // in the file, so from it on the line is dropped, as in the log.
  window_.SetProgramText("ab\rcd\nend.");
  Run(CommandId::kSaveText, PathOf("cr.kvn"));
  EXPECT_EQ(ReadBytes(PathOf("cr.kvn")), "ab\r\nend.\r\n");
}

TEST_F(FileCommands, EmptyEditorSavesOneLineEnd) {
  // Nothing was put into the editor. An empty editor counts as one empty line, so the file gets
  // that line's end and is not zero bytes long; opening it gives one empty line again.
  Run(CommandId::kSaveText, PathOf("empty.kvn"));
  EXPECT_EQ(ReadBytes(PathOf("empty.kvn")), "\r\n");
}

// The rule looks for a dot in the whole chosen string, folders included, and adds the extension
// only if there is none.
TEST(WithDefaultExtension, TheExtensionRule) {
  struct Case {
    std::string chosen, extension, saved;
  };
  const Case cases[] = {
      {"prog", ".kvn", "prog.kvn"},                      // no dot anywhere
      {"/home/ann/prog", ".kvn", "/home/ann/prog.kvn"},  // a path without a dot
      {"prog.txt", ".kvn", "prog.txt"},                  // a dot in the name
      {"my.dir/prog", ".kvn", "my.dir/prog"},            // a dot in a folder counts too
      {"prog.", ".kvj", "prog."},                        // a dot at the end
      {"session", ".kvj", "session.kvj"},                // the log's extension
      {"prog", "", "prog"},                              // Open Text adds none
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithDefaultExtension(c.chosen, c.extension), c.saved) << c.chosen;
  }
}

TEST_F(FileCommands, TheExtensionRuleOnDisk) {
  // Relative paths keep the test's folder (which may hold a dot) out of the rule.
  const fs::path before = fs::current_path();
  // The working folder belongs to the whole process, so it is put back before the results are
  // looked at; other tests in the same process would otherwise start inside a folder that is about
  // to be removed.
  fs::current_path(dir_);
  fs::create_directory("sub.d");
  window_.SetProgramText("end.");
  Run(CommandId::kSaveText, "prog");
  Run(CommandId::kSaveText, "sub.d/prog");
  Run(CommandId::kSaveText, "prog.txt");
  Run(CommandId::kSaveLog, "log");
  fs::current_path(before);
  EXPECT_EQ(ReadBytes(PathOf("prog.kvn")), "end.\r\n");
  EXPECT_EQ(ReadBytes(PathOf("sub.d/prog")), "end.\r\n");
  EXPECT_EQ(ReadBytes(PathOf("prog.txt")), "end.\r\n");
  // "prog" and "log" were chosen without a dot and gained their extensions; "prog" inside "sub.d"
  // did not, because of the folder's dot.
  EXPECT_EQ(FolderNames(), (Lines{"log.kvj", "prog.kvn", "prog.txt", "sub.d"}));
  const Lines log = {
      "MESSAGE: File has been saved: prog.kvn", "MESSAGE: File has been saved: sub.d/prog",
      "MESSAGE: File has been saved: prog.txt", "MESSAGE: Log has been saved: log.kvj"};
  EXPECT_EQ(window_.LogLines(), log);
  // The file already holds the line that tells of its own saving. The command therefore adds that
  // line to the log before it writes the log out.
  EXPECT_EQ(ReadBytes(PathOf("log.kvj")),
            "MESSAGE: File has been saved: prog.kvn\r\nMESSAGE: File has been saved: "
            "sub.d/prog\r\nMESSAGE: File has been saved: prog.txt\r\nMESSAGE: Log has been "
            "saved: log.kvj\r\n");
}

TEST_F(FileCommands, SaveLogEndsWithItsOwnLine) {
  window_.AppendLog("MESSAGE: one");
  window_.AppendLog("ERROR#16: LINE#12 VARIABLE:_ DESCRIPTION:UNKNOWN_STRING");
  // Only "cut" reaches the file: a CR inside a log line drops the rest of that line, as in the
  // program text.
  window_.AppendLog("cut\rhere");
  const std::string path = PathOf("run.kvj");
  Run(CommandId::kSaveLog, path);
  EXPECT_EQ(ReadBytes(path),
            "MESSAGE: one\r\nERROR#16: LINE#12 VARIABLE:_ DESCRIPTION:UNKNOWN_STRING\r\ncut\r\n"
            "MESSAGE: Log has been saved: " +
                path + "\r\n");

  // After New Log the second save has nothing but its own line to write, and it goes over the
  // longer file from the first save, so leftovers of the old log would show.
  RunCommand(bench_, CommandId::kNewLog);
  Run(CommandId::kSaveLog, path);
  EXPECT_EQ(ReadBytes(path), "MESSAGE: Log has been saved: " + path + "\r\n");
  EXPECT_EQ(window_.LogLines(), Lines{"MESSAGE: Log has been saved: " + path});
}

TEST_F(FileCommands, SavingOverAFileReplacesItAndKeepsItsPermissions) {
  const std::string path = PathOf("old.kvn");
  WriteBytes(path, "an older and much longer text that must not linger\r\n");
  // 0640 differs from the 0644 that a new file gets under the umask used further down, so the two
  // rules can be told apart.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  window_.SetProgramText("end.");
  Run(CommandId::kSaveText, path);
  EXPECT_EQ(ReadBytes(path), "end.\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask 07777 strips the file type bits from st_mode and leaves only the permission bits.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(FolderNames(), Lines{"old.kvn"});

  // A new file gets the permissions the process's umask allows.
  const mode_t mask = ::umask(022);
  Run(CommandId::kSaveText, PathOf("new.kvn"));
  ::umask(mask);
  ASSERT_EQ(::stat(PathOf("new.kvn").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST_F(FileCommands, SavingThroughALinkReplacesTheFileItNames) {
  fs::create_directory(dir_ / "real");
  WriteBytes(dir_ / "real/prog.kvn", "old\r\n");
  fs::create_symlink(dir_ / "real/prog.kvn", dir_ / "link.kvn");
  window_.SetProgramText("new");
  // The text must end up in real/prog.kvn with the link untouched. A rename onto the chosen path
  // itself would put a regular file in the link's place. The log still names the path that was
  // chosen, not the one it leads to.
  Run(CommandId::kSaveText, PathOf("link.kvn"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.kvn"));
  EXPECT_EQ(ReadBytes(dir_ / "real/prog.kvn"), "new\r\n");
  EXPECT_EQ(window_.LogLines(), Lines{"MESSAGE: File has been saved: " + PathOf("link.kvn")});
}

// Every way a chosen path can be a link: the link itself always stays, and only a regular file
// (there or still to be made, in a folder that is there) is written.
TEST_F(FileCommands, ALinkAlwaysStaysALink) {
  fs::create_directory(dir_ / "real");
  struct Case {
    const char* what;
    std::string target;  // what the link "link.kvn" names
    std::string reason;  // "" when the save goes to the file it names
    fs::path written;    // the file that then holds the text
  };
  // In the second case link.kvn leads to second.kvn, and that to real/end.kvn. Both names are
  // relative and must be resolved from the folder that holds the link, as the working folder is a
  // different one here. In the last case the link names itself, so following it has no end and
  // must be given up.
  const Case cases[] = {
      {"a file not there yet", (dir_ / "real/new.kvn").string(), "", dir_ / "real/new.kvn"},
      {"a relative name, through a second link", "second.kvn", "", dir_ / "real/end.kvn"},
      {"a file in a folder that is not there",
       (dir_ / "gone/new.kvn").string(),
       "no such folder",
       {}},
      {"the process's own output", "/proc/self/fd/1", "it is not a regular file", {}},
      {"a device", "/dev/null", "it is not a regular file", {}},
      {"a folder", (dir_ / "real").string(), "it is a folder, not a file", {}},
      {"itself", "link.kvn", "too many symbolic links", {}},
  };
  fs::create_symlink("real/end.kvn", dir_ / "second.kvn");
  window_.SetProgramText("new");
  for (const Case& c : cases) {
    // fs::remove takes away the link and not what it names, so the files written by earlier cases
    // stay.
    fs::remove(dir_ / "link.kvn");
    fs::create_symlink(c.target, dir_ / "link.kvn");
    window_.ClearLog();
    Run(CommandId::kSaveText, PathOf("link.kvn"));
    const std::string saved = "MESSAGE: File has been saved: " + PathOf("link.kvn");
    // An empty reason marks a case that must succeed; only then is `written` looked at.
    if (c.reason.empty()) {
      EXPECT_EQ(window_.LogLines(), Lines{saved}) << c.what;
      EXPECT_EQ(ReadBytes(c.written), "new\r\n") << c.what;
    } else {
      EXPECT_EQ(
          window_.LogLines(),
          Lines{"MESSAGE: File has not been saved: " + PathOf("link.kvn") + " (" + c.reason + ")"})
          << c.what;
    }
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.kvn")) << c.what;
    EXPECT_EQ(fs::read_symlink(dir_ / "link.kvn"), c.target) << c.what;
  }
  // The cases that were refused left nothing behind, and no temporary file stayed beside the link.
  // The folder "gone" must not have been made just to hold the file either.
  EXPECT_EQ(FolderNames(), (Lines{"link.kvn", "real", "second.kvn"}));
  EXPECT_FALSE(fs::exists(dir_ / "gone"));
}

// A path as long as the system takes (4095 bytes) is saved: the temporary file's name is short
// and made in the folder itself, so it adds nothing to the path.
TEST_F(FileCommands, APathAsLongAsTheSystemTakesIsSaved) {
  // PATH_MAX counts the terminating NUL, so the longest usable path is one byte shorter.
  constexpr std::size_t kLongestPath = PATH_MAX - 1;
  constexpr std::size_t kFolderName = 200;
  constexpr std::size_t kFileName = 200;  // at most; a name may have 255 bytes
  std::string path = dir_.string();
  // Adds folders until what is left, less one slash, fits into a file name of at most 200 bytes.
  // With 1000 bytes left, four folders of 200 use 201 each with their slash, which leaves 196: a
  // slash and a name of 195.
  while (kLongestPath - path.size() - 1 > kFileName) {
    const std::size_t left = kLongestPath - path.size();
    // Near the end the folder is shortened so that 2 slashes and 100 bytes remain for the file
    // name. With 250 left, the folder gets 250 - 2 - 100 = 148 bytes; 101 are then left for a
    // slash and a name of 100.
    path += "/" + std::string(std::min(kFolderName, left - 2 - kFileName / 2), 'd');
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
  }
  // Takes off 1 for the slash and 4 for ".kvn", so the whole path comes to exactly kLongestPath.
  path += "/" + std::string(kLongestPath - path.size() - 1 - 4, 'p') + ".kvn";
  ASSERT_EQ(path.size(), kLongestPath);
  WriteBytes(path, "old\r\n");
  window_.SetProgramText("end.");
  Run(CommandId::kSaveText, path);
  EXPECT_EQ(window_.LogLines(), Lines{"MESSAGE: File has been saved: " + path});
  EXPECT_EQ(ReadBytes(path), "end.\r\n");
  // FolderNames looks only at the top folder, so the entries of the deepest one are counted here.
  // A count of one means the saved file is alone and no temporary file is left.
  std::size_t names = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
    (void)entry;
    ++names;
  }
  EXPECT_EQ(names, 1U);
}

// Replacing a file keeps its owner and group (as root, who may set them); a file with a second
// hard link is written in place, so that both names show the new text.
TEST_F(FileCommands, ASavedFileKeepsItsOwnerAndEveryHardLinkSeesTheText) {
  const std::string path = PathOf("theirs.kvn");
  WriteBytes(path, "old\r\n");
  // Files made by root belong to root, so finding the other ids after the save shows that they
  // were carried over to the new file. The ids need no account behind them; chown takes plain
  // numbers.
  if (::geteuid() == 0) {
    constexpr uid_t kOtherUser = 4321;
    constexpr gid_t kOtherGroup = 8765;
    ASSERT_EQ(::chown(path.c_str(), kOtherUser, kOtherGroup), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    window_.SetProgramText("new");
    Run(CommandId::kSaveText, path);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kOtherUser);
    EXPECT_EQ(info.st_gid, kOtherGroup);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(ReadBytes(path), "new\r\n");
  } else {
    // A printed note and not GTEST_SKIP, which would return from the test and leave out the hard
    // link half below, which needs no special rights.
    std::cout << "[  SKIPPED ] only root may give a file to another owner\n";
  }

  const std::string linked = PathOf("linked.kvn");
  const std::string other = PathOf("other-name.kvn");
  // Longer than the new text on purpose: written in place, the file must also be cut to its new
  // length, or the tail of the old text would remain.
  WriteBytes(linked, "an older text, longer than the new one\r\n");
  ASSERT_EQ(::link(linked.c_str(), other.c_str()), 0);
  struct stat before {};
  ASSERT_EQ(::stat(linked.c_str(), &before), 0);
  window_.SetProgramText("var a;\nbegin\nend.");
  // When run as root, the first half has already logged a save.
  window_.ClearLog();
  Run(CommandId::kSaveText, linked);
  EXPECT_EQ(window_.LogLines(), Lines{"MESSAGE: File has been saved: " + linked});
  EXPECT_EQ(ReadBytes(other), "var a;\r\nbegin\r\nend.\r\n");
  struct stat after {};
  ASSERT_EQ(::stat(linked.c_str(), &after), 0);
  // The same inode means that the file was written in place. Renaming a new file over this name
  // would have left the old text under the other name and brought the link count down to 1.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_nlink, 2u);
  EXPECT_EQ(FolderNames(), (Lines{"linked.kvn", "other-name.kvn", "theirs.kvn"}));
}

TEST_F(FileCommands, NewTextAndOpenTextStopARun) {
  window_.SetProgramText("var a;\nbegin\nend.");
  StartRunAt(7);
  RunCommand(bench_, CommandId::kNewText);
  EXPECT_EQ(window_.LogLines(),
            (Lines{"MESSAGE: The program has been stopped on the line #07 REASON: NEW_FILE",
                   "MESSAGE: InMemo has been unblocked"}));
  EXPECT_FALSE(IsRunning(bench_.run));
  EXPECT_FALSE(window_.IsInMemoBlocked());
  EXPECT_EQ(window_.ProgramLines(), Lines{""});

  // Idle: no stop lines at all.
  RunCommand(bench_, CommandId::kNewText);
  // Still the two lines from the first New Text, so the second one logged nothing.
  EXPECT_EQ(window_.GetLogLineCount(), 2);

  const std::string path = PathOf("prog.kvn");
  WriteBytes(path, "var b;\r\nbegin\r\nend.\r\n");
  StartRunAt(12);
  Run(CommandId::kOpenText, path);
  // The line about the opened file comes before the stop lines, while New Text logs the stop
  // alone. The run is stopped only once the file has been read, so an open that fails can leave it
  // going.
  EXPECT_EQ(window_.LogLines(),
            (Lines{"MESSAGE: File has been opened: " + path,
                   "MESSAGE: The program has been stopped on the line #12 REASON: OPEN_FILE",
                   "MESSAGE: InMemo has been unblocked"}));
  EXPECT_FALSE(IsRunning(bench_.run));
  EXPECT_FALSE(window_.IsInMemoBlocked());
  EXPECT_EQ(window_.ProgramLines(), (Lines{"var b;", "begin", "end."}));
}

TEST_F(FileCommands, SavesLeaveARunGoing) {
  window_.SetProgramText("var a;\nbegin\nend.");
  StartRunAt(1);
  Run(CommandId::kSaveText, PathOf("prog.kvn"));
  Run(CommandId::kSaveLog, PathOf("run.kvj"));
  // The run stays at its line and the editor stays blocked; saving only reads the program text and
  // the log.
  EXPECT_EQ(bench_.run.currentLine, 1);
  EXPECT_TRUE(window_.IsInMemoBlocked());
  EXPECT_EQ(window_.ProgramLines(), (Lines{"var a;", "begin", "end."}));
  EXPECT_EQ(window_.LogLines(), (Lines{"MESSAGE: File has been saved: " + PathOf("prog.kvn"),
                                       "MESSAGE: Log has been saved: " + PathOf("run.kvj")}));
}

TEST_F(FileCommands, CancelInEachChooserChangesNothing) {
  struct Case {
    CommandId command;
    const char *title, *description, *pattern;
  };
  const Case cases[] = {
      {CommandId::kOpenText, "Open Korvane File", "Korvane File (*.kvn)", "*.kvn"},
      {CommandId::kSaveText, "Save Korvane File", "Korvane File (*.kvn)", "*.kvn"},
      {CommandId::kSaveLog, "Save Korvane Log", "Korvane Log (*.kvj)", "*.kvj"},
  };
  window_.SetProgramText("var a;\nbegin\nend.");
  // The run and the marker line in the log are set up once, before the loop. Anything that one of
  // the cancelled commands changed would still show in the checks after it.
  StartRunAt(2);
  window_.AppendLog("MESSAGE: before");
  for (const Case& c : cases) {
    // An empty optional stands for the user closing the chooser without choosing.
    window_.QueueChooserAnswer(std::nullopt);
    RunCommand(bench_, c.command);
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(window_.ChooserOpenings().empty());
    const HeadlessWindow::ChooserOpening& opening = window_.ChooserOpenings().back();
    EXPECT_EQ(opening.title, c.title);
    EXPECT_EQ(opening.filterDescription, c.description);
    EXPECT_EQ(opening.filterPattern, c.pattern);
  }
  EXPECT_EQ(window_.ChooserOpenings().size(), 3u);
  EXPECT_EQ(window_.LogLines(), Lines{"MESSAGE: before"});
  EXPECT_EQ(window_.ProgramLines(), (Lines{"var a;", "begin", "end."}));
  EXPECT_EQ(bench_.run.currentLine, 2);
  EXPECT_TRUE(window_.IsInMemoBlocked());
  EXPECT_TRUE(FolderNames().empty());
}

TEST_F(FileCommands, OpenTextThatCannotReadChangesNothing) {
  fs::create_directory(dir_ / "folder.d");
  std::string many;
  // One line more than the limit, each ended by LF, so the file is refused for its line count and
  // not for its content.
  for (int i = 0; i < kMaxProgramLines + 1; ++i) many += "a;\n";
  WriteBytes(PathOf("many.kvn"), many);
  ASSERT_EQ(::mkfifo(PathOf("pipe.kvn").c_str(), 0600), 0);  // nobody writes it: must not wait
  struct Case {
    std::string path, reason;
  };
  // When opening, a file that is not there and a folder that is not there give the same reason; a
  // save tells them apart, as only the folder has to exist.
  const Case cases[] = {
      {PathOf("missing.kvn"), "no such file or folder"},
      {PathOf("no-folder/prog.kvn"), "no such file or folder"},
      {PathOf("folder.d"), "it is a folder, not a file"},
      {PathOf("many.kvn"), "it has more than 32767 lines, the most a program may have"},
      {PathOf("pipe.kvn"), "it is not a regular file"},
  };
  window_.SetProgramText("var a;\nbegin\nend.");
  StartRunAt(4);
  // A marker: a successful open puts the file's path here, so a failed one must leave this value
  // alone.
  bench_.workText = "scratch";
  for (const Case& c : cases) {
    window_.ClearLog();
    Run(CommandId::kOpenText, c.path);
    EXPECT_EQ(window_.LogLines(),
              Lines{"MESSAGE: File has not been opened: " + c.path + " (" + c.reason + ")"});
    EXPECT_EQ(window_.ProgramLines(), (Lines{"var a;", "begin", "end."})) << c.path;
    EXPECT_EQ(bench_.run.currentLine, 4);
    EXPECT_TRUE(window_.IsInMemoBlocked());
    EXPECT_EQ(bench_.workText, "scratch");
  }
}

TEST_F(FileCommands, OpenTextTakesTheMostLinesAProgramMayHave) {
  std::string most;
  // These lines and the "end." without a line end make exactly kMaxProgramLines: an unended last
  // line counts as a full one.
  for (int i = 0; i < kMaxProgramLines - 1; ++i) most += "a;\r\n";
  most += "end.";
  WriteBytes(PathOf("most.kvn"), most);
  Run(CommandId::kOpenText, PathOf("most.kvn"));
  EXPECT_EQ(window_.GetProgramLineCount(), kMaxProgramLines);
  EXPECT_EQ(window_.ProgramLines().back(), "end.");
}

TEST_F(FileCommands, SaveThatCannotCreateItsFileLogsOnlyTheFailure) {
  fs::create_directory(dir_ / "folder.d");
  fs::create_directory(dir_ / "d1");
  WriteBytes(PathOf("plain"), "not a folder\r\n");
  struct Case {
    CommandId command;
    std::string path;
    std::string line;
  };
  // "folder.d" has a dot, so it gets no extension and the path is the folder itself. "d1/" has
  // none, yet it must not become "d1/.kvn", which would quietly make a file inside d1; the check
  // that d1 is still empty covers that.
  const Case cases[] = {
      {CommandId::kSaveText, PathOf("missing/prog.kvn"),
       "MESSAGE: File has not been saved: " + PathOf("missing/prog.kvn") + " (no such folder)"},
      {CommandId::kSaveLog, PathOf("missing/run.kvj"),
       "MESSAGE: Log has not been saved: " + PathOf("missing/run.kvj") + " (no such folder)"},
      {CommandId::kSaveText, PathOf("folder.d"),
       "MESSAGE: File has not been saved: " + PathOf("folder.d") + " (it is a folder, not a file)"},
      {CommandId::kSaveText, PathOf("plain/prog.kvn"),
       "MESSAGE: File has not been saved: " + PathOf("plain/prog.kvn") +
           " (a part of the path is not a folder)"},
      // a path ending in / names a folder, there or not, and gets no extension
      {CommandId::kSaveText, PathOf("d1/"),
       "MESSAGE: File has not been saved: " + PathOf("d1/") + " (it names a folder, not a file)"},
      {CommandId::kSaveLog, PathOf("missing/"),
       "MESSAGE: Log has not been saved: " + PathOf("missing/") +
           " (it names a folder, not a file)"},
      {CommandId::kSaveText, PathOf("folder.d/"),
       "MESSAGE: File has not been saved: " + PathOf("folder.d/") +
           " (it names a folder, not a file)"},
  };
  window_.SetProgramText("end.");
  for (const Case& c : cases) {
    window_.ClearLog();
    Run(c.command, c.path);
    // The failure is the only line, because these targets are refused before the line that tells
    // of a save is logged. When a later step fails, as in
    // EveryFailingStepIsReportedAndKeepsTheOldFile, that line is already there.
    EXPECT_EQ(window_.LogLines(), Lines{c.line});
  }
  EXPECT_EQ(FolderNames(), (Lines{"d1", "folder.d", "plain"}));
  EXPECT_TRUE(fs::is_empty(dir_ / "folder.d"));
  EXPECT_TRUE(fs::is_empty(dir_ / "d1"));
  EXPECT_EQ(ReadBytes(PathOf("plain")), "not a folder\r\n");
}

TEST_F(FileCommands, SaveToAPipeIsRefused) {
  // Only a regular file is replaced; a pipe or a device is not taken over by a new file.
  const std::string path = PathOf("pipe.kvj");
  // Nobody reads this pipe, so an ordinary open for writing would wait for a reader without end.
  // The save has to recognise what the path is before it gets that far.
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  Run(CommandId::kSaveLog, path);
  EXPECT_EQ(window_.LogLines(),
            Lines{"MESSAGE: Log has not been saved: " + path + " (it is not a regular file)"});
  EXPECT_TRUE(fs::is_fifo(path));
  EXPECT_EQ(FolderNames(), Lines{"pipe.kvj"});
}

// A full disk, stood in for by a file-size limit: the save runs in a child process whose files
// may not grow beyond `limit` bytes (SIGXFSZ ignored, so the write fails with EFBIG). The child
// sends its log lines back through a pipe.
Lines SaveUnderSizeLimit(Workbench& bench, HeadlessWindow& window, CommandId command,
                         const std::string& path, rlim_t limit) {
  // The child works on a copy of the bench and the window, so what it logs does not reach the
  // parent's window and has to come back as text. Trouble with the set-up is returned as a line of
  // its own, which then fails the caller's comparison and shows the cause.
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {"pipe failed"};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    // Sets the soft and the hard limit together. An ordinary process cannot raise a lowered hard
    // limit again, which is one more reason to do this in a child.
    const rlimit small{limit, limit};
    std::signal(SIGXFSZ, SIG_IGN);
    // _exit and not exit: the child must not run the parent's exit handlers or flush its copied
    // output buffers a second time. Codes 3 and 4 keep the two kinds of failure apart.
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0) ::_exit(3);
    window.QueueChooserAnswer(path);
    RunCommand(bench, command);
    std::string out;
    for (const std::string& line : window.LogLines()) out += line + "\n";
    // The size limit applies to files and not to pipes, so the log still gets through. A short
    // write counts as a failure, since the parent would otherwise compare half a log.
    const bool sent =
        ::write(pipeEnds[1], out.data(), out.size()) == static_cast<ssize_t>(out.size());
    ::_exit(sent ? 0 : 4);
  }
  ::close(pipeEnds[1]);
  std::string got;
  char buffer[4096];
  // read returns 0 only when no write end is open any more, hence the parent closes its own copy
  // first and the child's goes when it exits. Reading comes before waitpid, so a child with more
  // output than the pipe holds is not left waiting for a parent that waits for it.
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    got.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {"child failed"};
  Lines lines;
  std::istringstream in(got);
  // Undoes the joining in the child, which put "\n" after each line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(FileCommands, AFullDiskLeavesTheOldFileIntact) {
  const std::string old = "var a;\r\nbegin\r\nend.\r\n";
  const std::string text = PathOf("prog.kvn");
  const std::string log = PathOf("run.kvj");
  WriteBytes(text, old);
  WriteBytes(log, old);
  // In the file this comes to 5000 + 2 + 4 + 2 = 5008 bytes, well past the limit of 1000, so the
  // write fails after the file has been started.
  window_.SetProgramText(std::string(5000, 'x') + "\nend.");

  // The line that tells of the save is logged before the data is written, so a write that fails
  // adds a second line that takes it back. The first line is not removed.
  EXPECT_EQ(SaveUnderSizeLimit(bench_, window_, CommandId::kSaveText, text, 1000),
            (Lines{"MESSAGE: File has been saved: " + text,
                   "MESSAGE: File has not been saved: " + text +
                       " (write failed: the file would be too large)"}));
  window_.AppendLog(std::string(5000, 'y'));
  // The lines from the first child are not here, as they were logged in its copy of the window;
  // the parent's log holds only the line of 5000 characters.
  EXPECT_EQ(SaveUnderSizeLimit(bench_, window_, CommandId::kSaveLog, log, 1000),
            (Lines{std::string(5000, 'y'), "MESSAGE: Log has been saved: " + log,
                   "MESSAGE: Log has not been saved: " + log +
                       " (write failed: the file would be too large)"}));
  EXPECT_EQ(ReadBytes(text), old);
  EXPECT_EQ(ReadBytes(log), old);
  // The files begun by the two failed saves have been removed again.
  EXPECT_EQ(FolderNames(), (Lines{"prog.kvn", "run.kvj"}));
}

// System calls that fail at one chosen step; the others are the system's own.
struct FailingCalls {
  enum class Step { kWrite, kShortThenFail, kSync, kClose, kRename, kFolderSync };
  // Starts from the system's own calls and swaps one of them, so the steps before the failing one
  // really take place on disk.
  static FileCalls Make(Step step, int error) {
    FileCalls calls = SystemFileCalls();
    const FileCalls system = SystemFileCalls();
    // Fails as a system call does, with errno set and -1 returned. The error is captured by value
    // because the lambdas built on this one outlive the call to Make.
    auto fail = [error] {
      errno = error;
      return -1;
    };
    switch (step) {
      case Step::kWrite:
        calls.write = [fail](int, const void*, std::size_t) -> ssize_t { return fail(); };
        break;
      case Step::kShortThenFail: {
        // The counter is held through a shared pointer so that copies of the FileCalls count
        // together; with a count in each copy, the first write could be short more than once.
        auto calls_made = std::make_shared<int>(0);
        calls.write = [fail, calls_made, system](int fd, const void* data,
                                                 std::size_t size) -> ssize_t {
          // The first write takes at most 3 bytes and reports that count; the next one fails. The
          // save has to notice the short count, carry on, and then drop a file that is already
          // partly written.
          if ((*calls_made)++ == 0) return system.write(fd, data, std::min<std::size_t>(size, 3));
          return fail();
        };
        break;
      }
      case Step::kSync:
        calls.syncFile = [fail](int) { return fail(); };
        break;
      case Step::kClose:
        // The descriptor is really closed before the failure is reported, so the test leaks none.
        // This matches a close that gives up the descriptor and still returns an error.
        calls.closeFile = [fail, system](int fd) {
          system.closeFile(fd);
          return fail();
        };
        break;
      case Step::kRename:
        calls.rename = [fail](int, const char*, const char*) { return fail(); };
        break;
      case Step::kFolderSync:
        calls.syncFolder = [fail](int) { return fail(); };
        break;
    }
    return calls;
  }
};

TEST_F(FileCommands, EveryFailingStepIsReportedAndKeepsTheOldFile) {
  using Step = FailingCalls::Step;
  struct Case {
    Step step;
    int error;
    std::string reason;  // in the second log line; "" for a save that succeeds
  };
  // The reason names the step first and then the error, so the same EIO reads differently for a
  // write and for a sync. kFolderSync has no row here: it comes after the file has been replaced,
  // when the old one can no longer be kept, and has a test of its own.
  const Case cases[] = {
      {Step::kWrite, ENOSPC, "write failed: no space left on the disk"},
      {Step::kShortThenFail, EIO, "write failed: input/output error"},
      {Step::kSync, EIO, "sync failed: input/output error"},
      {Step::kClose, EDQUOT, "close failed: the disk quota is used up"},
      {Step::kRename, EXDEV, "replacing the file failed: invalid cross-device link"},
  };
  const std::string path = PathOf("prog.kvn");
  window_.SetProgramText("var a;\nbegin\nend.");
  for (const Case& c : cases) {
    // Put back for each case, so that a case that spoils the file cannot affect the next one.
    WriteBytes(path, "old\r\n");
    window_.ClearLog();
    window_.QueueChooserAnswer(path);
    WithCalls(CommandId::kSaveText, FailingCalls::Make(c.step, c.error));
    // As with the full disk, the line about the save is logged first and the failure follows it.
    EXPECT_EQ(window_.LogLines(),
              (Lines{"MESSAGE: File has been saved: " + path,
                     "MESSAGE: File has not been saved: " + path + " (" + c.reason + ")"}));
    EXPECT_EQ(ReadBytes(path), "old\r\n") << c.reason;
    // The temporary file must be gone after each failure, also when only the rename failed and the
    // new text was already complete.
    EXPECT_EQ(FolderNames(), Lines{"prog.kvn"}) << c.reason;
  }
}

TEST_F(FileCommands, AFailedFolderSyncIsToldButTheFileIsSaved) {
  const std::string path = PathOf("run.kvj");
  WriteBytes(path, "old\r\n");
  window_.QueueChooserAnswer(path);
  // The folder is synced after the new file has taken its place, so a failure here cannot undo the
  // save; the second log line is a warning and not a report that the log was not saved.
  WithCalls(CommandId::kSaveLog, FailingCalls::Make(FailingCalls::Step::kFolderSync, EIO));
  EXPECT_EQ(window_.LogLines(),
            (Lines{"MESSAGE: Log has been saved: " + path,
                   "MESSAGE: Log has been saved, but its folder has not been synced: " + path +
                       " (folder sync failed: input/output error)"}));
  // The file ends with the line about its own saving. The warning came later, so it is in the
  // window only.
  EXPECT_EQ(ReadBytes(path), "MESSAGE: Log has been saved: " + path + "\r\n");

  // A file system that cannot sync folders at all (EINVAL) saves without a word more.
  window_.ClearLog();
  window_.QueueChooserAnswer(path);
  WithCalls(CommandId::kSaveLog, FailingCalls::Make(FailingCalls::Step::kFolderSync, EINVAL));
  EXPECT_EQ(window_.LogLines(), Lines{"MESSAGE: Log has been saved: " + path});
}

TEST_F(FileCommands, ShortWritesAreCarriedOnUntilEverythingIsWritten) {
  // A system that takes at most 1000 bytes per write: a large text still arrives whole.
  FileCalls calls = SystemFileCalls();
  const FileCalls system = SystemFileCalls();
  // Each call takes at most 1000 bytes and reports what it took, as write is allowed to do. The
  // save must continue from that point without repeating or leaving out a byte.
  calls.write = [system](int fd, const void* data, std::size_t size) {
    return system.write(fd, data, std::min<std::size_t>(size, 1000));
  };
  std::string text;
  std::string expected;
  // The number of trailing spaces runs from 0 to 96, so the cuts at 1000 bytes fall at varying
  // places within the lines. The file comes to 115786 bytes and so needs at least 116 writes.
  for (int i = 0; i < 2000; ++i) {
    const std::string line =
        "c:=c+" + std::to_string(i) + std::string(static_cast<std::size_t>(i % 97), ' ');
    text += line + "\n";
    expected += line + "\r\n";
  }
  text += "end.";
  expected += "end.\r\n";
  window_.SetProgramText(text);
  window_.QueueChooserAnswer(PathOf("big.kvn"));
  WithCalls(CommandId::kSaveText, calls);
  EXPECT_EQ(ReadBytes(PathOf("big.kvn")), expected);
}

TEST_F(FileCommands, OpenTextAndSaveTextTellWhatTheyCameTo) {
  WriteBytes(PathOf("prog.kvn"), "var a;\r\n");
  using Kind = FileOutcome::Kind;
  struct Case {
    const char* what;
    std::optional<std::string> chosen;
    Kind open, save;
    std::string path;  // the outcome's path: the one chosen, with the extension when saved
  };
  // A cancel gives an empty path, while a failure still gives the path that was tried.
  const Case cases[] = {
      {"cancel", std::nullopt, Kind::kCancelled, Kind::kCancelled, ""},
      {"a readable file", PathOf("prog.kvn"), Kind::kDone, Kind::kDone, PathOf("prog.kvn")},
      {"a missing folder", PathOf("none/prog.kvn"), Kind::kFailed, Kind::kFailed,
       PathOf("none/prog.kvn")},
  };
  for (const Case& c : cases) {
    // Adds the case's name to the message of whichever check in this pass fails.
    SCOPED_TRACE(c.what);
    window_.QueueChooserAnswer(c.chosen);
    const FileOutcome opened = OpenText(bench_);
    EXPECT_EQ(opened.kind, c.open);
    EXPECT_EQ(opened.path, c.path);
    // The open has used up its answer, so the save needs one of its own. For the readable file it
    // writes back the text just opened, which leaves that file as it was.
    window_.QueueChooserAnswer(c.chosen);
    const FileOutcome saved = SaveText(bench_);
    EXPECT_EQ(saved.kind, c.save);
    EXPECT_EQ(saved.path, c.path);
  }
  // Saving adds the extension, and the outcome names the file written.
  window_.QueueChooserAnswer(PathOf("noext"));
  EXPECT_EQ(SaveText(bench_).path, PathOf("noext") + ".kvn");
  // Takes its path directly, so no chooser answer is queued for it, and it logs the same line as
  // an open through the chooser.
  EXPECT_EQ(OpenTextAt(bench_, PathOf("prog.kvn")).kind, Kind::kDone);
  EXPECT_EQ(window_.LogLines().back(), "MESSAGE: File has been opened: " + PathOf("prog.kvn"));
}

}  // namespace
}  // namespace korvane
