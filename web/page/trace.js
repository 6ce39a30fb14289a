// SPDX-License-Identifier: MIT
// The page's Trace Table: a row per Execute press of the latest run (press, line, statement,
// a column per declared letter, narration), the cells a press wrote marked; a click on a row,
// or Enter in it, goes back to just after that press. Predict mode asks for the values the
// next press will write and the row then shows each prediction right or wrong, with a score.
// The table downloads as CSV and prints as a worksheet, its value cells left empty if asked.
// The rows, the sentences, the judging and the sheet are the engine's; this file shows them.

const $ = (id) => document.getElementById(id);
// Cells of one engine text are joined by LF, which no cell holds.
const CELL_SEPARATOR = '\n';
// The sheet's first value column: press, line and statement come before.
const FIRST_VALUE_COLUMN = 3;
const SHOWN_KEY = 'korvane.traceShown';
const RIGHT_MARK = '\u2713';
const WRONG_MARK = '\u2717';
// The rows the table shows at first, and more each time earlier ones are asked for.
const ROW_LIMIT = 500;
// About the height of a row, for Page Up and Page Down.
const ROW_PIXELS = 20;

// `page` gives the engine and the page's own ways: core, result(pointer), transfer(bytes),
// bytesOfText(text), exclusive(work) (runs work unless a command is under way) and
// goBack(presses) (takes the workbench back to just after press `presses` of the run with the
// engine's TraceGoBackTo, and shows the panes as it leaves them). Gives the hooks the page
// calls: refresh() after every command and question, beforeExecute() just before an Execute
// press.
export function startTrace(page) {
  const {core, result} = page;
  const panel = $('trace');
  const toggle = $('trace-toggle');
  const predictToggle = $('predict-toggle');
  const table = $('trace-table');
  const head = $('trace-head');
  const body = $('trace-rows');
  const narration = $('trace-narration');
  const score = $('trace-score');
  const fields = $('trace-predict');
  const emptyValues = $('trace-empty');
  const earlier = $('trace-earlier');

  // What the table shows: the latest run's start among the remembered rows, its letters and
  // how many of its rows; null when the table is to be built afresh.
  let shown = null;
  // How many rows the table shows at most, the latest ones: building a row costs about 0.1 ms,
  // and a long run has tens of thousands. The CSV and the worksheet hold every row.
  let limit = ROW_LIMIT;
  let selected = -1;
  let predicting = false;
  let fieldLetters = -1;

  const cellsOf = (pointer) => result(pointer).split(CELL_SEPARATOR);
  const bitOf = (letter) => 1 << (letter.charCodeAt(0) - 'a'.charCodeAt(0) + 1);

  // The predictions the press of row `index` judged, by letter: {text, right}.
  function predictionsOf(index) {
    const judged = new Map();
    for (const item of cellsOf(core._TraceRowPredictions(index))) {
      if (item !== '') judged.set(item[0], {right: item[1] === '1', text: item.slice(2)});
    }
    return judged;
  }

  function buildRow(index, letters) {
    const cells = cellsOf(core._TraceRowCells(index));
    const written = core._TraceRowWritten(index) >>> 0;
    const judged = predictionsOf(index);
    const tr = document.createElement('tr');
    tr.id = `trace-row-${index}`;
    tr.setAttribute('role', 'row');
    cells.forEach((text, column) => {
      const td = document.createElement('td');
      td.setAttribute('role', 'gridcell');
      const letter = letters[column - FIRST_VALUE_COLUMN];
      if (column === cells.length - 1) {
        td.className = 'narration';
      } else if (letter !== undefined) {
        td.className = 'value';
        describeValue(td, index, letter, text, (written & bitOf(letter)) !== 0, judged.get(letter));
        tr.append(td);
        return;
      }
      td.textContent = text;
      tr.append(td);
    });
    return tr;
  }

  // A value cell: its value, marked when the press wrote it, and a prediction's verdict; its
  // label says it all in words, the decimal value too.
  function describeValue(td, index, letter, text, written, predicted) {
    const label = result(core._TraceValueLabel(index, letter.charCodeAt(0)));
    if (written) td.classList.add('written');
    if (predicted) {
      td.classList.add(predicted.right ? 'right' : 'wrong');
      text += predicted.right ? ` ${RIGHT_MARK}` : ` ${WRONG_MARK} ${predicted.text}`;
    }
    td.textContent = text;
    td.title = label;
    td.setAttribute('aria-label', label);
  }

  function buildRows(from, to, letters) {
    const rows = document.createDocumentFragment();
    for (let i = from; i < to; ++i) rows.append(buildRow(i, letters));
    return rows;
  }

  // The button that shows the rows of earlier presses, when some are not shown.
  function showEarlier() {
    earlier.hidden = shown.first === 0;
    earlier.textContent = `Show earlier presses (${shown.first} not shown)`;
  }

  function addEarlierRows() {
    if (shown === null || shown.first === 0) return;
    limit += ROW_LIMIT;
    const first = Math.max(0, shown.first - ROW_LIMIT);
    body.prepend(buildRows(first, shown.first, shown.letters));
    shown.first = first;
    showEarlier();
  }

  function buildHead() {
    head.replaceChildren(...cellsOf(core._TraceHeader()).map((text) => {
      const th = document.createElement('th');
      th.setAttribute('role', 'columnheader');
      th.textContent = text;
      return th;
    }));
  }

  // Shows the rows as the engine holds them now: rows added are appended, rows stepped back
  // removed; a new run or a letter declared for the first time builds the table anew.
  function refresh() {
    const latest = result(core._TraceLatestNarration());
    $('status').title = latest;
    if (panel.hidden) return;
    narration.textContent = latest;
    score.textContent = result(core._TraceScore());
    const start = core._TraceRunStart();
    const count = core._TraceRowCount();
    const letters = result(core._TraceLetters());
    if (shown === null || shown.start !== start || shown.letters !== letters ||
        count < shown.first || count - limit > shown.count) {
      buildHead();
      body.replaceChildren();
      const first = Math.max(0, count - limit);
      shown = {start, letters, first, count: first};
    }
    for (; shown.count > count; --shown.count) body.lastElementChild.remove();
    if (shown.count < count) {
      body.append(buildRows(shown.count, count, letters));
      shown.count = count;
    }
    for (; shown.count - shown.first > limit; ++shown.first) body.firstElementChild.remove();
    showEarlier();
    select(count - 1);
    showFields();
  }

  function select(index) {
    if (selected >= 0) $(`trace-row-${selected}`)?.classList.remove('selected');
    selected = index;
    const row = index >= 0 ? $(`trace-row-${index}`) : null;
    if (!row) {
      table.removeAttribute('aria-activedescendant');
      return;
    }
    row.classList.add('selected');
    table.setAttribute('aria-activedescendant', row.id);
    row.scrollIntoView({block: 'nearest'});
  }

  // Back to just after the press of row `index`, by Step Backs through the engine's door.
  function goBackTo(index) {
    if (index < 0 || index === core._TraceRowCount() - 1) return;
    page.exclusive(() => page.goBack(index + 1));
  }

  function onTableKey(event) {
    const count = body.rows.length;
    const rowsInView = Math.max(1, Math.floor(table.parentElement.clientHeight / ROW_PIXELS));
    let to = null;
    if (event.key === 'ArrowDown')
      to = selected + 1;
    else if (event.key === 'ArrowUp')
      to = selected - 1;
    else if (event.key === 'PageDown')
      to = selected + rowsInView;
    else if (event.key === 'PageUp')
      to = selected - rowsInView;
    else if (event.key === 'Home')
      to = 0;
    else if (event.key === 'End')
      to = count - 1;
    else if (event.key === 'Enter')
      goBackTo(selected);
    else
      return;
    event.preventDefault();
    if (to !== null && count > 0) select(Math.min(count - 1, Math.max(0, to)));
  }

  // ---- Predict mode ----

  // A field for each letter the next press writes; the same letters keep their fields,
  // emptied for the next press.
  function showFields() {
    fields.hidden = !predicting;
    if (!predicting) return;
    const letters = core._TraceNextLetters() >>> 0;
    if (letters === fieldLetters) {
      for (const input of fields.querySelectorAll('input')) input.value = '';
      return;
    }
    fieldLetters = letters;
    const title = document.createElement('span');
    title.textContent =
        letters === 0 ? 'The next press writes no letter' : 'Predict the next press:';
    const parts = [title];
    for (let k = 1; k <= 26; ++k) {
      if ((letters & (1 << k)) === 0) continue;
      const letter = String.fromCharCode('a'.charCodeAt(0) + k - 1);
      const label = document.createElement('label');
      const input = document.createElement('input');
      input.type = 'text';
      input.id = `predict-${letter}`;
      input.dataset.letter = letter;
      input.size = 12;
      input.autocomplete = 'off';
      input.spellcheck = false;
      input.setAttribute(
          'aria-label', `The value you expect in ${letter} after the next press, in base 4`);
      label.append(`${letter} = `, input);
      parts.push(label);
    }
    fields.replaceChildren(...parts);
  }

  function setPredicting(on) {
    predicting = on;
    predictToggle.setAttribute('aria-pressed', String(on));
    if (on) setShown(true);
    fieldLetters = -1;
    showFields();
    if (on) fields.querySelector('input')?.focus();
  }

  // What was typed in the fields goes with the press that follows; an empty field is no
  // prediction.
  function beforeExecute() {
    core._TraceForgetPredictions();
    if (!predicting) return;
    for (const input of fields.querySelectorAll('input')) {
      const typed = input.value.trim();
      if (typed === '') continue;
      page.transfer(page.bytesOfText(typed));
      core._TracePredict(input.dataset.letter.charCodeAt(0));
    }
  }

  // ---- Showing, downloading, printing ----

  function setShown(on) {
    panel.hidden = !on;
    document.body.classList.toggle('tracing', on);
    toggle.setAttribute('aria-pressed', String(on));
    try {
      localStorage.setItem(SHOWN_KEY, on ? 'true' : 'false');
    } catch (error) {
      // A browser that keeps nothing shows the table hidden at the next visit.
    }
    shown = null;
    selected = -1;
    limit = ROW_LIMIT;
    refresh();
  }

  function downloadCsv() {
    const pointer = core._TraceCsvBytes(emptyValues.checked ? 1 : 0);
    const bytes = core.HEAPU8.slice(pointer, pointer + core._ResultSize());
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'text/csv;charset=utf-8'}));
    link.download = 'trace.csv';
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // The printout: the engine's sheet of the run, the only thing the print style shows.
  function buildSheet() {
    const cells = cellsOf(core._TraceSheetCells(emptyValues.checked ? 1 : 0));
    const columns = Number(cells.shift());
    const sheet = document.createElement('table');
    for (let at = 0; at + columns <= cells.length; at += columns) {
      const tr = document.createElement('tr');
      cells.slice(at, at + columns).forEach((text, column) => {
        const cell = document.createElement(at === 0 ? 'th' : 'td');
        if (column === columns - 1)
          cell.className = 'narration';
        else if (column >= FIRST_VALUE_COLUMN)
          cell.className = 'value';
        else
          cell.className = 'lead';
        cell.textContent = text;
        tr.append(cell);
      });
      (at === 0 ? sheet.createTHead() : sheet.createTBody()).append(tr);
    }
    const caption = sheet.createCaption();
    caption.textContent = 'Trace Table';
    $('trace-sheet').replaceChildren(sheet);
  }

  function onKey(event) {
    if (!event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    const key = event.key.toLowerCase();
    if (key === 't' || event.code === 'KeyT')
      setShown(panel.hidden);
    else if (key === 'p' || event.code === 'KeyP')
      setPredicting(!predicting);
    else
      return;
    event.preventDefault();
  }

  toggle.addEventListener('click', () => setShown(panel.hidden));
  predictToggle.addEventListener('click', () => setPredicting(!predicting));
  $('trace-csv').addEventListener('click', downloadCsv);
  earlier.addEventListener('click', addEarlierRows);
  $('trace-print').addEventListener('click', () => {
    buildSheet();
    window.print();
  });
  addEventListener('beforeprint', buildSheet);
  emptyValues.addEventListener('change', buildSheet);
  body.addEventListener('click', (event) => {
    const row = event.target.closest('tr');
    if (!row) return;
    const index = Number(row.id.slice('trace-row-'.length));
    select(index);
    goBackTo(index);
  });
  table.addEventListener('keydown', onTableKey);
  fields.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || !event.target.matches('input')) return;
    event.preventDefault();
    $('execute').click();
  });
  document.addEventListener('keydown', onKey);
  let kept = null;
  try {
    kept = localStorage.getItem(SHOWN_KEY);
  } catch (error) {
    kept = null;
  }
  setShown(kept === 'true');
  return {refresh, beforeExecute};
}
