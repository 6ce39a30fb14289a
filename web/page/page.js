// SPDX-License-Identifier: MIT
// The Korvane page: the panes, the commands and the two modal boxes over the engine module
// (korvane.js and korvane.wasm). The engine holds the program, the log and the Watch; this
// file only hands it the editor's text and the user's choices, and shows what it wrote.
'use strict';

(() => {
  // The ids of the command table, as the engine knows them.
  const Command = {
    NewText: 57600,
    OpenText: 57601,
    SaveText: 57603,
    NewLog: 32780,
    SaveLog: 32775,
    SyntaxCheck: 32776,
    Optimize: 32777,
    StepBack: 32781,
    Execute: 1003,
    Stop: 1004,
  };
  const WATCH_ROWS = 27;
  // A program line is bytes: each byte is the character of the same code point. A CR inside a
  // line shows as this symbol (a text area would end its line there); any character above
  // 0xFF cannot be part of a program and becomes '?', as soon as it is typed.
  const CARRIAGE_RETURN_SYMBOL = '\u240D';
  const REPLACEMENT_BYTE = 0x3f;
  const STORAGE_KEY = 'korvane.program';
  const STORE_DELAY_MS = 300;
  // The gutter's mark of the line the next press will handle.
  const NEXT_LINE_MARK = '\u25B8';
  // The pane font in points, and the Watch's, at step 0; the steps reach from -4 to +24.
  const PANE_POINTS = 10;
  const WATCH_POINTS = 9.75;
  const SMALLEST_FONT_STEP = -4;
  const LARGEST_FONT_STEP = 24;
  const PIXELS_PER_POINT = 96 / 72;
  const LINE_SPACING = 1.25;
  const TWIPS_PER_PIXEL = 15;

  const $ = (id) => document.getElementById(id);
  const program = $('program');
  const gutter = $('gutter');
  const runLine = $('run-line');
  const log = $('log');
  const watchRows = $('watch-rows');
  const status = $('status');

  let core = null;
  let busy = false;
  let editorChanged = false;
  let seenReplacements = 0;
  let seenLogCuts = 0;
  let shownLogLines = 0;
  let selectedLogLine = -1;
  let gutterLines = 0;
  let runLineIndex = null;
  let nextLine = -1;
  let fontStep = 0;
  let lineHeight = 0;
  let storeTimer = 0;
  let storageWorks = true;
  const explanations = new Map();
  // The trace table's hooks, once its module has started (trace.js).
  let trace = null;

  // ---- Bytes and texts ----

  // The characters of `bytes`, one per byte.
  function textOfBytes(bytes) {
    let text = '';
    const chunk = 8192;
    for (let i = 0; i < bytes.length; i += chunk) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + chunk));
    }
    return text;
  }

  // The bytes of `text`: the CR symbol gives a CR, any character above 0xFF gives '?'.
  function bytesOfText(text) {
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) {
      const code = text.charCodeAt(i);
      if (code <= 0xff)
        bytes[i] = code;
      else if (text[i] === CARRIAGE_RETURN_SYMBOL)
        bytes[i] = 0x0d;
      else
        bytes[i] = REPLACEMENT_BYTE;
    }
    return bytes;
  }

  // The text the engine's latest call gave at `pointer`.
  function result(pointer) {
    return textOfBytes(core.HEAPU8.subarray(pointer, pointer + core._ResultSize()));
  }

  // Hands `bytes` to the engine for its next call.
  function transfer(bytes) {
    const pointer = core._TransferBuffer(bytes.length);
    core.HEAPU8.set(bytes, pointer);
  }

  // `text` as the editor may hold it: each character that is no byte becomes '?'.
  function keepProgramCharacters(text) { return text.replace(/[^\n\u0000-\u00ff\u240d]/g, '?'); }

  // ---- The editor ----

  function lineCountOf(text) {
    let count = 1;
    for (let i = text.indexOf('\n'); i >= 0; i = text.indexOf('\n', i + 1)) ++count;
    return count;
  }

  // Labels the editor's lines; called whenever the text changes. The gutter is as wide as
  // the label of the last line.
  function renderGutter() {
    const count = lineCountOf(program.value);
    if (count !== gutterLines) {
      gutterLines = count;
      const widest = result(core._LineNumberLabels(count - 1, 1)).length;
      gutter.parentElement.style.width = `calc(${widest + 1}ch + 8px)`;
    }
    paintGutter();
  }

  // Writes the labels of the lines in view, placed level with them.
  function paintGutter() {
    if (!core) return;
    const first = Math.min(Math.floor(program.scrollTop / lineHeight), gutterLines);
    const shown = Math.min(gutterLines - first, Math.ceil(program.clientHeight / lineHeight) + 1);
    const labels = result(core._LineNumberLabels(first, shown))
                       .split('\n')
                       .map((label, i) => (first + i === nextLine ? NEXT_LINE_MARK : ' ') + label);
    gutter.style.top = `${first * lineHeight - program.scrollTop}px`;
    const at = nextLine - first;
    if (at < 0 || at >= labels.length) {
      gutter.textContent = labels.join('\n');
      return;
    }
    const mark = document.createElement('span');
    mark.className = 'next-line';
    mark.textContent = labels[at];
    gutter.replaceChildren(
        labels.slice(0, at).map((label) => label + '\n').join(''), mark,
        labels.slice(at + 1).map((label) => '\n' + label).join(''));
  }

  // Puts the run's line under the highlight, and scrolls a line out of view to the middle.
  function showRunLine(line) {
    runLineIndex = line;
    runLine.hidden = line === null;
    if (line === null) return;
    const top = line * lineHeight;
    const view = program.clientHeight;
    if (top < program.scrollTop || top + lineHeight > program.scrollTop + view) {
      program.scrollTop = Math.max(0, top - (view - lineHeight) / 2);
    }
    placeRunLine();
  }

  function placeRunLine() {
    if (runLineIndex === null) return;
    runLine.style.top = `${runLineIndex * lineHeight - program.scrollTop + paddingTop()}px`;
  }

  function paddingTop() { return parseFloat(getComputedStyle(program).paddingTop) || 0; }

  // Moves the text cursor to the start of `line` (the last line for one beyond the text) and
  // shows it.
  function goToLine(line) {
    const text = program.value;
    let offset = 0;
    for (let i = 0; i < line; ++i) {
      const next = text.indexOf('\n', offset);
      if (next < 0) break;
      offset = next + 1;
    }
    program.focus();
    program.setSelectionRange(offset, offset);
    const lineIndex = lineCountOf(text.slice(0, offset)) - 1;
    const top = lineIndex * lineHeight;
    if (top < program.scrollTop || top + lineHeight > program.scrollTop + program.clientHeight) {
      program.scrollTop = Math.max(0, top - (program.clientHeight - lineHeight) / 2);
    }
  }

  function storeProgram() {
    clearTimeout(storeTimer);
    storeTimer = 0;
    if (!storageWorks) return;
    try {
      localStorage.setItem(STORAGE_KEY, program.value);
    } catch (error) {
      storageWorks = false;
      $('storage-note').textContent =
          'This browser does not let the page keep your program: use Save Text to keep it.';
    }
  }

  function onEditorInput() {
    const kept = keepProgramCharacters(program.value);
    if (kept !== program.value) {
      const start = program.selectionStart;
      const end = program.selectionEnd;
      program.value = kept;
      program.setSelectionRange(start, end);
    }
    editorChanged = true;
    renderGutter();
    clearTimeout(storeTimer);
    storeTimer = setTimeout(storeProgram, STORE_DELAY_MS);
  }

  // Gives the engine the editor's text if the user changed it since the engine last had it.
  function handOverEditor() {
    if (!editorChanged) return;
    transfer(bytesOfText(program.value));
    core._SetEditorText();
    editorChanged = false;
  }

  // Takes the text back when a command replaced it (Open Text, New Text, Optimize).
  function takeBackEditor() {
    const replacements = core._ProgramReplacements();
    if (replacements === seenReplacements) return;
    seenReplacements = replacements;
    program.value = result(core._EditorText()).replace(/\r/g, CARRIAGE_RETURN_SYMBOL);
    editorChanged = false;
    renderGutter();
    storeProgram();
  }

  // ---- The log ----

  function renderLog() {
    const cuts = core._LogCuts();
    if (cuts !== seenLogCuts) {
      seenLogCuts = cuts;
      log.textContent = '';
      shownLogLines = 0;
      selectedLogLine = -1;
    }
    const count = core._LogLineCount();
    if (count === shownLogLines) return false;
    const lines = document.createDocumentFragment();
    for (let i = shownLogLines; i < count; ++i) {
      const line = document.createElement('div');
      line.className = 'line';
      line.setAttribute('role', 'option');
      line.id = `log-${i}`;
      line.textContent = result(core._LogLine(i));
      const code = core._ErrorCodeOfLogLine(i);
      if (code > 0) {
        line.classList.add('error');
        line.title = errorExplanation(code);
      }
      lines.append(line);
    }
    log.append(lines);
    shownLogLines = count;
    return true;
  }

  function selectLogLine(index) {
    if (index < 0 || index >= shownLogLines) return;
    if (selectedLogLine >= 0) $(`log-${selectedLogLine}`)?.classList.remove('selected');
    selectedLogLine = index;
    const line = $(`log-${index}`);
    line.classList.add('selected');
    log.setAttribute('aria-activedescendant', line.id);
    line.scrollIntoView({block: 'nearest'});
  }

  // What error code `code` means, as the engine explains it.
  function errorExplanation(code) {
    if (!explanations.has(code)) explanations.set(code, result(core._ErrorExplanation(code)));
    return explanations.get(code);
  }

  // From an error line of the log to the program line it names, or for one that names none
  // to the line most likely at fault.
  function jumpFromLogLine(index) {
    if (!core || busy || index < 0) return;
    handOverEditor();
    const line = core._ErrorLineTarget(index);
    if (line >= 0)
      goToLine(line);
    else if (line === -2)
      status.textContent = 'This error names no line';
  }

  // ---- The Watch ----

  function buildWatch() {
    for (let row = 1; row < WATCH_ROWS; ++row) {
      const tr = document.createElement('tr');
      tr.append(document.createElement('td'), document.createElement('td'));
      watchRows.append(tr);
    }
  }

  // Shows every cell; with `marks` (bit k for letter k, as the core gives them after a press),
  // marks the rows of those letters as new or changed, and the others as not.
  function renderWatch(marks) {
    $('watch-head-0').textContent = result(core._WatchCell(0, 0));
    $('watch-head-1').textContent = result(core._WatchCell(0, 1));
    for (let row = 1; row < WATCH_ROWS; ++row) {
      const tr = watchRows.rows[row - 1];
      const name = result(core._WatchCell(row, 0));
      const value = result(core._WatchCell(row, 1));
      tr.cells[0].textContent = name;
      tr.cells[1].textContent = value;
      const decimal = result(core._WatchDecimal(row));
      if (decimal === '')
        tr.removeAttribute('title');
      else
        tr.title = decimal;
      if (marks !== null) {
        const letter = name.trim();
        const bit = letter.length === 1 ? letter.charCodeAt(0) - 'a'.charCodeAt(0) + 1 : 0;
        tr.classList.toggle('changed', bit > 0 && bit <= 26 && (marks & (1 << bit)) !== 0);
      }
    }
  }

  function applyWatchWidths() {
    const scale = (WATCH_POINTS + fontStep) / WATCH_POINTS;
    const heads = [$('watch-head-0'), $('watch-head-1')];
    heads.forEach((head, column) => {
      const width = `${(core._WatchColumnWidth(column) / TWIPS_PER_PIXEL) * scale}px`;
      head.style.width = width;
      head.style.minWidth = width;
    });
  }

  // ---- Commands ----

  // Shows what the engine holds now; `marks` as for renderWatch. True when the log grew.
  function render(marks) {
    takeBackEditor();
    const blocked = core._IsInMemoBlocked() !== 0;
    if (program.readOnly !== blocked) program.readOnly = blocked;
    renderWatch(marks);
    const grew = renderLog();
    showNextLine();
    trace?.refresh();
    return grew;
  }

  // The gutter's mark on the line the next press handles, and the run in the status line.
  function showNextLine() {
    nextLine = core._IsRunActive() ? core._NextLine() : -1;
    paintGutter();
    const current = core._RunCurrentLine();
    const next = nextLine < 0 ? 'next past the last line' : `next ${lineLabel(nextLine)}`;
    if (!core._IsRunActive())
      status.textContent = 'Idle';
    else if (current >= core._RunLineCount())
      status.textContent = 'Past the last line: press Stop';
    else if (current < 0)
      status.textContent = `Running: started, ${next}`;
    else
      status.textContent = `Running: line ${lineLabel(runLineIndex ?? current)} handled, ${next}`;
  }

  // The gutter's label of `line`, as the log names lines ("07").
  function lineLabel(line) { return result(core._LineNumberLabels(line, 1)); }

  // One call of the engine's command; Execute may wait inside it for the input question.
  function callCommand(command) {
    return core.ccall('RunCommand', 'number', ['number'], [command], {async: true});
  }

  function afterCommand(newLines) {
    if (!core._IsRunActive()) showRunLine(null);
    if (newLines) log.scrollTop = log.scrollHeight;
  }

  function pressExecute() {
    handOverEditor();
    return callCommand(Command.Execute);
  }

  // Shows the latest press the core remembers, as the window does: the values it changed
  // marked, the line it handled as the run's line.
  function showLatestPress() {
    const handled = core._LatestHandledLine();
    showRunLine(core._IsRunActive() && handled >= 0 ? handled : null);
    afterCommand(render(core._LatestWatchMarks()));
  }

  // Back to just after press `presses` of the run, as a click on its trace row asks; the
  // status line says why when the presses are forgotten.
  function goBackToPress(presses) {
    handOverEditor();
    const why = result(core._TraceGoBackTo(presses));
    showLatestPress();
    if (why !== '') status.textContent = why;
  }

  async function plainCommand(command) {
    handOverEditor();
    await callCommand(command);
    afterCommand(render(null));
  }

  // Runs `work` unless a command is under way: the engine takes one command at a time.
  async function exclusive(work) {
    if (!core || busy) return;
    busy = true;
    document.body.classList.add('busy');
    try {
      await work();
    } finally {
      busy = false;
      document.body.classList.remove('busy');
    }
  }

  function runCommand(command) {
    return exclusive(async () => {
      if (command === Command.Execute) {
        trace?.beforeExecute();
        await pressExecute();
        showLatestPress();
      } else if (command === Command.StepBack) {
        handOverEditor();
        const why = result(core._StepBack());
        showLatestPress();
        if (why !== '') status.textContent = why;
      } else if (command === Command.SaveText || command === Command.SaveLog) {
        await save(command);
      } else {
        await plainCommand(command);
      }
    });
  }

  // Presses Execute until the run ends, as the window's Run to End; the panes show the end,
  // and the marks of the last press (an input question shows the panes as they are then).
  function runToEnd() {
    return exclusive(async () => {
      do {
        await pressExecute();
      } while (core._RunToEndGoesOn());
      showLatestPress();
    });
  }

  // ---- Files ----

  function chooserText(command, which) { return result(core._ChooserText(command, which)); }

  // A name goes to the engine as the bytes of its UTF-8 form, as a file system names a file.
  const utf8 = (name) => new TextEncoder().encode(name);

  // Hands each file the engine saved to the browser as a download, with its exact bytes; the
  // engine named it by the name's UTF-8 bytes.
  function downloadSavedFiles() {
    const count = core._TakeSavedFiles();
    for (let i = 0; i < count; ++i) {
      const name = new TextDecoder().decode(bytesOfText(result(core._SavedFileName(i))));
      const pointer = core._SavedFileBytes(i);
      const bytes = core.HEAPU8.slice(pointer, pointer + core._ResultSize());
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
      link.download = name;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    }
  }

  // Save Text and Save Log: the name is asked first and given to the engine's chooser, then
  // the page downloads what the engine wrote.
  async function save(command) {
    const name = await askFileName(chooserText(command, 0), chooserText(command, 1));
    handOverEditor();
    if (name === null) {
      core._QueueChooserCancel();
    } else {
      transfer(utf8(name));
      core._QueueChosenPath();
    }
    await callCommand(command);
    afterCommand(render(null));
    downloadSavedFiles();
  }

  function chooseFileToOpen() {
    if (!core || busy) return;
    const picker = $('open-file');
    picker.value = '';
    picker.click();
  }

  // Open Text with the file the picker gave.
  function openChosenFile() {
    const file = $('open-file').files[0];
    if (!file) return;
    exclusive(async () => {
      const bytes = new Uint8Array(await file.arrayBuffer());
      handOverEditor();
      const name = utf8(file.name);
      const held = new Uint8Array(name.length + bytes.length);
      held.set(name);
      held.set(bytes, name.length);
      transfer(held);
      core._HoldPickedFile(name.length);
      await callCommand(Command.OpenText);
      afterCommand(render(null));
    });
  }

  // ---- The modal boxes ----

  // Escape calls `dismiss` once: at the dialog's cancel, or at its close should the browser
  // close it anyway. A close left over from the previous opening of the same dialog, which
  // arrives when the dialog is open again, is not a dismissal.
  function dismissWith(dialog, dismiss) {
    dialog.oncancel = (event) => {
      event.preventDefault();
      dismiss();
    };
    dialog.onclose = () => {
      if (!dialog.open) dismiss();
    };
  }

  // The file name box of a save: the typed name, or null for Cancel or Escape.
  function askFileName(title, filterDescription) {
    const dialog = $('choose');
    const name = $('choose-name');
    $('choose-caption').textContent = title;
    $('choose-filter').textContent = filterDescription;
    name.value = '';
    return new Promise((resolve) => {
      const finish = (value) => {
        dialog.oncancel = dialog.onclose = null;
        $('choose-ok').onclick = null;
        $('choose-cancel').onclick = null;
        name.onkeydown = null;
        if (dialog.open) dialog.close();
        resolve(value);
      };
      const confirm = () => {
        if (name.value !== '') finish(name.value);
      };
      dismissWith(dialog, () => finish(null));
      $('choose-ok').onclick = confirm;
      $('choose-cancel').onclick = () => finish(null);
      name.onkeydown = (event) => {
        if (event.key === 'Enter') {
          event.preventDefault();
          confirm();
        }
      };
      dialog.showModal();
      name.focus();
    });
  }

  // The input question of a readln( line, as the engine asks it during a press: the prompt,
  // the held answer selected in the box, digits only; Enter or OK confirms, Escape dismisses.
  // It gives the confirmed text's length after writing its bytes to `out`, or -1.
  function askVariable(prompt, promptSize, answer, answerSize, out, capacity) {
    const promptText = textOfBytes(core.HEAPU8.subarray(prompt, prompt + promptSize));
    const answerText = textOfBytes(core.HEAPU8.subarray(answer, answer + answerSize));
    // The panes as the press has left them so far, its line as the run's, and what it asks.
    render(null);
    const current = core._RunCurrentLine();
    showRunLine(current);
    log.scrollTop = log.scrollHeight;
    const letter = /<(.*)>/.exec(promptText);
    status.textContent =
        `Waiting for the value of <${letter ? letter[1] : ''}> (line ${lineLabel(current)})`;
    const dialog = $('ask');
    const box = $('ask-answer');
    $('ask-prompt').textContent = promptText;
    box.value = answerText;
    return new Promise((resolve) => {
      const finish = (typed) => {
        dialog.oncancel = dialog.onclose = null;
        $('ask-ok').onclick = null;
        box.onkeydown = null;
        if (dialog.open) dialog.close();
        if (typed === null) {
          resolve(-1);
          return;
        }
        const bytes = bytesOfText(typed).subarray(0, capacity);
        core.HEAPU8.set(bytes, out);
        resolve(bytes.length);
      };
      dismissWith(dialog, () => finish(null));
      $('ask-ok').onclick = () => finish(box.value);
      box.onkeydown = (event) => {
        if (event.key === 'Enter') {
          event.preventDefault();
          finish(box.value);
        }
      };
      dialog.showModal();
      box.focus();
      box.select();
    });
  }

  // The input box takes the digits 0 to 9 only: any other typed or pasted text is refused
  // whole, as the window's box refuses it.
  function keepDigitsOnly(event) {
    if (event.data && /[^0-9]/.test(event.data)) event.preventDefault();
  }

  function onAnswerInput() {
    const box = $('ask-answer');
    const digits = box.value.replace(/[^0-9]/g, '');
    if (digits !== box.value) box.value = digits;
  }

  // ---- Font size ----

  function changeFontSize(steps) {
    fontStep = steps === 0 ?
        0 :
        Math.min(LARGEST_FONT_STEP, Math.max(SMALLEST_FONT_STEP, fontStep + steps));
    applyFontSize();
  }

  function applyFontSize() {
    const points = PANE_POINTS + fontStep;
    lineHeight = Math.round(points * PIXELS_PER_POINT * LINE_SPACING);
    const root = document.documentElement.style;
    root.setProperty('--pane-font', `${points}pt`);
    root.setProperty('--watch-font', `${WATCH_POINTS + fontStep}pt`);
    root.setProperty('--line-height', `${lineHeight}px`);
    if (core) applyWatchWidths();
    paintGutter();
    placeRunLine();
  }

  // ---- Keys and start ----

  function onKey(event) {
    if (!core || busy) return;
    const ctrl = event.ctrlKey || event.metaKey;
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
    else if (ctrl && event.key.toLowerCase() === 's')
      runCommand(Command.SaveText);
    else if (ctrl && event.key.toLowerCase() === 'o')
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

  function wireUp() {
    for (const button of document.querySelectorAll('[data-command]')) {
      button.addEventListener('click', () => runCommand(Number(button.dataset.command)));
    }
    $('open-text').addEventListener('click', chooseFileToOpen);
    $('open-file').addEventListener('change', openChosenFile);
    $('run-to-end').addEventListener('click', runToEnd);
    $('font-smaller').addEventListener('click', () => changeFontSize(-1));
    $('font-normal').addEventListener('click', () => changeFontSize(0));
    $('font-larger').addEventListener('click', () => changeFontSize(1));
    program.addEventListener('input', onEditorInput);
    program.addEventListener('scroll', () => {
      paintGutter();
      placeRunLine();
    });
    new ResizeObserver(paintGutter).observe(program);
    log.addEventListener('click', (event) => {
      const line = event.target.closest('.line');
      if (line) selectLogLine(Number(line.id.slice(4)));
    });
    log.addEventListener('dblclick', (event) => {
      const line = event.target.closest('.line');
      if (line) jumpFromLogLine(Number(line.id.slice(4)));
    });
    log.addEventListener('keydown', (event) => {
      if (event.key === 'ArrowDown')
        selectLogLine(Math.max(0, selectedLogLine + 1));
      else if (event.key === 'ArrowUp')
        selectLogLine(Math.max(0, selectedLogLine - 1));
      else if (event.key === 'Home')
        selectLogLine(0);
      else if (event.key === 'End')
        selectLogLine(shownLogLines - 1);
      else if (event.key === 'Enter')
        jumpFromLogLine(selectedLogLine);
      else
        return;
      event.preventDefault();
    });
    $('ask-answer').addEventListener('beforeinput', keepDigitsOnly);
    $('ask-answer').addEventListener('input', onAnswerInput);
    document.addEventListener('keydown', onKey);
    document.addEventListener('wheel', (event) => {
      if (!(event.ctrlKey || event.metaKey) || !event.target.closest('.frame')) return;
      event.preventDefault();
      if (event.deltaY !== 0) changeFontSize(event.deltaY < 0 ? 1 : -1);
    }, {passive: false});
  }

  function restoreProgram() {
    let stored = null;
    try {
      stored = localStorage.getItem(STORAGE_KEY);
    } catch (error) {
      storageWorks = false;
    }
    if (!storageWorks) {
      $('storage-note').textContent =
          'This browser does not let the page keep your program: use Save Text to keep it.';
    }
    if (stored === null) return false;
    program.value = keepProgramCharacters(stored);
    editorChanged = true;
    handOverEditor();
    return true;
  }

  async function start() {
    buildWatch();
    applyFontSize();
    wireUp();
    core = await createKorvane({askVariable});
    const restored = restoreProgram();
    applyWatchWidths();
    renderGutter();
    render(null);
    program.disabled = false;
    const {startTrace} = await import('./trace.js');
    trace = startTrace({
      core,
      result,
      transfer,
      bytesOfText,
      exclusive,
      goBack: goBackToPress,
    });
    program.focus();
    if (restored) status.textContent = 'Your program from the last visit is back in the editor.';
    window.korvaneReadyAt = performance.now();
    document.body.dataset.ready = 'true';
  }

  start().catch((error) => {
    status.textContent = location.protocol === 'file:' ?
        'The Korvane engine cannot start from a file on the disk: serve this folder from a web ' +
            'server (scripts/web.sh does so on this machine).' :
        `The Korvane engine could not start: ${error}`;
  });
})();
