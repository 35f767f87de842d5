#!/usr/bin/env bash
# A scripted session of the real program under a virtual X display, driven with xdotool: the
# node tool adds a node (the title gains "*"), F5 analyses (the log holds the finished line, the
# status chip turns to the "current" green and the deformed shape is drawn), Ctrl+S saves (the
# title loses "*", the file has one more node and no recovery copy is left) and File > Quit ends
# the program with status 0. The shortcuts are quick taps, never held across a frame. Widgets
# are found through the UI recorder lines that the program logs at debug level (target
# quillvane::ui), never through fixed pixels; only the empty canvas spot for the new node is
# chosen beside the fitted frame.
# Usage: menus_session.sh QUILLVANE FIXTURE.json [SHOT.png]
set -u
app=$1 fixture=$2 shot=${3:-}
source "$(dirname "$0")/lib.sh"
smoke_setup
smoke_settings '{"theme": "light", "auto_solve": false}'
cp "$fixture" "$work/frame.json"
smoke_start "$app" "$work/frame.json"

# Keys are tapped, pressed and released at once as by a quick hand: press and release reach the
# program in one event poll, and the tap must still be seen.
key() { act xdotool key "$(IFS=+; echo "$*")"; }
shoot() { quiet && xwd -id "$wid" -silent | convert xwd:- "$1"; }
# Pixels of colour #rrggbb (each channel within $3) in rows $4..$5 of image $1 (all rows without).
count() {
  "$SMOKE_PYTHON" - "$1" "$2" "$3" "${4:-0}" "${5:-100000}" <<"PY"
import subprocess, sys
path, colour, tol, y0, y1 = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
w, h = map(int, subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True).stdout.split())
want = [int(colour[i:i + 2], 16) for i in (0, 2, 4)]
n = 0
for y in range(max(0, y0), min(h, y1 + 1)):
    row = data[3 * w * y: 3 * w * (y + 1)]
    for x in range(w):
        p = row[3 * x: 3 * x + 3]
        if all(abs(p[i] - want[i]) <= tol for i in range(3)): n += 1
print(n)
PY
}
current=15803d  # the light theme's "current" chip colour
deformed=cc33aa # the light theme's deformed shape

wait_window
wait_title "* — Quillvane"
chip=$(rect "Analysis: not run" suffix) || fail "no analysis chip"
read -r _ cy0 _ cy1 <<<"$chip"
act xdotool mousemove --window "$wid" 640 400
shoot "$work/before.png"
[[ $(count "$work/before.png" $current 24 "$cy0" "$cy1") -eq 0 ]] || fail "the chip shows the current colour before F5"
[[ $(count "$work/before.png" $deformed 8) -eq 0 ]] || fail "a deformed shape before F5"
[[ $(title) != \** ]] || fail "unsaved changes at start: $(title)"

# The node tool (N), then a click on the empty canvas left of the fitted frame, halfway down
# between the toolbar rows and the bottom panel.
key n
act xdotool mousemove --window "$wid" 262 $(((cy0 - 200 + 100) / 2)) click 1
wait_log "quillvane::messages: Added node 5" || fail "no node added"
wait_title "\*Loaded frame (frame.json) — Quillvane"
echo "node added; title: $(title)"

key F5
wait_log "quillvane::messages: Linear static analysis finished" || fail "no finished line after F5"
chip=$(rect "Analysis: current" suffix) || fail "the chip does not read current"
read -r _ cy0 _ cy1 <<<"$chip"
act xdotool mousemove --window "$wid" 640 $((cy0 - 260))
shoot "$work/after.png"
[[ -n $shot ]] && cp "$work/after.png" "$shot"
chip_pixels=$(count "$work/after.png" $current 24 "$cy0" "$cy1")
deformed_pixels=$(count "$work/after.png" $deformed 8)
[[ $chip_pixels -gt 0 ]] || fail "no pixel of the current colour in the status bar"
[[ $deformed_pixels -gt 20 ]] || fail "no deformed shape ($deformed_pixels pixels)"
echo "after F5: $chip_pixels chip pixels, $deformed_pixels deformed-shape pixels"

key ctrl s
wait_log "quillvane::messages: Saved " || fail "no save message"
wait_title "Loaded frame (frame.json) — Quillvane"
"$SMOKE_PYTHON" - "$work/frame.json" <<"PY" || fail "the saved file does not hold five nodes"
import json, sys
nodes = json.load(open(sys.argv[1], encoding="utf-8"))["nodes"]
sys.exit(0 if len(nodes) == 5 else 1)
PY
ls "$work" "$TMPDIR" | grep -q "autosave" && fail "a recovery copy was left: $(ls "$work" "$TMPDIR")"
echo "saved: five nodes, no recovery copy"

quit_from_menu
