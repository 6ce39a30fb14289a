// SPDX-License-Identifier: MIT
// The editor protocols in process: the framing, the document text, the quick fixes against the
// explanation table and against the check, and bad input to both servers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "language/error_explanations.h"
#include "servers/debug_adapter.h"
#include "servers/diagnostics_json.h"
#include "servers/document_text.h"
#include "servers/language_server.h"
#include "servers/program_insight.h"
#include "servers/protocol_stream.h"
#include "tests/test_support.h"

// Plays an editor against the language server and the debug adapter: a test joins a client's whole
// session into one string of framed messages, runs a server over it until it returns, and decodes
// what it wrote into JSON values to compare. That decoding goes through the MessageReader which
// the first tests check, so a break in the framing shows up in the server tests as well. Text
// splitting, quick fixes and the diagnostics writer are called directly, without a server. The
// last test starts the command-line program instead, as a closed pipe needs real descriptors, and
// hands it this environment.
extern char** environ;

namespace korvane::servers {
namespace {

using nlohmann::json;

// The length counts the bytes of the body, not its characters: "{}" becomes "Content-Length: 2",
// an empty line and the two bytes. The body is not parsed, so tests can frame malformed JSON with
// a right length and reach the server's parser rather than its framing.
std::string FrameText(std::string_view body) {
  return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

// dump() throws on a string that is not valid UTF-8, so a text put into a message here must be
// valid, as the euro sign in the tests below is. Malformed bodies go through FrameText.
std::string Frame(const json& message) {
  return FrameText(message.dump());
}

// Every message framed in `bytes`, as the servers write them.
std::vector<json> Messages(const std::string& bytes) {
  std::vector<json> messages;
  // The loop ends at the first read that is not a message, be it the end of the bytes or a broken
  // frame; a bad frame in a server's output would therefore hide the messages after it. A framed
  // body that is not JSON makes json::parse throw, which fails the test.
  MemorySource source(bytes);
  MessageReader reader(source);
  std::string body;
  while (reader.Read(body) == ReadStatus::kMessage) messages.push_back(json::parse(body));
  return messages;
}

// Gives one line more than there are newlines: "a\n" yields "a" and an empty line, and an empty
// text yields one empty line. A CR is kept as part of its line.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The condition assigns end before anything reads it, and the step moves start past the newline
  // just found. When the search fails, start stands at the rest of the text, which is added after
  // the loop.
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
    lines.emplace_back(text.substr(start, end - start));
  }
  lines.emplace_back(text.substr(start));
  return lines;
}

TEST(MessageReader, ReadsFramesAndPassesOverBadOnes) {
  // One byte more than a header line may have, with no line end in it, so the reader has to give
  // up on the limit and not on the end of a line.
  const std::string longLine(kMaxHeaderLineBytes + 1, 'x');
  struct Case {
    const char* what;
    std::string input;
    std::vector<ReadStatus> statuses;  // the reads until (and with) the end
    std::vector<std::string> bodies;   // the bodies of the messages read
  };
  const Case cases[] = {
      // Two messages back to back, one with a second field and a lower-case name.
      {"two messages",
       FrameText("{}") + "Content-Type: x\r\ncontent-length: 2\r\n\r\n[]",
       {ReadStatus::kMessage, ReadStatus::kMessage, ReadStatus::kEnd},
       {"{}", "[]"}},
      // A block without a length is passed over; the next message is read.
      {"no length",
       "Content-Type: x\r\n\r\n" + FrameText("1"),
       {ReadStatus::kBadHeader, ReadStatus::kMessage, ReadStatus::kEnd},
       {"1"}},
      // A length that is no count.
      {"bad count",
       "Content-Length: 2x\r\n\r\n" + FrameText("2"),
       {ReadStatus::kBadHeader, ReadStatus::kMessage, ReadStatus::kEnd},
       {"2"}},
      // A body cut short by the end of the input.
      {"short body", "Content-Length: 10\r\n\r\n{}", {ReadStatus::kEnd}, {}},
      // A header line without end: the framing is lost.
      {"endless header", longLine, {ReadStatus::kBrokenHeader}, {}},
      // LF alone ends header lines too.
      {"bare LF", "Content-Length: 1\n\n7", {ReadStatus::kMessage, ReadStatus::kEnd}, {"7"}},
  };
  for (const Case& test : cases) {
    MemorySource source(test.input);
    MessageReader reader(source);
    std::vector<ReadStatus> statuses;
    std::vector<std::string> bodies;
    std::string body;
    // A bad header and an oversized body do not end the loop, because the reader is expected to
    // find the next frame after them. The end of the input and a broken header do, as no further
    // frame can be found then.
    for (;;) {
      const ReadStatus status = reader.Read(body);
      statuses.push_back(status);
      // The body is recorded for a message only, so the expected bodies can be fewer than the
      // statuses: the "no length" case has three statuses and one body.
      if (status == ReadStatus::kMessage) bodies.push_back(body);
      if (status == ReadStatus::kEnd || status == ReadStatus::kBrokenHeader) break;
    }
    EXPECT_EQ(statuses, test.statuses) << test.what;
    EXPECT_EQ(bodies, test.bodies) << test.what;
  }
}

TEST(MessageReader, DropsABodyOverTheLimitAndReadsOn) {
  const std::string huge(kMaxMessageBytes + 1, ' ');
  // The small second frame shows that the reader skipped exactly the huge body. Had it left even
  // one byte or taken one too many, the next header would be misread and the second read would not
  // give "{}".
  MemorySource source(FrameText(huge) + FrameText("{}"));
  MessageReader reader(source);
  std::string body;
  EXPECT_EQ(reader.Read(body), ReadStatus::kTooLarge);
  EXPECT_TRUE(body.empty());
  EXPECT_EQ(reader.Read(body), ReadStatus::kMessage);
  EXPECT_EQ(body, "{}");
}

TEST(DocumentText, KeepsBytesAndCountsUtf16Units) {
  struct Case {
    const char* what;
    std::string utf8;
    std::vector<std::string> bytes;  // the lines' bytes
    // These two counts are checked for the last line of a case only. A wide character counts as
    // foreign too: U+1F600 gives 1 and 1, while U+20AC, which fits in one unit, gives 1 and 0.
    std::size_t lastForeign;         // foreign characters of the last line
    std::size_t lastWide;            // of which beyond U+FFFF
  };
  // A character up to U+00FF becomes its Latin-1 byte and anything else becomes one 0x7F, so a
  // line has one byte per character. In malformed input each bad byte stands for itself: C0 AF
  // gives two. When adding cases, mind that a \x escape swallows every hex digit after it; the
  // characters that follow one here are y, z and an opening parenthesis, which are not hex digits.
  const Case cases[] = {
      {"CR LF, LF and CR alone end lines", "a\r\nb\nc\rd", {"a", "b", "c", "d"}, 0, 0},
      {"a final line end begins an empty line", "a\n", {"a", ""}, 0, 0},
      {"U+00E9 is the byte 0xE9", "x\xC3\xA9y", {"x\xE9y"}, 0, 0},
      {"U+20AC is no program byte", "\xE2\x82\xAC", {"\x7F"}, 1, 0},
      {"U+1F600 takes two units", "a\xF0\x9F\x98\x80z", {"a\x7Fz"}, 1, 1},
      {"a malformed sequence is foreign", "\xC3(", {"\x7F("}, 1, 0},
      {"an overlong form is foreign", "\xC0\xAF", {"\x7F\x7F"}, 2, 0},
  };
  for (const Case& test : cases) {
    const std::vector<DocumentLine> lines = SplitDocument(test.utf8);
    std::vector<std::string> bytes;
    bytes.reserve(lines.size());
    for (const DocumentLine& line : lines) bytes.push_back(line.bytes);
    EXPECT_EQ(bytes, test.bytes) << test.what;
    EXPECT_EQ(lines.back().foreign.size(), test.lastForeign) << test.what;
    EXPECT_EQ(lines.back().wide.size(), test.lastWide) << test.what;
  }
  // "a😀z": z stands at unit 3; unit 2, inside the wide character, is its byte.
  const DocumentLine line = SplitDocument("a\xF0\x9F\x98\x80z").front();
  // Pairs of byte and unit that must convert both ways. The line's bytes are a, 0x7F and z; the
  // middle one covers units 1 and 2, so z is byte 2 but unit 3, and the end of the line is byte 3
  // but unit 4.
  const std::pair<std::size_t, std::size_t> columns[] = {{0, 0}, {1, 1}, {2, 3}, {3, 4}};
  for (const auto& [byte, unit] : columns) {
    EXPECT_EQ(UnitColumn(line, byte), unit) << byte;
    EXPECT_EQ(ByteColumn(line, unit), byte) << unit;
  }
  EXPECT_EQ(ByteColumn(line, 2), 1u);
  // A column past the end is held to the line's length, here 3 bytes, so a client's column that is
  // too large still gives a usable position.
  EXPECT_EQ(ByteColumn(line, 99), 3u);
  EXPECT_EQ(Latin1ToUtf8("x\xE9"), "x\xC3\xA9");
}

// The change of a quick fix applied to `lines`.
std::vector<std::string> Applied(std::vector<std::string> lines, const LineEdit& edit) {
  // The edit's line counts from 0, and start to end is a half-open range of bytes in it; equal
  // ends insert without removing anything. The lines were passed by value, so the caller's copy
  // keeps the text before the fix.
  std::string& line = lines[static_cast<std::size_t>(edit.line)];
  line.replace(edit.start, edit.end - edit.start, edit.replacement);
  return lines;
}

TEST(QuickFix, TurnsEachWrongExcerptIntoItsCorrectedForm) {
  struct Case {
    ErrorCode code;
    std::string variable;
    int line;  // the line the error names, -1 for none
  };
  // Every error whose fix the explanation leaves no doubt about, on its own excerpt.
  const Case cases[] = {
      {ErrorCode::SEMICOLON_EXPECTED, "", 0},
      {ErrorCode::SEMICOLON_AFTER_REGWORD, "", 0},
      {ErrorCode::UNDECLARED_VARIABLE, "b", 2},
      {ErrorCode::UNREFERENCED_VARIABLE, "b", -1},
  };
  for (const Case& test : cases) {
    const ErrorExplanation* explanation = ExplainError(static_cast<int>(test.code));
    ASSERT_NE(explanation, nullptr);
    const std::vector<std::string> wrong = SplitLines(explanation->wrongLines);
    ProgramText text(wrong);
    // The error is filled in by hand instead of coming from a check, so the test depends on the
    // fix alone and not on which error a check would report first for the excerpt.
    ProgramError error;
    error.fields.code = static_cast<int>(test.code);
    error.fields.variable = test.variable;
    error.fields.line = test.line;
    // For an error without a line, the -1 stays in fields.line, named becomes false and line is
    // raised to 0. UNREFERENCED_VARIABLE takes this path, and its fix must still find the
    // declaration.
    error.named = test.line >= 0;
    error.line = std::max(test.line, 0);
    const std::optional<LineEdit> edit = QuickFix(text, error);
    // Has to be an ASSERT: the next statement dereferences the optional, which is undefined when
    // it is empty.
    ASSERT_TRUE(edit) << explanation->wrongLines;
    EXPECT_EQ(Applied(wrong, *edit), SplitLines(explanation->correctedLines))
        << explanation->wrongLines;
  }
}

// The lines of a program that passes Syntax Check.
const std::vector<std::string> kPassing = {"var a,b,m;", "begin", "readln(a,b);", "if",    "a>b",
                                           "then",       "m:=a",  "else",         "m:=b;", "end."};

TEST(QuickFix, MakesTheCheckPassWhereOneFaultWasMade) {
  // The base of the cases below: except for the last, each is this program with one fault put in.
  // If the program itself did not pass, a case could not show that mending its fault was enough.
  ASSERT_TRUE(ProgramText(kPassing).Check().errors.empty());
  struct Case {
    const char* what;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a statement without ';'",
       {"var a,b,m;", "begin", "readln(a,b)", "if", "a>b", "then", "m:=a", "else", "m:=b;",
        "end."}},
      {"the var line without ';'",
       {"var a,b,m", "begin", "readln(a,b);", "if", "a>b", "then", "m:=a", "else", "m:=b;   ",
        "end."}},
      {"a keyword with ';'",
       {"var a,b,m;", "begin;", "readln(a,b);", "if", "a>b", "then", "m:=a", "else", "m:=b;",
        "end."}},
      {"a letter not declared",
       {"var a,m;", "begin", "readln(a,b);", "if", "a>b", "then", "m:=a", "else", "m:=b;", "end."}},
      {"a letter declared last",
       {"var a,b;", "begin", "readln(a,b);", "if", "a>b", "then", "m:=a", "else", "m:=b;", "end."}},
      {"a letter not used, in the middle",
       {"var a,q,b,m;", "begin", "readln(a,b);", "if", "a>b", "then", "m:=a", "else", "m:=b;",
        "end."}},
      {"a letter not used, last",
       {"var a,b,m,q;", "begin", "readln(a,b);", "if", "a>b", "then", "m:=a", "else", "m:=b;",
        "end."}},
      // The only letter goes: "var ;" declares none, which the check takes.
      {"the only letter not used", {"var q;", "begin", "end."}},
  };
  for (const Case& test : cases) {
    std::vector<std::string> lines = test.lines;
    // Each fix mends one error; the errors of one kind each get theirs.
    for (int round = 0; round < 4; ++round) {
      // The text is built and checked anew in every round, because an edit's line and byte offsets
      // hold only for the lines it was computed from. The first error is mended and the rest wait
      // for the next round; the bound of four keeps a fix that does not help from looping for
      // ever.
      ProgramText text(lines);
      const ProgramCheck check = text.Check();
      if (check.errors.empty()) break;
      const std::optional<LineEdit> edit = QuickFix(text, check.errors.front());
      ASSERT_TRUE(edit) << test.what << ": " << check.errors.front().fields.name;
      lines = Applied(lines, *edit);
    }
    // Checked once more after the loop, since the loop can also end by running out of rounds, with
    // the result of the last edit still unchecked.
    EXPECT_TRUE(ProgramText(lines).Check().errors.empty()) << test.what;
  }
}

TEST(DiagnosticsJson, TheWrittenTextIsThePlainValue) {
  DiagnosticRecord plain;
  plain.message = "SEMICOLON_EXPECTED: a plain message";
  // Covers what JSON has to escape (quote, backslash, tab, NUL) and UTF-8 of two and four bytes.
  // The NUL is added as a string of length 1, because a string made from a literal would end at
  // it.
  const std::string special =
      "quote \" back\\slash tab\t nul" + std::string(1, '\0') + " e\xC3\xA9 \xF0\x9F\x98\x80";
  DiagnosticRecord full{7, 2, 9, 1, 26, special, true};
  DiagnosticRecord note{3, 0, 0, 3, std::nullopt, "", false};
  // Records that share a message, with others between them.
  const std::vector<std::vector<DiagnosticRecord>> sets = {
      {}, {plain}, {full, note, plain}, {plain, plain, full, plain, note, note}};
  for (const std::vector<DiagnosticRecord>& records : sets) {
    // The second URI has quotes and a space, so the URI needs escaping as much as the messages do.
    // Parsing the text before comparing makes spacing and the order of keys irrelevant.
    for (const std::string uri : {"file:///p.kvn", "file:///a \"b\".kvn"}) {
      EXPECT_EQ(json::parse(PublishDiagnosticsText(uri, records)),
                PublishDiagnosticsJson(uri, records))
          << records.size();
    }
  }
}

// What a server wrote for `input`, and its exit status.
struct Served {
  std::vector<json> messages;
  int status = 0;
};

// Returns when the server does, either at the end of the input or earlier. outputLimit is how many
// bytes the sink takes before writes fail; by default it is never reached, and 0 makes the first
// reply fail.
Served ServeLanguage(const std::string& input, std::size_t outputLimit = SIZE_MAX) {
  MemorySource source(input);
  MemorySink sink(outputLimit);
  const int status = RunLanguageServer(source, sink);
  return {Messages(sink.Bytes()), status};
}

// The JSON library makes an object of a brace list whose items are all pairs led by a string, and
// an array of any other list. Keep that shape when adding fields, or the message turns into an
// array.
json Request(int id, std::string_view method, json params = json::object()) {
  return {{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}};
}

// Has no id, which in JSON-RPC means that no response is due. Tests that count messages rely on
// this.
json Notification(std::string_view method, json params = json::object()) {
  return {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}};
}

// Uses id 1, so the requests that follow it in the tests start at 2. Nearly every language server
// session begins with it, and its reply is then the first message served.
const std::string kInitialize = Frame(Request(1, "initialize", {{"capabilities", json::object()}}));

TEST(LanguageServer, AnswersBadInputWithTheProtocolsErrors) {
  struct Case {
    const char* what;
    std::string input;
    std::vector<int> errorCodes;  // of the error responses, in order
    // 0 when the session contained a shutdown, even if the input then ends without exit, and 1
    // when the input ends with no shutdown. In the last case "never/read" would add an error if it
    // were read, so the empty list shows that exit stops the server at once.
    int status;
  };
  const Case cases[] = {
      {"malformed JSON", kInitialize + FrameText("{\"id\":2,"), {-32700}, 1},
      {"a wrong header",
       kInitialize + "Content-Lenght: 3\r\n\r\n" + Frame(Request(2, "x")),
       {-32700, -32601},
       1},
      {"a request before initialize",
       Frame(Request(5, "textDocument/hover")) + kInitialize,
       {-32002},
       1},
      {"an unknown method", kInitialize + Frame(Request(2, "korvane/unknown")), {-32601}, 1},
      {"no method", kInitialize + FrameText(R"({"jsonrpc":"2.0","id":3})"), {-32600}, 1},
      {"params that are no object",
       kInitialize +
           FrameText(R"({"jsonrpc":"2.0","id":3,"method":"textDocument/hover","params":4})"),
       {-32602},
       1},
      {"a second initialize", kInitialize + kInitialize, {-32600}, 1},
      {"a huge message",
       kInitialize + FrameText(std::string(kMaxMessageBytes + 1, ' ')),
       {-32600},
       1},
      {"a request after shutdown",
       kInitialize + Frame(Request(2, "shutdown")) + Frame(Request(3, "textDocument/hover")),
       {-32600},
       0},
      {"exit after shutdown",
       kInitialize + Frame(Request(2, "shutdown")) + Frame(Notification("exit")) +
           Frame(Request(3, "never/read")),
       {},
       0},
  };
  for (const Case& test : cases) {
    const Served served = ServeLanguage(test.input);
    std::vector<int> codes;
    for (const json& message : served.messages) {
      // Asks contains() first because operator[] on a const value must not be used with a missing
      // key. Successful replies and notifications are passed over, so the codes list holds the
      // errors alone, in the order they were sent.
      if (message.contains("error")) codes.push_back(message["error"]["code"].get<int>());
    }
    EXPECT_EQ(codes, test.errorCodes) << test.what;
    EXPECT_EQ(served.status, test.status) << test.what;
  }
}

TEST(LanguageServer, StopsWhenTheClientHasGone) {
  // The client stops reading: the first reply fails, and the server ends instead of going on.
  std::string input = kInitialize;
  // Many requests are queued behind the first so that a server which ignored the failed write
  // would have work left to go on with. The status is 1 because no shutdown was read.
  for (int i = 0; i < 1000; ++i) input += Frame(Request(i + 2, "korvane/unknown"));
  const Served served = ServeLanguage(input, 0);
  EXPECT_TRUE(served.messages.empty());
  EXPECT_EQ(served.status, 1);
}

// The URI is fixed, and the change messages in a later test name the same one; a change must name
// an opened document to reach its text.
json OpenDocument(std::string_view text) {
  return Notification(
      "textDocument/didOpen",
      {{"textDocument",
        {{"uri", "file:///p.kvn"}, {"languageId", "korvane"}, {"version", 1}, {"text", text}}}});
}

TEST(LanguageServer, PlacesEachErrorAndSaysWhatItIs) {
  // Line 2 writes a letter never declared and uses one never written; c is declared unused;
  // a euro sign is no program byte. The fourth stage reports; nothing stops before it.
  const Served served = ServeLanguage(
      kInitialize + Frame(OpenDocument("var a,c;\nbegin\na:=b;\nend.\n\xE2\x82\xAC\n")));
  // The reply to initialize and one publishDiagnostics; opening a document is a notification and
  // gets no reply of its own.
  ASSERT_EQ(served.messages.size(), 2u);
  const json diagnostics = served.messages[1]["params"]["diagnostics"];
  // The text after end. fails the first stage: END_POSITION names no line.
  ASSERT_GE(diagnostics.size(), 2u);
  EXPECT_EQ(diagnostics[0]["code"], 9);
  // Protocol lines count from 0, so 3 is the fourth line. The error itself names no line, so the
  // server has to choose where to show it, and its message tells the user so.
  EXPECT_EQ(diagnostics[0]["range"]["start"]["line"], 3);  // the end. line itself
  EXPECT_NE(diagnostics[0]["message"].get<std::string>().find("names no line"), std::string::npos);
  const json& note = diagnostics[1];
  EXPECT_EQ(note["severity"], 3);
  EXPECT_NE(note["message"].get<std::string>().find("stage 1 failed"), std::string::npos);
  const json& foreign = diagnostics.back();
  // The euro sign is three bytes of UTF-8 but one UTF-16 unit, so its range runs from character 0
  // to 1. It is reported last, beside the check's own errors.
  EXPECT_EQ(foreign["range"]["start"], json({{"line", 4}, {"character", 0}}));
  EXPECT_EQ(foreign["range"]["end"], json({{"line", 4}, {"character", 1}}));

  // The same program without the euro line gets past the first stage, and the two faults in the
  // letters are reported: b is used but not declared (25), c is declared but not used (26).
  const Served fourth =
      ServeLanguage(kInitialize + Frame(OpenDocument("var a,c;\nbegin\na:=b;\nend.\n")));
  const json errors = fourth.messages[1]["params"]["diagnostics"];
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0]["code"], 25);
  EXPECT_EQ(errors[0]["range"]["start"]["line"], 2);
  EXPECT_EQ(errors[1]["code"], 26);
  EXPECT_EQ(errors[1]["tags"], json({1}));
  EXPECT_EQ(errors[1]["range"]["start"]["line"], 0);
}

TEST(LanguageServer, TakesAWholeTextOrTheRangesAClientChanges) {
  const auto change = [](json changes) {
    return FrameText(Notification("textDocument/didChange",
                                  {{"textDocument", {{"uri", "file:///p.kvn"}, {"version", 2}}},
                                   {"contentChanges", std::move(changes)}})
                         .dump());
  };
  const auto range = [](int line, int start, int endLine, int end) {
    return json{{"start", {{"line", line}, {"character", start}}},
                {"end", {{"line", endLine}, {"character", end}}}};
  };
  struct Case {
    const char* what;
    // The whole framed didChange message. Its changes apply in order, each to the result of the
    // one before: in the third case the first removes "a:=1" with its newline, leaving "begin"
    // followed by "end.", and the second inserts a newline and "a:=1;" after the five characters
    // of "begin".
    std::string changes;
    std::vector<int> codes;  // of the diagnostics published last
  };
  // "var a;\nbegin\na:=1\nend." lacks the ';' of line 2.
  const Case cases[] = {
      {"the whole text", change({{{"text", "var a;\nbegin\na:=1;\nend."}}}), {}},
      {"a range at a line's end", change({{{"range", range(2, 4, 2, 4)}, {"text", ";"}}}), {}},
      {"ranges in order, across lines",
       change({{{"range", range(2, 0, 3, 0)}, {"text", ""}},
               {{"range", range(1, 5, 1, 5)}, {"text", "\na:=1;"}}}),
       {}},
      // A euro sign (one unit) before the column: the column counts it once.
      {"a column after a wide character",
       change({{{"text", "var a;\nbegin\n\xE2\x82\xAC:=1\nend."}},
               {{"range", range(2, 0, 2, 1)}, {"text", "a"}},
               {{"range", range(2, 4, 2, 4)}, {"text", ";"}}}),
       {}},
      {"a whole text after a range",
       change({{{"range", range(2, 4, 2, 4)}, {"text", ";"}}, {{"text", "var a;\nbegin\nend."}}}),
       {26}},
  };
  for (const Case& test : cases) {
    const Served served = ServeLanguage(
        kInitialize + FrameText(OpenDocument("var a;\nbegin\na:=1\nend.").dump()) + test.changes);
    ASSERT_FALSE(served.messages.empty()) << test.what;
    const json& last = served.messages.back();
    ASSERT_EQ(last.value("method", ""), "textDocument/publishDiagnostics") << test.what;
    std::vector<int> codes;
    for (const json& diagnostic : last["params"]["diagnostics"]) {
      // A diagnostic without a code counts as 0, which no case expects, so an unforeseen note
      // fails the comparison instead of being passed over.
      codes.push_back(diagnostic.value("code", 0));
    }
    EXPECT_EQ(codes, test.codes) << test.what;
  }
}

Served ServeDebug(const std::string& input) {
  MemorySource source(input);
  MemorySink sink;
  const int status = RunDebugAdapter(source, sink, {0, 1, 3, 4});
  return {Messages(sink.Bytes()), status};
}

json DebugRequest(int seq, std::string_view command, json arguments = json::object()) {
  return {{"seq", seq}, {"type", "request"}, {"command", command}, {"arguments", arguments}};
}

TEST(DebugAdapter, AnswersBadInputWithFailedResponses) {
  const std::string initialize = Frame(DebugRequest(1, "initialize", {{"adapterID", "k"}}));
  struct Case {
    const char* what;
    std::string input;
    // An empty name stands for input from which no request could be taken, such as malformed JSON
    // or a bad header: the response is still sent, but has no command to name.
    std::vector<std::string> failed;  // the commands of the failed responses, in order
  };
  const Case cases[] = {
      {"malformed JSON", initialize + FrameText("{\"seq\":"), {""}},
      {"a wrong header", initialize + "Content-Length: -1\r\n\r\n", {""}},
      {"a request before initialize", Frame(DebugRequest(1, "threads")) + initialize, {"threads"}},
      {"an unknown request", initialize + Frame(DebugRequest(2, "korvane")), {"korvane"}},
      {"no request", initialize + FrameText(R"({"seq":2,"type":"event","event":"x"})"), {""}},
      {"a huge message", initialize + FrameText(std::string(kMaxMessageBytes + 1, ' ')), {""}},
      {"a launch without program", initialize + Frame(DebugRequest(2, "launch")), {"launch"}},
      {"a launch of no file",
       initialize + Frame(DebugRequest(2, "launch", {{"program", "/nonexistent/p.kvn"}})),
       {"launch"}},
      {"a step before the run", initialize + Frame(DebugRequest(2, "next")), {"next"}},
      {"maxPresses that is no count",
       initialize + Frame(DebugRequest(2, "launch", {{"program", "x"}, {"maxPresses", 0}})),
       {"launch"}},
  };
  for (const Case& test : cases) {
    const Served served = ServeDebug(test.input);
    std::vector<std::string> failed;
    for (const json& message : served.messages) {
      if (message.value("type", "") == "response" && !message.value("success", true)) {
        // The "?" keeps a response that lacks the command field apart from one whose command is
        // empty, which several cases expect.
        failed.push_back(message.value("command", "?"));
        EXPECT_FALSE(message.value("message", "").empty()) << test.what;
      }
    }
    EXPECT_EQ(failed, test.failed) << test.what;
    // Bad input does not change the adapter's own status, which is 0 in every case here; the
    // language server, by contrast, returns 1 for a session without shutdown.
    EXPECT_EQ(served.status, 0) << test.what;
  }
}

TEST(DebugAdapter, EndsARunWithRunsExitStatuses) {
  TemporaryFolder folder;
  struct Case {
    const char* what;
    std::string program;
    json launch;  // besides the program
    int exitCode;
  };
  const Case cases[] = {
      {"an ending run", "var a;\nbegin\na:=1;\nend.\n", json::object(), 0},
      {"an overflow", "var a;\nbegin\na:=33333333333333333333;\na:=a+1;\nend.\n", json::object(),
       1},
      {"the press limit", "var a;\nbegin\na:=1;\na:=2;\nend.\n", {{"maxPresses", 3}}, 4},
  };
  for (const Case& test : cases) {
    const std::filesystem::path file = folder.path() / "p.kvn";
    WriteBytes(file, test.program);
    json launch = test.launch;
    launch["program"] = file.string();
    // The whole session is queued before the adapter starts. Of what it writes only the exited
    // event is looked at, so how a continue is answered once the run is over makes no difference
    // to this test.
    const Served served =
        ServeDebug(Frame(DebugRequest(1, "initialize")) + Frame(DebugRequest(2, "launch", launch)) +
                   Frame(DebugRequest(3, "configurationDone")) +
                   Frame(DebugRequest(4, "continue", {{"threadId", 1}})) +
                   Frame(DebugRequest(5, "continue", {{"threadId", 1}})));
    // Stays empty if no exited event comes, and an empty optional equals no number, so a missing
    // event fails even the case that expects 0.
    std::optional<int> exitCode;
    for (const json& message : served.messages) {
      if (message.value("event", "") == "exited") exitCode = message["body"]["exitCode"].get<int>();
    }
    EXPECT_EQ(exitCode, test.exitCode) << test.what;
  }
}

// The events of `messages` named `event`, in order.
std::vector<json> Events(const std::vector<json>& messages, std::string_view event) {
  std::vector<json> found;
  for (const json& message : messages) {
    if (message.value("type", "") == "event" && message.value("event", "") == event) {
      found.push_back(message);
    }
  }
  return found;
}

TEST(DebugAdapter, SaysWhichPressStepBackUndid) {
  TemporaryFolder folder;
  const std::string program = folder.Write("p.kvn", "var a;\nbegin\na:=1;\na:=2;\nend.\n");
  // Entry stops after press 1, the start press. The two next requests make press 2, the var line,
  // and press 3, begin; stepBack undoes press 3, so begin is again the line to come.
  const Served served =
      ServeDebug(Frame(DebugRequest(1, "initialize", {{"supportsInvalidatedEvent", true}})) +
                 Frame(DebugRequest(2, "launch", {{"program", program}, {"stopOnEntry", true}})) +
                 Frame(DebugRequest(3, "configurationDone")) + Frame(DebugRequest(4, "next")) +
                 Frame(DebugRequest(5, "next")) + Frame(DebugRequest(6, "stepBack")) +
                 Frame(DebugRequest(7, "stackTrace")));
  bool undone = false;
  for (const json& output : Events(served.messages, "output")) {
    undone = undone || output["body"]["output"] ==
                           "Step Back: press 3 was undone; the log lines "
                           "it wrote are no longer in the log\n";
  }
  EXPECT_TRUE(undone);
  // Sent because initialize announced support for it; it tells the client to fetch again what it
  // shows, as going back changed the state.
  EXPECT_EQ(Events(served.messages, "invalidated").size(), 1u);
  // After the start press and the var line, begin is next (line 2 as the client counts).
  const json& trace = served.messages.back();
  ASSERT_EQ(trace.value("command", ""), "stackTrace");
  EXPECT_EQ(trace["body"]["stackFrames"][0]["line"], 2);
}

TEST(DebugAdapter, PauseStopsALongContinue) {
  TemporaryFolder folder;
  std::string text = "var a;\nbegin\n";
  for (int i = 0; i < 500; ++i) text += "a:=a+1;\n";
  const std::string program = folder.Write("long.kvn", text + "end.\n");
  // There is no stopOnEntry, so the run begins with configurationDone while pause already waits in
  // the input. It can only take effect if the adapter looks at its input during the run and not
  // just after it.
  const Served served =
      ServeDebug(Frame(DebugRequest(1, "initialize")) +
                 Frame(DebugRequest(2, "launch", {{"program", program}})) +
                 Frame(DebugRequest(3, "configurationDone")) + Frame(DebugRequest(4, "pause")) +
                 Frame(DebugRequest(5, "stackTrace")));
  const std::vector<json> stops = Events(served.messages, "stopped");
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0]["body"]["reason"], "pause");
  EXPECT_TRUE(Events(served.messages, "exited").empty());
  const json& trace = served.messages.back();
  const int line = trace["body"]["stackFrames"][0]["line"].get<int>();
  EXPECT_GT(line, 2);
  EXPECT_LT(line, 500);
}

// korvane-cli SERVER with `input` as standard input and a standard output whose reader has
// gone before it starts: how it ended (its wait status).
int StatusWithReaderGone(const char* server, const std::string& input) {
  TemporaryFolder folder;
  const std::string inputPath = folder.Write("in", input);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  // Closed before the spawn so that the child does not inherit it. A read end open in any process
  // would keep the pipe alive, and the child's writes would succeed.
  close(pipeEnds[0]);  // nobody will read
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  // argv needs writable char pointers, so the path and the server name are copied into strings
  // that live until the spawn has returned. The list has to end with a null pointer.
  std::string cli = KORVANE_CLI_PATH;
  std::string command = server;
  char* argv[] = {cli.data(), command.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, cli.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  int status = -1;
  // The order matters: waitpid runs only after a successful spawn, because pid would otherwise not
  // name the child, and 0 would mean any child of the process group. The -1 does not read as a
  // normal exit, so the caller's WIFEXITED check fails on it.
  if (spawned != 0 || waitpid(pid, &status, 0) != pid) return -1;
  return status;
}

TEST(Servers, EndCleanlyWhenTheClientClosesThePipe) {
  struct Case {
    const char* server;
    std::string input;
    int exitStatus;
  };
  const Case cases[] = {
      {"lsp", kInitialize + Frame(Request(2, "korvane/unknown")), 1},
      {"dap", FrameText(R"({"seq":1,"type":"request","command":"initialize"})"), 0},
  };
  for (const Case& test : cases) {
    const int status = StatusWithReaderGone(test.server, test.input);
    // Writing to a pipe without a reader raises SIGPIPE, which by default kills the process. A
    // normal exit shows that the program gets a failed write instead and ends by its own path,
    // with the status it would also give in process.
    ASSERT_TRUE(WIFEXITED(status)) << test.server << " ended by a signal";
    EXPECT_EQ(WEXITSTATUS(status), test.exitStatus) << test.server;
  }
}

}  // namespace
}  // namespace korvane::servers
