// SPDX-License-Identifier: MIT
// Starts korvane-cli lsp for every Korvane file and points the debugger at korvane-cli dap,
// both at the program the setting korvane.cliPath names.
'use strict';
const vscode = require('vscode');
const { LanguageClient } = require('vscode-languageclient/node');

let client;

function CliPath() {
  return vscode.workspace.getConfiguration('korvane').get('cliPath') || 'korvane-cli';
}

function activate(context) {
  client = new LanguageClient('korvane', 'Korvane', { command: CliPath(), args: ['lsp'] },
                              { documentSelector: [{ language: 'korvane' }] });
  client.start();
  context.subscriptions.push(vscode.debug.registerDebugAdapterDescriptorFactory('korvane', {
    createDebugAdapterDescriptor: () => new vscode.DebugAdapterExecutable(CliPath(), ['dap']),
  }));
}

function deactivate() {
  return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
