#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Korvane page in a real browser: headless Chromium, driven through the DevTools
protocol over a pipe, clicked and typed into as a learner would. Every log, Watch and saved
file is compared with what korvane-cli's session writes for the same steps.

Usage: page_test.py SITE_DIR KORVANE_CLI EXAMPLES_DIR
Exits 77 (a skip) when no chromium is installed.
"""

import base64
import csv
import functools
import io
import http.server
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from pathlib import Path

SKIP = 77
TIMEOUT_S = 20
SITE = CLI = EXAMPLES = None
browser = None
server = None
work = None


# ---- The browser ----


class Browser:
    """One headless Chromium with a fresh profile, and the session of its page."""

    def __init__(self, executable, profile):
        to_child_r, to_child_w = os.pipe()
        from_child_r, from_child_w = os.pipe()

        def pipe_fds():
            os.dup2(to_child_r, 3)
            os.dup2(from_child_w, 4)

        flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", f"--user-data-dir={profile}", "--remote-debugging-pipe",
                 "--window-size=1280,900"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        self.process = subprocess.Popen([executable, *flags, "about:blank"],
                                        preexec_fn=pipe_fds, pass_fds=(3, 4),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_child_r)
        os.close(from_child_w)
        self.out = os.fdopen(to_child_w, "wb", buffering=0)
        self.inp = os.fdopen(from_child_r, "rb", buffering=0)
        self.next_id = 0
        self.replies = {}
        self.events = []
        self.cond = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()
        targets = self.call("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget", targetId=page["targetId"],
                                 flatten=True)["sessionId"]

    def _read(self):
        buffer = b""
        while True:
            chunk = self.inp.read(65536)
            if not chunk:
                return
            buffer += chunk
            while b"\0" in buffer:
                message, buffer = buffer.split(b"\0", 1)
                message = json.loads(message)
                with self.cond:
                    if "id" in message:
                        self.replies[message["id"]] = message
                    else:
                        self.events.append(message)
                    self.cond.notify_all()

    def call(self, method, session=False, **params):
        with self.cond:
            self.next_id += 1
            ident = self.next_id
        message = {"id": ident, "method": method, "params": params}
        if session:
            message["sessionId"] = self.session
        self.out.write(json.dumps(message).encode() + b"\0")
        with self.cond:
            if not self.cond.wait_for(lambda: ident in self.replies, TIMEOUT_S):
                raise TimeoutError(method)
            reply = self.replies.pop(ident)
        if "error" in reply:
            raise RuntimeError(f"{method}: {reply['error']}")
        return reply["result"]

    def page(self, method, **params):
        return self.call(method, session=True, **params)

    def wait_event(self, method, predicate=lambda params: True):
        """The parameters of the first event `method` for which `predicate` holds, taken
        from the events not yet waited for."""
        deadline = time.monotonic() + TIMEOUT_S
        with self.cond:
            while True:
                for i, event in enumerate(self.events):
                    if event["method"] == method and predicate(event["params"]):
                        del self.events[i]
                        return event["params"]
                if not self.cond.wait(max(0, deadline - time.monotonic())):
                    raise TimeoutError(method)

    def drop_events(self):
        with self.cond:
            self.events.clear()

    def eval(self, expression):
        reply = self.page("Runtime.evaluate", expression=expression, returnByValue=True,
                          awaitPromise=True)
        if "exceptionDetails" in reply:
            raise RuntimeError(f"{expression}: {reply['exceptionDetails']}")
        return reply["result"].get("value")

    def wait_for(self, expression):
        deadline = time.monotonic() + TIMEOUT_S
        while not self.eval(expression):
            if time.monotonic() > deadline:
                state = self.eval("[document.getElementById('ask').open,"
                                  " document.getElementById('ask-prompt').textContent,"
                                  " document.getElementById('ask-answer').value,"
                                  " document.getElementById('status').textContent,"
                                  " [...document.querySelectorAll('#log .line')]"
                                  ".slice(-3).map(l => l.textContent)]")
                raise TimeoutError(f"{expression}; page: {state}")
            time.sleep(0.02)

    def click(self, selector, count=1):
        box = self.eval(f"(() => {{ const r = document.querySelector({json.dumps(selector)})"
                        ".getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2];"
                        " })()")
        for n in range(1, count + 1):
            for kind in ("mousePressed", "mouseReleased"):
                self.page("Input.dispatchMouseEvent", type=kind, x=box[0], y=box[1],
                          button="left", clickCount=n)

    def key(self, key, code=None, vk=0, text=None, modifiers=0):
        down = {"type": "keyDown", "key": key, "code": code or key,
                "windowsVirtualKeyCode": vk, "modifiers": modifiers}
        if text is not None:
            down["text"] = text
        self.page("Input.dispatchKeyEvent", **down)
        self.page("Input.dispatchKeyEvent", type="keyUp", key=key, code=code or key,
                  windowsVirtualKeyCode=vk, modifiers=modifiers)

    def type_keys(self, text):
        """Types `text` one key at a time, as a keyboard does."""
        for ch in text:
            self.key(ch, code="", vk=ord(ch.upper()), text=ch)

    def enter(self):
        self.key("Enter", vk=13, text="\r")

    def escape(self):
        self.key("Escape", vk=27)

    def close(self):
        try:
            self.call("Browser.close")
        except Exception:
            pass
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


# ---- The page ----


def open_page(path="index.html"):
    browser.drop_events()
    browser.page("Page.navigate", url=f"{server_url()}/{path}")
    browser.wait_for("document.body && document.body.dataset.ready === 'true'")


def server_url():
    return f"http://127.0.0.1:{server.server_address[1]}"


def log_lines():
    return browser.eval("[...document.querySelectorAll('#log .line')].map(l => l.textContent)")


def watch_rows():
    """The filled Watch rows as korvane-cli writes them: name TAB value."""
    return browser.eval("[...document.querySelectorAll('#watch-rows tr')]"
                        ".map(r => [...r.cells].map(c => c.textContent))"
                        ".filter(c => c[0] !== '').map(c => c[0] + '\\t' + c[1])")


def editor_text():
    return browser.eval("document.getElementById('program').value")


def next_line_mark():
    """The label of the line the gutter marks as the next press's, or None."""
    return browser.eval("(() => { const line = document.getElementById('gutter').textContent"
                        ".split('\\n').find(l => l.startsWith('\u25B8'));"
                        " return line ? line.slice(1) : null; })()")


def cursor_line():
    """The editor line the text cursor stands on."""
    return browser.eval("(() => { const p = document.getElementById('program');"
                        " return p.value.slice(0, p.selectionStart).split('\\n').length - 1; })()")


def dialog_open(ident):
    return browser.eval(f"document.getElementById('{ident}').open")


def type_program(lines):
    """Clicks into the editor, empties it and types `lines`, Enter between them."""
    browser.click("#program")
    browser.key("a", code="KeyA", vk=65, modifiers=2)  # Ctrl+A
    browser.key("Delete", vk=46)
    for i, line in enumerate(lines):
        if i:
            browser.enter()
        browser.page("Input.insertText", text=line)


def command(label):
    browser.click(f"button[data-command='{label}']" if label.isdigit() else label)


EXECUTE, STOP, STEP_BACK = "1003", "1004", "32781"
NEW_TEXT, NEW_LOG, SAVE_TEXT, SAVE_LOG = "57600", "32780", "57603", "32775"
SYNTAX_CHECK, OPTIMIZE = "32776", "32777"


def open_file(path):
    """Open Text: the button, then the file picker answered with `path`."""
    browser.page("Page.setInterceptFileChooserDialog", enabled=True)
    browser.click("#open-text")
    chooser = browser.wait_event("Page.fileChooserOpened")
    browser.page("DOM.setFileInputFiles", files=[str(path)],
                 backendNodeId=chooser["backendNodeId"])
    browser.wait_for("!document.body.classList.contains('busy')")


def save_as(button, name):
    """Save Text or Save Log with `name` typed into the name box; the downloaded bytes."""
    browser.click(f"button[data-command='{button}']")
    browser.wait_for("document.getElementById('choose').open")
    browser.page("Input.insertText", text=name)
    browser.enter()
    begun = browser.wait_event("Browser.downloadWillBegin")
    browser.wait_event("Browser.downloadProgress",
                       lambda p: p["guid"] == begun["guid"] and p["state"] == "completed")
    browser.wait_for("!document.body.classList.contains('busy')")
    return begun["suggestedFilename"], (work / "downloads" / begun["guid"]).read_bytes()


def answer_question(text):
    browser.wait_for("document.getElementById('ask').open")
    browser.type_keys(text)
    browser.enter()


def cli_session(folder, *args):
    """korvane-cli session run in `folder`: its standard output as lines."""
    result = subprocess.run([CLI, "session", *args], cwd=folder, capture_output=True,
                            check=True)
    return result.stdout.decode("latin-1").split("\n")[:-1]


def split_watch(lines):
    if "== Watch" not in lines:
        return lines, []
    at = lines.index("== Watch")
    return lines[:at], lines[at + 1:]


# ---- The tests ----

WORKED_PROGRAM = ["var a,b;", "begin", "readln(a);", "if", "a>b", "then", "b:=a;", "else",
                  "b:=1;", "end."]


class RunByHand(unittest.TestCase):
    def test_worked_program_typed_and_run_by_clicking(self):
        open_page()
        command(NEW_LOG)
        type_program(WORKED_PROGRAM)
        self.assertEqual(editor_text(), "\n".join(WORKED_PROGRAM))
        presses = 0
        while True:
            command(EXECUTE)
            presses += 1
            if dialog_open("ask"):
                self.assertEqual(browser.eval("document.getElementById('ask-prompt').textContent"),
                                 "Input variable <a> :")
                self.assertEqual(browser.eval("document.getElementById('status').textContent"),
                                 "Waiting for the value of <a> (line 02)")
                answer_question("2")
            browser.wait_for("!document.body.classList.contains('busy')")
            if presses == 5:
                # The press of the if-line: its line is the run's line, the editor is read-only.
                self.assertFalse(browser.eval("document.getElementById('run-line').hidden"))
                self.assertTrue(browser.eval("document.getElementById('program').readOnly"))
            if presses == 4:
                # The readln( press declared a with a new value: its row is marked, its
                # tooltip gives the value in decimal.
                self.assertEqual(browser.eval(
                    "[...document.querySelectorAll('#watch-rows tr.changed')]"
                    ".map(r => r.cells[0].textContent + '=' + r.title)"), ["   a=2"])
            if not browser.eval("document.getElementById('program').readOnly"):
                break
            self.assertLess(presses, 20)
        self.assertEqual(presses, 7)
        self.assertTrue(browser.eval("document.getElementById('run-line').hidden"))
        (work / "worked.kvn").write_bytes("\r\n".join(WORKED_PROGRAM).encode())
        log, watch = split_watch(cli_session(work, "--watch", "worked.kvn",
                                             *["execute"] * 3, "answer:2",
                                             *["execute"] * 4))
        self.assertEqual(log_lines(), log)
        self.assertEqual(watch_rows(), watch)

    def test_step_back_and_the_next_line_mark(self):
        open_page()
        command(NEW_LOG)
        type_program(WORKED_PROGRAM)
        marks = []
        for press in range(1, 8):
            command(EXECUTE)
            if press == 4:
                answer_question("2")
            browser.wait_for("!document.body.classList.contains('busy')")
            marks.append(next_line_mark())
        # After the start press line 00 is next; after the if-line (press 5) its THEN line;
        # after the last line none.
        self.assertEqual(marks, ["00", "01", "02", "03", "06", "09", None])
        command(STEP_BACK)
        command(STEP_BACK)
        browser.wait_for("!document.body.classList.contains('busy')")
        # Back before the presses of lines 06 and 09: the run is on at the if-line again.
        self.assertTrue(browser.eval("document.getElementById('program').readOnly"))
        self.assertEqual(next_line_mark(), "06")
        self.assertEqual(browser.eval("document.getElementById('status').textContent"),
                         "Running: line 03 handled, next 06")
        steps = [*["execute"] * 3, "answer:2", *["execute"] * 4, "back", "back"]
        (work / "worked.kvn").write_bytes("\r\n".join(WORKED_PROGRAM).encode())
        log, watch = split_watch(cli_session(work, "--watch", "worked.kvn", *steps))
        self.assertEqual(log_lines(), log)
        self.assertEqual(watch_rows(), watch)
        command(EXECUTE)
        browser.wait_for("!document.body.classList.contains('busy')")
        log, watch = split_watch(cli_session(work, "--watch", "worked.kvn", *steps, "execute"))
        self.assertEqual(log_lines(), log)
        self.assertEqual(watch_rows(), watch)

    def test_question_takes_digits_only_and_escape_dismisses(self):
        open_page()
        command(NEW_LOG)
        type_program(["var a,b,c;", "begin", "readln(a,b);", "readln(c);", "end."])
        for _ in range(4):
            command(EXECUTE)
        browser.wait_for("document.getElementById('ask').open")
        # Letters and signs are refused, typed or pasted; digits 4 to 9 get in (and make a
        # wrong answer later); the box holds 24 at most.
        browser.type_keys("1x-2")
        browser.page("Input.insertText", text="3a")
        self.assertEqual(browser.eval("document.getElementById('ask-answer').value"), "12")
        browser.type_keys("9")
        browser.key("Backspace", vk=8)
        browser.page("Input.insertText", text="3" * 30)
        self.assertEqual(browser.eval("document.getElementById('ask-answer').value"),
                         "12" + "3" * 22)
        for _ in range(22):
            browser.key("Backspace", vk=8)
        browser.enter()
        # The second opening of the line shows the held answer, selected; Escape keeps it.
        browser.wait_for("document.getElementById('ask').open && "
                         "document.getElementById('ask-prompt').textContent.includes('<b>')")
        self.assertEqual(browser.eval(
            "(() => { const b = document.getElementById('ask-answer');"
            " return [b.value, b.selectionStart, b.selectionEnd]; })()"), ["12", 0, 2])
        browser.escape()
        browser.wait_for("!document.body.classList.contains('busy')")
        # The first opening of the next line starts empty: Escape gives WRONG_INPUT for c.
        command(EXECUTE)
        browser.wait_for("document.getElementById('ask').open")
        self.assertEqual(browser.eval("document.getElementById('ask-answer').value"), "")
        browser.escape()
        browser.wait_for("!document.body.classList.contains('busy')")
        command(EXECUTE)
        (work / "question.kvn").write_bytes(
            b"var a,b,c;\r\nbegin\r\nreadln(a,b);\r\nreadln(c);\r\nend.\r\n")
        log, watch = split_watch(cli_session(work, "--watch", "question.kvn", *["execute"] * 3,
                                             "answer:12", "escape", "escape",
                                             *["execute"] * 3))
        self.assertIn("ERROR#29: LINE#03 VARIABLE:c DESCRIPTION:WRONG_INPUT", log)
        self.assertEqual(log_lines(), log)
        self.assertEqual(watch_rows(), watch)


    def test_a_log_longer_than_the_memory_it_is_kept_in(self):
        # Three runs of the longest program write a log of about 5 MB, more than a window
        # keeps in memory elsewhere: in the page, which has no disk, it is kept and read
        # back whole.
        lines = ["var a,b;", "begin", *["a:=a+1;"] * (32767 - 3), "end."]
        (work / "longest.kvn").write_bytes("\r\n".join(lines).encode())
        one_run = subprocess.run([CLI, "run", "longest.kvn"], cwd=work, capture_output=True,
                                 check=True).stdout.decode("latin-1").split("\n")[:-1]
        open_page()
        command(NEW_LOG)
        open_file(work / "longest.kvn")
        command(NEW_LOG)
        for _ in range(3):
            browser.click("#run-to-end")
            browser.wait_for("!document.body.classList.contains('busy')")
        self.assertEqual(browser.eval("document.querySelectorAll('#log .line').length"),
                         3 * len(one_run))
        self.assertEqual(log_lines()[-len(one_run):], one_run)


class FileCommands(unittest.TestCase):
    def test_syntax_check_of_broken_example_and_jump_to_its_lines(self):
        open_page()
        command(NEW_LOG)
        open_file(EXAMPLES / "broken.kvn")
        command(SYNTAX_CHECK)
        expected = cli_session(EXAMPLES, "broken.kvn", "open:broken.kvn", "check")
        self.assertEqual(log_lines(), expected)
        # A double click on an error line puts the text cursor on the line it names.
        errors = [i for i, line in enumerate(expected)
                  if line.startswith("ERROR#") and "LINE#__" not in line]
        self.assertTrue(errors)
        line = expected[errors[0]]
        named = int(line.split("LINE#")[1].split()[0])
        browser.click(f"#log-{errors[0]}", count=2)
        self.assertEqual(cursor_line(), named)
        # Error lines stand out, each with the explanation of its code as its tooltip.
        report = json.loads(subprocess.run([CLI, "check", "--json", "broken.kvn"], cwd=EXAMPLES,
                                           capture_output=True).stdout.decode().split("\n")[0])
        self.assertEqual(browser.eval("[...document.querySelectorAll('#log .line.error')]"
                                      ".map(l => l.title)"),
                         [error["hint"] for error in report["errors"]])
        # An error that names no line leads to the line most likely at fault: the last one
        # for a missing "end.".
        type_program(["var a;", "begin", "a:=1;", "b:=2;"])
        browser.key("Home", vk=36, modifiers=2)  # Ctrl+Home: the cursor away from the end
        self.assertEqual(cursor_line(), 0)
        command(NEW_LOG)
        command(SYNTAX_CHECK)
        no_line = [i for i, line in enumerate(log_lines()) if "LINE#__" in line]
        self.assertTrue(no_line)
        browser.click(f"#log-{no_line[0]}", count=2)
        self.assertEqual(cursor_line(), 3)

    def test_optimize_of_repeated_example(self):
        open_page()
        command(NEW_LOG)
        open_file(EXAMPLES / "repeated.kvn")
        command(OPTIMIZE)
        lines = cli_session(EXAMPLES, "--program", "repeated.kvn", "open:repeated.kvn",
                            "optimize")
        at = lines.index("== Program")
        self.assertEqual(log_lines(), lines[:at])
        self.assertEqual(editor_text(), "\n".join(lines[at + 1:]))

    def test_saved_files_are_the_bytes_the_cli_saves(self):
        # Every byte but the line ends, and a line longer than a read takes.
        bytes_line = bytes(b for b in range(256) if b not in (10, 13))
        content = b"var a;\r\n" + bytes_line + b"\n" + b"b" * 300 + b"\r\nend."
        (work / "eight-bit.kvn").write_bytes(content)
        open_page()
        command(NEW_LOG)
        open_file(work / "eight-bit.kvn")
        # Escape in the name box cancels: no log line and no download (the first download is
        # the next save's).
        opened = log_lines()
        command(SAVE_TEXT)
        browser.wait_for("document.getElementById('choose').open")
        browser.escape()
        browser.wait_for("!document.body.classList.contains('busy')")
        self.assertEqual(log_lines(), opened)
        name, text = save_as(SAVE_TEXT, "copy")
        name_log, log = save_as(SAVE_LOG, "log")
        folder = work / "cli-save"
        folder.mkdir()
        shutil.copy(work / "eight-bit.kvn", folder)
        cli_log = cli_session(folder, "eight-bit.kvn", "open:eight-bit.kvn", "save",
                              "save:copy", "save-log:log")
        self.assertEqual((name, name_log), ("copy.kvn", "log.kvj"))
        self.assertEqual(text, (folder / "copy.kvn").read_bytes())
        self.assertEqual(log, (folder / "log.kvj").read_bytes())
        self.assertEqual(log_lines(), cli_log)
        # Typed at the end of the editor, a line reaches the file after every byte before it.
        browser.click("#program")
        browser.key("End", vk=35, modifiers=2)  # Ctrl+End
        browser.enter()
        browser.page("Input.insertText", text="x\u00e9\u20ac")
        _, typed = save_as(SAVE_TEXT, "typed.kvn")
        self.assertEqual(typed, (folder / "copy.kvn").read_bytes() + b"x\xe9?\r\n")

    def test_program_is_kept_across_a_reload(self):
        open_page()
        type_program(["var q;", "begin", "end."])
        browser.wait_for("localStorage.getItem('korvane.program') === 'var q;\\nbegin\\nend.'")
        open_page()
        self.assertEqual(editor_text(), "var q;\nbegin\nend.")
        self.assertIn("local storage", browser.eval(
            "document.getElementById('storage-note').textContent"))
        command(SYNTAX_CHECK)
        self.assertIn("MESSAGE: First stage of checking...", log_lines())


def trace_head():
    return browser.eval("[...document.querySelectorAll('#trace-head th')].map(c => c.textContent)")


def trace_rows():
    """The trace table's cells as the page shows them, a list per row."""
    return browser.eval("[...document.querySelectorAll('#trace-rows tr')]"
                        ".map(r => [...r.cells].map(c => c.textContent))")


def trace_marks(kind):
    """The [row, column] of every value cell of the trace table with class `kind`."""
    return browser.eval(f"[...document.querySelectorAll('#trace-rows td.{kind}')]"
                        ".map(c => [c.parentElement.rowIndex - 1, c.cellIndex])")


def page_text(ident):
    return browser.eval(f"document.getElementById('{ident}').textContent")


def cli_trace(folder, name, answers):
    """The press records of korvane-cli run --trace --json for `name` with `answers`."""
    result = subprocess.run([CLI, "run", "--trace", "--json", name], cwd=folder,
                            input="".join(a + "\n" for a in answers).encode(),
                            capture_output=True)
    records = [json.loads(line) for line in result.stdout.decode().splitlines()]
    return [r for r in records if r.get("trace")]


def alt_key(letter):
    browser.key(letter, code=f"Key{letter.upper()}", vk=ord(letter.upper()), modifiers=1)


def f_key(number, modifiers=0, wait=True):
    """Presses F`number`; waits for the command to end unless it asks a question."""
    browser.key(f"F{number}", vk=111 + number, modifiers=modifiers)
    if wait:
        browser.wait_for("!document.body.classList.contains('busy')")


def download(button):
    """Clicks `button` and gives the name and the bytes of the download it starts."""
    browser.drop_events()
    browser.click(button)
    begun = browser.wait_event("Browser.downloadWillBegin")
    browser.wait_event("Browser.downloadProgress",
                       lambda p: p["guid"] == begun["guid"] and p["state"] == "completed")
    return begun["suggestedFilename"], (work / "downloads" / begun["guid"]).read_bytes()


def idle():
    browser.wait_for("!document.body.classList.contains('busy')")


PREDICT_PROGRAM = ["var a,b;", "begin", "readln(a,b);", "a:=a+b;", "end."]


class TraceTable(unittest.TestCase):
    def tearDown(self):
        browser.eval("localStorage.removeItem('korvane.traceShown')")

    def test_rows_equal_run_trace_and_a_row_takes_the_run_back(self):
        open_page()
        self.assertTrue(browser.eval("document.getElementById('trace').hidden"))
        command(NEW_LOG)
        type_program(WORKED_PROGRAM)
        alt_key("t")
        self.assertFalse(browser.eval("document.getElementById('trace').hidden"))
        for press in range(1, 8):
            # Clicks and F8 in turn.
            if press % 2:
                command(EXECUTE)
            else:
                browser.key("F8", vk=119)
            if press == 4:
                answer_question("2")
            idle()
        (work / "worked.kvn").write_bytes("\r\n".join(WORKED_PROGRAM).encode())
        records = cli_trace(work, "worked.kvn", ["2"])
        self.assertEqual(len(records), 7)
        self.assertEqual(trace_head(), ["press", "line", "statement", "a", "b", "narration"])
        rows = trace_rows()
        self.assertEqual(len(rows), len(records))
        written = {}
        for row, column in trace_marks("written"):
            written.setdefault(row, set()).add(trace_head()[column])
        for i, (row, record) in enumerate(zip(rows, records)):
            line = "" if record["line"] is None else f"{record['line']:02d}"
            self.assertEqual(row[:2], [str(record["press"]), line], i)
            self.assertEqual(row[-1], record["narration"], i)
            self.assertEqual(written.get(i, set()), {c["name"] for c in record["changed"]}, i)
        # Values as a learner writes them, the decimal value in the cell's label.
        self.assertEqual(rows[3][3:5], ["2", "0"])
        self.assertEqual(browser.eval("document.querySelector('#trace-row-3 td.written')"
                                      ".getAttribute('aria-label')"),
                         "a = 2, written by this press")
        # The latest sentence under the table and as the status line's detail.
        self.assertEqual(page_text("trace-narration"), records[-1]["narration"])
        self.assertEqual(browser.eval("document.getElementById('status').title"),
                         records[-1]["narration"])

        # A click on the row of press 3 leaves the workbench as three presses leave it.
        browser.click("#trace-row-2")
        idle()
        self.assertEqual(len(trace_rows()), 3)
        self.assertEqual(trace_rows(), rows[:3])
        log, watch = split_watch(cli_session(work, "--watch", "worked.kvn", *["execute"] * 3))
        self.assertEqual(log_lines(), log)
        self.assertEqual(watch_rows(), watch)
        self.assertEqual(next_line_mark(), "02")
        # Up and Enter in the table: back to just after press 2; Step Back takes the last row.
        browser.click("#trace-table thead")
        browser.key("ArrowUp", vk=38)
        browser.enter()
        idle()
        self.assertEqual(trace_rows(), rows[:2])
        log, watch = split_watch(cli_session(work, "--watch", "worked.kvn", *["execute"] * 2))
        self.assertEqual(log_lines(), log)
        self.assertEqual(watch_rows(), watch)
        f_key(8, modifiers=8)  # Shift+F8
        # Only the start press is left: no letter is declared, so no value column shows.
        self.assertEqual(trace_rows(), [rows[0][:3] + rows[0][-1:]])
        # Pressed on, the run gives the same rows again.
        f_key(8)
        f_key(8)
        f_key(8, wait=False)
        answer_question("2")
        idle()
        for _ in range(3):
            f_key(8)
        self.assertEqual(trace_rows(), rows)

        # Once another command has forgotten the presses, a row takes nothing back.
        command(SYNTAX_CHECK)
        idle()
        before = log_lines()
        browser.click("#trace-row-1")
        idle()
        self.assertEqual(trace_rows(), rows)
        self.assertEqual(log_lines(), before)
        self.assertIn("cannot be undone", page_text("status"))

        # Shown or hidden, the table stays so at the next visit.
        open_page()
        self.assertFalse(browser.eval("document.getElementById('trace').hidden"))
        browser.click("#trace-toggle")
        open_page()
        self.assertTrue(browser.eval("document.getElementById('trace').hidden"))

    def test_predictions_right_wrong_empty_and_stepped_back(self):
        open_page()
        command(NEW_LOG)
        type_program(PREDICT_PROGRAM)
        alt_key("p")
        self.assertFalse(browser.eval("document.getElementById('trace').hidden"))
        self.assertEqual(page_text("trace-predict"), "The next press writes no letter")

        def fields():
            return browser.eval("[...document.querySelectorAll('#trace-predict input')]"
                                ".map(i => i.dataset.letter + '=' + i.value)")

        f_key(8)  # the start press; the var line comes next
        self.assertEqual(fields(), ["a=", "b="])
        browser.click("#predict-a")
        browser.type_keys("0")
        browser.enter()  # Enter in a field presses Execute; b left empty
        idle()
        f_key(8)  # begin
        self.assertEqual(fields(), ["a=", "b="])
        browser.click("#predict-a")
        browser.type_keys("3")
        browser.click("#predict-b")
        browser.type_keys("12")
        command(EXECUTE)
        answer_question("3")
        answer_question("11")
        idle()
        self.assertEqual(fields(), ["a="])
        f_key(8)  # a:=a+b with no prediction
        rows = trace_rows()
        self.assertEqual([row[3:5] for row in rows],
                         [["", ""], ["0 \u2713", "0"], ["0", "0"], ["3 \u2713", "11 \u2717 12"],
                          ["20", "11"]])
        self.assertEqual(trace_marks("right"), [[1, 3], [3, 3]])
        self.assertEqual(trace_marks("wrong"), [[3, 4]])
        self.assertEqual(browser.eval("document.querySelector('#trace-row-3 td.wrong')"
                                      ".getAttribute('aria-label')"),
                         "b = 11 (5 in decimal), written by this press, predicted 12: wrong")
        self.assertEqual(page_text("trace-score"), "2 of 3 predictions right")
        # The predictions change nothing the engine writes.
        (work / "predict.kvn").write_bytes("\r\n".join(PREDICT_PROGRAM).encode())
        log, watch = split_watch(cli_session(work, "--watch", "predict.kvn", *["execute"] * 3,
                                             "answer:3", "answer:11", "execute", "execute"))
        self.assertEqual(log_lines(), log)
        self.assertEqual(watch_rows(), watch)
        # Step Back takes a press's predictions with it.
        command(STEP_BACK)
        idle()
        self.assertEqual(page_text("trace-score"), "2 of 3 predictions right")
        command(STEP_BACK)
        idle()
        self.assertEqual(page_text("trace-score"), "1 of 1 prediction right")
        self.assertEqual(fields(), ["a=", "b="])
        # Predict mode off: what is typed goes with no press.
        alt_key("p")
        self.assertTrue(browser.eval("document.getElementById('trace-predict').hidden"))
        f_key(8, wait=False)
        answer_question("3")
        answer_question("11")
        idle()
        self.assertEqual(trace_marks("right") + trace_marks("wrong"), [[1, 3]])

    def test_csv_download_and_the_printed_worksheet(self):
        open_page()
        command(NEW_LOG)
        type_program(WORKED_PROGRAM)
        browser.click("#trace-toggle")
        f_key(9, wait=False)
        answer_question("2")
        idle()
        rows = trace_rows()
        self.assertEqual(len(rows), 7)
        name, data = download("#trace-csv")
        self.assertEqual(name, "trace.csv")
        self.assertIn(b"\r\n", data)
        records = list(csv.reader(io.StringIO(data.decode("utf-8"), newline="")))
        self.assertEqual(records, [trace_head(), *rows])
        browser.click("#trace-empty")
        _, data = download("#trace-csv")
        empty = list(csv.reader(io.StringIO(data.decode("utf-8"), newline="")))
        self.assertEqual(empty, [trace_head(), *[row[:3] + ["", "", ""] for row in rows]])

        # The printout holds the worksheet and nothing of the panes.
        browser.eval("window.print = () => { window.printed = true; }")
        browser.click("#trace-print")
        self.assertTrue(browser.eval("window.printed === true"))
        pdf = work / "worksheet.pdf"

        def printed():
            reply = browser.page("Page.printToPDF", printBackground=True)
            pdf.write_bytes(base64.b64decode(reply["data"]))
            return subprocess.run(["pdftotext", "-layout", str(pdf), "-"], capture_output=True,
                                  check=True).stdout.decode()

        text = printed()
        self.assertIn("Trace Table", text)
        for word in trace_head():
            self.assertIn(word, text)
        self.assertIn("readln(a);", text)
        self.assertNotIn("OutputMemo", text)
        self.assertNotIn(rows[3][-1], text)
        browser.click("#trace-empty")
        text = printed()
        self.assertIn(rows[3][-1], text)

    def test_a_long_run_shows_its_latest_rows_and_earlier_ones_when_asked(self):
        lines = ["var a;", "begin", *["a:=a+1;"] * 1200, "end."]
        (work / "long.kvn").write_bytes("\r\n".join(lines).encode())
        presses = len(cli_trace(work, "long.kvn", []))
        open_page()
        command(NEW_LOG)
        open_file(work / "long.kvn")
        browser.click("#trace-toggle")
        f_key(9)

        def shown():
            return browser.eval("[...document.querySelectorAll('#trace-rows tr')]"
                                ".map(r => Number(r.cells[0].textContent))")

        self.assertEqual(shown(), list(range(presses - 499, presses + 1)))
        self.assertIn(f"({presses - 500} not shown)", page_text("trace-earlier"))
        browser.click("#trace-earlier")
        self.assertEqual(shown(), list(range(presses - 999, presses + 1)))
        # A row shown on asking takes the run back too; the CSV holds every row.
        back = presses - 900
        browser.eval(f"document.getElementById('trace-row-{back - 1}')"
                     ".scrollIntoView({block: 'center'})")
        browser.click(f"#trace-row-{back - 1}")
        idle()
        self.assertEqual(shown(), list(range(presses - 999, back + 1)))
        _, watch = split_watch(cli_session(work, "--watch", "long.kvn", *["execute"] * back))
        self.assertEqual(watch_rows(), watch)
        _, data = download("#trace-csv")
        self.assertEqual(len(list(csv.reader(io.StringIO(data.decode(), newline="")))), back + 1)

    def test_table_text_keeps_its_contrast_in_both_schemes(self):
        open_page()
        command(NEW_LOG)
        type_program(PREDICT_PROGRAM)
        alt_key("p")
        for _ in range(3):
            f_key(8)
        browser.click("#predict-a")
        browser.type_keys("3")
        browser.click("#predict-b")
        browser.type_keys("2")
        command(EXECUTE)
        answer_question("3")
        answer_question("11")
        idle()
        self.assertTrue(trace_marks("right") and trace_marks("wrong") and trace_marks("written"))
        measure = """(() => {
          const canvas = document.createElement('canvas');
          canvas.width = canvas.height = 1;
          const context = canvas.getContext('2d', {willReadFrequently: true});
          const rgba = (colour) => {
            context.clearRect(0, 0, 1, 1);
            context.fillStyle = colour;
            context.fillRect(0, 0, 1, 1);
            return context.getImageData(0, 0, 1, 1).data;
          };
          const ground = (element) => {
            for (let e = element; e; e = e.parentElement) {
              const c = rgba(getComputedStyle(e).backgroundColor);
              if (c[3] > 0) return c;
            }
            return [255, 255, 255, 255];
          };
          const luminance = (c) => [0, 1, 2].map((i) => {
            const v = c[i] / 255;
            return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
          }).reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i], 0);
          const elements = [...document.querySelectorAll(
              '#trace th, #trace td, #trace-narration, #trace-score, #trace-predict span,'
              + ' #trace-help, .trace-caption')];
          return elements.map((e) => {
            const [a, b] = [luminance(rgba(getComputedStyle(e).color)), luminance(ground(e))];
            return [e.className || e.id || e.tagName, (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)];
          });
        })()"""
        for scheme in ("light", "dark"):
            browser.page("Emulation.setEmulatedMedia",
                         features=[{"name": "prefers-color-scheme", "value": scheme}])
            ratios = browser.eval(measure)
            self.assertGreater(len(ratios), 20)
            low = [r for r in ratios if r[1] < 4.5]
            self.assertEqual(low, [], scheme)
        browser.page("Emulation.setEmulatedMedia", features=[])


class Weight(unittest.TestCase):
    def test_page_and_module_fit_one_megabyte(self):
        total = sum(f.stat().st_size for f in SITE.iterdir() if f.is_file())
        self.assertLessEqual(total, 1_000_000)

    def test_editable_within_three_times_the_page_without_the_module(self):
        browser.page("Network.enable")
        browser.page("Network.setCacheDisabled", cacheDisabled=True)
        # A first visit: no program kept from an earlier one.
        open_page()
        browser.eval("localStorage.clear()")
        times = {"index.html": [], "bare.html": []}
        # One round to warm the browser up, then the two pages in turn; medians.
        for round in range(10):
            for path in times:
                open_page(path)
                if round:
                    times[path].append(browser.eval("window.korvaneReadyAt"))
        browser.page("Network.setCacheDisabled", cacheDisabled=False)
        full = statistics.median(times["index.html"])
        bare = statistics.median(times["bare.html"])
        print(f"\nnavigation to an editable page: {full:.1f} ms with the engine, "
              f"{bare:.1f} ms without it ({full / bare:.2f}x)", file=sys.stderr)
        self.assertLessEqual(full, 3 * bare)


# ---- Set-up ----


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    """The site, and at /bare.html the same page without the engine: no preload of the
    module and no loader, but the page's own script and style; its editor is made editable
    once the page's script has run (which, without the engine, only says it cannot start)."""

    def do_GET(self):
        if self.path.split("?")[0] != "/bare.html":
            return super().do_GET()
        html = (SITE / "index.html").read_text()
        for tag in ('<link rel="preload"', '<script src="korvane.js">'):
            start = html.index(tag)
            end = html.index(">", start) + 1
            if tag.startswith("<script"):
                end = html.index("</script>", start) + len("</script>")
            html = html[:start] + html[end:]
        ready = ("<script>document.getElementById('program').disabled = false;"
                 "window.korvaneReadyAt = performance.now();"
                 "document.body.dataset.ready = 'true';</script>")
        bare = html.replace("</body>", ready + "</body>").encode()
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(bare)))
        self.end_headers()
        self.wfile.write(bare)

    def log_message(self, *args):
        pass


def setUpModule():
    global browser, server, work
    work = Path(tempfile.mkdtemp(prefix="korvane-page-"))
    (work / "downloads").mkdir()
    handler = functools.partial(SiteHandler, directory=str(SITE))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    browser = Browser(shutil.which("chromium"), work / "profile")
    browser.call("Browser.setDownloadBehavior", behavior="allowAndName",
                 downloadPath=str(work / "downloads"), eventsEnabled=True)
    browser.page("Page.enable")
    browser.page("Runtime.enable")


def tearDownModule():
    browser.close()
    server.shutdown()
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    SITE, EXAMPLES = Path(sys.argv[1]).resolve(), Path(sys.argv[3]).resolve()
    CLI = str(Path(sys.argv[2]).resolve())
    if shutil.which("chromium") is None:
        print("skipped: no chromium on PATH (apt-get install chromium)")
        sys.exit(SKIP)
    if not (SITE / "korvane.wasm").is_file():
        print(f"skipped: the page is not built in {SITE}")
        sys.exit(SKIP)
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)
