# SPDX-License-Identifier: MIT
"""Headless Chromium driven through the DevTools protocol over a pipe, from Python's standard
library alone: the browser test and the page's benchmark share it."""

import json
import os
import subprocess
import threading
import time

TIMEOUT_S = 20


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
        """Calls `method` on the browser, on the page's session (`session` True) or on the
        session whose id `session` is."""
        with self.cond:
            self.next_id += 1
            ident = self.next_id
        message = {"id": ident, "method": method, "params": params}
        if session:
            message["sessionId"] = self.session if session is True else session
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
                state = self.eval("[document.getElementById('ask')?.open,"
                                  " document.getElementById('ask-prompt')?.textContent,"
                                  " document.getElementById('ask-answer')?.value,"
                                  " document.getElementById('status')?.textContent,"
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
