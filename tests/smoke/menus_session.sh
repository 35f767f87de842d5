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
if [[ -z ${QV_MENUS_SESSION_INNER:-} ]]; then
  export QV_MENUS_SESSION_INNER=1
  exec xvfb-run -a -s "-screen 0 1400x900x24" bash "$0" "$@"
fi
app=$1 fixture=$2 shot=${3:-}
work=$(mktemp -d)
app_pid=
cleanup() {
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- log"; grep -v "quillvane::ui" "$work/log"; exit 1; }

mkdir -p "$work/config"
printf '{"theme": "light", "auto_solve": false}\n' >"$work/config/settings.json"
cp "$fixture" "$work/frame.json"
export LIBGL_ALWAYS_SOFTWARE=1 NO_COLOR=1 QUILLVANE_CONFIG_DIR="$work/config" TMPDIR="$work"
export SPDLOG_LEVEL="info,quillvane::ui=debug"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
"$app" "$work/frame.json" >"$work/log" 2>&1 & app_pid=$!

# The rectangle "x0 y0 x1 y1" of the last logged widget whose label is $1 (or ends with it when
# $2 is "suffix").
rect() {
  python3 - "$work/log" "$1" "${2:-exact}" <<"PY"
import sys
path, label, mode = sys.argv[1], sys.argv[2], sys.argv[3]
found = None
for line in open(path, encoding="utf-8", errors="replace"):
    at = line.find("quillvane::ui: widget ")
    if at < 0: continue
    parts = line[at + len("quillvane::ui: widget "):].rstrip("\n").split(" ", 7)
    if len(parts) < 8: continue
    text = parts[7]
    if text == label or (mode == "suffix" and text.endswith(label)):
        found = tuple(round(float(v)) for v in parts[3:7])
print("" if found is None else "%d %d %d %d" % found)
PY
}
centre_of() { set -- $1; echo "$(( ($1 + $3) / 2 )) $(( ($2 + $4) / 2 ))"; }
wait_rect() {  # label [mode]: waits until the widget is logged, prints its rectangle
  local r
  for _ in $(seq 50); do
    r=$(rect "$@"); [[ -n $r ]] && { echo "$r"; return 0; }
    sleep 0.2; xdotool mousemove_relative 1 0 >/dev/null 2>&1
  done
  return 1
}
alive() { kill -0 "$app_pid" 2>/dev/null; }
title() { xdotool getwindowname "$wid" 2>/dev/null; }
# Keys are tapped, pressed and released at once as by a quick hand: press and release reach the
# program in one event poll, and the tap must still be seen.
key() { xdotool key "$(IFS=+; echo "$*")"; }
shoot() { xwd -id "$wid" -silent | convert xwd:- "$1"; }
# Pixels of colour #rrggbb (each channel within $3) in rows $4..$5 of image $1 (all rows without).
count() {
  python3 - "$1" "$2" "$3" "${4:-0}" "${5:-100000}" <<"PY"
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
current=15803d   # the light theme's "current" chip colour
deformed=cc33aa  # the light theme's deformed shape

for _ in $(seq 100); do wid=$(xdotool search --name Quillvane 2>/dev/null | head -1); [[ -n $wid ]] && break; sleep 0.2; done
[[ -n ${wid:-} ]] || fail "no window"
for _ in $(seq 100); do [[ $(title) == *" — Quillvane" ]] && break; sleep 0.2; done
chip=$(wait_rect "Analysis: not run" suffix) || fail "no analysis chip"
read -r _ cy0 _ cy1 <<<"$chip"
sleep 0.5
shoot "$work/before.png"
[[ $(count "$work/before.png" $current 24 "$cy0" "$cy1") -eq 0 ]] || fail "the chip shows the current colour before F5"
[[ $(count "$work/before.png" $deformed 8) -eq 0 ]] || fail "a deformed shape before F5"
[[ $(title) != \** ]] || fail "unsaved changes at start: $(title)"

# The node tool (N), then a click on the empty canvas left of the fitted frame, halfway down
# between the toolbar rows and the bottom panel.
xdotool mousemove --window "$wid" 640 400
key n
xdotool mousemove --window "$wid" 262 $(( (cy0 - 200 + 100) / 2 )) click 1
for _ in $(seq 25); do grep -q "quillvane::messages: Added node 5" "$work/log" && break; sleep 0.2; xdotool mousemove_relative 1 0; done
grep -q "quillvane::messages: Added node 5" "$work/log" || fail "no node added"
for _ in $(seq 25); do [[ $(title) == \** ]] && break; sleep 0.2; done
[[ $(title) == "*Loaded frame (frame.json) — Quillvane" ]] || fail "title after the node: '$(title)'"
echo "node added; title: $(title)"

key F5
for _ in $(seq 50); do grep -q "quillvane::messages: Linear static analysis finished" "$work/log" && break; sleep 0.2; done
grep -q "quillvane::messages: Linear static analysis finished" "$work/log" || fail "no finished line after F5"
chip=$(wait_rect "Analysis: current" suffix) || fail "the chip does not read current"
read -r _ cy0 _ cy1 <<<"$chip"
xdotool mousemove --window "$wid" 640 $(( cy0 - 260 ))
sleep 1
shoot "$work/after.png"
[[ -n $shot ]] && cp "$work/after.png" "$shot"
chip_pixels=$(count "$work/after.png" $current 24 "$cy0" "$cy1")
deformed_pixels=$(count "$work/after.png" $deformed 8)
[[ $chip_pixels -gt 0 ]] || fail "no pixel of the current colour in the status bar"
[[ $deformed_pixels -gt 20 ]] || fail "no deformed shape ($deformed_pixels pixels)"
echo "after F5: $chip_pixels chip pixels, $deformed_pixels deformed-shape pixels"

key ctrl s
for _ in $(seq 50); do grep -q "quillvane::messages: Saved " "$work/log" && break; sleep 0.2; xdotool mousemove_relative 1 0; done
grep -q "quillvane::messages: Saved " "$work/log" || fail "no save message"
for _ in $(seq 25); do [[ $(title) != \** ]] && break; sleep 0.2; done
[[ $(title) == "Loaded frame (frame.json) — Quillvane" ]] || fail "title after saving: '$(title)'"
python3 - "$work/frame.json" <<"PY" || fail "the saved file does not hold five nodes"
import json, sys
nodes = json.load(open(sys.argv[1], encoding="utf-8"))["nodes"]
sys.exit(0 if len(nodes) == 5 else 1)
PY
ls "$work" | grep -q "autosave" && fail "a recovery copy was left: $(ls "$work")"
echo "saved: five nodes, no recovery copy"

c=$(wait_rect "File") || fail "no File menu"
xdotool mousemove --window "$wid" $(centre_of "$c") click 1
q=$(wait_rect "  Quit" suffix) || fail "no Quit entry"
xdotool mousemove --window "$wid" $(centre_of "$q")
sleep 0.3
xdotool click 1
for _ in $(seq 50); do alive || break; sleep 0.2; done
alive && fail "File > Quit did not end the program"
wait "$app_pid"; status=$?
app_pid=
[[ $status -eq 0 ]] || fail "exit status $status"
echo "File > Quit ended the program with status 0"
