// SPDX-License-Identifier: MIT
// Check while typing: an option, off at first and remembered in this browser, that marks the
// editor's lines with errors a moment after typing stops, from the engine's Syntax Check
// without writing to the log. The gutter shows the marks, each with the error on hover; the
// error of the line the text cursor stands on is written under the editor too.

import * as editor from './editor.js';
import {engine, resultObject} from './engine.js';

const $ = (id) => document.getElementById(id);
const option = $('check-typing');
const note = $('typing-note');
const STORAGE_KEY = 'korvane.checkWhileTyping';
// How long after the latest change the check runs.
const CHECK_DELAY_MS = 500;

const state = {
  timer: 0
};

function remembered() {
  try {
    return localStorage.getItem(STORAGE_KEY) === 'on';
  } catch (error) {
    return false;
  }
}

function remember(on) {
  try {
    localStorage.setItem(STORAGE_KEY, on ? 'on' : 'off');
  } catch (error) {
    // Where storage is blocked the option holds for this visit only.
  }
}

// Writes the marked error of the cursor's line under the editor, or nothing.
export function showCursorError() { note.textContent = editor.errorAtCursor() ?? ''; }

// The check itself; while a command is under way (a readln( question may be waiting in the
// engine) it waits for the next change.
function check() {
  state.timer = 0;
  if (!option.checked || !engine.core || document.body.classList.contains('busy')) return;
  const errors = resultObject(engine.core._QuietCheck(editor.handOver()));
  const marks = new Map();
  for (const [line, text] of errors) {
    if (!marks.has(line)) marks.set(line, text);
  }
  editor.setErrorMarks(marks);
  showCursorError();
}

// Called after every change of the editor's text: checks a moment after the latest.
export function textChanged() {
  clearTimeout(state.timer);
  state.timer = option.checked ? setTimeout(check, CHECK_DELAY_MS) : 0;
}

function optionChanged() {
  remember(option.checked);
  if (option.checked) {
    check();
    return;
  }
  clearTimeout(state.timer);
  editor.setErrorMarks(new Map());
  note.textContent = '';
}

// Wires the option up and, when it was on at the last visit, checks the text the page starts
// with.
export function wireCheckTyping() {
  option.checked = remembered();
  option.addEventListener('change', optionChanged);
}

export function startChecking() {
  if (option.checked) check();
}
