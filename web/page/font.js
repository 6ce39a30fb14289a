// SPDX-License-Identifier: MIT
// One font size for all panes: A-, A, A+, Ctrl+Plus, Ctrl+Minus, Ctrl+0, Ctrl and the wheel.

// The pane font in points, and the Watch's, at step 0; the steps reach from -4 to +24.
const PANE_POINTS = 10;
export const WATCH_POINTS = 9.75;
const SMALLEST_STEP = -4;
const LARGEST_STEP = 24;
const PIXELS_PER_POINT = 96 / 72;
const LINE_SPACING = 1.25;

let step = 0;
let onApply = () => {};

export function fontStep() { return step; }

// Changes the size by `steps` (0: back to the normal size) and applies it.
export function changeFontSize(steps) {
  step = steps === 0 ? 0 : Math.min(LARGEST_STEP, Math.max(SMALLEST_STEP, step + steps));
  applyFontSize();
}

export function applyFontSize() {
  const points = PANE_POINTS + step;
  const lineHeight = Math.round(points * PIXELS_PER_POINT * LINE_SPACING);
  const root = document.documentElement.style;
  root.setProperty('--pane-font', `${points}pt`);
  root.setProperty('--watch-font', `${WATCH_POINTS + step}pt`);
  root.setProperty('--line-height', `${lineHeight}px`);
  onApply(lineHeight, (WATCH_POINTS + step) / WATCH_POINTS);
}

// `apply(lineHeight, watchScale)` is called with every size applied.
export function wireFont(apply) {
  onApply = apply;
  document.getElementById('font-smaller').addEventListener('click', () => changeFontSize(-1));
  document.getElementById('font-normal').addEventListener('click', () => changeFontSize(0));
  document.getElementById('font-larger').addEventListener('click', () => changeFontSize(1));
  document.addEventListener('wheel', (event) => {
    if (!(event.ctrlKey || event.metaKey) || !event.target.closest('.frame')) return;
    event.preventDefault();
    if (event.deltaY !== 0) changeFontSize(event.deltaY < 0 ? 1 : -1);
  }, {passive: false});
}
