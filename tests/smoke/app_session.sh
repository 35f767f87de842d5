#!/usr/bin/env bash
# A scripted session with the real program under its own virtual X display (no window manager):
# the title and the logged start messages of a small project, no frames while idle, "*" in the
# title after the analysis theory changes, a close request that asks about the unsaved changes,
# Cancel keeps the program running, Discard ends it with status 0.
# Usage: app_session.sh QUILLVANE FIXTURE.json CLOSE_WINDOW.py PYTHON
set -u
app=$1 fixture=$2 close_script=$3
export SMOKE_PYTHON=$4
source "$(dirname "$0")/lib.sh"
smoke_setup
cp "$fixture" "$work/frame.json"
smoke_start "$app" "$work/frame.json"

click() { act xdotool mousemove "$1" "$2" click 1; }
click_widget() {
  local line
  line=$(wait_widget "$1" suffix) || fail "no widget '$1' logged"
  click $(centre_of "$line")
}
# The colour of one screen pixel as "srgb(r,g,b)".
pixel() { xwd -root -silent | convert xwd:- -format "%[pixel:p{$1,$2}]" info:; }
# The unsaved-changes window is up when its Discard button shows its danger fill.
discard_shown() { [[ $(pixel 622 421) == "srgb(185,28,28)" ]]; }
discard_gone() { ! discard_shown; }
close_request() { "$SMOKE_PYTHON" "$close_script" "$wid" || fail "no close request sent"; }

# The first frame replaces the start title "Quillvane" with the document's.
wait_window
wait_title "Small frame (frame.json) — Quillvane"
grep -n 'quillvane::messages' "$log" >"$work/messages"
sed -n 1p "$work/messages" | grep -q 'info quillvane::messages: Quillvane 0.1.0 started\.$' ||
  fail "the first message is not the start message"
sed -n 2p "$work/messages" | grep -q 'info quillvane::messages: Opened .*frame.json (4 nodes, 3 members)\.$' ||
  fail "the second message is not the opened project"
echo "title and start messages: ok"

wait_idle
before=$(frames)
sleep 5
idle=$(($(frames) - before))
[[ $idle -eq 0 ]] || fail "$idle frames ran in 5 s of idling"
echo "idle frames over 5 s: $idle"

click_widget "Analysis"
click_widget "  Analysis settings…"
click 464 349 # Second-order
wait_title "\*Small frame (frame.json) — Quillvane"
echo "title after the theory change: $(title)"

close_request
wait_until "the unsaved-changes window" discard_shown ||
  fail "no unsaved-changes window after the close request ($(pixel 622 421))"
click 671 428 # Cancel
wait_until "the unsaved-changes window to close" discard_gone || fail "the unsaved-changes window stayed after Cancel"
alive || fail "Cancel ended the program"
[[ $(title) == "*Small frame (frame.json) — Quillvane" ]] || fail "Cancel changed the document"
echo "close request asked; Cancel kept the program running"

close_request
wait_until "the unsaved-changes window" discard_shown || fail "no unsaved-changes window after the second close request"
xdotool mousemove 564 428 click 1 # Discard changes
wait_exit || fail "Discard did not end the program"
[[ $status -eq 0 ]] || fail "exit status $status after Discard"
echo "Discard ended the program with status 0"
