// SPDX-License-Identifier: MIT
#include "servers/language_server.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "korvane_version.h"
#include "language/diagnostics.h"
#include "language/error_explanations.h"
#include "language/line_colours.h"
#include "servers/diagnostics_json.h"
#include "servers/document_text.h"
#include "servers/json_rpc.h"
#include "servers/program_insight.h"

namespace korvane::servers {
namespace {

// Serves an editor over JSON-RPC from one loop: Run reads a message, Handle sorts it into request
// or notification, and any answer is written before the next message is read. A new text replaces
// a document's lines and program and marks it unchecked; the check runs when a request or a
// publish first needs it, and its result is shared until the next text. Columns are bytes inside
// and UTF-16 units on the wire, converted where JSON is read or built. Requests other than
// initialize are served only between initialize and shutdown, and the exit status depends on
// whether shutdown came before the end.
constexpr int kExitClean = 0;
constexpr int kExitWithoutShutdown = 1;

// The protocol's numbers for what a diagnostic is and shows.
constexpr int kSeverityError = 1;
constexpr int kSeverityInformation = 3;
constexpr int kSymbolVariable = 13;
constexpr int kSyncFull = 1;

// The semantic token types, in the order of the legend: one per role of the colouring rules.
constexpr std::array<std::pair<TextRole, std::string_view>, 5> kTokenTypes = {{
    {TextRole::kKeyword, "keyword"},
    {TextRole::kVariable, "variable"},
    {TextRole::kOperator, "operator"},
    {TextRole::kConstant, "number"},
    {TextRole::kInvalid, "invalid"},
}};

// The index returned is the number the editor looks up in the legend, which Initialize builds from
// the same table in the same order. A role that is not in the table gives 0, the keyword type.
int TokenTypeOf(TextRole role) {
  for (std::size_t i = 0; i < kTokenTypes.size(); ++i) {
    if (kTokenTypes[i].first == role) return static_cast<int>(i);
  }
  return 0;
}

// The message of an error's diagnostic: its name, its letter, its plain words and, when the
// error names no line, that it stands on the likely one.
std::string ErrorMessage(const ProgramError& error);

// One open document: its lines, the program they make and what its check said.
struct Document {
  // Kept beside the split lines because Change applies ranged edits to it: the lines have lost
  // their line ends and the characters replaced by kForeignCharacter.
  std::string text;  // as the editor sent it, in UTF-8
  // May hold one line more than the program, since SetText drops an empty last line from the
  // program but leaves it here, where the editor's cursor can still stand.
  std::vector<DocumentLine> lines;
  std::unique_ptr<ProgramText> program;
  ProgramCheck check;
  // True while `check` belongs to the current `program`. SetText clears it and EnsureChecked sets
  // it, so `check` must not be read before EnsureChecked has run on the present text.
  bool checked = false;
  // Set with each new text and cleared by Publish. A request that forces the check leaves it set,
  // so the diagnostics still go out afterwards.
  bool diagnosticsDue = false;
};

// Holds the state of one connection. Run handles messages one at a time, so a request sees the
// effect of every notification handled before it.
class LanguageServer {
 public:
  LanguageServer(ByteSource& input, ByteSink& output) : reader_(input), output_(output) {}

  int Run();

 private:
  // Sends one message; a reader that went away ends the server.
  void Send(const Json& message);
  // Every outgoing message passes through here, which makes it the one place that has to notice a
  // failed write.
  void SendText(const std::string& body);
  void Respond(const Json& id, Json result);
  void RespondError(const Json& id, RpcError code, std::string_view message);
  void Notify(std::string_view method, Json params);

  void Handle(const std::string& body);
  void HandleRequest(const Json& id, const std::string& method, const Json& params);
  void HandleNotification(const std::string& method, const Json& params);

  Json Initialize();
  void Open(const Json& params);
  void Change(const Json& params);
  void Close(const Json& params);
  Json Hover(const Json& params);
  Json CodeActions(const Json& params);
  Json SemanticTokens(const Json& params);
  Json DocumentSymbols(const Json& params);

  // The document a request names, checked; nullptr when it is not open.
  Document* Find(const Json& params);
  // Reads a document's new text and marks its diagnostics as due.
  void SetText(Document& document, const std::string& text);
  void EnsureChecked(Document& document);
  void PublishDue();
  void Publish(const std::string& uri, Document& document);

  Json LineRange(const Document& document, int line) const;
  Json Position(const Document& document, int line, std::size_t byte) const;
  // A byte position of the document from a protocol position; nullopt for one outside it.
  std::optional<std::pair<int, std::size_t>> BytePosition(const Document& document,
                                                          const Json& position) const;
  // The diagnostic over the whole of line `line`.
  DiagnosticRecord LineRecord(const Document& document, int line, int severity,
                              std::string_view message) const;
  // The diagnostic of `error`, with its message (ErrorMessage of it).
  DiagnosticRecord ErrorRecord(const Document& document, const ProgramError& error,
                               std::string_view message) const;

  MessageReader reader_;
  // Held by reference, so the sink must outlive the server.
  ByteSink& output_;
  // Keyed by the URI exactly as the editor spells it; two spellings of one file are two documents.
  // Map nodes do not move, so a Document pointer from Find stays valid until Close erases that
  // entry.
  std::map<std::string, Document> documents_;
  bool initialized_ = false;
  // Set by the shutdown request and never cleared. From then on requests are refused,
  // notifications other than exit are dropped, and the end of the input or an exit counts as
  // clean.
  bool shuttingDown_ = false;
  bool readerGone_ = false;
  // Empty while the server should go on; the exit notification fills it, and Run leaves its loop
  // once the current message is handled.
  std::optional<int> exitStatus_;
};

// Alternates between reading messages and publishing diagnostics that have waited long enough. A
// failed write ends the loop without an exit status, which is reported as an exit without
// shutdown.
int LanguageServer::Run() {
  std::string body;
  while (!exitStatus_ && !readerGone_) {
    bool due = false;
    for (const auto& [uri, document] : documents_) due = due || document.diagnosticsDue;
    // While diagnostics are due, the wait for input is bounded. Another message arriving in time
    // is handled first and the wait starts afresh, so a run of quick edits is checked once at its
    // pause instead of after each key. With nothing due, the loop goes straight to the read and
    // may block there.
    if (due && !reader_.WaitReadable(kDiagnosticsDelayMs)) {
      PublishDue();
      continue;
    }
    switch (reader_.Read(body)) {
      case ReadStatus::kMessage:
        Handle(body);
        break;
      // No more input can come, so diagnostics still waiting for a pause are sent now or they
      // would be lost.
      case ReadStatus::kEnd:
        PublishDue();
        return shuttingDown_ ? kExitClean : kExitWithoutShutdown;
      // No body was read, so the id of the message is unknown and the answer carries a null id.
      // The loop goes on with the next message.
      case ReadStatus::kBadHeader:
        RespondError(nullptr, RpcError::kParseError,
                     "Parse error: a message without a valid Content-Length header");
        break;
      case ReadStatus::kTooLarge:
        RespondError(nullptr, RpcError::kInvalidRequest,
                     "Invalid request: a message longer than " + std::to_string(kMaxMessageBytes) +
                         " bytes");
        break;
      // Unlike the two cases above, the start of the next message cannot be found again, so
      // reading on would take arbitrary bytes for headers.
      case ReadStatus::kBrokenHeader:
        RespondError(nullptr, RpcError::kParseError,
                     "Parse error: a header line too long; the messages cannot be told apart");
        return kExitWithoutShutdown;
    }
  }
  return exitStatus_.value_or(kExitWithoutShutdown);
}

void LanguageServer::Send(const Json& message) {
  SendText(DumpJson(message));
}

void LanguageServer::SendText(const std::string& body) {
  // After one failed write all later messages are dropped silently, so handlers need not test for
  // a lost reader; Run sees the flag on its next turn.
  if (readerGone_) return;
  if (!WriteMessage(output_, body)) readerGone_ = true;
}

void LanguageServer::Respond(const Json& id, Json result) {
  Send({{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}});
}

void LanguageServer::RespondError(const Json& id, RpcError code, std::string_view message) {
  Send({{"jsonrpc", "2.0"},
        {"id", id},
        {"error", {{"code", static_cast<int>(code)}, {"message", message}}}});
}

void LanguageServer::Notify(std::string_view method, Json params) {
  Send({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
}

// Decides from the shape of the message alone: an id and a method make a request, a method without
// an id a notification. Each malformed shape is answered with an error, under the message's own id
// where that is usable and null otherwise.
void LanguageServer::Handle(const std::string& body) {
  const Json message = ParseJson(body);
  if (message.is_discarded()) {
    RespondError(nullptr, RpcError::kParseError, "Parse error: the message is not JSON");
    return;
  }
  // An id counts only as an integer or a string. The key is tested with contains first because
  // operator[] on a const object needs the key to exist.
  const bool hasId = message.is_object() && message.contains("id") &&
                     (message["id"].is_number_integer() || message["id"].is_string());
  const Json id = hasId ? message["id"] : Json(nullptr);
  if (!message.is_object() || !message.contains("method")) {
    // A response to a request of ours: the server sends none, so there is nothing to match.
    if (hasId && (message.contains("result") || message.contains("error"))) return;
    RespondError(id, RpcError::kInvalidRequest, "Invalid request: no method");
    return;
  }
  // An id that is present but unusable, such as null or 1.5, must not pass for a missing one: the
  // message would then run as a notification and its sender would wait for an answer in vain.
  if (!message["method"].is_string() || (message.contains("id") && !hasId)) {
    RespondError(id, RpcError::kInvalidRequest, "Invalid request: a malformed method or id");
    return;
  }
  const std::string method = message["method"].get<std::string>();
  const Json params = message.value("params", Json::object());
  if (hasId) {
    HandleRequest(id, method, params);
  } else {
    HandleNotification(method, params);
  }
}

// The order of the tests matters: initialize comes first, being the one request allowed before
// initialization, then the state of the server, then the params, so the handlers below can rely on
// an initialized server and an object. Each path sends exactly one answer.
void LanguageServer::HandleRequest(const Json& id, const std::string& method, const Json& params) {
  if (method == "initialize") {
    if (initialized_) {
      RespondError(id, RpcError::kInvalidRequest, "Invalid request: already initialized");
      return;
    }
    initialized_ = true;
    Respond(id, Initialize());
    return;
  }
  if (!initialized_) {
    RespondError(id, RpcError::kServerNotInitialized, "The server is not initialized");
    return;
  }
  if (shuttingDown_) {
    RespondError(id, RpcError::kInvalidRequest, "Invalid request: the server is shutting down");
    return;
  }
  if (!params.is_object()) {
    RespondError(id, RpcError::kInvalidParams, "Invalid params: not an object");
    return;
  }
  if (method == "shutdown") {
    shuttingDown_ = true;
    Respond(id, nullptr);
  } else if (method == "textDocument/hover") {
    Respond(id, Hover(params));
  } else if (method == "textDocument/codeAction") {
    Respond(id, CodeActions(params));
  } else if (method == "textDocument/semanticTokens/full") {
    Respond(id, SemanticTokens(params));
  } else if (method == "textDocument/documentSymbol") {
    Respond(id, DocumentSymbols(params));
  } else {
    RespondError(id, RpcError::kMethodNotFound, "Method not found: " + method);
  }
}

void LanguageServer::HandleNotification(const std::string& method, const Json& params) {
  // Tested before the state checks below, so exit works even if initialize never came. Diagnostics
  // still due are not sent, because Run stops without publishing.
  if (method == "exit") {
    exitStatus_ = shuttingDown_ ? kExitClean : kExitWithoutShutdown;
    return;
  }
  // Before initialize every notification but exit is dropped, as after shutdown.
  if (!initialized_ || shuttingDown_ || !params.is_object()) return;
  // Notifications with any other method are ignored without an answer, since they carry no id to
  // answer to.
  if (method == "textDocument/didOpen") {
    Open(params);
  } else if (method == "textDocument/didChange") {
    Change(params);
  } else if (method == "textDocument/didClose") {
    Close(params);
  }
}

// The capabilities listed here must match the methods HandleRequest dispatches and the UTF-16
// columns that Position produces.
Json LanguageServer::Initialize() {
  Json legend = {{"tokenTypes", Json::array()}, {"tokenModifiers", Json::array()}};
  // The position of a name in this list is its token number, so the names must be pushed in table
  // order.
  for (const auto& [role, name] : kTokenTypes) legend["tokenTypes"].push_back(name);
  return {{"capabilities",
           {{"positionEncoding", "utf-16"},
            {"textDocumentSync", {{"openClose", true}, {"change", kSyncFull}}},
            {"hoverProvider", true},
            {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}},
            {"semanticTokensProvider", {{"legend", legend}, {"full", true}}},
            {"documentSymbolProvider", true}}},
          {"serverInfo", {{"name", "korvane-cli"}, {"version", KORVANE_VERSION}}}};
}

// Rebuilds everything derived from the text at once, so lines and program always describe the same
// text. The old check result stays in place but is marked stale until EnsureChecked replaces it.
void LanguageServer::SetText(Document& document, const std::string& text) {
  document.text = text;
  document.lines = SplitDocument(text);
  std::vector<std::string> bytes;
  bytes.reserve(document.lines.size());
  for (const DocumentLine& line : document.lines) bytes.push_back(line.bytes);
  // As in a program file, a line end after the last line ends it and begins no other.
  if (bytes.size() > 1 && bytes.back().empty()) bytes.pop_back();
  document.program = std::make_unique<ProgramText>(bytes);
  document.checked = false;
  document.diagnosticsDue = true;
}

// Checks at most once per text, however many requests and publishes ask for it.
void LanguageServer::EnsureChecked(Document& document) {
  if (document.checked) return;
  document.check = document.program->Check();
  document.checked = true;
}

void LanguageServer::Open(const Json& params) {
  const Json document = params.value("textDocument", Json::object());
  const std::string uri = StringMember(document, "uri");
  // A notification cannot be answered, so an unusable one is dropped. Refusing the empty URI also
  // means "" is never a key, and StringMember's "" for a missing URI can match no document.
  if (uri.empty() || !document.is_object() || !document.contains("text") ||
      !document["text"].is_string()) {
    return;
  }
  // Opening a URI that is already open reuses its entry and replaces the text.
  Document& opened = documents_[uri];
  SetText(opened, document["text"].get<std::string>());
  // A document just opened shows its diagnostics at once; only typing waits for a pause.
  Publish(uri, opened);
}

// Applies the changes in order to a copy of the text, each range being read against the result of
// the changes before it. The lines, program and due mark are renewed once at the end, even when
// every change was skipped.
void LanguageServer::Change(const Json& params) {
  const Json document = params.value("textDocument", Json::object());
  const auto found = documents_.find(StringMember(document, "uri"));
  const Json changes = params.value("contentChanges", Json::array());
  if (found == documents_.end() || !changes.is_array()) return;
  // The server asks for the whole text; a change with a range, which a client may send all
  // the same, replaces that range.
  std::string text = found->second.text;
  for (const Json& change : changes) {
    if (!change.is_object() || !change.contains("text") || !change["text"].is_string()) continue;
    const std::string& replacement = change["text"].get_ref<const std::string&>();
    // Without a range the change is the whole new text and discards what earlier changes in the
    // list produced.
    if (!change.contains("range")) {
      text = replacement;
      continue;
    }
    const Json& range = change["range"];
    const Json start = range.value("start", Json::object());
    const Json end = range.value("end", Json::object());
    // CountMember gives -1 for a missing or negative number, which would become a huge offset when
    // cast to size_t; such a change is skipped and the rest still apply.
    if (CountMember(start, "line") < 0 || CountMember(start, "character") < 0 ||
        CountMember(end, "line") < 0 || CountMember(end, "character") < 0) {
      continue;
    }
    const std::size_t from = Utf8Offset(text, static_cast<std::size_t>(CountMember(start, "line")),
                                        static_cast<std::size_t>(CountMember(start, "character")));
    // Utf8Offset stays within the text, and the max keeps an end before the start from making the
    // length wrap around; such a range becomes an insertion at `from`. In "abc", characters 1 to 2
    // replaced by "X" give from 1, to 2 and the text "aXc".
    const std::size_t to =
        std::max(from, Utf8Offset(text, static_cast<std::size_t>(CountMember(end, "line")),
                                  static_cast<std::size_t>(CountMember(end, "character"))));
    text.replace(from, to - from, replacement);
  }
  SetText(found->second, text);
}

void LanguageServer::Close(const Json& params) {
  const std::string uri = StringMember(params.value("textDocument", Json::object()), "uri");
  if (documents_.erase(uri) == 0) return;
  // An editor keeps the last diagnostics it received for a URI, so an empty list is needed to
  // clear them. A URI that was not open has returned above and sends nothing.
  Notify("textDocument/publishDiagnostics", {{"uri", uri}, {"diagnostics", Json::array()}});
}

Document* LanguageServer::Find(const Json& params) {
  const auto found =
      documents_.find(StringMember(params.value("textDocument", Json::object()), "uri"));
  if (found == documents_.end()) return nullptr;
  // The check runs here, so request handlers can read `check` directly. It takes effect at once,
  // even while the diagnostics are still waiting for a pause in typing.
  EnsureChecked(found->second);
  return &found->second;
}

void LanguageServer::PublishDue() {
  for (auto& [uri, document] : documents_) {
    if (document.diagnosticsDue) Publish(uri, document);
  }
}

// Converts a byte column for the wire: with a character of two units at byte 1, byte 2 becomes
// character 3. A line outside the document has nothing to convert with, and its column passes
// through unchanged.
Json LanguageServer::Position(const Document& document, int line, std::size_t byte) const {
  std::size_t character = byte;
  if (line >= 0 && static_cast<std::size_t>(line) < document.lines.size()) {
    character = UnitColumn(document.lines[static_cast<std::size_t>(line)], byte);
  }
  return {{"line", line}, {"character", character}};
}

// Covers the line without its line end; a line outside the document gives an empty range at column
// 0.
Json LanguageServer::LineRange(const Document& document, int line) const {
  const std::size_t length = line >= 0 && static_cast<std::size_t>(line) < document.lines.size()
                                 ? document.lines[static_cast<std::size_t>(line)].bytes.size()
                                 : 0;
  return {{"start", Position(document, line, 0)}, {"end", Position(document, line, length)}};
}

std::optional<std::pair<int, std::size_t>> LanguageServer::BytePosition(
    const Document& document, const Json& position) const {
  const long long line = CountMember(position, "line");
  const long long character = CountMember(position, "character");
  // The line is compared with the document's size before it is narrowed to int and used as an
  // index. A column past the line's end is not refused: ByteColumn brings it back to the end.
  if (line < 0 || character < 0 || static_cast<std::size_t>(line) >= document.lines.size()) {
    return std::nullopt;
  }
  const DocumentLine& text = document.lines[static_cast<std::size_t>(line)];
  return std::pair{static_cast<int>(line), ByteColumn(text, static_cast<std::size_t>(character))};
}

// The record keeps a view of `message`, so the caller must hold that text until the record has
// been written. For a line outside the document, start and end both stay 0.
DiagnosticRecord LanguageServer::LineRecord(const Document& document, int line, int severity,
                                            std::string_view message) const {
  DiagnosticRecord record;
  record.line = line;
  if (line >= 0 && static_cast<std::size_t>(line) < document.lines.size()) {
    const DocumentLine& text = document.lines[static_cast<std::size_t>(line)];
    record.end = UnitColumn(text, text.bytes.size());
  }
  record.severity = severity;
  record.message = message;
  return record;
}

// Joins the parts as "name (letter): explanation", leaving out the letter or the explanation when
// there is none.
std::string ErrorMessage(const ProgramError& error) {
  std::string message = error.fields.name;
  if (!error.fields.variable.empty()) message += " (" + error.fields.variable + ")";
  if (const ErrorExplanation* explanation = ExplainError(error.fields.code)) {
    message += ": " + std::string(explanation->explanation);
  }
  if (!error.named) {
    message += " The error names no line; it is shown on the line most likely at fault.";
  }
  // The parts are joined as 8-bit text and converted once at the end; converting a part earlier
  // would encode its bytes above 0x7F twice.
  return BytesToUtf8(message);
}

DiagnosticRecord LanguageServer::ErrorRecord(const Document& document, const ProgramError& error,
                                             std::string_view message) const {
  DiagnosticRecord record = LineRecord(document, error.line, kSeverityError, message);
  record.code = error.fields.code;
  // Lets the editor show an unreferenced variable as unneeded code as well as an error.
  record.unnecessary = error.fields.code == static_cast<int>(ErrorCode::UNREFERENCED_VARIABLE);
  return record;
}

// Sends the full list for the document, which replaces the one the editor shows, so an empty list
// is sent too and clears errors that are gone. Order: a refusal, the check's errors, the note on
// the failed stage, then the invalid characters.
void LanguageServer::Publish(const std::string& uri, Document& document) {
  EnsureChecked(document);
  document.diagnosticsDue = false;
  std::vector<DiagnosticRecord> records;
  const ProgramCheck& check = document.check;
  // The texts the records show, held while they are written.
  const std::string refusal = BytesToUtf8(check.refusal);
  const std::string stageNote = "The check stops at its first failing stage: stage " +
                                std::to_string(check.failedStage) +
                                " failed, so the later stages did not run and may find more.";
  if (!check.refusal.empty()) records.push_back(LineRecord(document, 0, kSeverityError, refusal));
  records.reserve(check.errors.size() + 1);
  // Errors of one code on one letter share their message: it is made once.
  std::map<std::pair<int, std::string>, std::string> messages;
  for (const ProgramError& error : check.errors) {
    const auto key =
        std::pair{error.named ? error.fields.code : -error.fields.code, error.fields.variable};
    auto found = messages.find(key);
    if (found == messages.end()) found = messages.emplace(key, ErrorMessage(error)).first;
    // The record views the string inside the map. That is sound because std::map does not move its
    // elements when later messages are added, and the map outlives the write below.
    records.push_back(ErrorRecord(document, error, found->second));
  }
  // The note is placed on the line of the first error, so it needs one to exist; a failure at
  // stage 4 gets no note.
  if (check.failedStage > 0 && check.failedStage < 4 && !check.errors.empty()) {
    records.push_back(
        LineRecord(document, check.errors.front().line, kSeverityInformation, stageNote));
  }
  for (std::size_t line = 0; line < document.lines.size(); ++line) {
    const DocumentLine& text = document.lines[line];
    for (const std::size_t byte : text.foreign) {
      DiagnosticRecord record = LineRecord(document, static_cast<int>(line), kSeverityError,
                                           "Invalid character: a program holds 8-bit "
                                           "characters only (up to U+00FF).");
      // Narrows the whole-line record to the one character. For a character of two units at byte
      // 2, with none before it, start is 2 and end is 4.
      record.start = UnitColumn(text, byte);
      record.end = UnitColumn(text, byte + 1);
      // A character of two units: the column after it counts both.
      if (std::binary_search(text.wide.begin(), text.wide.end(), byte)) {
        record.end = record.start + 2;
      }
      records.push_back(record);
    }
  }
  SendText(PublishDiagnosticsText(uri, records));
}

// Answers null, which is a valid empty result and not an error, when the document is not open, the
// position lies outside it or there is nothing to say there.
Json LanguageServer::Hover(const Json& params) {
  Document* document = Find(params);
  if (document == nullptr) return nullptr;
  const auto at = BytePosition(*document, params.value("position", Json::object()));
  if (!at) return nullptr;
  const std::optional<std::string> text =
      HoverText(*document->program, document->check, at->first, at->second);
  if (!text) return nullptr;
  // The range is the whole line although the text was chosen by the exact column.
  return {{"contents", {{"kind", "markdown"}, {"value", BytesToUtf8(*text)}}},
          {"range", LineRange(*document, at->first)}};
}

// Offers a fix for each error whose line lies in the requested range; the characters of the range
// are not looked at. Errors without a fix are left out, and a document that is not open gives an
// empty list.
Json LanguageServer::CodeActions(const Json& params) {
  Json actions = Json::array();
  Document* document = Find(params);
  if (document == nullptr) return actions;
  const Json range = params.value("range", Json::object());
  const long long first = CountMember(range.value("start", Json::object()), "line");
  const long long last = CountMember(range.value("end", Json::object()), "line");
  // Indexing is allowed here because Find succeeded: that takes a non-empty URI, so "textDocument"
  // exists and is an object.
  const std::string uri = StringMember(params["textDocument"], "uri");
  for (const ProgramError& error : document->check.errors) {
    if (error.line < first || error.line > last) continue;
    const std::optional<LineEdit> edit = QuickFix(*document->program, error);
    if (!edit) continue;
    // Named so that it outlives the record made from it below, which only views it. It is built as
    // in Publish, so the attached diagnostic carries the same message as the published one.
    const std::string message = ErrorMessage(error);
    // The edit's columns are bytes of the program line, so they go through Position, and its text
    // is converted to UTF-8.
    Json change = {{"range",
                    {{"start", Position(*document, edit->line, edit->start)},
                     {"end", Position(*document, edit->line, edit->end)}}},
                   {"newText", BytesToUtf8(edit->replacement)}};
    actions.push_back({{"title", BytesToUtf8(edit->title)},
                       {"kind", "quickfix"},
                       {"isPreferred", true},
                       {"diagnostics", {DiagnosticJson(ErrorRecord(*document, error, message))}},
                       {"edit", {{"changes", {{uri, {change}}}}}}});
  }
  return actions;
}

Json LanguageServer::SemanticTokens(const Json& params) {
  Json data = Json::array();
  Document* document = Find(params);
  if (document == nullptr) return {{"data", data}};
  std::vector<RoleSpan> spans;
  std::size_t previousLine = 0;
  std::size_t previousStart = 0;
  for (std::size_t line = 0; line < document->lines.size(); ++line) {
    const DocumentLine& text = document->lines[line];
    ColourLine(text.bytes, spans);
    for (const RoleSpan& span : spans) {
      const std::size_t start = UnitColumn(text, span.start);
      // Taken as the difference of two converted columns, so a character of two units inside the
      // span counts twice.
      const std::size_t length = UnitColumn(text, span.start + span.length) - start;
      data.push_back(line - previousLine);
      // The subtraction is unsigned, so the spans of a line must come in ascending order of start.
      data.push_back(line == previousLine ? start - previousStart : start);
      data.push_back(length);
      data.push_back(TokenTypeOf(span.role));
      // No modifier bits, as the legend lists no modifiers.
      data.push_back(0);
      previousLine = line;
      previousStart = start;
    }
  }
  return {{"data", data}};
}

Json LanguageServer::DocumentSymbols(const Json& params) {
  Json symbols = Json::array();
  Document* document = Find(params);
  if (document == nullptr) return symbols;
  // Declared letters are placed on the first line, each one byte wide, and name and selection
  // share that range.
  for (const auto& [letter, column] : DeclaredLetters(*document->program)) {
    const Json range = {{"start", Position(*document, 0, column)},
                        {"end", Position(*document, 0, column + 1)}};
    symbols.push_back({{"name", std::string(1, letter)},
                       {"detail", "declared letter"},
                       {"kind", kSymbolVariable},
                       {"range", range},
                       {"selectionRange", range}});
  }
  return symbols;
}

}  // namespace

// Blocks until the server ends and returns the process's exit status. The open documents live in
// the local server and are gone on return; both streams must stay alive for the whole call.
int RunLanguageServer(ByteSource& input, ByteSink& output) {
  LanguageServer server(input, output);
  return server.Run();
}

}  // namespace korvane::servers
