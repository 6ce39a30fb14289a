// SPDX-License-Identifier: MIT
// What @codemirror/commands imports from @codemirror/language and @lezer/common, in their
// place in the page's bundle (about 50 KB less to read at every start): the page's editor has
// no language, and none of the commands it binds reaches for one (the syntax moves, bracket
// matching and indentation are not bound), so each part only says so if it is reached.
function noLanguage() { throw new Error('the page\'s editor has no language'); }

export class IndentContext {
  constructor() { noLanguage(); }
}

export const getIndentation = noLanguage;
export const getIndentUnit = noLanguage;
export const indentString = noLanguage;
export const matchBrackets = noLanguage;
export const syntaxTree = noLanguage;
export const indentUnit = null;
export const NodeProp = {
  closedBy: null,
  openedBy: null
};
