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
import html.parser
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

sys.path.insert(0, str(Path(__file__).resolve().parent))
from devtools import Browser  # noqa: E402

SKIP = 77
SOURCE = Path(__file__).resolve().parents[2]
# The largest program file: 32767 lines of 255 characters, each with its CR LF.
LARGEST_PROGRAM_FILE = 32767 * 257
SITE = CLI = EXAMPLES = None
browser = None
server = None
work = None


# ---- The page ----


def open_page(path="index.html"):
    browser.drop_events()
    browser.page("Page.navigate", url=f"{server_url()}/{path}")
    browser.wait_for("document.body && document.body.dataset.ready === 'true'")


def server_url():
    return f"http://127.0.0.1:{server.server_address[1]}"


def log_lines():
    """Every line of the log, as the page holds them (it lays out only those in view)."""
    return browser.eval("window.korvanePage.logLines()")


def shown_log_lines():
    """The log lines laid out in the log's view, by their index."""
    return browser.eval("Object.fromEntries([...document.querySelectorAll('#log .line')]"
                        ".map(l => [l.id.slice(4), l.textContent]))")


def scroll_log_to(index):
    """Scrolls the log as a learner would until line `index` is in view."""
    browser.eval(f"(() => {{ const log = document.getElementById('log');"
                 f" log.scrollTop = {index} * parseFloat(getComputedStyle(log).lineHeight); }})()")
    browser.wait_for(f"document.getElementById('log-{index}') !== null")


def watch_rows():
    """The filled Watch rows as korvane-cli writes them: name TAB value."""
    return browser.eval("[...document.querySelectorAll('#watch-rows tr')]"
                        ".map(r => [...r.cells].map(c => c.textContent))"
                        ".filter(c => c[0] !== '').map(c => c[0] + '\\t' + c[1])")


def editor_text():
    """The editor's text, as the page holds it (the editor lays out only the lines in view)."""
    return browser.eval("window.korvanePage.editorText()")


# Whether the editor is read-only, as a screen reader is told.
EDITOR_BLOCKED = ("document.querySelector('#program .cm-content')"
                  ".getAttribute('aria-readonly') === 'true'")
# Whether a line of the editor is highlighted as the run's.
RUN_LINE_SHOWN = "document.querySelector('#program .cm-line.run-line') !== null"


def editor_blocked():
    return browser.eval(EDITOR_BLOCKED)


def next_line_mark():
    """The label of the line the gutter marks as the next press's, or None."""
    return browser.eval("(() => { const mark = document.querySelector('#program .next-line');"
                        " return mark ? mark.textContent.slice(1) : null; })()")


def cursor_line():
    """The editor line the text cursor stands on."""
    return browser.eval("window.korvanePage.cursorLine()")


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
    """Clicks a command's button and waits until the command is done or asks."""
    browser.click(f"button[data-command='{label}']" if label[0].isupper() else label)
    browser.wait_for("!document.body.classList.contains('busy') ||"
                     " document.querySelector('dialog[open]') !== null")


EXECUTE, STOP, STEP_BACK = "Execute", "Stop", "StepBack"
NEW_TEXT, NEW_LOG, SAVE_TEXT, SAVE_LOG = "NewText", "NewLog", "SaveText", "SaveLog"
SYNTAX_CHECK, OPTIMIZE = "SyntaxCheck", "Optimize"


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


def link_bytes(link):
    """The program bytes a link's fragment holds."""
    fragment = link.split("#program=", 1)[1]
    return base64.urlsafe_b64decode(fragment + "=" * (-len(fragment) % 4))


def wait_ready(session=True):
    browser.wait_for("document.body && document.body.dataset.ready === 'true'")


def status_text():
    return browser.eval("document.getElementById('status').textContent")


def cli_saved(folder, name, lines):
    """The bytes korvane-cli's Save Text writes for a program of `lines`."""
    (folder / name).write_bytes("\r\n".join(lines).encode("latin-1"))
    cli_session(folder, name, f"open:{name}", "save:saved.kvn")
    return (folder / "saved.kvn").read_bytes()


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
                self.assertTrue(browser.eval(RUN_LINE_SHOWN))
                self.assertTrue(editor_blocked())
            if presses == 4:
                # The readln( press declared a with a new value: its row is marked, its
                # tooltip gives the value in decimal.
                self.assertEqual(browser.eval(
                    "[...document.querySelectorAll('#watch-rows tr.changed')]"
                    ".map(r => r.cells[0].textContent + '=' + r.title)"), ["   a=2"])
            if not editor_blocked():
                break
            self.assertLess(presses, 20)
        self.assertEqual(presses, 7)
        self.assertFalse(browser.eval(RUN_LINE_SHOWN))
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
        self.assertTrue(editor_blocked())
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


    def test_step_back_after_the_text_was_cut_does_nothing(self):
        # A run to its end, then the text cut to four lines: Step Back must not go on with
        # the old run over the new text; it does nothing and the status line says why.
        open_page()
        command(NEW_LOG)
        type_program(WORKED_PROGRAM)
        for press in range(1, 8):
            command(EXECUTE)
            if press == 4:
                answer_question("2")
            browser.wait_for("!document.body.classList.contains('busy')")
        ended = log_lines()
        type_program(WORKED_PROGRAM[:4])
        command(STEP_BACK)
        self.assertEqual(status_text(),
                         "Step Back: the text has changed since the latest press, which cannot "
                         "be undone")
        self.assertEqual(log_lines(), ended)
        self.assertFalse(editor_blocked())
        self.assertEqual(editor_text(), "\n".join(WORKED_PROGRAM[:4]))
        self.assertIsNone(next_line_mark())

    def test_run_to_end_marks_the_error_lines_a_run_by_presses_marks(self):
        # Run to End takes the error lines from its presses' outcomes, a press from the log:
        # both mark the same lines with the same explanations, those of korvane-cli's log;
        # the second Run to End asks a question first, whose press the page shows on its own.
        folder = work / "run-errors"
        folder.mkdir(exist_ok=True)
        rows = [["var a,b;", "begin", "a:=33333333333333333333;", "b:=a+1;", "b:=a+1;",
                 "end."],
                ["var a,b;", "begin", "readln(b);", "a:=33333333333333333333;", "b:=a+1;",
                 "end."]]
        error_lines = ("Object.fromEntries([...document.querySelectorAll('#log .line.error')]"
                       ".map(l => [Number(l.id.slice(4)), l.title]))")
        for program in rows:
            with self.subTest(program=program[2]):
                open_page()
                type_program(program)
                marked = []
                for by_presses in (False, True):
                    command(NEW_LOG)
                    if by_presses:
                        while True:
                            command(EXECUTE)
                            if dialog_open("ask"):
                                answer_question("1")
                                browser.wait_for("!document.body.classList.contains('busy')")
                            if not editor_blocked():
                                break
                    else:
                        f_key(9, wait=False)
                        if program[2].startswith("readln("):
                            answer_question("1")
                        browser.wait_for("!document.body.classList.contains('busy')")
                    marked.append(browser.eval(error_lines))
                    (folder / "errors.kvn").write_bytes("\r\n".join(program).encode())
                    steps = ["execute"] * (len(program) + 1)
                    if program[2].startswith("readln("):
                        steps[3:3] = ["answer:1"]
                    self.assertEqual(log_lines(), cli_session(folder, "errors.kvn", *steps))
                self.assertTrue(marked[0])
                self.assertTrue(all(marked[0].values()))
                self.assertEqual(marked[0], marked[1])
                self.assertEqual(sorted(int(k) for k in marked[0]),
                                 [i for i, line in enumerate(log_lines())
                                  if line.startswith("ERROR#")])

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
        self.assertEqual(browser.eval("window.korvanePage.logLineCount()"), 3 * len(one_run))
        self.assertEqual(log_lines()[-len(one_run):], one_run)
        # The log's view shows its end, and lays out only about the lines it has room for.
        shown = shown_log_lines()
        self.assertIn(str(3 * len(one_run) - 1), shown)
        self.assertLess(len(shown), 100)
        for index, line in shown.items():
            self.assertEqual(line, log_lines()[int(index)])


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
        scroll_log_to(errors[0])
        browser.click(f"#log-{errors[0]}", count=2)
        self.assertEqual(cursor_line(), named)
        # Error lines stand out, each with the explanation of its code as its tooltip.
        report = json.loads(subprocess.run([CLI, "check", "--json", "broken.kvn"], cwd=EXAMPLES,
                                           capture_output=True).stdout.decode().split("\n")[0])
        hints = {}
        for index in range(len(expected)):
            scroll_log_to(index)
            hints.update(browser.eval("Object.fromEntries([...document.querySelectorAll("
                                      "'#log .line.error')].map(l => [l.id, l.title]))"))
        self.assertEqual([hints[key] for key in sorted(hints, key=lambda k: int(k[4:]))],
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
        scroll_log_to(no_line[0])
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

    def test_a_file_larger_than_a_program_is_refused_before_it_is_read(self):
        open_page()
        command(NEW_LOG)
        type_program(["var q;"])
        # Each row: the file's size, and whether the page refuses it before reading it (a
        # file at the limit is read, and the core refuses its lines).
        rows = [(LARGEST_PROGRAM_FILE, False), (LARGEST_PROGRAM_FILE + 1, True),
                (700_000_000, True)]
        for size, refused in rows:
            with self.subTest(size=size):
                path = work / f"large-{size}.kvn"
                with open(path, "wb") as file:
                    file.truncate(size)  # sparse: no disk taken
                before = log_lines()
                open_file(path)
                if refused:
                    self.assertEqual(log_lines(), before)
                    self.assertIn(f"{path.name} is {size} bytes, larger than a program can be "
                                  f"({LARGEST_PROGRAM_FILE} bytes)", status_text())
                else:
                    self.assertEqual(log_lines()[len(before):],
                                     [f"MESSAGE: File has not been opened: {path.name} (it has "
                                      "more than 32767 lines, the most a program may have)"])
                self.assertEqual(editor_text(), "var q;")
                path.unlink()
        # The engine is still there.
        command(SYNTAX_CHECK)
        self.assertIn("MESSAGE: First stage of checking...", log_lines())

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


CTRL, SHIFT = 2, 8


def ctrl_key(letter, modifiers=CTRL):
    """Ctrl (and Shift, in `modifiers`) with a letter key, as a keyboard gives it."""
    browser.key(letter.upper() if modifiers & SHIFT else letter, code=f"Key{letter.upper()}",
                vk=ord(letter.upper()), modifiers=modifiers)


class Editor(unittest.TestCase):
    def test_keys_undo_and_the_clipboard_as_plain_text(self):
        open_page()
        browser.call("Browser.grantPermissions", origin=server_url(),
                     permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        type_program(["var a;", "begin"])
        # What a screen reader hears of the focused editor: a text box of many lines named
        # InMemo, described by the note under it.
        self.assertEqual(browser.eval(
            "['role', 'aria-multiline', 'aria-label', 'aria-describedby', 'aria-readonly']"
            ".map(a => document.activeElement.getAttribute(a))"),
            ["textbox", "true", "InMemo", "typing-note", None])
        # Each row: what the learner does, and the editor's text after it.
        rows = [
            ("Enter, typing", lambda: (browser.enter(), browser.page("Input.insertText",
                                                                     text="  a:=1;")),
             "var a;\nbegin\n  a:=1;"),
            # Enter breaks the line bare, without the indentation of the line before.
            ("Enter at an indented line", lambda: (browser.enter(),
                                                   browser.page("Input.insertText", text="end.")),
             "var a;\nbegin\n  a:=1;\nend."),
            ("undo", lambda: ctrl_key("z"), "var a;\nbegin\n  a:=1;"),
            ("redo", lambda: ctrl_key("y"), "var a;\nbegin\n  a:=1;\nend."),
            ("undo, redo by Ctrl+Shift+Z", lambda: (ctrl_key("z"), ctrl_key("z", CTRL | SHIFT)),
             "var a;\nbegin\n  a:=1;\nend."),
            # Backspace takes one character, even of leading spaces; at a line's start it joins
            # the line to the one before.
            ("Backspace in leading spaces", lambda: (
                browser.key("ArrowUp", vk=38), browser.key("Home", vk=36),
                browser.key("ArrowRight", vk=39), browser.key("Backspace", vk=8)),
             "var a;\nbegin\n a:=1;\nend."),
            ("Backspace at a line's start", lambda: (
                browser.key("ArrowDown", vk=40), browser.key("Home", vk=36),
                browser.key("Backspace", vk=8)),
             "var a;\nbegin\n a:=1;end."),
            # The selection by Shift and the arrows, copied and pasted at the text's end.
            ("copy and paste", lambda: (
                browser.key("Home", vk=36, modifiers=CTRL),
                *[browser.key("ArrowRight", vk=39, modifiers=SHIFT) for _ in range(3)],
                ctrl_key("c"), browser.key("End", vk=35, modifiers=CTRL), ctrl_key("v")),
             "var a;\nbegin\n a:=1;end.var"),
            ("cut", lambda: (browser.key("Home", vk=36, modifiers=CTRL),
                             browser.key("End", vk=35, modifiers=SHIFT), ctrl_key("x")),
             "\nbegin\n a:=1;end.var"),
            ("paste what was cut", lambda: ctrl_key("v"), "var a;\nbegin\n a:=1;end.var"),
            # Pasted text is plain: its CR LF and CR end lines, a character that is no byte is
            # '?', a byte above 127 stays.
            ("paste of other text", lambda: (
                browser.eval("navigator.clipboard.writeText('\\r\\nx\\ry\\u20ac\\u00e9')"),
                browser.key("End", vk=35, modifiers=CTRL), ctrl_key("v")),
             "var a;\nbegin\n a:=1;end.var\nx\ny?\u00e9"),
            ("select all, copy", lambda: (ctrl_key("a"), ctrl_key("c")),
             "var a;\nbegin\n a:=1;end.var\nx\ny?\u00e9"),
        ]
        for name, act, text in rows:
            with self.subTest(name):
                act()
                self.assertEqual(editor_text(), text)
        self.assertEqual(browser.eval("navigator.clipboard.readText()"), rows[-1][2])
        # The engine has the edited text: Save Text writes what korvane-cli writes for it.
        folder = work / "editor"
        folder.mkdir(exist_ok=True)
        _, saved = save_as(SAVE_TEXT, "edited.kvn")
        self.assertEqual(saved, cli_saved(folder, "edited.kvn", rows[-1][2].split("\n")))
        # During a run the editor takes no key, no paste and no cut; its text stays.
        type_program(["var a;", "begin", "a:=1;", "end."])
        command(EXECUTE)
        self.assertTrue(editor_blocked())
        browser.click("#program")
        browser.page("Input.insertText", text="x")
        browser.key("Backspace", vk=8)
        ctrl_key("a")
        ctrl_key("x")
        ctrl_key("v")
        self.assertEqual(editor_text(), "var a;\nbegin\na:=1;\nend.")
        command(STOP)
        self.assertFalse(editor_blocked())

    def test_a_program_of_32767_lines_lays_out_only_the_lines_in_view(self):
        open_page()
        command(NEW_LOG)
        lines = [f"a:={i % 100};" for i in range(32767)]
        path = work / "longest.kvn"
        path.write_bytes("\r\n".join(lines).encode())
        open_file(path)
        self.assertEqual(editor_text(), "\n".join(lines))
        # A few screens of lines, not all of them; their labels are the lines in view.
        laid_out = browser.eval("document.querySelectorAll('#program .cm-line').length")
        self.assertLess(laid_out, 200)
        labels = "[...document.querySelectorAll('#program .line-labels .cm-gutterElement')]" \
                 ".filter(e => e.style.visibility !== 'hidden').map(e => e.textContent.trim())"
        self.assertEqual(browser.eval(labels)[:2], ["00", "01"])
        browser.click("#program")
        browser.key("End", vk=35, modifiers=CTRL)
        browser.wait_for(f"{labels}.includes('32766')")
        self.assertEqual(cursor_line(), 32766)
        self.assertLess(browser.eval("document.querySelectorAll('#program .cm-line').length"), 200)


class ShareLink(unittest.TestCase):
    # Every byte a program line can hold (all but the line ends CR and LF), over two lines
    # (a line of 254 characters, the most a read keeps whole, gains an empty line after it
    # at every opening), and a line that is empty.
    EIGHT_BIT = ["var a;", "".join(chr(b) for b in range(128) if b not in (10, 13)),
                 "".join(chr(b) for b in range(128, 256)), "", "end."]

    def copy(self, button):
        browser.click(button)
        browser.wait_for("!document.getElementById('share-field').hidden")
        return browser.eval("document.getElementById('share-field').value")

    def test_every_byte_round_trips_through_a_link(self):
        requested.clear()
        path = work / "linked.kvn"
        path.write_bytes("\r\n".join(self.EIGHT_BIT).encode("latin-1"))
        open_page()
        command(NEW_LOG)
        open_file(path)
        link = self.copy("#copy-link")
        self.assertTrue(link.startswith(f"{server_url()}/index.html#program="), link)
        folder = work / "cli-link"
        folder.mkdir()
        saved = cli_saved(folder, "linked.kvn", self.EIGHT_BIT)
        self.assertEqual(link_bytes(link), saved)
        # The embed code frames the compact page with the same program.
        code = self.copy("#copy-embed")
        frames = []
        parser = html.parser.HTMLParser()
        parser.handle_starttag = lambda tag, attrs: frames.append((tag, dict(attrs)))
        parser.feed(code)
        self.assertEqual([tag for tag, _ in frames], ["iframe"])
        src = frames[0][1]["src"]
        self.assertTrue(src.startswith(f"{server_url()}/index.html?embed=1#program="), src)
        self.assertEqual(link_bytes(src), saved)
        # A fresh page opened at the link has the program, and saves the same bytes.
        browser.eval("localStorage.clear()")
        browser.page("Page.navigate", url="about:blank")
        # A query of its own, so that the page's address is fetched from the server anew.
        browser.page("Page.navigate", url=link.replace("index.html#", "index.html?visit=1#"))
        wait_ready()
        self.assertEqual(status_text(), "The program of this link is in the editor.")
        self.assertEqual(editor_text(), "\n".join(self.EIGHT_BIT))
        _, text = save_as(SAVE_TEXT, "again")
        self.assertEqual(text, saved)
        # The program never reached the server: browsers send no fragment.
        self.assertIn("/index.html?visit=1", requested)
        self.assertFalse([p for p in requested if "program" in p], requested)

    def test_a_program_too_long_for_a_link_is_told_to_use_save_text(self):
        # 32767 lines of 60 characters: about 2 MB of bytes, more than a browser's address
        # takes once in base64.
        path = work / "long-lines.kvn"
        path.write_bytes(b"\r\n".join([b"a:=a+1;" + b" " * 53] * 32767))
        open_page()
        open_file(path)
        self.assertEqual(self.copy("#copy-link"),
                         "This program is too long for a link: use Save Text to share it.")
        self.assertEqual(self.copy("#copy-embed"),
                         "This program is too long for a link: use Save Text to share it.")

    def test_a_link_asks_before_it_replaces_a_different_kept_program(self):
        open_page()
        type_program(WORKED_PROGRAM[:3])
        link = self.copy("#copy-link")
        # Each row: the kept program, the button the learner answers with (None: not asked),
        # and the editor text after.
        linked = "\n".join(WORKED_PROGRAM[:3])
        rows = [("", None, linked), (linked, None, linked),
                ("var z;", "#replace-keep", "var z;"), ("var z;", "#replace-open", linked)]
        for kept, answer, after in rows:
            with self.subTest(kept=kept, answer=answer):
                browser.eval(f"localStorage.setItem('korvane.program', {json.dumps(kept)})")
                browser.page("Page.navigate", url="about:blank")
                browser.page("Page.navigate", url=link)
                if answer is not None:
                    browser.wait_for("document.getElementById('replace')?.open")
                    self.assertEqual(editor_text(), "")
                    browser.click(answer)
                wait_ready()
                self.assertEqual(editor_text(), after)
        # The link opened over the page in its tab, during a run of another program: asked
        # first, the run stopped, the link's program in the editor.
        type_program(["var y;", "begin", "end."])
        command(EXECUTE)
        self.assertTrue(editor_blocked())
        browser.eval("location.hash = ''")
        browser.page("Page.navigate", url=link)
        browser.wait_for("document.getElementById('replace').open")
        browser.click("#replace-open")
        browser.wait_for("!document.body.classList.contains('busy')")
        self.assertEqual(editor_text(), linked)
        self.assertFalse(editor_blocked())
        self.assertEqual(status_text(), "The program of this link is in the editor.")
        self.assertIn("REASON", log_lines()[-2] + log_lines()[-1])


class Embedding(unittest.TestCase):
    """The compact page in a frame of another site whose storage the browser blocks."""

    def setUp(self):
        self.host = work / "host"
        self.host.mkdir(exist_ok=True)
        handler = functools.partial(QuietHandler, directory=str(self.host))
        self.host_server = Server(("127.0.0.1", 0), handler)
        threading.Thread(target=self.host_server.serve_forever, daemon=True).start()
        # A browser of its own, whose profile blocks the storage of the page's origin.
        profile = work / "blocking-profile"
        (profile / "Default").mkdir(parents=True, exist_ok=True)
        blocked = {f"http://127.0.0.1:{server.server_address[1]},*": {"setting": 2}}
        (profile / "Default" / "Preferences").write_text(json.dumps(
            {"profile": {"content_settings": {"exceptions": {"cookies": blocked}}}}))
        self.browser = Browser(shutil.which("chromium"), profile)
        self.browser.page("Page.enable")
        self.browser.page("Target.setAutoAttach", autoAttach=True, waitForDebuggerOnStart=False,
                          flatten=True)

    def tearDown(self):
        self.browser.close()
        self.host_server.shutdown()

    def frame(self, width, src):
        """Opens the course page with the frame `width` pixels wide; the frame's session."""
        (self.host / f"course-{width}.html").write_text(
            "<!DOCTYPE html><html><body style='margin:0'><p>Try this:</p>"
            f"<iframe id='korvane' src='{src}' style='width:{width}px;height:640px;border:0'>"
            "</iframe></body></html>")
        self.browser.page("Page.navigate", url="about:blank")
        self.browser.wait_for("document.readyState === 'complete' && !document.querySelector('iframe')")
        self.browser.drop_events()
        url = f"http://localhost:{self.host_server.server_address[1]}/course-{width}.html"
        self.browser.page("Page.navigate", url=url)
        attached = self.browser.wait_event("Target.attachedToTarget",
                                           lambda p: p["targetInfo"]["type"] == "iframe")
        session = attached["sessionId"]
        self.browser.call("Runtime.enable", session=session)
        self.session = session
        self.wait("document.body && document.body.dataset.ready === 'true'")
        # Two frames painted in the frame and around it: clicks reach a frame only once the
        # browser has its painted layers to find it in.
        two_frames = "new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))"
        self.eval(two_frames)
        self.browser.eval(two_frames)
        return session

    def eval(self, expression):
        reply = self.browser.call("Runtime.evaluate", session=self.session,
                                  expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in reply:
            raise RuntimeError(f"{expression}: {reply['exceptionDetails']}")
        return reply["result"].get("value")

    def wait(self, expression):
        deadline = time.monotonic() + 20
        while not self.eval(expression):
            self.assertLess(time.monotonic(), deadline, expression)
            time.sleep(0.05)

    def click(self, selector):
        """A click on `selector` inside the frame, at the place the course page shows it."""
        frame = self.browser.eval("(() => { const r = document.getElementById('korvane')"
                                  ".getBoundingClientRect(); return [r.x, r.y]; })()")
        box = self.eval(f"(() => {{ const r = document.querySelector({json.dumps(selector)})"
                        ".getBoundingClientRect(); return [r.x + r.width / 2,"
                        " r.y + r.height / 2]; })()")
        x, y = frame[0] + box[0], frame[1] + box[1]
        self.browser.page("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for kind in ("mousePressed", "mouseReleased"):
            self.browser.page("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                              clickCount=1)

    def key(self, key, vk, modifiers=0):
        """A key pressed in the frame that has the focus."""
        self.browser.key(key, vk=vk, modifiers=modifiers)

    def test_compact_page_from_320_to_700_pixels_runs_and_keeps_the_program_in_its_address(self):
        program = WORKED_PROGRAM
        folder = work / "cli-embed"
        folder.mkdir(exist_ok=True)
        saved = cli_saved(folder, "worked.kvn", program)
        fragment = base64.urlsafe_b64encode(saved).decode().rstrip("=")
        src = f"{server_url()}/index.html?embed=1#program={fragment}"
        shown = ["#program", ".watch-scroll", "#execute", "#step-back", "#embed-run-to-end", "#stop",
                 "#log", "#status", "#open-full"]
        for width in (320, 700):
            with self.subTest(width=width):
                self.frame(width, src)
                self.assertEqual(self.eval("window.korvanePage.editorText()"),
                                 "\n".join(program))
                # Three presses: the Watch shows both letters with their long values.
                for _ in range(3):
                    # A click reaches the frame's own process after the call returns: wait
                    # for the press's log lines.
                    lines = self.eval("window.korvanePage.logLineCount()")
                    self.click("#execute")
                    self.wait(f"window.korvanePage.logLineCount() > {lines} &&"
                              " !document.body.classList.contains('busy')")
                self.assertEqual(self.eval("document.querySelectorAll('#watch-rows tr')[1]"
                                           ".cells[0].textContent"), "   b")
                # No horizontal scroll bar (a vertical one may take its room), and every part
                # of the compact page in view.
                self.assertEqual(self.eval("innerWidth"), width)
                scroll_width, view_width = self.eval("[document.documentElement.scrollWidth,"
                                                     " document.documentElement.clientWidth]")
                self.assertLessEqual(scroll_width, view_width)
                self.assertGreater(view_width, width - 20)
                for selector in shown:
                    rect = self.eval(f"(() => {{ const r = document.querySelector('{selector}')"
                                     ".getBoundingClientRect(); return [r.left, r.right,"
                                     " r.width * r.height]; })()")
                    self.assertGreater(rect[2], 0, selector)
                    self.assertGreaterEqual(rect[0], 0, selector)
                    self.assertLessEqual(rect[1], view_width, selector)
                self.assertFalse(self.eval("document.querySelector('.bar').offsetParent"))
                # The Watch fits its box: no scroll bar of its own across.
                self.assertLessEqual(*self.eval("(() => { const w = document.querySelector("
                                                "'.watch-scroll'); return [w.scrollWidth,"
                                                " w.clientWidth]; })()"))
                self.assertIn("kept in the page's address",
                              self.eval("document.getElementById('storage-note').textContent"))
        # Run to End by a click in the frame, the question answered there.
        self.click("#embed-run-to-end")
        self.wait("document.getElementById('ask').open")
        self.click("#ask-answer")
        self.browser.page("Input.insertText", text="2")
        self.click("#ask-ok")
        self.wait("!document.body.classList.contains('busy')")
        log = cli_session(folder, "worked.kvn", *["execute"] * 3, "answer:2", *["execute"] * 4)
        self.assertEqual(self.eval("window.korvanePage.logLines()"), log)
        # An edit lives in the frame's address, and the link to the full page carries it.
        self.click("#stop")
        self.wait(f"!({EDITOR_BLOCKED})")
        self.click("#program")
        self.key("End", 35, modifiers=2)  # Ctrl+End
        self.browser.page("Input.insertText", text="\nb:=2;")
        edited = cli_saved(folder, "edited.kvn", [*program, "b:=2;"])
        self.wait("location.hash.length > 30 && location.hash !== "
                  f"{json.dumps('#program=' + fragment)}")
        self.assertEqual(link_bytes(self.eval("location.href")), edited)
        self.assertIn("?embed=1#", self.eval("location.href"))
        self.click("#open-full")
        self.wait("document.getElementById('open-full').href.includes('#program=')")
        full = self.eval("document.getElementById('open-full').href")
        self.assertTrue(full.startswith(f"{server_url()}/index.html#program="), full)
        self.assertEqual(link_bytes(full), edited)
        self.assertEqual(self.eval("document.querySelectorAll('#storage-note').length"), 1)


class Offline(unittest.TestCase):
    def test_installable_runs_without_its_server_and_a_new_build_replaces_the_cache(self):
        site = work / "offline-site"
        shutil.copytree(SITE, site)
        handler = functools.partial(QuietHandler, directory=str(site))
        offline = Server(("127.0.0.1", 0), handler)
        threading.Thread(target=offline.serve_forever, daemon=True).start()
        url = f"http://127.0.0.1:{offline.server_address[1]}/index.html"

        def cache_names():
            return browser.eval("caches.keys()")

        def build_cache():
            line = next(l for l in (site / "sw.js").read_text().splitlines()
                        if l.startswith("const CACHE ="))
            return "korvane-" + line.split("}")[1].split("`")[0]

        browser.page("Page.navigate", url=url)
        wait_ready()
        browser.wait_for("navigator.serviceWorker.controller !== null")
        self.assertEqual(browser.page("Page.getInstallabilityErrors")["installabilityErrors"],
                         [])
        manifest = browser.page("Page.getAppManifest")
        self.assertEqual(manifest["errors"], [])
        first = build_cache()
        browser.wait_for(f"caches.keys().then(k => k.includes({json.dumps(first)}))")
        self.assertEqual(cache_names(), [first])
        # A new build: the engine with a section added, and the service worker made anew by
        # the build's own script.
        section = b"\x0bkorvane-new" + b"build"
        with open(site / "korvane.wasm", "ab") as wasm:
            wasm.write(b"\x00" + bytes([len(section)]) + section)
        subprocess.run(["cmake", f"-DSITE={site}",
                        f"-DTEMPLATE={SOURCE / 'web' / 'page' / 'sw.js.in'}",
                        "-P", str(SOURCE / "web" / "service_worker.cmake")], check=True)
        second = build_cache()
        self.assertNotEqual(second, first)
        browser.page("Page.navigate", url=url)
        wait_ready()
        browser.wait_for(f"caches.keys().then(k => k.length === 1 && k[0] === "
                         f"{json.dumps(second)})")
        self.assertEqual(browser.eval(
            f"caches.open({json.dumps(second)}).then(c => c.match('korvane.wasm'))"
            ".then(r => r.arrayBuffer()).then(b => b.byteLength)"),
            (site / "korvane.wasm").stat().st_size)
        # The server stops; the page loads from the cache and runs a program.
        offline.shutdown()
        offline.server_close()
        browser.page("Page.navigate", url=url)
        wait_ready()
        command(NEW_LOG)
        type_program(["var a;", "begin", "a:=3;", "end."])
        command("#run-to-end")
        folder = work / "cli-offline"
        folder.mkdir()
        (folder / "p.kvn").write_bytes(b"var a;\r\nbegin\r\na:=3;\r\nend.")
        self.assertEqual(log_lines(), cli_session(folder, "p.kvn", *["execute"] * 5))


def open_task(path):
    """Open Task: the button, then the file picker answered with `path`."""
    browser.page("Page.setInterceptFileChooserDialog", enabled=True)
    browser.click("#open-task")
    chooser = browser.wait_event("Page.fileChooserOpened")
    browser.page("DOM.setFileInputFiles", files=[str(path)],
                 backendNodeId=chooser["backendNodeId"])
    browser.wait_for("!document.body.classList.contains('busy') &&"
                     " document.getElementById('status').textContent.startsWith('Task')")


def check_my_work():
    """Clicks Check My Work; the rows of the results, [text, program line or None] each."""
    browser.eval("document.getElementById('task-results').replaceChildren()")
    browser.click("#check-my-work")
    browser.wait_for("document.querySelectorAll('#task-results li').length > 0")
    return browser.eval("[...document.querySelectorAll('#task-results li')].map(li => {"
                        " const go = li.querySelector('button');"
                        " return [li.textContent, go ? Number(go.dataset.line) : null]; })")


def panes():
    """What Check My Work must leave alone: the log, the Watch, the editor and the run."""
    return (log_lines(), watch_rows(), editor_text(), next_line_mark(),
            editor_blocked(),
            browser.eval(RUN_LINE_SHOWN))


def task_link(data):
    return f"{server_url()}/index.html#task=" + \
        base64.urlsafe_b64encode(data).decode().rstrip("=")


class CheckMyWork(unittest.TestCase):
    TASKS = None

    @classmethod
    def setUpClass(cls):
        cls.TASKS = EXAMPLES / "tasks"

    def variants(self):
        """The example's reference, its wrong submission and three changed references."""
        reference = (self.TASKS / "reference.kvn").read_bytes()

        def replaced(old, new):
            self.assertIn(old, reference)
            return reference.replace(old, new, 1)
        moved = replaced(b"s:=a+b;\np:=s shl 10;\n", b"").replace(
            b"end.", b"s:=a+b;\np:=s shl 10;\nend.")
        return {"reference": reference,
                "wrong on hidden": (self.TASKS / "submissions" / "wrong_on_hidden.kvn").read_bytes(),
                "moved block": moved, "changed operator": replaced(b"a>b", b"a<b"),
                "changed constant": replaced(b"shl 10", b"shl 2")}

    def test_results_by_clicks_are_those_of_grade(self):
        open_page()
        open_task(self.TASKS / "learner.kvt")
        self.assertEqual(browser.eval("document.getElementById('task-title').textContent"),
                         "Larger, sum and sixteen times the sum")
        self.assertFalse(browser.eval("document.getElementById('task-pane').hidden"))
        folder = work / "task-variants"
        folder.mkdir(exist_ok=True)
        for name, data in self.variants().items():
            with self.subTest(variant=name):
                path = folder / (name.replace(" ", "_") + ".kvn")
                path.write_bytes(data)
                open_file(path)
                before = panes()
                rows = check_my_work()
                self.assertEqual(panes(), before)
                graded = json.loads(subprocess.run(
                    [CLI, "grade", "--task", str(self.TASKS / "task.kvt"), "--json", str(path)],
                    capture_output=True).stdout.decode("latin-1").split("\n")[0])
                # The visible cases are the learner's copy's: all but the hidden ones, in order.
                visible = [c for c in graded["cases"]
                           if f"case {c['name']}" in (self.TASKS / "learner.kvt").read_text()]
                self.assertEqual(len(visible), 3)
                expected = []
                for case in visible:
                    expected.append(f"case '{case['name']}': "
                                    + ("passed" if case["passed"] else "failed"))
                    expected += ["  " + problem for problem in case["problems"]]
                    # The learner's copy holds the reference's final values, not its run:
                    # without the run there is no first difference to show.
                passed = sum(case["passed"] for case in visible)
                expected += [f"{passed} of 3 visible cases passed",
                             "2 more cases will be run when your work is graded"]
                self.assertEqual([text for text, _ in rows], expected)
                self.assertEqual(status_text(), f"{passed} of 3 visible cases passed")
                # A failed case's rows go to the line that last set a variable it found
                # wrong: a click puts the cursor there.
                failed = [(text, line) for text, line in rows if line is not None]
                self.assertEqual(bool(failed), passed < 3)
                program = data.decode("latin-1").split("\n")
                for text, line in failed:
                    browser.click(f"#task-results button[data-line='{line}']")
                    self.assertEqual(cursor_line(), line)
                    if text.startswith("  "):
                        wrong = text.split()[0]
                        self.assertTrue(program[line].startswith(f"{wrong}:="), program[line])

    def test_helps_a_task_turns_off_and_a_task_from_a_link(self):
        learner = (self.TASKS / "learner.kvt").read_bytes()
        # Each row: the task's allow lines, the buttons disabled, whether error lines show
        # their explanations, the notice.
        rows = [
            (b"", [], True, ""),
            (b"allow step-back no\r\nallow optimize no\r\n", ["step-back", "optimize"], True,
             "Turned off for this task: Step Back, Optimize"),
            (b"allow check-my-work no\r\nallow explanations no\r\n", ["check-my-work"], False,
             "Turned off for this task: Error explanations, Check My Work"),
        ]
        # The learner's copy without its own allow lines, so that each row sets its own.
        bare = b"".join(line for line in learner.splitlines(keepends=True)
                        if not line.startswith(b"allow "))
        for allow, disabled, explained, notice in rows:
            with self.subTest(allow=allow):
                data = allow + bare
                browser.page("Page.navigate", url="about:blank")
                browser.page("Page.navigate", url=task_link(data))
                wait_ready()
                browser.wait_for("document.getElementById('status').textContent"
                                 ".startsWith('Task: ')")
                self.assertEqual(status_text(), "Task: Larger, sum and sixteen times the sum"
                                 + (f". {notice}" if notice else ""))
                self.assertEqual(browser.eval(
                    "document.getElementById('task-notice').textContent"), notice)
                for ident in ["step-back", "optimize", "check-my-work"]:
                    self.assertEqual(browser.eval(f"document.getElementById('{ident}').disabled"),
                                     ident in disabled, ident)
                # Explanations of error lines are shown only when they are on.
                type_program(WORKED_PROGRAM[:3])
                command(NEW_LOG)
                command(SYNTAX_CHECK)
                errors = browser.eval("[...document.querySelectorAll('#log .line.error')]"
                                      ".map(l => l.title)")
                self.assertTrue(errors)
                self.assertEqual(all(t != "" for t in errors), explained)
                self.assertEqual(all(t == "" for t in errors), not explained)
                # Shift+F8 does no Step Back when it is turned off.
                type_program(["var a;", "begin", "a:=1;", "a:=2;", "end."])
                for press in range(3):
                    command(EXECUTE)
                before = (log_lines(), watch_rows(), next_line_mark())
                browser.key("F8", vk=119, modifiers=8)  # Shift+F8
                browser.wait_for("!document.body.classList.contains('busy')")
                after = (log_lines(), watch_rows(), next_line_mark())
                if "step-back" in disabled:
                    self.assertEqual(after, before)
                    self.assertEqual(status_text(), notice)
                else:
                    self.assertNotEqual(after, before)
                command(STOP)
        # The pane hides and comes back.
        browser.click("#task-hide")
        self.assertTrue(browser.eval("document.getElementById('task-pane').hidden"))
        browser.click("#task-pane-button")
        self.assertFalse(browser.eval("document.getElementById('task-pane').hidden"))
        # A teacher's task names its reference, which a page cannot read: it says so.
        browser.page("Page.navigate", url="about:blank")
        browser.page("Page.navigate", url=task_link((self.TASKS / "task.kvt").read_bytes()))
        wait_ready()
        browser.wait_for("document.getElementById('status').textContent"
                         ".startsWith('The task cannot be opened: task.kvt:')")
        self.assertIn("reference", status_text())
        self.assertTrue(browser.eval("document.getElementById('task-pane').hidden"))


def gutter_marks():
    """The gutter's error marks: line label -> the error's text."""
    return browser.eval("Object.fromEntries([...document.querySelectorAll('#program .error-mark')]"
                        ".map(m => [m.textContent.trim(), m.title]))")


class CheckWhileTyping(unittest.TestCase):
    def test_marks_come_after_typing_from_the_syntax_check_without_a_log(self):
        open_page()
        browser.eval("localStorage.removeItem('korvane.checkWhileTyping')")
        open_page()
        self.assertFalse(browser.eval("document.getElementById('check-typing').checked"))
        command(NEW_LOG)
        broken = ["var a;", "begin", "a:=1", "b:=2;", "end."]
        type_program(broken)
        time.sleep(1)
        self.assertEqual(gutter_marks(), {})
        browser.click("#check-typing")
        browser.wait_for("document.querySelectorAll('#program .error-mark').length > 0")
        folder = work / "typing"
        folder.mkdir(exist_ok=True)
        (folder / "broken.kvn").write_bytes("\r\n".join(broken).encode("latin-1"))
        checked = cli_session(folder, "broken.kvn", "open:broken.kvn", "check")
        # Every error line of the check that names a line marks that line (the first one's
        # text shown); the log stays empty.
        expected = {}
        for line in checked:
            if line.startswith("ERROR#") and "LINE#__" not in line:
                expected.setdefault(int(line.split("LINE#")[1].split()[0]), line)
        self.assertTrue(expected)
        marks = gutter_marks()
        self.assertEqual(len(marks), len(expected))
        self.assertEqual(sorted(marks.values()), sorted(expected.values()))
        self.assertEqual(log_lines(), [])
        # The error of the cursor's line is written under the editor.
        first = min(expected)
        browser.click("#program")
        browser.key("Home", vk=36, modifiers=2)  # Ctrl+Home
        for _ in range(first):
            browser.key("ArrowDown", vk=40)
        self.assertEqual(cursor_line(), first)
        self.assertEqual(browser.eval("document.getElementById('typing-note').textContent"),
                         expected[first])
        # Mended, the marks go a moment after typing stops.
        type_program(["var a,b;", "begin", "a:=1;", "b:=2;", "end."])
        browser.wait_for("document.querySelectorAll('#program .error-mark').length === 0")
        # The option is remembered; turned off, it marks nothing.
        open_page()
        self.assertTrue(browser.eval("document.getElementById('check-typing').checked"))
        browser.click("#check-typing")
        type_program(broken)
        time.sleep(1)
        self.assertEqual(gutter_marks(), {})
        self.assertFalse(browser.eval("document.getElementById('check-typing').checked"))


# The colour of a text and the background it stands on, the contrast of the two, in the page:
# the first opaque background from the element (or `back`) up.
CONTRAST = r"""
(() => {
  const channels = (colour) => colour.match(/[\d.]+/g).map(Number);
  const linear = (v) => (v /= 255) <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  const luminance = ([r, g, b]) => 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  const background = (element) => {
    for (let e = element; e; e = e.parentElement) {
      const c = channels(getComputedStyle(e).backgroundColor);
      if (c.length < 4 || c[3] > 0) return c;
    }
    return [255, 255, 255];
  };
  const out = {};
  for (const [name, text, back] of PAIRS) {
    const element = document.querySelector(text);
    if (!element) { out[name] = null; continue; }
    const a = luminance(channels(getComputedStyle(element).color));
    const b = luminance(background(document.querySelector(back || text)));
    out[name] = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
  }
  return out;
})()
"""
# Each row: what is measured, the text's element, and the element of its background when
# the text stands on another element's colour.
PAIRS = [
    ["editor text", "#program .cm-line:not(.run-line)", None],
    ["editor text on the run line", "#program .cm-line.run-line", None],
    ["line numbers", "#program .line-labels .cm-gutterElement", None],
    ["next line mark", "#program .next-line", None],
    ["log line", "#log .line:not(.error)", None],
    ["error line", "#log .line.error:not(.selected)", None],
    ["selected error line", "#log .line.error.selected", None],
    ["changed value", "#watch tr.changed td", None],
    ["Watch value", "#watch tr:not(.changed) td", None],
    ["Watch head", "#watch th", None],
    ["status line", "#status", None],
    ["note", "#storage-note", None],
    ["trace head", "#trace-table th", None],
    ["trace value", "#trace-rows td.value:not(.written)", None],
    ["written value", "#trace-rows td.written:not(.right):not(.wrong)", None],
    ["right prediction", "#trace-rows td.right", None],
    ["wrong prediction", "#trace-rows td.wrong", None],
    ["narration cell", "#trace-rows td.narration", None],
    ["narration", "#trace-narration", None],
    ["score", "#trace-score", None],
    ["trace help", "#trace-help", None],
    ["predictions", "#trace-predict span", None],
]
# The same for the task pane and the marks of check while typing.
TASK_PAIRS = [
    ["task title", "#task-title", None],
    ["task text", "#task-text p", None],
    ["task notice", "#task-notice", None],
    ["result", "#task-results li", None],
    ["result that goes to a line", "#task-results .to-line", None],
    ["error mark", "#program .error-mark", None],
    ["error under the editor", "#typing-note", None],
]


class Contrast(unittest.TestCase):
    def test_every_text_colour_in_the_light_dark_and_forced_schemes(self):
        schemes = {"light": [{"name": "prefers-color-scheme", "value": "light"}],
                   "dark": [{"name": "prefers-color-scheme", "value": "dark"}],
                   "forced": [{"name": "forced-colors", "value": "active"}]}
        try:
            for scheme, features in schemes.items():
                with self.subTest(scheme=scheme):
                    browser.page("Emulation.setEmulatedMedia", features=features)
                    open_page()
                    command(NEW_LOG)
                    open_file(EXAMPLES / "broken.kvn")
                    command(SYNTAX_CHECK)
                    errors = [i for i, l in enumerate(log_lines()) if l.startswith("ERROR#")]
                    self.assertGreaterEqual(len(errors), 2)
                    type_program(WORKED_PROGRAM)
                    # The trace table in predict mode: a right and a wrong prediction.
                    if browser.eval("document.getElementById('predict-toggle')"
                                    ".getAttribute('aria-pressed') !== 'true'"):
                        alt_key("p")
                    command(EXECUTE)
                    browser.click("#predict-a")
                    browser.type_keys("0")
                    browser.click("#predict-b")
                    browser.type_keys("1")
                    for press in range(3):
                        command(EXECUTE)
                    answer_question("2")
                    browser.wait_for("!document.body.classList.contains('busy')")
                    scroll_log_to(errors[0])
                    browser.click(f"#log-{errors[0]}")
                    measured = browser.eval(CONTRAST.replace("PAIRS", json.dumps(PAIRS)))
                    # A task with its notice, a failed case's rows and a line marked by check
                    # while typing, its error under the editor.
                    command(STOP)
                    open_task(EXAMPLES / "tasks" / "learner.kvt")
                    variant = work / "contrast-variant.kvn"
                    variant.write_bytes((EXAMPLES / "tasks" / "reference.kvn").read_bytes()
                                        .replace(b"a>b", b"a<b"))
                    open_file(variant)
                    check_my_work()
                    browser.click("#check-typing")
                    type_program(["var a;", "begin", "a:=1", "end."])
                    browser.wait_for("document.querySelector('#program .error-mark') !== null")
                    browser.click("#program")
                    browser.key("Home", vk=36, modifiers=2)  # Ctrl+Home
                    measured.update(
                        browser.eval(CONTRAST.replace("PAIRS", json.dumps(TASK_PAIRS))))
                    browser.click("#check-typing")
                    for name, ratio in measured.items():
                        self.assertIsNotNone(ratio, f"{scheme}: no {name}")
                        self.assertGreaterEqual(ratio, 4.5, f"{scheme}: {name}")
        finally:
            browser.page("Emulation.setEmulatedMedia", features=[])
            browser.eval("localStorage.removeItem('korvane.traceShown')")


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


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    """A server that takes a request the browser gave up (it navigated away) as no error."""

    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            super().handle_error(request, client_address)


# The paths the site's server was asked for, with their queries.
requested = []


class SiteHandler(QuietHandler):
    """The site, and at /bare.html the same page without the engine: no preload of the
    module or its loader and no loader, but the page's own script and style, ready once its body is read
    (its script, without the engine, makes the editor and says the engine cannot start)."""

    def do_GET(self):
        requested.append(self.path)
        if self.path.split("?")[0] != "/bare.html":
            return super().do_GET()
        html = (SITE / "index.html").read_text()
        for tag in ('<link rel="preload" href="korvane.wasm"',
                    '<link rel="preload" href="korvane.js"', '<script src="korvane.js">'):
            start = html.index(tag)
            end = html.index(">", start) + 1
            if tag.startswith("<script"):
                end = html.index("</script>", start) + len("</script>")
            html = html[:start] + html[end:]
        ready = ("<script>window.korvaneReadyAt = performance.now();"
                 "document.body.dataset.ready = 'true';</script>")
        bare = html.replace("</body>", ready + "</body>").encode()
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(bare)))
        self.end_headers()
        self.wfile.write(bare)


def setUpModule():
    global browser, server, work
    work = Path(tempfile.mkdtemp(prefix="korvane-page-"))
    (work / "downloads").mkdir()
    handler = functools.partial(SiteHandler, directory=str(SITE))
    server = Server(("127.0.0.1", 0), handler)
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
