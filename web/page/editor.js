// SPDX-License-Identifier: MIT
// InMemo: the program's editor with its line numbers, the run line under the text and the
// mark of the line the next press handles. It is CodeMirror, which lays out only the lines in
// view (a text area lays out every line of its text, about half a second for 32,767 lines).
// The engine has the text only when the page hands it over.

import {bytesOfText, keepProgramCharacters} from './bytes.js';
import {Compartment, cursorLineEnd, cursorLineStart, Decoration, deleteCharBackwardStrict, EditorState, EditorView, gutter, GutterMarker, highlightSpecialChars, history, historyKeymap, insertNewline, keymap, selectLineEnd, selectLineStart, standardKeymap, StateEffect, Transaction, ViewPlugin} from './codemirror.js';
import {engine, result, transfer} from './engine.js';

// The gutter's mark of the line the next press will handle.
const NEXT_LINE_MARK = '\u25B8';

const host = document.getElementById('program');

const state = {
  view: null,
  changed: false,
  runLine: -1,
  nextLine: -1,
  errorMarks: new Map(),  // program line -> the text of the error marked on it
  labels: new Map(),      // program line -> its label, as the engine wrote it
  repaintQueued: false,
  onChange: () => {},
  onCursor: () => {},
};

// Tells the gutter and the run line that the marks changed.
const marksChanged = StateEffect.define();
const blocking = new Compartment();

// The labels of the lines `first` to `last` (inclusive) from the engine, in one call, kept.
function fetchLabels(first, last) {
  if (!engine.core || state.labels.has(first) && state.labels.has(last)) return;
  const labels = result(engine.core._LineNumberLabels(first, last - first + 1)).split('\n');
  labels.forEach((label, i) => state.labels.set(first + i, label));
}

function labelOf(line) {
  if (!state.labels.has(line)) fetchLabels(line, line);
  return state.labels.get(line) ?? '';
}

// A line's label in the gutter: the next line's and each line marked with an error (check
// while typing) in an element of its own, an error's with its text on hover.
class LabelMarker extends GutterMarker {
  constructor(label, next, error) {
    super();
    this.label = label;
    this.next = next;
    this.error = error;
  }

  eq(other) {
    return other.label === this.label && other.next === this.next && other.error === this.error;
  }

  toDOM() {
    const text = (this.next ? NEXT_LINE_MARK : '\u00A0') + this.label;
    if (!this.next && this.error === undefined) return document.createTextNode(text);
    const mark = document.createElement('span');
    if (this.next) mark.classList.add('next-line');
    if (this.error !== undefined) {
      mark.classList.add('error-mark');
      mark.title = this.error;
    }
    mark.textContent = text;
    return mark;
  }
}

// The gutter's hidden spacer, as wide as the last line's label with the mark.
class SpacerMarker extends GutterMarker {
  constructor(label) {
    super();
    this.label = label;
  }

  eq(other) { return other.label === this.label; }

  toDOM() { return document.createTextNode(NEXT_LINE_MARK + this.label); }
}

function lineIndexAt(view, position) { return view.state.doc.lineAt(position).number - 1; }

const marksTouched = (update) =>
    update.transactions.some((t) => t.effects.some((e) => e.is(marksChanged)));

const labelGutter = gutter({
  class: 'line-labels',
  lineMarker(view, block) {
    const line = lineIndexAt(view, block.from);
    return new LabelMarker(labelOf(line), line === state.nextLine, state.errorMarks.get(line));
  },
  lineMarkerChange: marksTouched,
  initialSpacer: (view) => new SpacerMarker(labelOf(view.state.doc.lines - 1)),
  updateSpacer: (spacer, update) =>
      update.docChanged ? new SpacerMarker(labelOf(update.state.doc.lines - 1)) : spacer,
});

// Fetches the labels of the lines in view in one call before the gutter asks for them.
const labelsInView = ViewPlugin.fromClass(class {
  constructor(view) { this.fetch(view); }

  update(update) {
    if (update.viewportChanged || update.docChanged) this.fetch(update.view);
  }

  fetch(view) {
    const {from, to} = view.viewport;
    fetchLabels(lineIndexAt(view, from), lineIndexAt(view, to));
  }
});

const runLineMark = Decoration.line({class: 'run-line'});

// The run's line, highlighted under its text.
const runLineView = ViewPlugin.fromClass(class {
  constructor(view) { this.decorations = this.build(view); }

  update(update) {
    if (update.docChanged || marksTouched(update)) this.decorations = this.build(update.view);
  }

  build(view) {
    const doc = view.state.doc;
    if (state.runLine < 0 || state.runLine >= doc.lines) return Decoration.none;
    return Decoration.set([runLineMark.range(doc.line(state.runLine + 1).from)]);
  }
}, {decorations: (plugin) => plugin.decorations});

// Any character that is no byte becomes '?' as soon as it is typed or pasted; the lengths
// stay, so the selection does too.
const keepBytes = EditorState.transactionFilter.of((transaction) => {
  if (!transaction.docChanged) return transaction;
  let foreign = false;
  transaction.changes.iterChanges((fromA, toA, fromB, toB, inserted) => {
    const text = inserted.toString();
    if (keepProgramCharacters(text) !== text) foreign = true;
  });
  if (!foreign) return transaction;
  const changes = [];
  transaction.changes.iterChanges((from, to, fromB, toB, inserted) => {
    changes.push({from, to, insert: keepProgramCharacters(inserted.toString())});
  });
  return {
    changes,
    selection: transaction.selection,
    scrollIntoView: transaction.scrollIntoView,
    userEvent: transaction.annotation(Transaction.userEvent),
  };
});

// A CR in pasted text ends its line, as a text area reads it (a CR inside a line of a file
// shows as its own symbol).
const pastedLineEnds = EditorView.clipboardInputFilter.of((text) => text.replace(/\r\n?/g, '\n'));

// The keys of a plain text box: Enter a bare line break, Backspace one character, Home and
// End to the line's very start and end.
const PLAIN_KEYS = [
  {key: 'Enter', run: insertNewline, shift: insertNewline},
  {key: 'Backspace', run: deleteCharBackwardStrict, shift: deleteCharBackwardStrict},
  {key: 'Home', run: cursorLineStart, shift: selectLineStart, preventDefault: true},
  {key: 'End', run: cursorLineEnd, shift: selectLineEnd, preventDefault: true},
];
const keys = keymap.of([
  ...PLAIN_KEYS,
  ...standardKeymap.filter((binding) => !PLAIN_KEYS.some((plain) => plain.key === binding.key)),
  ...historyKeymap,
]);

function extensions(blocked) {
  return [
    // Only LF ends a line: a CR is a character of its line.
    EditorState.lineSeparator.of('\n'),
    EditorState.tabSize.of(8),
    blocking.of(EditorState.readOnly.of(blocked)),
    history(),
    keys,
    keepBytes,
    pastedLineEnds,
    highlightSpecialChars(),
    labelsInView,
    labelGutter,
    runLineView,
    EditorView.contentAttributes.of({
      'aria-label': 'InMemo',
      'aria-describedby': 'typing-note',
      'spellcheck': 'false',
      'autocorrect': 'off',
      'autocapitalize': 'off',
      'translate': 'no',
    }),
    EditorView.updateListener.of(onUpdate),
  ];
}

function onUpdate(update) {
  // The page replaces the text by a new state, which reaches no listener: a change here is
  // the user's.
  if (update.docChanged) {
    state.changed = true;
    state.onChange();
  }
  if (update.selectionSet || update.focusChanged || update.docChanged) state.onCursor();
}

// A new text in the editor, with no undo history (as a text area forgets it when its value
// is set); the blocked state stays.
function replaceText(text) {
  const view = state.view;
  view.setState(EditorState.create({doc: text, extensions: extensions(isBlocked())}));
}

// Tells the gutter and the run line to show the marks anew, once for the marks a command's
// outcome sets together.
function repaint() {
  if (state.repaintQueued) return;
  state.repaintQueued = true;
  queueMicrotask(() => {
    state.repaintQueued = false;
    state.view.dispatch({effects: marksChanged.of(null)});
  });
}

// The editor's text.
export function text() { return state.view.state.doc.toString(); }

export function isBlocked() { return state.view.state.readOnly; }

export function focus() { state.view.focus(); }

// The font's line height changed: the editor measures its lines anew.
export function setLineHeight() { state.view?.requestMeasure(); }

// Marks the lines of `marks` (program line -> the error's text) in the gutter; an empty map
// takes every mark away.
export function setErrorMarks(marks) {
  state.errorMarks = marks;
  repaint();
}

// The line the text cursor stands on.
export function cursorLine() {
  const view = state.view;
  return lineIndexAt(view, view.state.selection.main.head);
}

// The error marked on the line the text cursor stands on, or undefined.
export function errorAtCursor() { return state.errorMarks.get(cursorLine()); }

export function setNextLine(line) {
  if (line === state.nextLine) return;
  state.nextLine = line;
  repaint();
}

// Scrolls `line` to the middle when it is out of view.
function bringIntoView(line) {
  const view = state.view;
  const doc = view.state.doc;
  const position = doc.line(Math.min(line, doc.lines - 1) + 1).from;
  const block = view.lineBlockAt(position);
  const scroller = view.scrollDOM;
  const top = block.top + view.documentTop - scroller.getBoundingClientRect().top;
  if (top < 0 || top + block.height > scroller.clientHeight) {
    view.dispatch({effects: EditorView.scrollIntoView(position, {y: 'center'})});
  }
}

// Puts `line` under the run highlight (-1: none); with `reveal`, scrolls it into view.
export function showRunLine(line, reveal) {
  if (line !== state.runLine) {
    state.runLine = line;
    repaint();
  }
  if (line >= 0 && reveal) bringIntoView(line);
}

// Moves the text cursor to the start of `line` (the last line for one beyond the text) and
// shows it.
export function goToLine(line) {
  const view = state.view;
  const doc = view.state.doc;
  const at = doc.line(Math.min(line, doc.lines - 1) + 1).from;
  view.focus();
  view.dispatch({selection: {anchor: at}});
  bringIntoView(lineIndexAt(view, at));
}

// Puts `text` into the editor as the user's own (a kept or linked program): the engine gets
// it with the next call.
export function setUserText(text) {
  replaceText(keepProgramCharacters(text));
  state.changed = true;
}

// Puts the text a command left in InMemo into the editor.
export function setEngineText(text) {
  if (text !== state.view.state.doc.toString()) replaceText(text);
  state.changed = false;
}

// Hands the editor's text to the engine when the user changed it since the engine last had
// it: the argument (1 or 0) that tells the engine's next call whether it was handed over.
export function handOver() {
  if (!state.changed) return 0;
  transfer(bytesOfText(text()));
  state.changed = false;
  return 1;
}

export function setBlocked(blocked) {
  if (isBlocked() === blocked) return;
  state.view.dispatch({effects: blocking.reconfigure(EditorState.readOnly.of(blocked))});
  host.classList.toggle('blocked', blocked);
}

// Makes the editor, blocked until the engine has started; `onChange` is called after every
// change the user makes, `onCursor` whenever the text cursor may have moved.
export function wireEditor(onChange, onCursor) {
  state.onChange = onChange;
  state.onCursor = onCursor;
  state.view =
      new EditorView({state: EditorState.create({extensions: extensions(true)}), parent: host});
  host.classList.add('blocked');
}
