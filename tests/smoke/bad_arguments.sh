#!/usr/bin/env bash
# Arguments are paths, never options, and need not be UTF-8: an option-looking or a non-UTF-8
# first argument fails to open with its message and the error window, further arguments are
# ignored, the untitled project stays, and a close request on it ends the program with status 0.
# Usage: bad_arguments.sh QUILLVANE CLOSE_WINDOW.py PYTHON
set -u
app=$1 close_script=$2 python=$3
work=$(mktemp -d)
xvfb_pid= app_pid=
cleanup() {
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- log"; cat "$work/log"; exit 1; }

for d in $(seq 200 249); do [[ -e /tmp/.X$d-lock ]] || break; done
Xvfb ":$d" -screen 0 1400x900x24 -nolisten tcp >/dev/null 2>&1 & xvfb_pid=$!
export DISPLAY=":$d" LIBGL_ALWAYS_SOFTWARE=1 NO_COLOR=1 QUILLVANE_CONFIG_DIR="$work/config" TMPDIR="$work"
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
title() { xdotool search --name 'Quillvane' getwindowname 2>/dev/null | head -n 1; }

run_case() {
  local arg=$1 shown=$2
  : >"$work/log"
  "$app" "$arg" "$work/ignored.json" >"$work/log" 2>&1 & app_pid=$!
  for _ in $(seq 150); do [[ $(title) == *" — Quillvane" ]] && break; kill -0 "$app_pid" 2>/dev/null || fail "ended"; sleep 0.2; done
  [[ $(title) == "Untitled — Quillvane" ]] || fail "title '$(title)' for argument $shown"
  grep -qF "error quillvane::messages: Could not open $shown: " "$work/log" || fail "no open failure for $shown"
  grep -q "ignored.json" "$work/log" && fail "the second argument was used"
  "$python" "$close_script" Quillvane || fail "no close request sent"
  for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.2; done
  wait "$app_pid"; local status=$?
  app_pid=
  [[ $status -eq 0 ]] || fail "exit status $status"
  echo "argument $shown: open failed, Untitled kept, closed with status 0"
}

run_case "--help" "--help"
run_case "$(printf 'bad-\xff.json')" "bad-$(printf '\xef\xbf\xbd').json"
