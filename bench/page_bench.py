#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The page's costs in headless Chromium, each beside its yardstick, alternating, medians:
a warm Run to End of a 32,767-line program and the first one of a fresh page against the same
code native (korvane_page_engine_bench); one Execute press on that program (the calls into the
module and the time to the shown panes, the median of nine); opening the program against the desktop window's
opening of it; and the start of a page with the program kept in storage against one without.

Usage: page_bench.py SITE_DIR BUILD_DIR [ROUNDS [BEFORE_SITE_DIR]]

With BEFORE_SITE_DIR (the site of another build, for instance main's), both pages are measured
in turns in every round, beside the same yardsticks.
"""

import functools
import http.server
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "web"))
from devtools import Browser  # noqa: E402

LINES = 32767
# New Log, in this build of the page and in the one before it.
NEW_LOG = "button[data-command='NewLog'], button[data-command='32780']"
# The benchmark generator's round of statements with its readln( line replaced: a full run
# presses on without a question.
ROUND = ["a:=a+1;", "c:=a+b;", "d:=b-a;", "e:=c and d;", "f:=c or 13;", "g:=e shl 2;",
         "h:=f shr 1;", "if", "a>b", "then", "i:=a+b", "else", "i:=b+a;", "j:=i+102;",
         "k:=a+b;", "l:=j-k;"]

# Counts the page's calls into the module and notes when a command ends (the busy mark goes)
# with the panes laid out, and when the latest click, key or file choice began it.
PROBE = r"""
(() => {
  const bench = window.korvaneBench =
      {calls: 0, began: 0, ended: 0, settled: 0, engine: 0, painted: 0};
  // A command begins at a press of the mouse or a key, or a file's choice; it has ended once
  // the page was busy with it and is no more.
  let begun = 0;
  let busySeen = false;
  for (const kind of ['mousedown', 'keydown', 'change']) {
    document.addEventListener(kind, () => {
      bench.began = performance.now();
      ++begun;
      busySeen = false;
    }, true);
  }
  // The end is the next frame's paint: a task posted from the frame's callback runs after it.
  const afterPaint = (then) => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = then;
    channel.port2.postMessage(0);
  });
  new MutationObserver((changes) => {
    for (const change of changes) {
      if (change.attributeName === 'data-ready' && document.body.dataset.ready === 'true')
        afterPaint(() => { bench.painted = performance.now(); });
    }
    if (!document.body) return;
    if (document.body.classList.contains('busy')) {
      busySeen = true;
    } else if (busySeen) {
      const command = begun;
      bench.settled = performance.now();
      afterPaint(() => { if (command === begun) bench.ended = performance.now(); });
    }
  }).observe(document, {attributes: true, subtree: true,
                        attributeFilter: ['class', 'data-ready']});
  let create;
  Object.defineProperty(window, 'createKorvane', {configurable: true, get: () => create,
    set: (real) => {
      create = (options) => real(options).then((module) => {
        for (const name of Object.keys(module)) {
          if (!name.startsWith('_') || typeof module[name] !== 'function') continue;
          // The loader's first call of a function replaces it with the module's own: the
          // count stays in front of whichever it is.
          let target = module[name];
          const counted = (...args) => { ++bench.calls; return target.apply(null, args); };
          Object.defineProperty(module, name, {configurable: true, get: () => counted,
                                               set: (f) => { target = f; }});
        }
        // The time inside the engine's calls that may wait for a question (none does here).
        const ccall = module.ccall;
        module.ccall = (...args) => {
          const start = performance.now();
          const done = () => { bench.engine += performance.now() - start; };
          const value = ccall(...args);
          if (value instanceof Promise) value.then(done); else done();
          return value;
        };
        return module;
      });
    }});
})();
"""


def program_lines(lines):
    body, at = [], 0
    while len(body) < lines - 3:
        line = ROUND[at % len(ROUND)]
        if line == "if" and len(body) + 6 > lines - 3:
            body.append("c:=a+b;")
            continue
        body.append(line)
        at += 1
    return ["var a,b,c,d,e,f,g,h,i,j,k,l;", "begin", *body, "end."]


class Bench:
    def __init__(self, sites, build, rounds):
        self.build, self.rounds = build, rounds
        self.work = Path(tempfile.mkdtemp(prefix="korvane-page-bench-"))
        self.program = self.work / "program.kvn"
        self.program.write_bytes(("\r\n".join(program_lines(LINES)) + "\r\n").encode())
        # One server per site (so one origin, one storage each).
        self.servers = []
        for site in sites:
            handler = functools.partial(Quiet, directory=str(site))
            server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
            threading.Thread(target=server.serve_forever, daemon=True).start()
            self.servers.append(server)
        self.server = self.servers[0]
        self.browser = Browser(shutil.which("chromium"), self.work / "profile")
        self.browser.page("Page.enable")
        self.browser.page("Page.addScriptToEvaluateOnNewDocument", source=PROBE)

    def close(self):
        self.browser.close()
        for server in self.servers:
            server.shutdown()
        shutil.rmtree(self.work, ignore_errors=True)

    def url(self):
        return f"http://127.0.0.1:{self.server.server_address[1]}/index.html"

    def fresh_page(self, stored=None):
        """A new load of the page, with `stored` as the kept program (None: none kept)."""
        b = self.browser
        b.page("Page.navigate", url=self.url())
        b.wait_for("document.body && document.body.dataset.ready === 'true'")
        if stored is None:
            b.eval("localStorage.clear()")
        else:
            b.eval(f"localStorage.setItem('korvane.program', {stored!r})")

    def until_done(self):
        """Milliseconds from the start of the latest command to its shown panes."""
        self.browser.wait_for("window.korvaneBench.ended > window.korvaneBench.began")
        return self.browser.eval("window.korvaneBench.ended - window.korvaneBench.began")

    def open_program(self):
        b = self.browser
        b.eval("window.korvaneBench.ended = 0")
        b.page("Page.setInterceptFileChooserDialog", enabled=True)
        b.click("#open-text")
        chooser = b.wait_event("Page.fileChooserOpened")
        b.page("DOM.setFileInputFiles", files=[str(self.program)],
               backendNodeId=chooser["backendNodeId"])
        return self.until_done()

    def click_and_time(self, selector):
        self.browser.eval("window.korvaneBench.ended = 0")
        self.browser.click(selector)
        return self.until_done()

    def cold_open(self, name):
        """Open Text in a browser of its own, the first the browser lays the text out (its
        caches of shaped text are empty)."""
        main = self.browser
        self.browser = Browser(shutil.which("chromium"), self.work / f"cold-{name}")
        try:
            self.browser.page("Page.enable")
            self.browser.page("Page.addScriptToEvaluateOnNewDocument", source=PROBE)
            self.fresh_page()
            return self.open_program()
        finally:
            self.browser.close()
            self.browser = main

    def native_runs(self, runs):
        tool = self.build / "bench" / "korvane_page_engine_bench"
        out = subprocess.run([str(tool), str(self.program), str(runs)], check=True,
                             capture_output=True, text=True).stdout.split()
        return float(out[0]), float(out[1])

    def desktop_open(self):
        """Seconds of the desktop window's start with the program, and without it."""
        korvane = self.build / "desktop" / "korvane"
        env = {"QT_QPA_PLATFORM": "offscreen", "KORVANE_EXIT_AFTER_SHOW": "1",
               "PATH": "/usr/bin:/bin", "HOME": str(self.work)}

        def once(*args):
            begin = time.perf_counter()
            subprocess.run([str(korvane), *args], env=env, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            return time.perf_counter() - begin
        return once(str(self.program)) * 1000, once() * 1000

    def page_round(self, name):
        """The page's figures of one round, on the page the current server serves."""
        b = self.browser
        got = {}
        self.fresh_page()
        got["page open"] = self.open_program()
        b.eval("window.korvaneBench.engine = 0")
        got["page first"] = self.click_and_time("#run-to-end")
        got["engine first"] = b.eval("window.korvaneBench.engine")
        warms, engine_warms = [], []
        for _ in range(3):
            b.click(NEW_LOG)
            b.eval("window.korvaneBench.engine = 0")
            warms.append(self.click_and_time("#run-to-end"))
            engine_warms.append(b.eval("window.korvaneBench.engine"))
        got["page warm"] = statistics.median(warms)
        got["engine warm"] = statistics.median(engine_warms)
        # One press in the middle of a run: the start press and a few lines first.
        b.click(NEW_LOG)
        for _ in range(40):
            self.click_and_time("#execute")
        presses, settled = [], []
        for _ in range(9):
            b.eval("window.korvaneBench.calls = 0")
            presses.append(self.click_and_time("#execute"))
            settled.append(b.eval("window.korvaneBench.settled - window.korvaneBench.began"))
        got["press calls"] = b.eval("window.korvaneBench.calls")
        got["press ms"] = statistics.median(presses)
        got["press shown ms"] = statistics.median(settled)
        got["page open cold"] = self.cold_open(name)
        text = "\n".join(program_lines(LINES))
        for label, stored in (("start empty", None), ("start stored", text)):
            self.fresh_page(stored)
            b.page("Page.reload")
            b.wait_for("window.korvaneBench.painted > 0")
            got[label] = b.eval("window.korvaneBench.painted")
        return got

    def run(self):
        native = {k: [] for k in ("native first", "native warm", "window open")}
        pages = [{} for _ in self.servers]
        for round in range(self.rounds + 1):
            keep = round > 0  # the first round warms the browser and the disk
            first, warm = self.native_runs(15)
            with_file, without = self.desktop_open()
            # The sites in turn, the first of them first in every other round.
            order = list(range(len(self.servers)))
            if round % 2:
                order.reverse()
            for index in order:
                self.server = self.servers[index]
                got = self.page_round(f"{round}-{index}")
                if keep:
                    for key, value in got.items():
                        pages[index].setdefault(key, []).append(value)
            if keep:
                native["native first"].append(first)
                native["native warm"].append(warm)
                native["window open"].append(with_file - without)
        n = {k: statistics.median(v) for k, v in native.items()}
        print(f"{LINES}-line program, medians of {self.rounds} rounds (ms):")
        if len(pages) > 1:
            print("  (each row: this site, then the site before)")
        for index, figures in enumerate(pages):
            m = {k: statistics.median(v) for k, v in figures.items()}
            print("this site:" if index == 0 else "the site before:")
            rows = [
                ("warm Run to End, engine", m["engine warm"], n["native warm"], 2.5),
                ("first Run to End, engine", m["engine first"], n["native warm"], 5.0),
                ("warm Run to End, to the paint", m["page warm"], n["native warm"], 2.5),
                ("first Run to End, to the paint", m["page first"], n["native warm"], 5.0),
                ("Open Text, a new browser", m["page open cold"], n["window open"], 2.0),
                ("Open Text, again", m["page open"], n["window open"], 2.0),
            ]
            for label, page, yardstick, goal in rows:
                print(f"  {label:32} page {page:8.1f}  yardstick {yardstick:8.1f}  "
                      f"{page / yardstick:5.2f}x (goal {goal}x)")
            print(f"  {'start with the program kept':32} {m['start stored']:8.1f} against "
                  f"{m['start empty']:8.1f} without: +{m['start stored'] - m['start empty']:.1f}"
                  " ms (goal +100 ms)")
            print(f"  {'one Execute press':32} {m['press ms']:8.2f} ms to the paint, "
                  f"{m['press shown ms']:.2f} ms to the panes written, "
                  f"{m['press calls']:.0f} calls into the module")
        print(f"  (native first run {n['native first']:.1f} ms)")


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main():
    if len(sys.argv) not in (3, 4, 5):
        print(__doc__, file=sys.stderr)
        return 2
    sites = [Path(sys.argv[1]).resolve()]
    if len(sys.argv) == 5:
        sites.append(Path(sys.argv[4]).resolve())
    bench = Bench(sites, Path(sys.argv[2]).resolve(),
                  int(sys.argv[3]) if len(sys.argv) >= 4 else 5)
    try:
        bench.run()
    finally:
        bench.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
