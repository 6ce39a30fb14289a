# SPDX-License-Identifier: MIT
# bash completion of korvane-cli, loaded by bash-completion when the command is first
# completed: the commands, each command's options, the value of an option (a .kvn file for
# --reference, any file for the others, nothing for a number), the steps of session, and
# otherwise .kvn files and folders.

# The options of each command, as the command table of korvane-cli lists them.
_korvane_cli_options() {
  case $1 in
    check) echo "--json" ;;
    run) echo "--watch --json --trace --max-presses --answers" ;;
    session) echo "--watch --program --json --answers" ;;
    optimize) echo "" ;;
    grade)
      echo "--cases --task --reference --max-presses --json --junit --csv --csv-raw --tap" \
        "--gradescope --coderunner"
      ;;
    compare) echo "--json --max-presses --answers" ;;
    task) echo "--output" ;;
    lsp | dap) echo "--stdio" ;;
  esac
}

# The options that take a value; the word after one (or after its "=") is that value.
_korvane_cli_value_options="--max-presses --answers --cases --reference"
_korvane_cli_value_options+=" --junit --csv --tap --gradescope --task --output -o"

# The steps of session: a word with ':' at its end takes the rest of the word.
_korvane_cli_steps="execute back stop check optimize new-log new-text open: open save: save
save-log: save-log answer: escape"

# Whether $1 is an option that takes a value.
_korvane_cli_takes_value() {
  [[ " $_korvane_cli_value_options " == *" $1 "* ]]
}

# Completes the value of the option $1 from $cur.
_korvane_cli_value() {
  case $1 in
    --max-presses) ;;
    --reference) _filedir kvn ;;
    *) _filedir ;;
  esac
}

# Completes a session step from $cur; after "open:", "save:" or "save-log:" the path.
_korvane_cli_step() {
  case $cur in
    open:* | save:* | save-log:*)
      local step=${cur%%:*}:
      cur=${cur#*:}
      if [[ $step == open: ]]; then _filedir kvn; else _filedir; fi
      # bash replaces only what follows the last ':' of the word when ':' breaks words.
      if [[ $COMP_WORDBREAKS != *:* ]]; then
        COMPREPLY=("${COMPREPLY[@]/#/$step}")
      fi
      ;;
    answer:*) ;;
    *)
      local word
      COMPREPLY=()
      for word in $_korvane_cli_steps; do
        [[ $word == "$cur"* ]] && COMPREPLY+=("$word")
      done
      __ltrim_colon_completions "$cur"
      # A step that takes its argument in the same word goes on without a space.
      [[ ${COMPREPLY[*]} == *: || ${COMPREPLY[*]} == *:\ * ]] && compopt -o nospace
      ;;
  esac
}

_korvane_cli() {
  local cur prev words cword split
  _init_completion -s -n : || return

  if ((cword == 1)); then
    COMPREPLY=($(compgen -W "check run session optimize grade compare task lsp dap --help \
      --version" -- "$cur"))
    return
  fi
  local command=${words[1]}
  local options
  case $command in
    check | run | session | optimize | grade | compare | task | lsp | dap)
      options="$(_korvane_cli_options "$command") --help" ;;
    *) return ;;
  esac

  # The words before this one: after "--" every word is an operand; an option that takes a
  # value takes the next word, unless it holds its value ("--answers=FILE").
  local i operands=0 dashdash=""
  for ((i = 2; i < cword; i++)); do
    if [[ $dashdash ]]; then
      ((operands++))
    elif [[ ${words[i]} == -- ]]; then
      dashdash=1
    elif [[ ${words[i]} == --*=* ]]; then
      :
    elif _korvane_cli_takes_value "${words[i]}"; then
      ((i++))
    elif [[ ${words[i]} != -* || ${words[i]} == - ]]; then
      ((operands++))
    fi
  done

  if [[ ! $dashdash ]]; then
    if _korvane_cli_takes_value "$prev"; then
      _korvane_cli_value "$prev"
      return
    fi
    # "--json=" and the like: a flag takes no value.
    $split && return
    if [[ $cur == -* ]]; then
      COMPREPLY=($(compgen -W "$options" -- "$cur"))
      return
    fi
  fi
  if [[ $command == task ]] && ((operands == 0)); then
    COMPREPLY=($(compgen -W "student check" -- "$cur"))
    return
  fi
  if [[ $command == task ]]; then
    _filedir kvt
    return
  fi
  if [[ $command == session ]] && ((operands >= 1)); then
    _korvane_cli_step
    return
  fi
  _filedir kvn
}
complete -F _korvane_cli korvane-cli
