// SPDX-License-Identifier: MIT
// What the page's editor takes from CodeMirror 6 (MIT), bundled by esbuild at build time into
// the site's codemirror.js, which editor.js imports.

export {deleteCharBackwardStrict, history, historyKeymap, insertNewline, standardKeymap} from '@codemirror/commands';
export {Compartment, EditorState, StateEffect, Transaction} from '@codemirror/state';
export {Decoration, EditorView, gutter, GutterMarker, highlightSpecialChars, keymap, ViewPlugin} from '@codemirror/view';
