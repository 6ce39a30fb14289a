// SPDX-License-Identifier: MIT
// InMemo: the text area with its line numbers, the run line under the text and the mark of
// the line the next press handles. The engine has the text only when the page hands it over.

import {bytesOfText, keepProgramCharacters} from './bytes.js';
import {engine, result, transfer} from './engine.js';

// The gutter's mark of the line the next press will handle.
const NEXT_LINE_MARK = '\u25B8';

const $ = (id) => document.getElementById(id);
export const program = $('program');
const gutter = $('gutter');
const runLine = $('run-line');

const state = {
  changed: false,
  gutterLines: 0,
  runLine: -1,
  nextLine: -1,
  lineHeight: 17,
  errorMarks: new Map(),  // program line -> the text of the error marked on it
  onChange: () => {},
};

export function lineCountOf(text) {
  let count = 1;
  for (let i = text.indexOf('\n'); i >= 0; i = text.indexOf('\n', i + 1)) ++count;
  return count;
}

export function setLineHeight(pixels) {
  state.lineHeight = pixels;
  paintGutter();
  placeRunLine();
}

// Labels the editor's lines; called whenever the text changes.
export function renderGutter() {
  sizeGutter();
  paintGutter();
}

// Makes the gutter as wide as the label of the last line, reading nothing of the layout (so
// that a long text is laid out once, with the gutter at its width).
export function sizeGutter() {
  const count = lineCountOf(program.value);
  if (count === state.gutterLines) return;
  state.gutterLines = count;
  const widest = result(engine.core._LineNumberLabels(count - 1, 1)).length;
  gutter.parentElement.style.width = `calc(${widest + 1}ch + 8px)`;
}

// Writes the labels of the lines in view, placed level with them: the next line's and each
// line marked with an error (check while typing) in an element of its own, an error's with
// its text on hover.
export function paintGutter() {
  if (!engine.core) return;
  const height = state.lineHeight;
  const first = Math.min(Math.floor(program.scrollTop / height), state.gutterLines);
  const shown = Math.min(state.gutterLines - first, Math.ceil(program.clientHeight / height) + 1);
  const next = state.nextLine;
  const labels = result(engine.core._LineNumberLabels(first, shown))
                     .split('\n')
                     .map((label, i) => (first + i === next ? NEXT_LINE_MARK : ' ') + label);
  gutter.style.top = `${first * height - program.scrollTop}px`;
  const parts = [];
  let plain = '';
  labels.forEach((label, i) => {
    const line = first + i;
    const ends = i + 1 < labels.length ? '\n' : '';
    const error = state.errorMarks.get(line);
    if (line !== next && error === undefined) {
      plain += label + ends;
      return;
    }
    if (plain !== '') parts.push(plain);
    plain = ends;
    const mark = document.createElement('span');
    if (line === next) mark.classList.add('next-line');
    if (error !== undefined) {
      mark.classList.add('error-mark');
      mark.title = error;
    }
    mark.textContent = label;
    parts.push(mark);
  });
  if (plain !== '') parts.push(plain);
  gutter.replaceChildren(...parts);
}

// Marks the lines of `marks` (program line -> the error's text) in the gutter; an empty map
// takes every mark away.
export function setErrorMarks(marks) {
  state.errorMarks = marks;
  paintGutter();
}

// The error marked on the line the text cursor stands on, or undefined.
export function errorAtCursor() {
  return state.errorMarks.get(lineCountOf(program.value.slice(0, program.selectionStart)) - 1);
}

export function setNextLine(line) {
  state.nextLine = line;
  paintGutter();
}

function paddingTop() { return parseFloat(getComputedStyle(program).paddingTop) || 0; }

export function placeRunLine() {
  if (state.runLine < 0) return;
  runLine.style.top = `${state.runLine * state.lineHeight - program.scrollTop + paddingTop()}px`;
}

// Scrolls `line` to the middle when it is out of view.
function bringIntoView(line) {
  const top = line * state.lineHeight;
  const view = program.clientHeight;
  if (top < program.scrollTop || top + state.lineHeight > program.scrollTop + view) {
    program.scrollTop = Math.max(0, top - (view - state.lineHeight) / 2);
  }
}

// Puts `line` under the run highlight (-1: none); with `reveal`, scrolls it into view.
export function showRunLine(line, reveal) {
  state.runLine = line;
  runLine.hidden = line < 0;
  if (line < 0) return;
  if (reveal) bringIntoView(line);
  placeRunLine();
}

// Moves the text cursor to the start of `line` (the last line for one beyond the text) and
// shows it.
export function goToLine(line) {
  const text = program.value;
  let offset = 0;
  for (let i = 0; i < line; ++i) {
    const next = text.indexOf('\n', offset);
    if (next < 0) break;
    offset = next + 1;
  }
  program.focus();
  program.setSelectionRange(offset, offset);
  bringIntoView(lineCountOf(text.slice(0, offset)) - 1);
}

function onInput() {
  const kept = keepProgramCharacters(program.value);
  if (kept !== program.value) {
    const start = program.selectionStart;
    const end = program.selectionEnd;
    program.value = kept;
    program.setSelectionRange(start, end);
  }
  state.changed = true;
  renderGutter();
  state.onChange();
}

// Puts `text` into the editor as the user's own (a kept or linked program): the engine gets
// it with the next call.
export function setUserText(text) {
  program.value = keepProgramCharacters(text);
  state.changed = true;
}

// Puts the text a command left in InMemo into the editor.
export function setEngineText(text) {
  program.value = text;
  state.changed = false;
  renderGutter();
}

// Hands the editor's text to the engine when the user changed it since the engine last had
// it: the argument (1 or 0) that tells the engine's next call whether it was handed over.
export function handOver() {
  if (!state.changed) return 0;
  transfer(bytesOfText(program.value));
  state.changed = false;
  return 1;
}

export function setBlocked(blocked) {
  if (program.readOnly !== blocked) program.readOnly = blocked;
}

// Wires the editor up; `onChange` is called after every change the user makes.
export function wireEditor(onChange) {
  state.onChange = onChange;
  program.addEventListener('input', onInput);
  program.addEventListener('scroll', () => {
    paintGutter();
    placeRunLine();
  });
  new ResizeObserver(paintGutter).observe(program);
}
