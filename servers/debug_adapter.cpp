// SPDX-License-Identifier: MIT
#include "servers/debug_adapter.h"

#include <deque>
#include <set>
#include <string>

#include "language/letters.h"
#include "language/text_helpers.h"
#include "servers/document_text.h"
#include "servers/json_rpc.h"
#include "window/display_text.h"

namespace korvane::servers {
namespace {

// Turns protocol requests into presses on one DebugRun and sends back what came of them as
// responses and events. Run takes one message at a time, Handle checks its envelope and
// HandleRequest picks the action by command. The program starts once both launch and
// configurationDone have arrived, in either order. After that an accepted movement request is
// answered first, then makes its presses, and ends in a stopped event or in exited and terminated.
// A continue occupies the same loop that reads messages, so it has to look for a pause itself
// between presses.
constexpr int kThreadId = 1;
constexpr int kFrameId = 1;
// Must not be 0, which the protocol reads as "nothing to expand"; the Watch rows themselves send 0
// for that reason.
constexpr int kWatchReference = 1;

// Why the run stopped, as the protocol's stopped event says it.
constexpr std::string_view kReasonEntry = "entry";
constexpr std::string_view kReasonStep = "step";
constexpr std::string_view kReasonBreakpoint = "breakpoint";
constexpr std::string_view kReasonException = "exception";
constexpr std::string_view kReasonPause = "pause";
// Not one of the protocol's predefined reasons, but the protocol lets an adapter send its own text
// here.
constexpr std::string_view kReasonInput = "input";

// Serves a single run: the flags from initialized_ to ended_ are set once and not cleared, so a
// second program needs a new adapter. The output is held by reference and must outlive it.
class DebugAdapter {
 public:
  DebugAdapter(ByteSource& input, ByteSink& output, const RunEndStatuses& statuses)
      : reader_(input), output_(output), statuses_(statuses) {}

  int Run();

 private:
  void Send(Json message);
  void Respond(const Json& request, Json body = nullptr);
  void RespondError(const Json& request, std::string_view message);
  void Event(std::string_view event, Json body = nullptr);
  void Output(std::string_view text, std::string_view category);

  void Handle(const std::string& body);
  void HandleRequest(const Json& request);

  void Launch(const Json& request);
  void SetBreakpoints(const Json& request);
  void StartIfReady();
  Json StackTrace();
  Json Variables();
  void Evaluate(const Json& request);

  // The protocol's line number of program line `line`, and back.
  int ClientLine(int line) const { return line + (linesStartAt1_ ? 1 : 0); }
  int ProgramLine(long long line) const {
    return static_cast<int>(line) - (linesStartAt1_ ? 1 : 0);
  }

  // One press with its log lines sent; false when it was taken back to ask for an answer
  // (the run then stopped with the question).
  bool PressOnce(std::vector<std::string>* errorLines = nullptr);
  // Ends the run when it is over or must be stopped; true when it ended.
  bool EndIfOver();
  void Stopped(std::string_view reason, std::string_view description = {});
  void Next();
  void Continue();
  void StepBack();
  void ReverseContinue();
  bool AtBreakpoint();
  bool MayDismiss() const;

  MessageReader reader_;
  ByteSink& output_;
  RunEndStatuses statuses_;
  DebugRun run_;
  std::deque<std::string> waiting_;  // messages read while a continue looked for a pause
  std::set<int> breakpoints_;        // program lines
  std::string programPath_;
  int seq_ = 1;
  bool initialized_ = false;
  bool launched_ = false;
  bool configured_ = false;
  bool started_ = false;
  bool ended_ = false;
  bool stopOnEntry_ = false;
  bool linesStartAt1_ = true;
  bool invalidatedEvents_ = false;
  bool readerGone_ = false;
  bool disconnected_ = false;
  // 0 means no limit. A launch that names a limit must give at least 1, so the two cases stay
  // apart.
  long long maxPresses_ = 0;
  // Set while the run stopped to ask for an answer: the answers there were then.
  std::optional<std::size_t> askedWithAnswers_;
  // Set together with askedWithAnswers_ and meaningful while that is set; Evaluate quotes it in
  // its reply.
  std::string question_;
};

// Queued messages go before new ones, so requests that arrived during a continue keep their order.
// The flags are tested before the queue, so after a disconnect or a failed write the rest of the
// queue is left unhandled.
int DebugAdapter::Run() {
  std::string body;
  while (!disconnected_ && !readerGone_) {
    if (!waiting_.empty()) {
      body = std::move(waiting_.front());
      waiting_.pop_front();
      Handle(body);
      continue;
    }
    switch (reader_.Read(body)) {
      case ReadStatus::kMessage:
        Handle(body);
        break;
      case ReadStatus::kEnd:
        return 0;
      case ReadStatus::kBadHeader:
        // No request can be named here, so a null one makes the reply carry request_seq 0 and an
        // empty command. Reading then goes on.
        RespondError(nullptr, "a message without a valid Content-Length header");
        break;
      case ReadStatus::kTooLarge:
        RespondError(nullptr,
                     "a message longer than " + std::to_string(kMaxMessageBytes) + " bytes");
        break;
      case ReadStatus::kBrokenHeader:
        RespondError(nullptr, "a header line too long; the messages cannot be told apart");
        return 0;
    }
  }
  return 0;
}

// After a failed write, later messages are dropped without using up a sequence number, and Run
// ends on the same flag.
void DebugAdapter::Send(Json message) {
  if (readerGone_) return;
  message["seq"] = seq_++;
  if (!WriteMessage(output_, DumpJson(message))) readerGone_ = true;
}

void DebugAdapter::Respond(const Json& request, Json body) {
  Json response = {{"type", "response"},
                   {"request_seq", request.value("seq", 0)},
                   {"success", true},
                   {"command", request.value("command", "")}};
  // A null body leaves the member out altogether instead of sending "body": null.
  if (!body.is_null()) response["body"] = std::move(body);
  Send(std::move(response));
}

// Also gets messages that failed the envelope checks, so it tests the types of seq and command
// before it copies them. A seq sent as text, for example, is answered with request_seq 0.
void DebugAdapter::RespondError(const Json& request, std::string_view message) {
  const bool known = request.is_object();
  const Json seq = known && request.contains("seq") && request["seq"].is_number_integer()
                       ? request["seq"]
                       : Json(0);
  const Json command = known && request.contains("command") && request["command"].is_string()
                           ? request["command"]
                           : Json("");
  Send({{"type", "response"},
        {"request_seq", seq},
        {"success", false},
        {"command", command},
        {"message", BytesToUtf8(message)}});
}

void DebugAdapter::Event(std::string_view event, Json body) {
  Json message = {{"type", "event"}, {"event", event}};
  if (!body.is_null()) message["body"] = std::move(body);
  Send(std::move(message));
}

void DebugAdapter::Output(std::string_view text, std::string_view category) {
  // Clients print the text as it comes, so without the line break successive log lines would run
  // together.
  Event("output", {{"category", category}, {"output", BytesToUtf8(text) + "\n"}});
}

void DebugAdapter::Handle(const std::string& body) {
  const Json message = ParseJson(body);
  if (message.is_discarded()) {
    RespondError(nullptr, "the message is not JSON");
    return;
  }
  // The object test must come first, because value() throws on other JSON kinds. The null default
  // makes a missing type compare as unequal.
  if (!message.is_object() || message.value("type", Json()) != "request" ||
      !message.contains("command") || !message["command"].is_string()) {
    RespondError(message, "the message is not a request");
    return;
  }
  HandleRequest(message);
}

void DebugAdapter::HandleRequest(const Json& request) {
  const std::string command = request["command"].get<std::string>();
  // Missing arguments count as an empty object, so a bare threads request passes; an explicit null
  // is refused below.
  const Json arguments = request.value("arguments", Json::object());
  if (!arguments.is_object()) {
    RespondError(request, "the arguments are not an object");
    return;
  }
  if (command == "initialize") {
    if (initialized_) {
      RespondError(request, "the adapter is initialized already");
      return;
    }
    initialized_ = true;
    // Only a plain false switches to lines from 0, and only a plain true turns invalidated events
    // on. A value of another type falls back to the protocol's default instead of failing.
    linesStartAt1_ = arguments.value("linesStartAt1", Json(true)) != Json(false);
    invalidatedEvents_ = arguments.value("supportsInvalidatedEvent", Json(false)) == Json(true);
    Respond(request, {{"supportsConfigurationDoneRequest", true},
                      {"supportsStepBack", true},
                      {"supportsEvaluateForHovers", true},
                      {"supportsTerminateRequest", false}});
    // Must follow the response with the capabilities. It is the client's sign to send its
    // breakpoints and then configurationDone.
    Event("initialized");
    return;
  }
  if (!initialized_) {
    RespondError(request, "the adapter is not initialized: send initialize first");
    return;
  }
  if (command == "disconnect") {
    Respond(request);
    disconnected_ = true;
  } else if (command == "launch") {
    Launch(request);
  } else if (command == "setBreakpoints") {
    SetBreakpoints(request);
  } else if (command == "setExceptionBreakpoints") {
    // No filter is kept: a continue stops after a press with error lines whatever the client chose
    // here.
    Respond(request, {{"breakpoints", Json::array()}});
  } else if (command == "configurationDone") {
    // Answered first, because StartIfReady can run the program to its end before it returns.
    Respond(request);
    configured_ = true;
    StartIfReady();
  } else if (command == "threads") {
    Respond(request, {{"threads", {{{"id", kThreadId}, {"name", "program"}}}}});
  } else if (command == "stackTrace") {
    Respond(request, StackTrace());
  } else if (command == "scopes") {
    Respond(
        request,
        {{"scopes",
          {{{"name", "Watch"}, {"variablesReference", kWatchReference}, {"expensive", false}}}}});
  } else if (command == "variables") {
    // An unknown reference gets an empty list, not an error.
    Respond(request, {{"variables", arguments.value("variablesReference", 0) == kWatchReference
                                        ? Variables()
                                        : Json::array()}});
  } else if (command == "evaluate") {
    Evaluate(request);
  } else if (command == "pause") {
    // Between requests the run never goes on of itself: it is stopped already.
    Respond(request);
  } else if (command == "next" || command == "stepIn" || command == "stepOut" ||
             command == "continue" || command == "stepBack" || command == "reverseContinue") {
    if (!started_ || ended_) {
      RespondError(request, ended_ ? "the run has ended" : "the run has not started");
      return;
    }
    // The response has to go out before the presses: it tells the client that the thread is
    // running, and the stopped event must come after that.
    Respond(request, command == "continue" ? Json{{"allThreadsContinued", true}} : Json());
    if (command == "continue") {
      Continue();
    } else if (command == "stepBack") {
      StepBack();
    } else if (command == "reverseContinue") {
      ReverseContinue();
    } else {
      // next, stepIn and stepOut all make one press, since the run shows a single frame with no
      // calls to enter or leave.
      Next();
    }
  } else {
    RespondError(request, "unknown request '" + command + "'");
  }
}

// Answers reach the run and launched_ is set only after the file was read, so a refused launch can
// be sent again with other arguments.
void DebugAdapter::Launch(const Json& request) {
  const Json arguments = request.value("arguments", Json::object());
  if (launched_) {
    RespondError(request, "a program is launched already");
    return;
  }
  const std::string program = StringMember(arguments, "program");
  if (program.empty()) {
    RespondError(request, "launch needs a \"program\": the path of a .kvn file");
    return;
  }
  std::vector<std::string> answers;
  if (arguments.contains("answers")) {
    const Json& given = arguments["answers"];
    if (!given.is_array()) {
      RespondError(request, "\"answers\" must be a list of texts");
      return;
    }
    for (const Json& answer : given) {
      if (answer.is_string()) {
        answers.push_back(answer.get<std::string>());
      } else if (answer.is_number_integer()) {
        // A plain integer is accepted as its text, so 12 becomes "12"; 1.5 or true refuses the
        // launch.
        answers.push_back(answer.dump());
      } else {
        RespondError(request, "\"answers\" must be a list of texts");
        return;
      }
    }
  }
  // Cleared first, since an earlier launch that failed while loading may have left its limit here.
  maxPresses_ = 0;
  if (arguments.contains("maxPresses")) {
    maxPresses_ = CountMember(arguments, "maxPresses");
    if (maxPresses_ < 1) {
      RespondError(request, "\"maxPresses\" must be a number of presses of at least 1");
      return;
    }
  }
  std::string reason;
  if (!run_.Load(program, reason)) {
    RespondError(request, "cannot read " + program + ": " + reason);
    return;
  }
  run_.SetAnswers(std::move(answers));
  programPath_ = program;
  stopOnEntry_ = arguments.value("stopOnEntry", Json(false)) == Json(true);
  launched_ = true;
  Respond(request);
  StartIfReady();
}

void DebugAdapter::SetBreakpoints(const Json& request) {
  const Json arguments = request.value("arguments", Json::object());
  // The request carries the full set of breakpoints, so the old ones go even when the new list is
  // missing or empty.
  breakpoints_.clear();
  // Gets one entry per wanted breakpoint, in the same order, because the client matches them by
  // position.
  Json answered = Json::array();
  const Json wanted = arguments.value("breakpoints", Json::array());
  if (wanted.is_array()) {
    for (const Json& breakpoint : wanted) {
      const long long line = CountMember(breakpoint, "line");
      const int programLine = ProgramLine(line);
      const bool inside =
          line >= 0 && programLine >= 0 && (!launched_ || programLine < run_.LineCount());
      if (inside) breakpoints_.insert(programLine);
      Json shown = {{"verified", inside}, {"line", line}};
      if (!inside) shown["message"] = "no such line in the program";
      answered.push_back(std::move(shown));
    }
  }
  Respond(request, {{"breakpoints", answered}});
}

void DebugAdapter::StartIfReady() {
  // Launch and configurationDone both call this; the first of them returns here, and the second
  // goes on.
  if (!launched_ || !configured_ || started_) return;
  started_ = true;
  PressOnce();  // the start press
  if (EndIfOver()) return;
  if (stopOnEntry_) {
    Stopped(kReasonEntry);
  } else {
    Continue();
  }
}

// False while no question is open, so the first press that runs out of answers asks. Pressing
// again with the count unchanged lets the dialog go by unanswered.
bool DebugAdapter::MayDismiss() const {
  // A run asked for an answer goes on without one when none was given since.
  return askedWithAnswers_ && *askedWithAnswers_ == run_.AnswersLeft();
}

// Sends the stopped event itself when the press was taken back, so a caller that gets false must
// not send another.
bool DebugAdapter::PressOnce(std::vector<std::string>* errorLines) {
  DebugPress press = run_.Press(MayDismiss());
  if (!press.pressed) {
    // Read after the press gave its answers back. If it took the one queued answer and then needed
    // a second, this records 1, and a repeated press with still 1 left may dismiss the second
    // dialog.
    askedWithAnswers_ = run_.AnswersLeft();
    question_ = press.question;
    Stopped(kReasonInput, question_);
    return false;
  }
  askedWithAnswers_.reset();
  for (int i = press.firstLogLine; i < press.logLineEnd; ++i) Output(run_.LogLine(i), "stdout");
  if (errorLines != nullptr) *errorLines = std::move(press.errorLines);
  return true;
}

// The limit is tested last, so with maxPresses 10 a run that finishes on its tenth press reports a
// normal end, not the press limit.
bool DebugAdapter::EndIfOver() {
  int status = 0;
  if (!run_.Active()) {
    status = run_.WroteErrorLine() ? statuses_.endedWithErrors : statuses_.ended;
  } else if (run_.PastEnd()) {
    status = statuses_.stoppedPastEnd;
  } else if (maxPresses_ > 0 && run_.Presses() >= maxPresses_) {
    status = statuses_.pressLimit;
  } else {
    return false;
  }
  if (run_.Active()) {
    // Stop can add log lines of its own; the count taken before it marks where they begin.
    const int firstLogLine = run_.LogLineCount();
    run_.Stop();
    for (int i = firstLogLine; i < run_.LogLineCount(); ++i) Output(run_.LogLine(i), "stdout");
  }
  ended_ = true;
  // exited carries the status and terminated closes the debugging session. The adapter still
  // answers requests until disconnect.
  Event("exited", {{"exitCode", status}});
  Event("terminated");
  return true;
}

void DebugAdapter::Stopped(std::string_view reason, std::string_view description) {
  Json body = {{"reason", reason}, {"threadId", kThreadId}, {"allThreadsStopped", true}};
  if (!description.empty()) {
    body["description"] = BytesToUtf8(description);
    body["text"] = BytesToUtf8(description);
  }
  Event("stopped", std::move(body));
}

// Looks at the line the next press would handle, so the run stops before a breakpoint's line is
// executed.
bool DebugAdapter::AtBreakpoint() {
  const std::optional<int> next = run_.NextLine();
  return next && breakpoints_.contains(*next);
}

// Reports a step even when the press wrote error lines or reached a breakpoint line.
void DebugAdapter::Next() {
  if (!PressOnce() || EndIfOver()) return;
  Stopped(kReasonStep);
}

// Presses before it tests for a breakpoint; otherwise a continue from a breakpoint line would stop
// there again at once.
void DebugAdapter::Continue() {
  for (long long presses = 1;; ++presses) {
    std::vector<std::string> errorLines;
    if (!PressOnce(&errorLines) || EndIfOver()) return;
    // Tested before the breakpoint, so a press that does both is reported as an exception, with
    // its first error line as the description.
    if (!errorLines.empty()) {
      Stopped(kReasonException, errorLines.front());
      return;
    }
    if (AtBreakpoint()) {
      Stopped(kReasonBreakpoint);
      return;
    }
    // The count starts at 1, so the first look comes after press 64 of this continue. Read is
    // tried only when input is waiting, because on a quiet input it could hold up the run.
    if (presses % kPressesBetweenPauseLooks == 0 && reader_.WaitReadable(0)) {
      std::string body;
      if (reader_.Read(body) == ReadStatus::kMessage) {
        const Json message = ParseJson(body);
        if (message.is_object() && message.value("command", Json()) == "pause" &&
            message.value("type", Json()) == "request") {
          // A pause is answered right here, ahead of messages queued earlier, since waiting its
          // turn would defeat it.
          Respond(message);
          Stopped(kReasonPause);
          return;
        }
        waiting_.push_back(std::move(body));
      }
    }
  }
}

void DebugAdapter::StepBack() {
  // Taken before the undo because it names the undone press: with 5 in force, press 5 goes and 4
  // remain.
  const long long undone = run_.Presses();
  // The start press stays: before it there is no run to show.
  if (undone <= 1 || !run_.Back()) {
    Output("Step Back: no press to undo after the start press", "console");
    // Needed although nothing moved: the response already told the client that the run goes on.
    Stopped(kReasonStep);
    return;
  }
  // Permission to dismiss belonged to the press that asked. From the earlier state, a press that
  // runs out of answers asks anew.
  askedWithAnswers_.reset();
  Output("Step Back: press " + std::to_string(undone) +
             " was undone; the log lines it wrote are no longer in the log",
         "console");
  // Makes the client fetch the frames and the Watch again; sent only to a client that announced
  // support for it.
  if (invalidatedEvents_) Event("invalidated", {{"areas", {"stacks", "variables"}}});
  Stopped(kReasonStep);
}

// Undoes before it tests, so it gets away from a breakpoint it stands on. With 9 presses in force
// and a breakpoint line next after press 4, it undoes 9 down to 5 and reports "presses 5 to 9" and
// a count of 5.
void DebugAdapter::ReverseContinue() {
  const long long first = run_.Presses();
  while (run_.Presses() > 1 && run_.Back()) {
    if (AtBreakpoint()) break;
  }
  askedWithAnswers_.reset();
  const long long undone = first - run_.Presses();
  Output("Reverse continue: presses " + std::to_string(run_.Presses() + 1) + " to " +
             std::to_string(first) + " were undone (" + std::to_string(undone) + ")",
         "console");
  if (invalidatedEvents_) Event("invalidated", {{"areas", {"stacks", "variables"}}});
  // Tested again because the loop also ends without a breakpoint, when no further press can be
  // undone.
  Stopped(AtBreakpoint() ? kReasonBreakpoint : kReasonEntry);
}

Json DebugAdapter::StackTrace() {
  Json frames = Json::array();
  // Without a next line the frame list is empty: before the start, after the end or past the text.
  const std::optional<int> next = started_ && !ended_ ? run_.NextLine() : std::nullopt;
  if (next) {
    const std::size_t slash = programPath_.find_last_of('/');
    // A path without a slash is its own name; "dir/a.kvn" gives "a.kvn".
    const std::string name =
        slash == std::string::npos ? programPath_ : programPath_.substr(slash + 1);
    frames.push_back(
        {{"id", kFrameId},
         {"name", "line " + LineNumberText(*next)},
         {"line", ClientLine(*next)},
         {"column", linesStartAt1_ ? 1 : 0},
         {"source", {{"name", BytesToUtf8(name)}, {"path", BytesToUtf8(programPath_)}}}});
  }
  return {{"stackFrames", frames}, {"totalFrames", frames.size()}};
}

Json DebugAdapter::Variables() {
  Json variables = Json::array();
  for (const WatchRowShown& row : run_.WatchRows()) {
    // A row with value 12 and decimal 6 shows as "12 = 6".
    variables.push_back({{"name", BytesToUtf8(row.name)},
                         {"value", BytesToUtf8(row.value) + " = " + row.decimal},
                         {"type", "base 4 = decimal"},
                         {"variablesReference", 0}});
  }
  return variables;
}

void DebugAdapter::Evaluate(const Json& request) {
  const Json arguments = request.value("arguments", Json::object());
  std::string expression = StringMember(arguments, "expression");
  const std::string context = StringMember(arguments, "context");
  // While a question is open, text typed in the console is its answer. Hover and watch requests
  // still look up letters, so a client refreshing its views does not answer by accident.
  if (askedWithAnswers_ && (context.empty() || context == "repl")) {
    // The text as typed is the answer, its bytes by the Latin-1 rule of the program.
    const std::vector<DocumentLine> lines = SplitDocument(expression);
    // Takes the first line of the text, with its blanks kept; further lines are dropped.
    run_.GiveAnswer(lines.front().bytes);
    // No press is made here: the answer waits for the next step or continue. With this cleared, a
    // press that needs yet another answer asks again.
    askedWithAnswers_.reset();
    Respond(request, {{"result", "the answer to \"" + BytesToUtf8(question_) + "\" is " +
                                     BytesToUtf8(lines.front().bytes)},
                      {"variablesReference", 0}});
    return;
  }
  // For text of blanks alone the search finds nothing and everything is erased; below, npos + 1
  // wraps to 0, which is harmless on the empty text, and the size test refuses it.
  expression.erase(0, expression.find_first_not_of(' '));
  expression.erase(expression.find_last_not_of(' ') + 1);
  if (expression.size() != 1 || !IsLetter(expression.front())) {
    RespondError(request, "only a letter a to z has a value");
    return;
  }
  const std::optional<WatchRowShown> row = run_.LetterRow(expression.front());
  if (!row) {
    RespondError(request, "the letter " + expression + " is not declared");
    return;
  }
  Respond(request,
          {{"result", BytesToUtf8(row->value) + " = " + row->decimal}, {"variablesReference", 0}});
}

}  // namespace

int RunDebugAdapter(ByteSource& input, ByteSink& output, const RunEndStatuses& statuses) {
  DebugAdapter adapter(input, output, statuses);
  return adapter.Run();
}

}  // namespace korvane::servers
