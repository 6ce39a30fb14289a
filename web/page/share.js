// SPDX-License-Identifier: MIT
// Where the program lives besides the editor: the browser's local storage for this site, and
// the page's address. A link holds the program in its fragment, `#program=` and the base64url
// form of its bytes as Save Text writes them, so it reaches no server (a task the same way,
// `#task=` and its file's bytes); `?embed=1` asks for the
// compact page a course page puts in a frame. Where storage is blocked (a frame of another
// site, a private window), the program lives in the address instead.

import {base64UrlOf, bytesOfBase64Url} from './bytes.js';
import {handOver, text} from './editor.js';
import {engine} from './engine.js';

const $ = (id) => document.getElementById(id);
const STORAGE_KEY = 'korvane.program';
const STORE_DELAY_MS = 300;
const LINK_KEY = 'program';
const TASK_KEY = 'task';
// The longest address a browser takes (Chromium's limit, the smallest of the common ones).
const LONGEST_LINK = 2 * 1024 * 1024;
const EMBED_HEIGHT = 600;
const EMBED_WIDTH = 700;

export const embedded = new URLSearchParams(location.search).get('embed') === '1';

const state = {
  storageWorks: true,
  timer: 0,
  noted: false
};

function noteStorage() {
  if (state.noted) return;
  state.noted = true;
  $('storage-note').textContent =
      'This browser does not let the page keep your program here, so it is kept in the ' +
      'page\'s address: bookmark it, or use Copy Link or Save Text to keep it.';
}

// The program kept from the last visit, or null; notes once when storage is blocked.
export function keptProgram() {
  try {
    return localStorage.getItem(STORAGE_KEY);
  } catch (error) {
    state.storageWorks = false;
    noteStorage();
    return null;
  }
}

export function storageWorks() { return state.storageWorks; }

// The bytes the address's fragment holds after `key=`: null when it holds none, `false` when
// they are no base64url.
function linkedBytes(key) {
  const fragment = location.hash.slice(1);
  const prefix = `${key}=`;
  if (!fragment.startsWith(prefix)) return null;
  return bytesOfBase64Url(fragment.slice(prefix.length)) || false;
}

// The bytes of the program the address holds; null when it holds none, `false` when its
// fragment is no program.
export function linkedProgram() { return linkedBytes(LINK_KEY); }

// The bytes of the task file the address holds (`#task=`), as linkedProgram.
export function linkedTask() { return linkedBytes(TASK_KEY); }

// The editor's program as Save Text writes it.
function programBytes() {
  const core = engine.core;
  const pointer = core._ProgramBytes(handOver());
  return core.HEAPU8.slice(pointer, pointer + core._ResultSize());
}

// The address of the page with the program, `embed` for the compact page.
function linkOf(bytes, embed) {
  return `${location.origin}${location.pathname}${embed ? '?embed=1' : ''}` +
      `#${LINK_KEY}=${base64UrlOf(bytes)}`;
}

// Keeps the editor's program: in storage, or where storage is blocked in the address.
function store() {
  clearTimeout(state.timer);
  state.timer = 0;
  if (state.storageWorks) {
    try {
      localStorage.setItem(STORAGE_KEY, text());
      return;
    } catch (error) {
      state.storageWorks = false;
      noteStorage();
    }
  }
  const link = linkOf(programBytes(), embedded);
  if (link.length <= LONGEST_LINK) history.replaceState(null, '', link);
}

// Keeps the program a little after the latest change, or at once with `now`.
export function storeSoon(now) {
  clearTimeout(state.timer);
  if (now)
    store();
  else
    state.timer = setTimeout(store, STORE_DELAY_MS);
}

// Puts `text` into the share field, selected, and onto the clipboard where the browser lets
// the page write there.
function offer(text) {
  const field = $('share-field');
  field.value = text;
  field.hidden = false;
  field.focus();
  field.select();
  if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
}

// The link, or why the program is too long for one.
function shareLink(embed) {
  const link = linkOf(programBytes(), embed);
  if (link.length <= LONGEST_LINK) return link;
  return null;
}

const TOO_LONG = 'This program is too long for a link: use Save Text to share it.';

export function copyLink() { offer(shareLink(false) ?? TOO_LONG); }

export function copyEmbedCode() {
  const link = shareLink(true);
  if (link === null) {
    offer(TOO_LONG);
    return;
  }
  const quoted = link.replace(/&/g, '&amp;').replace(/"/g, '&quot;');
  offer(
      `<iframe src="${quoted}" title="Korvane" width="${EMBED_WIDTH}" ` +
      `height="${EMBED_HEIGHT}" style="max-width: 100%; border: 1px solid #999"></iframe>`);
}

// The embedded page's link to the full page, with the program as it is at the click.
function openFull(event) {
  const link = shareLink(false);
  if (link === null) {
    event.preventDefault();
    offer(TOO_LONG);
    return;
  }
  event.currentTarget.href = link;
}

export function wireShare() {
  $('copy-link').addEventListener('click', copyLink);
  $('copy-embed').addEventListener('click', copyEmbedCode);
  $('open-full').addEventListener('click', openFull);
  $('open-full').addEventListener('auxclick', openFull);
  addEventListener('pagehide', () => {
    if (state.timer) store();
  });
}
