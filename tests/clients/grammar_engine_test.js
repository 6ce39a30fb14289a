// SPDX-License-Identifier: MIT
// The extension's TextMate grammar in VS Code's own engine (vscode-textmate with
// vscode-oniguruma) against the colours korvane-cli lsp gives as semantic tokens, which come
// from the core's colouring rules: every character of every line of the example and test
// programs, and of random lines, must get the same role from both.
// Usage: node grammar_engine_test.js KORVANE_CLI GRAMMAR SOURCE_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const { spawn } = require('child_process');

let oniguruma;
let textmate;
try {
  oniguruma = require('vscode-oniguruma');
  textmate = require('vscode-textmate');
} catch (e) {
  console.log('SKIP: vscode-textmate is not installed (scripts/test.sh fetches it)');
  process.exit(77);
}

const [cli, grammarPath, sourceDir] = process.argv.slice(2);
const kRoles = ['keyword', 'variable', 'operator', 'number', 'invalid'];
const kScopeRoles = [['keyword.control.', 'keyword'], ['keyword.operator.', 'operator'],
                     ['variable.', 'variable'], ['constant.numeric.', 'number'],
                     ['invalid.', 'invalid']];

function Lines() {
  const lines = [];
  for (const folder of ['examples', 'tests/programs']) {
    for (const name of fs.readdirSync(path.join(sourceDir, folder))) {
      if (!name.endsWith('.kvn')) continue;
      const text = fs.readFileSync(path.join(sourceDir, folder, name), 'latin1');
      lines.push(...text.split(/\r\n|\r|\n/));
    }
  }
  const pieces = ['end', 'end.', '.', 'begin', 'var', 'if', 'then', 'else', 'readln', 'and', 'or',
                  'shl', 'shr', 'a', 'z', 'ends', 'iff', ':', ':=', '=', '+', '-', '<', '>', '0',
                  '3', '4', '9', ' ', ';', ',', '(', ')', 'A', '\t', '\u00e9', '\u20ac', '\u{1F600}', '#'];
  let state = 26;
  const random = (n) => { state = (state * 1103515245 + 12345) >>> 0; return (state >>> 8) % n; };
  for (let i = 0; i < 3000; ++i) {
    let line = '';
    for (let n = random(8); n >= 0; --n) line += pieces[random(pieces.length)];
    lines.push(line);
  }
  return lines;
}

// The semantic tokens of `lines` from korvane-cli lsp, as a role (or null) per UTF-16 unit.
function ServerRoles(lines) {
  return new Promise((resolve, reject) => {
    const server = spawn(cli, ['lsp'], { stdio: ['pipe', 'pipe', 'inherit'] });
    const send = (message) => {
      const body = Buffer.from(JSON.stringify(message), 'utf8');
      server.stdin.write('Content-Length: ' + body.length + '\r\n\r\n');
      server.stdin.write(body);
    };
    let buffered = Buffer.alloc(0);
    server.stdout.on('data', (chunk) => {
      buffered = Buffer.concat([buffered, chunk]);
      for (;;) {
        const end = buffered.indexOf('\r\n\r\n');
        if (end < 0) return;
        const length = Number(/Content-Length: (\d+)/i.exec(buffered.slice(0, end).toString())[1]);
        if (buffered.length < end + 4 + length) return;
        const message = JSON.parse(buffered.slice(end + 4, end + 4 + length).toString('utf8'));
        buffered = buffered.slice(end + 4 + length);
        if (message.id !== 2) continue;
        const roles = lines.map((line) => new Array(line.length).fill(null));
        const data = message.result.data;
        let line = 0;
        let start = 0;
        for (let i = 0; i < data.length; i += 5) {
          if (data[i] > 0) start = 0;
          line += data[i];
          start += data[i + 1];
          for (let k = 0; k < data[i + 2]; ++k) roles[line][start + k] = kRoles[data[i + 3]];
        }
        send({ jsonrpc: '2.0', id: 3, method: 'shutdown' });
        send({ jsonrpc: '2.0', method: 'exit' });
        server.stdin.end();
        resolve(roles);
      }
    });
    server.on('error', reject);
    const uri = 'file:///lines.kvn';
    send({ jsonrpc: '2.0', id: 1, method: 'initialize', params: { capabilities: {} } });
    send({ jsonrpc: '2.0', method: 'textDocument/didOpen',
           params: { textDocument: { uri, languageId: 'korvane', version: 1, text: lines.join('\n') } } });
    send({ jsonrpc: '2.0', id: 2, method: 'textDocument/semanticTokens/full',
           params: { textDocument: { uri } } });
  });
}

async function GrammarRoles(lines) {
  const wasm = fs.readFileSync(require.resolve('vscode-oniguruma/release/onig.wasm'));
  await oniguruma.loadWASM(wasm.buffer);
  const registry = new textmate.Registry({
    onigLib: Promise.resolve({
      createOnigScanner: (patterns) => new oniguruma.OnigScanner(patterns),
      createOnigString: (text) => new oniguruma.OnigString(text),
    }),
    loadGrammar: async (scope) => scope === 'source.korvane'
      ? textmate.parseRawGrammar(fs.readFileSync(grammarPath, 'utf8'), grammarPath) : null,
  });
  const grammar = await registry.loadGrammar('source.korvane');
  return lines.map((line) => {
    const roles = new Array(line.length).fill(null);
    for (const token of grammar.tokenizeLine(line, textmate.INITIAL).tokens) {
      const scope = token.scopes[token.scopes.length - 1];
      const row = kScopeRoles.find(([prefix]) => scope.startsWith(prefix));
      for (let i = token.startIndex; i < Math.min(token.endIndex, line.length); ++i) {
        roles[i] = row ? row[1] : null;
      }
    }
    return roles;
  });
}

async function Main() {
  const lines = Lines();
  const [fromServer, fromGrammar] = await Promise.all([ServerRoles(lines), GrammarRoles(lines)]);
  let passed = 0;
  let failed = 0;
  lines.forEach((line, i) => {
    if (JSON.stringify(fromServer[i]) === JSON.stringify(fromGrammar[i])) {
      ++passed;
    } else {
      ++failed;
      if (failed <= 10) {
        console.log('FAIL ' + JSON.stringify(line) + '\n  server:  ' + JSON.stringify(fromServer[i]) +
                    '\n  grammar: ' + JSON.stringify(fromGrammar[i]));
      }
    }
  });
  console.log(passed + ' passed, ' + failed + ' failed');
  process.exit(failed === 0 && passed > 1000 ? 0 : 1);
}

Main().catch((error) => {
  console.log('FAIL: ' + (error.stack || error));
  process.exit(1);
});
