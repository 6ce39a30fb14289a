#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Korvane page in a real browser: headless Chromium, driven through the DevTools
protocol over a pipe, clicked and typed into as a learner would. Every log, Watch and saved
file is compared with what korvane-cli's session writes for the same steps.

Usage: page_test.py SITE_DIR KORVANE_CLI EXAMPLES_DIR
Exits 77 (a skip) when no chromium is installed.
"""

import functools
import http.server
import json
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from devtools import Browser  # noqa: E402

SKIP = 77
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
