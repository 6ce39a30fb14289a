// SPDX-License-Identifier: MIT
// The Korvane page: the panes, the commands and the modal boxes over the engine module. The
// engine holds the program, the log and the Watch and answers each command with one outcome;
// the page hands it the editor's text and the user's choices, and shows what it returned.

import {bytesOfText, editorTextOf, textOfBytes} from './bytes.js';
import * as checkTyping from './check_typing.js';
import {askAnswer, askReplaceKept, wireDialogs} from './dialogs.js';
import * as editor from './editor.js';
import {callAsking, engine, result, resultObject, startEngine, transfer} from './engine.js';
import {chooseFileToOpen, openFile, readChosenFile, save} from './files.js';
import {applyFontSize, changeFontSize, wireFont} from './font.js';
import {logLineCount, logLines, scrollLogToEnd, setLogLineHeight, updateLog, wireLog} from './log.js';
import * as share from './share.js';
import * as task from './task.js';
import {startTrace} from './trace.js';
import {buildWatch, setWatchWidths, updateWatch} from './watch.js';

const $ = (id) => document.getElementById(id);
const status = $('status');
// What the engine's ErrorLineTarget gives for an error line that leads to no line.
const ERROR_LEADS_NOWHERE = -2;
let busy = false;
let watchScale = 1;
// The trace table's hooks, once it has started.
let trace = null;

// ---- Showing an outcome ----

// Shows what a command did; a press (`marked` given) and a question (`reveal`) also bring
// the run's line into view.
function show(outcome, reveal = false) {
  if ('editor' in outcome) {
    editor.setEngineText(editorTextOf(outcome.editor));
    share.storeSoon(true);
    checkTyping.textChanged();
  }
  editor.setBlocked(outcome.blocked);
  updateWatch(outcome.watch, outcome.marked);
  const grew = updateLog(outcome.logKeep, outcome.log, outcome.errors);
  editor.showRunLine(outcome.runLine, reveal || outcome.marked !== undefined);
  editor.setNextLine(outcome.nextLine);
  status.textContent = outcome.status;
  if (grew) scrollLogToEnd();
  trace?.refresh();
}

// ---- Commands ----

// Runs `work` unless a command is under way: the engine takes one command at a time.
async function exclusive(work) {
  if (!engine.core || busy) return;
  busy = true;
  document.body.classList.add('busy');
  try {
    await work();
  } finally {
    busy = false;
    document.body.classList.remove('busy');
  }
}

// One command of the engine with the editor's text handed over first, shown; an Execute press
// takes what the learner predicts of it.
async function run(command) {
  if (command === engine.Command.Execute) trace?.beforeExecute();
  show(await callAsking('RunCommand', command, editor.handOver()));
}

// Back to just after press `presses` of the run, as a click on its trace row asks; going back
// is a Step Back, which a task may turn off.
function goBackToPress(presses) {
  if (task.refuses(engine.Command.StepBack)) return;
  show(resultObject(engine.core._TraceGoBackTo(presses, editor.handOver())));
}

function runCommand(command) {
  if (task.refuses(command)) return Promise.resolve();
  return exclusive(() => {
    const {SaveText, SaveLog} = engine.Command;
    if (command === SaveText || command === SaveLog) return save(command, run);
    return run(command);
  });
}

// Presses Execute until the run ends, as the window's Run to End, in one call of the engine;
// the panes show the end, with the marks of the last press.
function runToEnd() {
  return exclusive(async () => show(await callAsking('RunToEnd', editor.handOver())));
}

// From an error line of the log to the program line it names, or for one that names none
// to the line most likely at fault.
function jumpFromLogLine(index) {
  if (!engine.core || busy || index < 0) return;
  const line = engine.core._ErrorLineTarget(index, editor.handOver());
  if (line >= 0)
    editor.goToLine(line);
  else if (line === ERROR_LEADS_NOWHERE)
    status.textContent = result(engine.core._NoTargetStatus());
}

function openChosenFile() {
  exclusive(async () => {
    const file = await readChosenFile((why) => {
      status.textContent = why;
    });
    if (file) await openFile(file, run);
  });
}

// The input question of a readln( line, as the engine asks it during a press: the panes as
// the press has left them so far, then the box. It gives the confirmed text's length after
// writing its bytes to `out`, or -1.
async function askVariable(
    outcome, outcomeSize, prompt, promptSize, answer, answerSize, out, capacity) {
  const heap = engine.core.HEAPU8;
  show(JSON.parse(textOfBytes(heap.subarray(outcome, outcome + outcomeSize))), true);
  const typed = await askAnswer(
      textOfBytes(heap.subarray(prompt, prompt + promptSize)),
      textOfBytes(heap.subarray(answer, answer + answerSize)));
  if (typed === null) return -1;
  const bytes = bytesOfText(typed).subarray(0, capacity);
  engine.core.HEAPU8.set(bytes, out);
  return bytes.length;
}

// ---- Keys ----

function onKey(event) {
  if (!engine.core || busy) return;
  const {Command} = engine;
  const ctrl = event.ctrlKey || event.metaKey;
  const key = event.key.toLowerCase();
  let handled = true;
  if (event.key === 'F8' && event.shiftKey && !ctrl)
    runCommand(Command.StepBack);
  else if (event.key === 'F8' && !ctrl)
    runCommand(Command.Execute);
  else if (event.key === 'F9' && ctrl)
    runCommand(Command.SyntaxCheck);
  else if (event.key === 'F9')
    runToEnd();
  else if (event.key === 'F2' && ctrl)
    runCommand(Command.Stop);
  else if (ctrl && key === 's' && !share.embedded)
    runCommand(Command.SaveText);
  else if (ctrl && key === 'o' && !share.embedded)
    chooseFileToOpen();
  else if (ctrl && (event.key === '+' || event.key === '='))
    changeFontSize(1);
  else if (ctrl && event.key === '-')
    changeFontSize(-1);
  else if (ctrl && event.key === '0')
    changeFontSize(0);
  else
    handled = false;
  if (handled) event.preventDefault();
}

// ---- Start ----

function wireUp() {
  for (const button of document.querySelectorAll('[data-command]')) {
    button.addEventListener('click', () => runCommand(engine.Command[button.dataset.command]));
  }
  $('open-text').addEventListener('click', () => {
    if (engine.core && !busy) chooseFileToOpen();
  });
  $('open-file').addEventListener('change', openChosenFile);
  for (const button of document.querySelectorAll('.run-to-end')) {
    button.addEventListener('click', runToEnd);
  }
  wireFont((lineHeight, scale) => {
    watchScale = scale;
    editor.setLineHeight(lineHeight);
    setLogLineHeight(lineHeight);
    if (engine.core) setWatchWidths(null, watchScale);
  });
  editor.wireEditor(() => {
    share.storeSoon(false);
    checkTyping.textChanged();
  }, checkTyping.showCursorError);
  wireLog(jumpFromLogLine);
  wireDialogs();
  share.wireShare();
  task.wireTask(exclusive);
  checkTyping.wireCheckTyping();
  document.addEventListener('keydown', onKey);
}

// The program the page starts with: the link's, when the address holds one (asking first
// when this browser keeps another program, which it would replace), else the kept one.
// Null for none; `note` is what the status line says of it.
async function startingProgram() {
  const kept = share.keptProgram();
  const linked = share.linkedProgram();
  if (linked === false) return {text: kept, note: 'This link holds no program.'};
  if (linked === null) {
    return {
      text: kept,
      note: kept === null ? '' : 'Your program from the last visit is back in the editor.'
    };
  }
  transfer(linked);
  const read = resultObject(engine.core._ProgramTextOfFile());
  if ('reason' in read) {
    return {text: kept, note: `The program of this link cannot be opened (${read.reason}).`};
  }
  const text = editorTextOf(read.text);
  if (kept !== null && kept !== '' && kept !== text && !(await askReplaceKept())) {
    return {text: kept, note: 'Your program from the last visit is back in the editor.'};
  }
  return {text, note: 'The program of this link is in the editor.', linked: true};
}

// A link opened over the page in its own tab (only the fragment differs, so the page stays):
// its program replaces the editor's, asking first when the editor holds another that is not
// empty; a run is stopped first, as opening a file stops it.
function openLinkedProgram() {
  const linked = share.linkedProgram();
  if (linked === null) return;
  exclusive(async () => {
    if (linked === false) {
      status.textContent = 'This link holds no program.';
      return;
    }
    transfer(linked);
    const read = resultObject(engine.core._ProgramTextOfFile());
    if ('reason' in read) {
      status.textContent = `The program of this link cannot be opened (${read.reason}).`;
      return;
    }
    const text = editorTextOf(read.text);
    const current = editor.text();
    if (text === current || (current !== '' && !(await askReplaceKept()))) return;
    if (editor.isBlocked()) await run(engine.Command.Stop);
    editor.setUserText(text);
    share.storeSoon(true);
    status.textContent = 'The program of this link is in the editor.';
  });
}

// Caches the page's files for visits without a network, where the browser lets it.
function registerServiceWorker() {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  navigator.serviceWorker.register('sw.js').catch(() => {});
}

async function start() {
  if (share.embedded) document.body.classList.add('embed');
  buildWatch();
  wireUp();
  window.korvanePage =
      {logLines, logLineCount, editorText: editor.text, cursorLine: editor.cursorLine};
  await startEngine(askVariable);
  applyFontSize();
  editor.setBlocked(false);
  const {text, note, linked} = await startingProgram();
  if (text !== null) editor.setUserText(text);
  const outcome = resultObject(engine.core._Start(editor.handOver()));
  setWatchWidths(outcome.widths, watchScale);
  show(outcome);
  trace = startTrace({
    core: engine.core,
    result,
    transfer,
    bytesOfText,
    exclusive,
    goBack: goBackToPress,
  });
  if (linked) share.storeSoon(true);
  editor.focus();
  if (note !== '') status.textContent = note;
  window.korvaneReadyAt = performance.now();
  document.body.dataset.ready = 'true';
  task.openLinkedTask();
  checkTyping.startChecking();
  addEventListener('hashchange', () => {
    openLinkedProgram();
    task.openLinkedTask();
  });
  registerServiceWorker();
}

start().catch((error) => {
  status.textContent = location.protocol === 'file:' ?
      'The Korvane engine cannot start from a file on the disk: serve this folder from a web ' +
          'server (scripts/web.sh does so on this machine).' :
      `The Korvane engine could not start: ${error}`;
});
