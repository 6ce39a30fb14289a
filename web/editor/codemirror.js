// SPDX-License-Identifier: MIT
// What the page's editor takes from CodeMirror 6 (MIT), bundled by esbuild at build time into
// the site's codemirror.js, which editor.js imports.

export {cursorLineEnd, cursorLineStart, deleteCharBackwardStrict, history, historyKeymap, insertNewline, selectLineEnd, selectLineStart, standardKeymap,} from '@codemirror/commands';
export {Compartment, EditorState, StateEffect, Transaction} from '@codemirror/state';
export {Decoration, EditorView, gutter, GutterMarker, highlightSpecialChars, keymap, ViewPlugin} from '@codemirror/view';
