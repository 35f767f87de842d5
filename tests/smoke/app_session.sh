#!/usr/bin/env bash
# A scripted session with the real program under its own virtual X display (no window manager):
# the title and the logged start messages of a small project, no frames while idle, "*" in the
# title after the analysis theory changes, a close request that asks about the unsaved changes,
# Cancel keeps the program running, Discard ends it with status 0.
# Usage: app_session.sh QUILLVANE FIXTURE.json CLOSE_WINDOW.py PYTHON
set -u
app=$1 fixture=$2 close_script=$3 python=$4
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

for d in $(seq 150 199); do [[ -e /tmp/.X$d-lock ]] || break; done
Xvfb ":$d" -screen 0 1400x900x24 -nolisten tcp >/dev/null 2>&1 & xvfb_pid=$!
export DISPLAY=":$d" LIBGL_ALWAYS_SOFTWARE=1 NO_COLOR=1 QUILLVANE_CONFIG_DIR="$work/config" TMPDIR="$work"
export SPDLOG_LEVEL="info,quillvane::frame=trace,quillvane::ui=debug"
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

cp "$fixture" "$work/frame.json"
"$app" "$work/frame.json" >"$work/log" 2>&1 & app_pid=$!

frames() { grep -c 'quillvane::frame: frame' "$work/log"; }
title() { xdotool search --name 'Quillvane' getwindowname 2>/dev/null | head -n 1; }
# Waits until no frame has run for a second (at most 30 s).
settle() {
  local last=-1 now
  for _ in $(seq 30); do
    now=$(frames)
    [[ $now -eq $last ]] && return 0
    last=$now
    sleep 1
  done
  fail "frames never stopped"
}
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.5; settle; }
# The centre of the last widget the UI recorder logged whose label ends with $1.
widget() {
  "$python" - "$work/log" "$1" <<"PY"
import sys
path, label = sys.argv[1], sys.argv[2]
found = ""
for line in open(path, encoding="utf-8", errors="replace"):
    at = line.find("quillvane::ui: widget ")
    if at < 0: continue
    parts = line[at + len("quillvane::ui: widget "):].rstrip("\n").split(" ", 7)
    if len(parts) == 8 and parts[7].endswith(label):
        x0, y0, x1, y1 = map(float, parts[3:7])
        found = "%d %d" % (round((x0 + x1) / 2), round((y0 + y1) / 2))
print(found)
PY
}
alive() { kill -0 "$app_pid" 2>/dev/null; }
# The colour of one screen pixel as "srgb(r,g,b)".
pixel() { xwd -root -silent | convert xwd:- -format "%[pixel:p{$1,$2}]" info:; }
# The unsaved-changes window is up when its Discard button shows its danger fill.
discard_shown() { [[ $(pixel 622 421) == "srgb(185,28,28)" ]]; }

# The first frame replaces the start title "Quillvane" with the document's.
for _ in $(seq 150); do [[ $(title) == *" — Quillvane" ]] && break; alive || fail "the program ended"; sleep 0.2; done
settle

t=$(title)
[[ $t == "Small frame (frame.json) — Quillvane" ]] || fail "title at start: '$t'"
grep -n 'quillvane::messages' "$work/log" >"$work/messages"
sed -n 1p "$work/messages" | grep -q 'info quillvane::messages: Quillvane 0.1.0 started\.$' ||
  fail "the first message is not the start message"
sed -n 2p "$work/messages" | grep -q 'info quillvane::messages: Opened .*frame.json (4 nodes, 3 members)\.$' ||
  fail "the second message is not the opened project"
echo "title and start messages: ok"

before=$(frames)
sleep 5
idle=$(( $(frames) - before ))
[[ $idle -eq 0 ]] || fail "$idle frames ran in 5 s of idling"
echo "idle frames over 5 s: $idle"

at=$(widget "Analysis"); [[ -n $at ]] || fail "no Analysis menu logged"
click $at
at=$(widget "  Analysis settings…"); [[ -n $at ]] || fail "no Analysis settings entry logged"
click $at
click 464 349  # Second-order
t=$(title)
[[ $t == "*Small frame (frame.json) — Quillvane" ]] || fail "title after the theory change: '$t'"
echo "title after the theory change: $t"

"$python" "$close_script" Quillvane || fail "no close request sent"
sleep 0.5; settle
alive || fail "the close request ended the program despite unsaved changes"
discard_shown || fail "no unsaved-changes window after the close request ($(pixel 622 421))"
click 671 428   # Cancel
sleep 1
alive || fail "Cancel ended the program"
discard_shown && fail "the unsaved-changes window stayed after Cancel"
[[ $(title) == "*Small frame (frame.json) — Quillvane" ]] || fail "Cancel changed the document"
echo "close request asked; Cancel kept the program running"

"$python" "$close_script" Quillvane || fail "no second close request sent"
sleep 0.5; settle
alive || fail "the second close request ended the program without asking"
discard_shown || fail "no unsaved-changes window after the second close request"
xdotool mousemove 564 428 click 1   # Discard changes
for _ in $(seq 50); do alive || break; sleep 0.2; done
alive && fail "Discard did not end the program"
wait "$app_pid"; status=$?
app_pid=
[[ $status -eq 0 ]] || fail "exit status $status after Discard"
echo "Discard ended the program with status 0"
