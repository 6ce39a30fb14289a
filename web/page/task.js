// SPDX-License-Identifier: MIT
// The task a teacher handed out: opened from a file or from a link (`#task=` and the task
// file's bytes in base64url), shown in a pane the learner can hide, and Check My Work on the
// editor's text against its visible cases. The engine reads the task and checks the work in a
// workbench of its own, so the learner's log, Watch, run and text stay as they are. A task may
// turn helps off; their buttons are disabled while it is open.

import * as editor from './editor.js';
import {engine, resultObject, transfer} from './engine.js';
import {showExplanations} from './log.js';
import * as share from './share.js';

const $ = (id) => document.getElementById(id);
const status = $('status');
const pane = $('task-pane');
const paneButton = $('task-pane-button');
const checkButton = $('check-my-work');

// The page's buttons of each help a task may turn off, by the help's name in the task file.
// The page has no breakpoints and no list of error codes: "breakpoints" turns nothing off
// here, "explanations" the explanations of the log's error lines.
const HELP_BUTTONS = {
  'step-back': ['step-back'],
  'optimize': ['optimize'],
  'check-my-work': ['check-my-work'],
};
// The commands a help stands for, by the engine's command names.
const HELP_COMMANDS = {
  'step-back': 'StepBack',
  'optimize': 'Optimize'
};

const state = {
  task: null,  // the open task as the engine gave it, or null
  exclusive: (work) => work(),
};

// A name goes to the engine as the bytes of its UTF-8 form, as a file system names a file.
const utf8 = (name) => new TextEncoder().encode(name);

function turnedOff(help) { return state.task !== null && state.task.off.includes(help); }

// Whether the open task turns command `command` (an engine command id) off; the status line
// then says so.
export function refuses(command) {
  for (const [help, name] of Object.entries(HELP_COMMANDS)) {
    if (engine.Command[name] === command && turnedOff(help)) {
      status.textContent = state.task.notice;
      return true;
    }
  }
  return false;
}

function showPane(shown) {
  pane.hidden = !shown;
  document.body.classList.toggle('task-shown', shown);
  paneButton.setAttribute('aria-pressed', String(shown));
}

function applyHelps() {
  for (const [help, ids] of Object.entries(HELP_BUTTONS)) {
    for (const id of ids) $(id).disabled = turnedOff(help);
  }
  showExplanations(!turnedOff('explanations'));
}

// Shows the open task: its title, text and the helps it turns off; the results of an earlier
// check go.
function showTask() {
  const task = state.task;
  $('task-title').textContent = task.title === '' ? 'Task' : task.title;
  const text = $('task-text');
  text.replaceChildren(...task.text.map((line) => {
    const paragraph = document.createElement('p');
    paragraph.textContent = line;
    return paragraph;
  }));
  $('task-notice').textContent = task.notice;
  $('task-notice').hidden = task.notice === '';
  $('task-results').replaceChildren();
  paneButton.hidden = false;
  showPane(true);
  applyHelps();
  status.textContent = `Task: ${task.title}${task.notice === '' ? '' : `. ${task.notice}`}`;
}

// Opens the task file `bytes` named `name`; the status line says why one cannot be opened.
function openTaskBytes(name, bytes) {
  const nameBytes = utf8(name);
  const both = new Uint8Array(nameBytes.length + bytes.length);
  both.set(nameBytes);
  both.set(bytes, nameBytes.length);
  transfer(both);
  const opened = resultObject(engine.core._OpenTask(nameBytes.length));
  if ('error' in opened) {
    status.textContent = `The task cannot be opened: ${opened.error}`;
    return;
  }
  state.task = opened;
  showTask();
}

// The task of the address, when it holds one.
export function openLinkedTask() {
  const linked = share.linkedTask();
  if (linked === null) return;
  state.exclusive(async () => {
    if (linked === false) {
      status.textContent = 'This link holds no task.';
      return;
    }
    openTaskBytes('', linked);
  });
}

function openChosenTask() {
  const input = $('open-task-file');
  const file = input.files[0];
  input.value = '';
  if (!file) return;
  state.exclusive(async () => openTaskBytes(file.name, new Uint8Array(await file.arrayBuffer())));
}

// One line of the results: a button that goes to the program line it is about, or a text.
function resultRow([text, line]) {
  const row = document.createElement('li');
  if (line < 0) {
    row.textContent = text;
    return row;
  }
  const go = document.createElement('button');
  go.type = 'button';
  go.className = 'to-line';
  go.textContent = text;
  go.dataset.line = String(line);
  go.setAttribute('aria-description', `Goes to line ${line}`);
  go.addEventListener('click', () => editor.goToLine(line));
  row.append(go);
  return row;
}

export function checkMyWork() {
  return state.exclusive(async () => {
    if (state.task === null) {
      status.textContent = 'Open a task first: Open Task...';
      return;
    }
    if (turnedOff('check-my-work')) {
      status.textContent = state.task.notice;
      return;
    }
    const checked = resultObject(engine.core._CheckWork(editor.handOver()));
    if ('error' in checked) {
      status.textContent = checked.error;
      return;
    }
    $('task-results').replaceChildren(...checked.lines.map(resultRow));
    showPane(true);
    status.textContent = `${checked.passed} of ${checked.visible} visible cases passed`;
  });
}

// Wires the task's buttons up; `exclusive` runs a piece of work unless a command is under way.
export function wireTask(exclusive) {
  state.exclusive = exclusive;
  $('open-task').addEventListener('click', () => {
    if (engine.core) $('open-task-file').click();
  });
  $('open-task-file').addEventListener('change', openChosenTask);
  checkButton.addEventListener('click', checkMyWork);
  paneButton.addEventListener('click', () => showPane(pane.hidden));
  $('task-hide').addEventListener('click', () => {
    showPane(false);
    paneButton.focus();
  });
}
