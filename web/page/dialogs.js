// SPDX-License-Identifier: MIT
// The modal boxes: the input question of a readln( line, the file name of a save, and the
// question whether a link's program replaces the one kept in this browser.

const $ = (id) => document.getElementById(id);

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

// Opens `dialog` and settles with what `wire(finish)` passes to finish; every handler that
// wire set on the elements in `wired` is taken away again before it settles.
function modal(dialog, wired, wire, focus) {
  return new Promise((resolve) => {
    const finish = (value) => {
      dialog.oncancel = dialog.onclose = null;
      for (const [element, event] of wired) element[event] = null;
      if (dialog.open) dialog.close();
      resolve(value);
    };
    wire(finish);
    dialog.showModal();
    focus();
  });
}

const onEnter = (handler) => (event) => {
  if (event.key !== 'Enter') return;
  event.preventDefault();
  handler();
};

// The file name box of a save: the typed name, or null for Cancel or Escape.
export function askFileName(title, filterDescription) {
  const dialog = $('choose');
  const name = $('choose-name');
  $('choose-caption').textContent = title;
  $('choose-filter').textContent = filterDescription;
  name.value = '';
  const wired = [[$('choose-ok'), 'onclick'], [$('choose-cancel'), 'onclick'], [name, 'onkeydown']];
  return modal(dialog, wired, (finish) => {
    const confirm = () => {
      if (name.value !== '') finish(name.value);
    };
    dismissWith(dialog, () => finish(null));
    $('choose-ok').onclick = confirm;
    $('choose-cancel').onclick = () => finish(null);
    name.onkeydown = onEnter(confirm);
  }, () => name.focus());
}

// The input question: `prompt`, with `answer` held in the box and selected, digits only;
// Enter or OK confirms, Escape dismisses. The typed text, or null.
export function askAnswer(prompt, answer) {
  const dialog = $('ask');
  const box = $('ask-answer');
  $('ask-prompt').textContent = prompt;
  box.value = answer;
  return modal(
      dialog, [[$('ask-ok'), 'onclick'], [box, 'onkeydown']],
      (finish) => {
        dismissWith(dialog, () => finish(null));
        $('ask-ok').onclick = () => finish(box.value);
        box.onkeydown = onEnter(() => finish(box.value));
      },
      () => {
        box.focus();
        box.select();
      });
}

// Whether the learner opens the link's program over the different one kept in this browser:
// true for "Open the link's program", false for "Keep mine" or Escape.
export function askReplaceKept() {
  const dialog = $('replace');
  const open = $('replace-open');
  const keep = $('replace-keep');
  return modal(dialog, [[open, 'onclick'], [keep, 'onclick']], (finish) => {
    dismissWith(dialog, () => finish(false));
    open.onclick = () => finish(true);
    keep.onclick = () => finish(false);
  }, () => open.focus());
}

// The input box takes the digits 0 to 9 only: any other typed or pasted text is refused
// whole, as the window's box refuses it.
export function wireDialogs() {
  const box = $('ask-answer');
  box.addEventListener('beforeinput', (event) => {
    if (event.data && /[^0-9]/.test(event.data)) event.preventDefault();
  });
  box.addEventListener('input', () => {
    const digits = box.value.replace(/[^0-9]/g, '');
    if (digits !== box.value) box.value = digits;
  });
}
