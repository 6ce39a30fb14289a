-- SPDX-License-Identifier: MIT
-- Neovim's own language client, headless, against korvane-cli lsp: a broken program opened
-- gets its diagnostics, a hover explains the marked line and tells a constant's value, and
-- the quick fix, applied by the client, makes the diagnostics go and Syntax Check pass.
-- Run: KORVANE_CLI=... KORVANE_SCRATCH=... nvim --headless --clean -u NONE -c "luafile THIS"
local cli = os.getenv('KORVANE_CLI')
local scratch = os.getenv('KORVANE_SCRATCH')
local failures = 0
local checks = 0

local function check(ok, what)
  checks = checks + 1
  if not ok then
    failures = failures + 1
    io.stdout:write('FAIL ' .. what .. '\n')
  end
end

local function finish()
  io.stdout:write(string.format('%d passed, %d failed\n', checks - failures, failures))
  if failures == 0 then vim.cmd('qall!') else vim.cmd('cquit 1') end
end

vim.fn.mkdir(scratch, 'p')
local path = scratch .. '/broken.kvn'
-- Line 2 lacks its ';'; line 3 holds the constant 11 (decimal 5).
vim.fn.writefile({ 'var a,b;', 'begin', 'a:=1', 'b:=a+11;', 'end.' }, path)
vim.cmd('edit ' .. vim.fn.fnameescape(path))
local buffer = vim.api.nvim_get_current_buf()

local client_id = vim.lsp.start_client({ name = 'korvane', cmd = { cli, 'lsp' }, root_dir = scratch })
check(client_id ~= nil, 'the client starts the server')
vim.lsp.buf_attach_client(buffer, client_id)
local client = vim.lsp.get_client_by_id(client_id)

local got = vim.wait(10000, function() return #vim.diagnostic.get(buffer) > 0 end, 20)
check(got, 'diagnostics arrive after the file is opened')
local diagnostics = vim.diagnostic.get(buffer)
check(#diagnostics == 1, 'one diagnostic for one fault, got ' .. #diagnostics)
local first = diagnostics[1] or {}
check(first.lnum == 2, 'the diagnostic marks line 2 (0-based), got ' .. tostring(first.lnum))
check(first.code == 22, 'its code is 22, got ' .. tostring(first.code))
check(type(first.message) == 'string' and first.message:find('^SEMICOLON_EXPECTED') ~= nil,
      'its message begins with the error name: ' .. tostring(first.message))

local uri = vim.uri_from_bufnr(buffer)
local function hover(line, character)
  local reply = client.request_sync('textDocument/hover',
    { textDocument = { uri = uri }, position = { line = line, character = character } }, 5000, buffer)
  return reply and reply.result and reply.result.contents and reply.result.contents.value or ''
end
local marked = hover(2, 1)
check(marked:find('Corrected:', 1, true) ~= nil and marked:find('a:=1;', 1, true) ~= nil,
      'the hover on the marked line gives the explanation and the corrected form: ' .. marked)
local constant = hover(3, 5)
check(constant:find('**5**', 1, true) ~= nil, 'the hover on 11 gives 5: ' .. constant)

local reply = client.request_sync('textDocument/codeAction', {
  textDocument = { uri = uri },
  range = { start = { line = 2, character = 0 }, ['end'] = { line = 2, character = 4 } },
  context = { diagnostics = vim.lsp.diagnostic.get_line_diagnostics(buffer, 2) },
}, 5000, buffer)
local actions = reply and reply.result or {}
check(#actions == 1 and actions[1].kind == 'quickfix', 'one quick fix is offered')
if actions[1] and actions[1].edit then
  vim.lsp.util.apply_workspace_edit(actions[1].edit, client.offset_encoding)
end
check(vim.api.nvim_buf_get_lines(buffer, 2, 3, false)[1] == 'a:=1;', 'the fix adds the semicolon')

local cleared = vim.wait(10000, function() return #vim.diagnostic.get(buffer) == 0 end, 20)
check(cleared, 'the diagnostics go once the fix is in')
vim.cmd('silent write')
local output = vim.fn.system({ cli, 'check', path })
check(vim.v.shell_error == 0, 'korvane-cli check passes the fixed file: ' .. output)

vim.lsp.stop_client(client_id)
vim.wait(2000, function() return vim.lsp.client_is_stopped(client_id) end, 20)
finish()
