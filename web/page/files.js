// SPDX-License-Identifier: MIT
// Open Text with the browser's file picker, and Save Text and Save Log as downloads: the
// name is asked first and given to the engine's chooser, and the page hands on what the
// engine wrote, byte for byte.

import {bytesOfText} from './bytes.js';
import {askFileName} from './dialogs.js';
import {engine, result, transfer} from './engine.js';

const $ = (id) => document.getElementById(id);

// A name goes to the engine as the bytes of its UTF-8 form, as a file system names a file.
const utf8 = (name) => new TextEncoder().encode(name);

function chooserText(command, which) { return result(engine.core._ChooserText(command, which)); }

// Hands each file the engine saved to the browser as a download, with its exact bytes; the
// engine named it by the name's UTF-8 bytes.
function downloadSavedFiles() {
  const core = engine.core;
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

// Save Text or Save Log (`command`): `run(command)` carries the command out and shows it.
export async function save(command, run) {
  const name = await askFileName(chooserText(command, 0), chooserText(command, 1));
  if (name === null) {
    engine.core._QueueChooserCancel();
  } else {
    transfer(utf8(name));
    engine.core._QueueChosenPath();
  }
  await run(command);
  downloadSavedFiles();
}

// Opens the browser's file picker for Open Text.
export function chooseFileToOpen() {
  const picker = $('open-file');
  picker.value = '';
  picker.click();
}

// The file the picker gave, for Open Text: null when none was picked. A file larger than a
// program file can be is refused before it is read, with what `refuse(text)` shows.
export async function readChosenFile(refuse) {
  const file = $('open-file').files[0];
  if (!file) return null;
  const largest = engine.core._LargestProgramFile();
  if (file.size > largest) {
    refuse(
        `File has not been opened: ${file.name} is ${file.size} bytes, larger than a ` +
        `program can be (${largest} bytes)`);
    return null;
  }
  return file;
}

// Open Text of `file`: `run(command)` carries the command out and shows it.
export async function openFile(file, run) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  const name = utf8(file.name);
  const held = new Uint8Array(name.length + bytes.length);
  held.set(name);
  held.set(bytes, name.length);
  transfer(held);
  engine.core._HoldPickedFile(name.length);
  await run(engine.Command.OpenText);
}
