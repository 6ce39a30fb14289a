// SPDX-License-Identifier: MIT
// OutputMemo: the log as a list that only lays out the lines in view, so that a run of any
// length shows at once. Error lines stand out, each with the explanation of its code as its
// tooltip; a line is selected by a click or the arrow keys, and leads to its program line by
// a double click or Enter.

const $ = (id) => document.getElementById(id);
const log = $('log');
const space = $('log-space');

const state = {
  lines: [],
  errors: new Map(),   // log line index -> explanation of its error code
  explanations: true,  // whether an error line shows its explanation (a task may turn them off)
  selected: -1,
  lineHeight: 17,
  painted: new Map(),  // log line index -> its element, for the lines laid out
  onJump: () => {},
};

// The log lines the page holds, all of them (the list lays out only those in view).
export function logLines() { return state.lines.slice(); }

// Shows the explanations of error lines, or (a task that turns them off) hides them.
export function showExplanations(shown) {
  state.explanations = shown;
  for (const [index, line] of state.painted) {
    if (!state.errors.has(index)) continue;
    if (shown)
      line.title = state.errors.get(index);
    else
      line.removeAttribute('title');
  }
}

export function logLineCount() { return state.lines.length; }

export function setLogLineHeight(pixels) {
  state.lineHeight = pixels;
  state.painted.clear();
  paint();
}

// Keeps the first `keep` lines, adds `added` after them with `errors` ([index, code,
// explanation] each) and shows the result; true when lines were added.
export function updateLog(keep, added, errors) {
  if (keep < state.lines.length) {
    state.lines.length = keep;
    for (const index of [...state.errors.keys()]) {
      if (index >= keep) state.errors.delete(index);
    }
    if (state.selected >= keep) state.selected = -1;
    state.painted.clear();
  }
  for (const line of added) state.lines.push(line);
  for (const [index, , explanation] of errors) state.errors.set(index, explanation);
  paint();
  return added.length > 0;
}

// The element of line `index`, made for it once while it stays in view.
function lineElement(index) {
  let line = state.painted.get(index);
  if (line) return line;
  line = document.createElement('div');
  line.className = 'line';
  line.setAttribute('role', 'option');
  line.setAttribute('aria-posinset', String(index + 1));
  line.id = `log-${index}`;
  line.style.top = `${index * state.lineHeight}px`;
  line.textContent = state.lines[index];
  if (state.errors.has(index)) {
    line.classList.add('error');
    if (state.explanations) line.title = state.errors.get(index);
  }
  return line;
}

// Lays out the lines in view, each at its place in a space as tall as the whole log; a line
// that stays in view keeps its element (a double click spans two paints).
function paint() {
  const height = state.lineHeight;
  const count = state.lines.length;
  // An empty log has nothing to place: no reading of the layout (which would lay the page
  // out before its start is done).
  if (count === 0 && state.painted.size === 0 && space.childElementCount === 0) return;
  space.style.height = `${count * height}px`;
  const first = Math.max(0, Math.floor(log.scrollTop / height) - 1);
  const last = Math.min(count, Math.ceil((log.scrollTop + log.clientHeight) / height) + 1);
  const painted = new Map();
  for (let i = first; i < last; ++i) {
    const line = lineElement(i);
    line.setAttribute('aria-setsize', String(count));
    line.classList.toggle('selected', i === state.selected);
    line.setAttribute('aria-selected', String(i === state.selected));
    painted.set(i, line);
  }
  const kept = [...state.painted.keys()].every((i) => painted.has(i));
  state.painted = painted;
  if (!kept || space.childElementCount !== painted.size) space.replaceChildren(...painted.values());
  if (state.selected >= first && state.selected < last)
    log.setAttribute('aria-activedescendant', `log-${state.selected}`);
  else
    log.removeAttribute('aria-activedescendant');
}

export function scrollLogToEnd() {
  log.scrollTop = log.scrollHeight;
  paint();
}

// Scrolls line `index` into view, the least distance.
function reveal(index) {
  const top = index * state.lineHeight;
  if (top < log.scrollTop)
    log.scrollTop = top;
  else if (top + state.lineHeight > log.scrollTop + log.clientHeight)
    log.scrollTop = top + state.lineHeight - log.clientHeight;
}

function select(index) {
  if (index < 0 || index >= state.lines.length) return;
  state.selected = index;
  reveal(index);
  paint();
}

const indexOf = (target) => {
  const line = target.closest('.line');
  return line ? Number(line.id.slice(4)) : -1;
};

// Wires the list up; `onJump(index)` goes from log line `index` to its program line.
export function wireLog(onJump) {
  state.onJump = onJump;
  log.addEventListener('scroll', paint);
  new ResizeObserver(paint).observe(log);
  log.addEventListener('click', (event) => select(indexOf(event.target)));
  log.addEventListener('dblclick', (event) => {
    const index = indexOf(event.target);
    if (index >= 0) state.onJump(index);
  });
  log.addEventListener('keydown', (event) => {
    const page = Math.max(1, Math.floor(log.clientHeight / state.lineHeight) - 1);
    if (event.key === 'ArrowDown')
      select(Math.min(state.lines.length - 1, state.selected + 1));
    else if (event.key === 'ArrowUp')
      select(Math.max(0, state.selected - 1));
    else if (event.key === 'PageDown')
      select(Math.min(state.lines.length - 1, state.selected + page));
    else if (event.key === 'PageUp')
      select(Math.max(0, state.selected - page));
    else if (event.key === 'Home')
      select(0);
    else if (event.key === 'End')
      select(state.lines.length - 1);
    else if (event.key === 'Enter' && state.selected >= 0)
      state.onJump(state.selected);
    else
      return;
    event.preventDefault();
  });
}
