# Shared set-up of the scripted window runs; sourced, never run.
#
#   source lib.sh
#   smoke_setup [--no-display]    # own work dir, HOME, XDG dirs and TMPDIR; own Xvfb unless told not
#   smoke_start APP ARGS...       # starts the program, its output in $log; $app_pid
#   wait_title ' — Quillvane'     # every wait is on an event, bounded by $SMOKE_TIMEOUT seconds
#   act xdotool ... click 1       # sends input, then waits for the frames that show its effect
#   wait_log 'Saved '             # a line of the log (extended regular expression)
#   wait_exit; [[ $status -eq 0 ]]
#
# The program logs one "frame N presented" trace line per frame on screen and the recorded
# widgets at debug level, so a run waits for what it needs instead of for a fixed time. It is
# idle between inputs: after an input it runs the frame that handles it and four more, then waits.
# At the end (and after each program run) the log is searched for sanitizer reports: any report
# fails the run.

SMOKE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SMOKE_TIMEOUT=${SMOKE_TIMEOUT:-120}
# The system python (python3-xlib for close requests); a shim of a version manager starts slowly.
SMOKE_PYTHON=${SMOKE_PYTHON:-$(command -v /usr/bin/python3 || command -v python3)}
work= log= app_pid= xvfb_pid= wid= status= marked=0 pressed=
smoke_logs=0

smoke_setup() {
  work=$(mktemp -d)
  mkdir -p "$work/home" "$work/config" "$work/xdg/config" "$work/xdg/cache" "$work/xdg/data" "$work/tmp"
  mkdir -m 700 "$work/xdg/runtime"
  trap smoke_cleanup EXIT
  # A run stopped from outside (a test timeout) still ends its program and its display.
  trap 'exit 143' TERM
  trap 'exit 130' INT
  trap 'exit 129' HUP
  export HOME="$work/home" XDG_CONFIG_HOME="$work/xdg/config" XDG_CACHE_HOME="$work/xdg/cache"
  export XDG_DATA_HOME="$work/xdg/data" XDG_RUNTIME_DIR="$work/xdg/runtime" TMPDIR="$work/tmp"
  export QUILLVANE_CONFIG_DIR="$work/config" LIBGL_ALWAYS_SOFTWARE=1 NO_COLOR=1
  export SPDLOG_LEVEL=${SPDLOG_LEVEL:-"info,quillvane::frame=trace,quillvane::ui=debug"}
  unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
  # A sanitizer's own exit status, told apart from the program's.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}exitcode=23"
  if [[ ${1:-} == --no-display ]]; then
    unset DISPLAY
    return 0
  fi
  # A display number far from the usual ones (a client that falls back on :0 or xvfb-run's :99
  # up must not land on it); Xvfb takes its lock atomically and ends at once when the number is
  # taken, and writes the number once it accepts clients.
  local d
  for _ in $(seq 20); do
    d=$((300 + RANDOM % 700))
    : >"$work/display"
    Xvfb ":$d" -displayfd 9 -screen 0 "${SMOKE_SCREEN:-1400x900x24}" -nolisten tcp 9>"$work/display" \
      >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_until "Xvfb to start" xvfb_started && break
    xvfb_pid=
  done
  [[ -n $xvfb_pid ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$d"
}
# Xvfb has written its display number, or has ended (1).
xvfb_started() {
  grep -q '^[0-9]' "$work/display" && return 0
  kill -0 "$xvfb_pid" 2>/dev/null || { wait "$xvfb_pid" 2>/dev/null; return 2; }
  return 1
}

# Settings of the run's own configuration directory, as JSON.
smoke_settings() { printf '%s\n' "$1" >"$QUILLVANE_CONFIG_DIR/settings.json"; }

smoke_start() {
  smoke_logs=$((smoke_logs + 1))
  log="$work/log.$smoke_logs"
  "$@" >"$log" 2>&1 &
  app_pid=$!
  wid= marked=0
}

alive() { [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; }

# Also from inside a command substitution, hence to stderr.
fail() {
  {
    echo "FAIL: $*"
    if [[ -n $log && -f $log ]]; then
      echo "--- log (without the widget and frame lines)"
      grep -v "quillvane::ui: widget\|quillvane::frame: frame" "$log" | tail -n 200
    fi
  } >&2
  exit 1
}

# wait_until WHAT COMMAND...: runs COMMAND until it succeeds, at most $SMOKE_TIMEOUT seconds,
# and gives up when it returns a status above 1; fails at once when the program has ended
# (unless WHAT says the end is awaited).
wait_until() {
  local what=$1
  shift
  local deadline=$((SECONDS + SMOKE_TIMEOUT))
  local r
  while true; do
    "$@"
    r=$?
    ((r == 0)) && return 0
    ((r == 1 && SECONDS < deadline)) || return 1
    [[ -z $app_pid || $what == "the end" ]] || alive || fail "the program ended while waiting for $what"
    sleep 0.1
  done
}

frames() {
  local n
  n=$(grep -c 'quillvane::frame: frame [0-9]* presented$' "$log" 2>/dev/null)
  echo "${n:-0}"
}
frames_past() { (($(frames) >= $1)); }
# wait_frames N: until N more frames than at the mark are on screen.
wait_frames() { wait_until "$1 frames" frames_past $((marked + $1)); }
mark() { marked=$(frames); }
# settle [N]: N more frames than at the mark are on screen. A frame reads the pointer when it
# begins and takes the keys and buttons that came before it; the one running at the mark may have
# begun before the input came, so the second after the mark is the first that surely saw it.
# Keys and buttons start a round of four more frames after the one that takes them, and their
# effect shows in the panels drawn before the handler only in the next: three frames. A pointer
# move alone may come at the end of a round: only two are sure to come.
settle() { wait_frames "${1:-3}" || fail "no frame after the input ($marked before)"; }
# act COMMAND...: runs COMMAND (xdotool input) and settles.
act() {
  mark
  "$@" || fail "input failed: $*"
  local word
  pressed=
  for word in "$@"; do
    case $word in click | key | keydown | keyup | type | mousedown | mouseup) pressed=1 ;; esac
  done
  settle "$([[ -n $pressed ]] && echo 3 || echo 2)"
}
# quiet: the frames after the last input are on screen, as for a screenshot: the whole round
# after a key or button (the frame that takes it and four more), the second frame after a move.
quiet() { settle "$([[ -n $pressed ]] && echo 5 || echo 2)"; }

last_frame_presented() { [[ $(grep 'quillvane::frame: frame [0-9]*' "$log" | tail -n 1) == *" presented" ]]; }
# wait_idle: the program waits for input: its last frame is on screen and no other has begun for a
# second. (A frame under load may take longer than that, but it has begun.)
wait_idle() {
  local deadline=$((SECONDS + SMOKE_TIMEOUT)) count=-1 now
  while ((SECONDS < deadline)); do
    alive || fail "the program ended while waiting for it to idle"
    now=$(frames)
    if [[ $now == "$count" ]] && last_frame_presented; then return 0; fi
    count=$now
    sleep 1
  done
  fail "the program never idled"
}

# The program's own window (its process id is on the window).
window_id() { xdotool search --pid "$app_pid" --name 'Quillvane' 2>/dev/null | head -n 1; }
title() {
  local w=${wid:-$(window_id)}
  [[ -n $w ]] && xdotool getwindowname "$w" 2>/dev/null
}
title_like() { [[ $(title) == $1 ]]; }
# wait_title GLOB: the window title matches GLOB (the first frame sets the document's).
wait_title() { wait_until "the title $1" title_like "$1" || fail "title '$(title)', expected $1"; }
# wait_window: the window shows its first frame; its id in $wid.
wait_window() {
  wait_until "the window" frames_past 1 || fail "no frame presented"
  wait_until "the window" title_like '*Quillvane*' || fail "no window"
  wid=$(window_id)
}
log_has() { grep -Eq -- "$1" "$log"; }
wait_log() { wait_until "the line $1" log_has "$1"; }
ended() { ! alive; }
# wait_exit: the program ends; its exit status in $status.
wait_exit() {
  wait_until "the end" ended || return 1
  wait "$app_pid"
  status=$?
  app_pid=
  # Leaks only of a library unloaded before the check (Mesa's driver) are no fault of the run.
  if [[ $status -eq 23 ]] && grep -q "ERROR: LeakSanitizer" "$log" &&
    "$SMOKE_PYTHON" "$SMOKE_DIR/sanitizer_log.py" "$log" >/dev/null; then
    echo "leaks only in a library unloaded before the check (Mesa)"
    status=0
  fi
}

# The last logged line of the widget whose label is $1 (or ends with it when $2 is "suffix",
# contains it when "part"), as "kind state selected x0 y0 x1 y1 label".
widget() {
  "$SMOKE_PYTHON" - "$log" "$1" "${2:-exact}" <<"PY"
import sys
path, label, mode = sys.argv[1], sys.argv[2], sys.argv[3]
found = ""
for line in open(path, encoding="utf-8", errors="replace"):
    at = line.find("quillvane::ui: widget ")
    if at < 0: continue
    parts = line[at + len("quillvane::ui: widget "):].rstrip("\n").split(" ", 7)
    if len(parts) < 8: continue
    text = parts[7]
    if text == label or (mode == "suffix" and text.endswith(label)) or (mode == "part" and label in text):
        found = " ".join(parts[:3] + [str(round(float(v))) for v in parts[3:7]] + [text])
print(found)
PY
}
rect_of() { set -- $1; echo "$4 $5 $6 $7"; }
centre_of() { set -- $1; echo "$((($4 + $6) / 2)) $((($5 + $7) / 2))"; }
# wait_widget LABEL [MODE]: until the widget is logged; prints its line. A frame is asked for
# now and then with a pointer nudge, in case the one that draws it has not come yet.
wait_widget() {
  local line deadline=$((SECONDS + SMOKE_TIMEOUT)) nudge=$((SECONDS + 2))
  while true; do
    line=$(widget "$@")
    [[ -n $line ]] && { echo "$line"; return 0; }
    ((SECONDS < deadline)) || return 1
    alive || fail "the program ended while waiting for the widget $1"
    if ((SECONDS >= nudge)); then
      xdotool mousemove_relative 1 0 >/dev/null 2>&1
      nudge=$((SECONDS + 2))
    fi
    sleep 0.1
  done
}
# wait_centre LABEL [MODE]: until the widget is logged; prints its centre.
wait_centre() {
  local line
  line=$(wait_widget "$@") || return 1
  centre_of "$line"
}

# rect LABEL [MODE]: until the widget is logged; prints its rectangle.
rect() {
  local line
  line=$(wait_widget "$@") || return 1
  rect_of "$line"
}
# add_node: on the loaded fixture, the node tool (N) and a click on the empty canvas left of the
# fitted frame, halfway down between the toolbar rows and the bottom panel; waits for its message.
add_node() {
  local chip cy0
  chip=$(wait_widget "Analysis: not run" suffix) || fail "no analysis chip"
  read -r _ cy0 _ _ <<<"$(rect_of "$chip")"
  act xdotool key n
  act xdotool mousemove --window "$wid" 262 $(((cy0 - 200 + 100) / 2)) click 1
  wait_log "quillvane::messages: Added node" || fail "no node added"
}
# click_rect RECT: a click in the middle of the rectangle "x0 y0 x1 y1".
click_rect() { act xdotool mousemove --window "$wid" $(centre_of "_ _ _ $1") click 1; }
# file_entry ENTRY: File, then the entry whose label ends with ENTRY.
file_entry() {
  local c e
  c=$(rect "File") || fail "no File menu"
  click_rect "$c"
  e=$(rect "$1" suffix) || fail "no $1 entry in the File menu"
  click_rect "$e"
}
# quit_from_menu: File > Quit, and the program ends with status 0.
quit_from_menu() {
  local c q
  c=$(rect "File") || fail "no File menu"
  act xdotool mousemove --window "$wid" $(centre_of "_ _ _ $c") click 1
  q=$(rect "  Quit" suffix) || fail "no Quit entry"
  act xdotool mousemove --window "$wid" $(centre_of "_ _ _ $q")
  xdotool click 1
  wait_exit || fail "File > Quit did not end the program"
  [[ $status -eq 0 ]] || fail "exit status $status"
  echo "File > Quit ended the program with status 0"
}

# smoke_nodes FILE: the node count of a project file.
smoke_nodes() {
  "$SMOKE_PYTHON" -c 'import json, sys; print(len(json.load(open(sys.argv[1], encoding="utf-8"))["nodes"]))' "$1"
}
# smoke_key KEY...: the keys pressed together ("smoke_key ctrl s"), then settles.
smoke_key() { act xdotool key "$(IFS=+; echo "$*")"; }
# smoke_stand_in_zenity ANSWER: a zenity first on PATH that logs its arguments to
# $work/dialogs.log and answers by running ANSWER (bash; "$*" holds the arguments).
smoke_stand_in_zenity() {
  mkdir -p "$work/bin"
  {
    echo '#!/usr/bin/env bash'
    printf 'echo "$*" >>%q\n' "$work/dialogs.log"
    printf '%s\n' "$1"
  } >"$work/bin/zenity"
  chmod +x "$work/bin/zenity"
  export PATH="$work/bin:$PATH"
}
# smoke_crash_after_autosave APP PROJECT COPY: APP started on the fixture PROJECT; a node added
# with the node tool (N) on the empty canvas left of the fitted frame; the recovery copy COPY
# written a minute later (the program wakes itself for it); kill -9. The copy is left with the new
# node, the project unchanged. APP then starts again on PROJECT and reports the copy.
smoke_crash_after_autosave() {
  local before
  before=$(smoke_nodes "$2")
  smoke_start "$1" "$2"
  wait_window
  wait_title "*\\(${2##*/}) — Quillvane"
  add_node
  SMOKE_TIMEOUT=150 wait_log "autosaved to $3" || fail "no recovery copy written"
  kill -9 "$app_pid"
  wait "$app_pid" 2>/dev/null
  app_pid=
  [[ -f $3 ]] || fail "the recovery copy is gone after kill -9"
  [[ $(smoke_nodes "$3") -eq $((before + 1)) ]] || fail "the copy does not hold the new node"
  [[ $(smoke_nodes "$2") -eq $before ]] || fail "the project changed without a save"
  echo "killed after the autosave: the copy holds $((before + 1)) nodes, the project $before"
  smoke_start "$1" "$2"
  wait_window
  wait_log "A recovery copy from an earlier session exists: $3" || fail "the copy is not reported"
}

# smoke_copy_gone COPY: after the save of recovered work, its copy is gone and no temporary file
# is left beside it.
smoke_copy_gone() {
  [[ -e $1 ]] && fail "the recovery copy was left after the save"
  ls -A "$(dirname "$1")" | grep -q '\.tmp' && fail "a temporary file was left: $(ls -A "$(dirname "$1")")"
  return 0
}

smoke_cleanup() {
  local code=$?
  trap - EXIT
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  app_pid=
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  local f
  for f in "$work"/log.*; do
    [[ -f $f ]] || continue
    grep -qE 'Sanitizer|runtime error:' "$f" || continue
    if ! "$SMOKE_PYTHON" "$SMOKE_DIR/sanitizer_log.py" "$f"; then
      log=$f
      code=1
      grep -v "quillvane::ui: widget\|quillvane::frame: frame" "$f" | tail -n 200
    fi
  done
  rm -rf "$work"
  exit "$code"
}
