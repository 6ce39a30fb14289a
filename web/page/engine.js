// SPDX-License-Identifier: MIT
// The engine module (korvane.js and korvane.wasm): the program, the log and the Watch live
// there. Texts cross as bytes through its transfer buffer; a command answers with one outcome.

import {textOfBytes} from './bytes.js';

export const engine = {
  core: null,
  // The ids of the commands, by name, as the engine gives them.
  Command: {},
};

// The text the engine's latest call gave at `pointer`.
export function result(pointer) {
  const core = engine.core;
  return textOfBytes(core.HEAPU8.subarray(pointer, pointer + core._ResultSize()));
}

// The JSON object the engine's latest call gave at `pointer`.
export function resultObject(pointer) { return JSON.parse(result(pointer)); }

// Hands `bytes` to the engine for its next call.
export function transfer(bytes) {
  const core = engine.core;
  const pointer = core._TransferBuffer(bytes.length);
  core.HEAPU8.set(bytes, pointer);
}

// Starts the engine, or takes the one the page began to start; `askVariable` answers its
// input questions.
export async function startEngine(askVariable) {
  const core = await (window.korvaneEngine ?? createKorvane());  // eslint-disable-line no-undef
  core.askVariable = askVariable;
  engine.core = core;
  engine.Command = resultObject(engine.core._CommandIds());
}

// One call of an engine function that may wait inside for the input question; its outcome.
export async function callAsking(name, ...args) {
  const pointer =
      await engine.core.ccall(name, 'number', args.map(() => 'number'), args, {async: true});
  return resultObject(pointer);
}
