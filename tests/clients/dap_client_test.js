// SPDX-License-Identifier: MIT
// Drives korvane-cli dap with the DebugClient of @vscode/debugadapter-testsupport over the
// example programs and generated ones: launch, breakpoints, next, stepBack, reverseContinue,
// continue, variables and readln answers given by evaluate. After every stop the frame's
// line and every variable are compared with what korvane-cli session reports after the same
// steps; a run that ends is compared with korvane-cli run's exit status.
// Usage: node dap_client_test.js KORVANE_CLI EXAMPLES_DIR SCRATCH_DIR
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { execFileSync, spawnSync } = require('child_process');

let DebugClient;
try {
  ({ DebugClient } = require('@vscode/debugadapter-testsupport'));
} catch (e) {
  console.log('SKIP: @vscode/debugadapter-testsupport is not installed (scripts/test.sh fetches it)');
  process.exit(77);
}

const [cli, examplesDir, scratch] = process.argv.slice(2);
fs.mkdirSync(scratch, { recursive: true });

// A small random generator with a seed, so that every run makes the same programs.
function Random(seed) {
  let state = seed >>> 0;
  return (n) => {
    state = (state * 1103515245 + 12345) >>> 0;
    return (state >>> 8) % n;
  };
}

// A program that passes Syntax Check: assignments of every operator, readln lines and
// if-blocks, and now and then an overflowing sum, which writes an error line.
function GenerateProgram(seed) {
  const random = Random(seed);
  const letters = 'abcdefgh'.slice(0, 2 + random(5)).split('');
  const pick = () => letters[random(letters.length)];
  const operand = () => (random(2) ? pick() : String(random(40)).replace(/[4-9]/g, '3'));
  const lines = ['var ' + letters.join(',') + ';', 'begin'];
  const used = new Set();
  const assignment = () => {
    const target = pick();
    used.add(target);
    const ops = ['', '+', '-', ' and ', ' or ', ' shl ', ' shr '];
    const op = ops[random(ops.length)];
    return op === '' ? target + ':=' + operand() : target + ':=' + pick() + op + operand();
  };
  const statements = 3 + random(8);
  for (let i = 0; i < statements; ++i) {
    const kind = random(6);
    if (kind === 0) {
      const read = [pick(), pick()].slice(0, 1 + random(2));
      read.forEach((l) => used.add(l));
      lines.push('readln(' + read.join(',') + ');');
    } else if (kind === 1) {
      const cmp = ['>', '<', '='][random(3)];
      lines.push('if', pick() + cmp + operand(), 'then', assignment(), 'else', assignment() + ';');
    } else if (kind === 2 && random(3) === 0) {
      const big = pick();
      used.add(big);
      lines.push(big + ':=33333333333333333333;', big + ':=' + big + '+1;');
    } else {
      lines.push(assignment() + ';');
    }
  }
  // Every declared letter is used somewhere.
  for (const l of letters) if (!used.has(l)) lines.push(l + ':=1;');
  lines.push('end.');
  return lines;
}

// What korvane-cli session says after `steps` (memoised: the same steps give the same run).
const sessions = new Map();
function Session(program, answersFile, steps) {
  const key = program + '\0' + steps.join('\0');
  if (sessions.has(key)) return sessions.get(key);
  const out = execFileSync(cli, ['session', '--json', '--answers', answersFile, program, ...steps],
                           { encoding: 'latin1' });
  const state = JSON.parse(out.split('\n')[0]);
  sessions.set(key, state);
  return state;
}

// The line the next press handles after `steps`, as the next press's own log line names it;
// null when it handles none.
function NextLine(program, answersFile, steps) {
  const before = Session(program, answersFile, steps);
  const after = Session(program, answersFile, [...steps, 'execute']);
  for (const line of after.log.slice(before.log.length)) {
    const match = /^MESSAGE: The line #(\d+) has been recognized: /.exec(line);
    if (match) return Number(match[1]);
  }
  return null;
}

// The letters a readln line asks for, in order (the test's own reading of the line).
function ReadlnLetters(programLines, index) {
  const text = (programLines[index] || '').trim();
  if (!text.startsWith('readln')) return [];
  return text.slice(6).split('').filter((c) => c >= 'a' && c <= 'z');
}

// Follows one debugging scenario on the adapter and on korvane-cli session side by side.
class Scenario {
  constructor(dc, program, programLines, answers, breakpoints) {
    Object.assign(this, { dc, program, programLines, answers, breakpoints });
    this.answersFile = path.join(scratch, path.basename(program) + '.answers');
    fs.writeFileSync(this.answersFile, answers.map((a) => a + '\n').join(''));
    this.steps = [];
    this.presses = 0;
    this.given = 0;          // answers given by evaluate and not yet taken
    this.launchLeft = answers.length;
    this.asked = false;      // the adapter stopped to ask and no answer was given since
    this.ended = false;
    this.events = [];
    this.stops = 0;
  }

  // The session steps of one press, and whether the adapter makes it or asks first.
  Press() {
    const next = NextLine(this.program, this.answersFile, this.steps);
    const needed = next === null ? 0 : ReadlnLetters(this.programLines, next).length;
    const available = this.given + this.launchLeft;
    if (needed > available && !this.asked) return false;
    let take = Math.min(needed, available);
    const fromGiven = Math.min(take, this.given);
    this.given -= fromGiven;
    this.launchLeft -= take - fromGiven;
    this.asked = false;
    this.steps.push('execute');
    ++this.presses;
    return true;
  }

  State() {
    return Session(this.program, this.answersFile, this.steps);
  }

  // What the adapter must do after the oracle's latest press: 'ended', 'past', 'error' or null.
  AfterPress(logBefore) {
    const state = this.State();
    if (!state.running) return 'ended';
    const lineCount = this.programLines.length;
    if (state.currentLine >= lineCount) return 'past';
    if (state.log.slice(logBefore).some((l) => l.startsWith('ERROR#'))) return 'error';
    return null;
  }

  ExitStatusNow(reason) {
    if (reason === 'past') return 3;
    return this.State().log.some((l) => l.startsWith('ERROR#')) ? 1 : 0;
  }

  // The oracle of one adapter request: the stop it must lead to.
  Expect(command) {
    if (command === 'next') {
      if (!this.Press()) return { reason: 'input' };
      const over = this.AfterPress(this.LogLength(-1));
      if (over === 'ended' || over === 'past') return { exit: this.ExitStatusNow(over) };
      return { reason: 'step' };
    }
    if (command === 'stepBack') {
      if (this.presses > 1) {
        this.steps.push('back');
        --this.presses;
        this.asked = false;
      }
      return { reason: 'step' };
    }
    if (command === 'reverseContinue') {
      while (this.presses > 1) {
        this.steps.push('back');
        --this.presses;
        if (this.AtBreakpoint()) break;
      }
      this.asked = false;
      return { reason: this.AtBreakpoint() ? 'breakpoint' : 'entry' };
    }
    // continue
    for (;;) {
      const logBefore = this.State().log.length;
      if (!this.Press()) return { reason: 'input' };
      const over = this.AfterPress(logBefore);
      if (over === 'ended' || over === 'past') return { exit: this.ExitStatusNow(over) };
      if (over === 'error') return { reason: 'exception' };
      if (this.AtBreakpoint()) return { reason: 'breakpoint' };
    }
  }

  // The log length before the latest step.
  LogLength() {
    return Session(this.program, this.answersFile, this.steps.slice(0, -1)).log.length;
  }

  AtBreakpoint() {
    const next = NextLine(this.program, this.answersFile, this.steps);
    return next !== null && this.breakpoints.includes(next);
  }

  // The adapter's stop agrees with the session: the frame's line and every variable.
  async CheckStop(stopped, expected, what) {
    ++this.stops;
    assert.strictEqual(stopped.body.reason, expected.reason, what + ': stop reason');
    const next = NextLine(this.program, this.answersFile, this.steps);
    const trace = await this.dc.stackTraceRequest({ threadId: 1 });
    assert.strictEqual(trace.body.stackFrames.length, 1, what + ': one frame');
    assert.strictEqual(trace.body.stackFrames[0].line - 1, next, what + ': frame line');
    const scopes = await this.dc.scopesRequest({ frameId: trace.body.stackFrames[0].id });
    const variables = await this.dc.variablesRequest({
      variablesReference: scopes.body.scopes[0].variablesReference });
    const shown = variables.body.variables.map((v) => {
      const [base4, decimal] = v.value.split(' = ');
      return { name: v.name, base4, decimal: Number(decimal) };
    });
    const watch = this.State().watch.map((w) => ({ name: w.name, base4: w.base4,
                                                   decimal: Number(w.decimal) }));
    assert.deepStrictEqual(shown, watch, what + ': variables');
    if (expected.reason === 'input') {
      const letters = ReadlnLetters(this.programLines, next);
      assert.ok(letters.some((l) => stopped.body.description === 'Input variable <' + l + '> :'),
                what + ': the question names a letter of the readln line');
    }
  }

  // Sends `command` and follows the adapter to its stop or its end.
  async Step(command) {
    const what = path.basename(this.program) + ' after ' + this.steps.join(' ') + ' ' + command;
    const expected = this.Expect(command);
    const stopped = this.dc.waitForEvent('stopped');
    const exited = this.dc.waitForEvent('exited');
    stopped.catch(() => {});
    exited.catch(() => {});
    const request = { threadId: 1 };
    if (command === 'next') await this.dc.nextRequest(request);
    else if (command === 'stepBack') await this.dc.stepBackRequest(request);
    else if (command === 'reverseContinue') await this.dc.reverseContinueRequest(request);
    else await this.dc.continueRequest(request);
    if ('exit' in expected) {
      const event = await exited;
      assert.strictEqual(event.body.exitCode, expected.exit, what + ': exit status');
      this.ended = true;
      return;
    }
    await this.CheckStop(await stopped, expected, what);
    if (expected.reason === 'input') this.asked = true;
  }

  // Answers the waiting question by evaluate, as a user types it into the console.
  async Answer(text) {
    const reply = await this.dc.evaluateRequest({ expression: text, context: 'repl' });
    assert.ok(reply.success);
    this.steps.push('answer:' + text);
    ++this.given;
    this.asked = false;
  }
}

async function NewClient() {
  const dc = new DebugClient(cli, 'dap', 'korvane');
  dc.setMaxListeners(0);
  dc.defaultTimeout = 20000;
  await dc.start();
  return dc;
}

// One scenario: a seeded walk of requests over `program`, every stop checked.
async function RunScenario(program, seed) {
  const programLines = fs.readFileSync(program, 'latin1').split(/\r?\n/);
  if (programLines[programLines.length - 1] === '') programLines.pop();
  const random = Random(seed);
  const answers = [];
  for (let i = random(4); i > 0; --i) answers.push(String(random(64)).replace(/[4-9]/g, '2'));
  const breakpoints = [];
  for (let i = 1 + random(2); i > 0; --i) breakpoints.push(2 + random(programLines.length - 2));
  const dc = await NewClient();
  try {
    await dc.initializeRequest({ adapterID: 'korvane', linesStartAt1: true,
                                 supportsInvalidatedEvent: true });
    await dc.launchRequest({ program, answers, stopOnEntry: true });
    const reply = await dc.setBreakpointsRequest({
      source: { path: program }, breakpoints: breakpoints.map((l) => ({ line: l + 1 })) });
    assert.ok(reply.body.breakpoints.every((b) => b.verified));
    const scenario = new Scenario(dc, program, programLines, answers, breakpoints);
    const entry = dc.waitForEvent('stopped');
    await dc.configurationDoneRequest();
    scenario.steps.push('execute');
    scenario.presses = 1;
    await scenario.CheckStop(await entry, { reason: 'entry' }, path.basename(program) + ' entry');
    const commands = ['next', 'next', 'stepBack', 'continue', 'reverseContinue', 'next', 'stepBack',
                      'continue'];
    for (let i = 0; i < 40 && !scenario.ended; ++i) {
      const command = i < commands.length ? commands[i] : ['next', 'continue', 'stepBack'][random(3)];
      if (scenario.asked && random(2) === 0) await scenario.Answer(String(random(16)).replace(/[4-9]/g, '1'));
      await scenario.Step(command);
    }
    return scenario.stops;
  } finally {
    await dc.stop();
  }
}

// The run to its end, every stop on an error line continued: the exit status of run.
async function RunToEnd(program, answers) {
  const answersFile = path.join(scratch, path.basename(program) + '.run-answers');
  fs.writeFileSync(answersFile, answers.map((a) => a + '\n').join(''));
  const run = spawnSync(cli, ['run', '--answers', answersFile, program]);
  const dc = await NewClient();
  try {
    await dc.initializeRequest({ adapterID: 'korvane' });
    const exited = dc.waitForEvent('exited');
    const terminated = dc.waitForEvent('terminated');
    dc.on('stopped', (event) => {
      assert.notStrictEqual(event.body.reason, 'breakpoint');
      dc.continueRequest({ threadId: 1 });
    });
    await dc.launchRequest({ program, answers });
    await dc.configurationDoneRequest();
    const event = await exited;
    await terminated;
    assert.strictEqual(event.body.exitCode, run.status, path.basename(program) + ': exit status');
  } finally {
    await dc.stop();
  }
}

async function Main() {
  const programs = fs.readdirSync(examplesDir).filter((f) => f.endsWith('.kvn'))
                     .map((f) => path.join(examplesDir, f));
  for (let seed = 1; seed <= 12; ++seed) {
    const file = path.join(scratch, 'generated' + seed + '.kvn');
    fs.writeFileSync(file, GenerateProgram(seed).join('\r\n') + '\r\n', 'latin1');
    programs.push(file);
  }
  let passed = 0;
  let failed = 0;
  let stops = 0;
  for (const [index, program] of programs.entries()) {
    for (const [name, body] of [
      ['stops match the session', async () => { stops += await RunScenario(program, index + 7); }],
      ['the end matches run', () => RunToEnd(program, ['1', '2', '3'])],
    ]) {
      try {
        await body();
        ++passed;
      } catch (error) {
        ++failed;
        console.log('FAIL ' + path.basename(program) + ': ' + name + ': ' + error.message);
      }
    }
  }
  console.log(stops + ' stops compared with the session');
  console.log(passed + ' passed, ' + failed + ' failed');
  process.exit(failed === 0 ? 0 : 1);
}

Main().catch((error) => {
  console.log('FAIL: ' + (error.stack || error));
  process.exit(1);
});
