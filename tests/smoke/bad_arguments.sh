#!/usr/bin/env bash
# Arguments are paths, never options, and need not be UTF-8: an option-looking or a non-UTF-8
# first argument fails to open with its message and the error window, further arguments are
# ignored, the untitled project stays, and a close request on it ends the program with status 0.
# Usage: bad_arguments.sh QUILLVANE CLOSE_WINDOW.py PYTHON
set -u
app=$1 close_script=$2
export SMOKE_PYTHON=$3
source "$(dirname "$0")/lib.sh"
smoke_setup

run_case() {
  local arg=$1 shown=$2
  smoke_start "$app" "$arg" "$work/ignored.json"
  wait_window
  wait_title "Untitled — Quillvane"
  grep -qF "error quillvane::messages: Could not open $shown: " "$log" || fail "no open failure for $shown"
  log_has "ignored.json" && fail "the second argument was used"
  "$SMOKE_PYTHON" "$close_script" "$wid" || fail "no close request sent"
  wait_exit || fail "the close request did not end the program"
  [[ $status -eq 0 ]] || fail "exit status $status"
  echo "argument $shown: open failed, Untitled kept, closed with status 0"
}

run_case "--help" "--help"
run_case "$(printf 'bad-\xff.json')" "bad-$(printf '\xef\xbf\xbd').json"
