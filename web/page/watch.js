// SPDX-License-Identifier: MIT
// The Watch: a header and a row per letter, written from the rows an outcome says changed.
// A press marks the rows of the letters it wrote; each value has its decimal as its tooltip.

const $ = (id) => document.getElementById(id);
const TWIPS_PER_PIXEL = 15;
const ROWS = 27;  // a header and a row per letter

const heads = [$('watch-head-0'), $('watch-head-1')];
const body = $('watch-rows');
const widths = [0, 0];

export function buildWatch() {
  for (let row = 1; row < ROWS; ++row) {
    const tr = document.createElement('tr');
    tr.append(document.createElement('td'), document.createElement('td'));
    body.append(tr);
  }
}

// Writes the rows of `changed` ([row, name, value, decimal] each); with `marked` (the rows a
// press marked), marks those rows as changed and the others as not.
export function updateWatch(changed, marked) {
  for (const [row, name, value, decimal] of changed) {
    if (row === 0) {
      heads[0].textContent = name;
      heads[1].textContent = value;
      continue;
    }
    const tr = body.rows[row - 1];
    tr.cells[0].textContent = name;
    tr.cells[1].textContent = value;
    if (decimal === '')
      tr.removeAttribute('title');
    else
      tr.title = decimal;
  }
  if (marked === undefined) return;
  const rows = new Set(marked);
  for (let row = 1; row < ROWS; ++row)
    body.rows[row - 1].classList.toggle('changed', rows.has(row));
}

// The widths of the two columns, in twips as the engine set them, scaled by `scale`.
export function setWatchWidths(twips, scale) {
  if (twips) widths.splice(0, 2, ...twips);
  heads.forEach((head, column) => {
    const width = `${(widths[column] / TWIPS_PER_PIXEL) * scale}px`;
    head.style.width = width;
    head.style.minWidth = width;
  });
}
