#!/usr/bin/env bash
# Typed values in the real program under a virtual X display, typed at full xdotool speed: a
# single click on the inspector's X field of a node, then "3,5" and Enter in the same burst, is
# refused (the node, the tool, the stage and the title stay as they were, nothing is analysed);
# "3.5" and Enter then move the node and Ctrl+S saves x = 3.5. A click on a field followed at
# once by F5 and N runs neither. Widgets are found through the UI recorder lines that the program
# logs at debug level (target quillvane::ui), never through fixed pixels.
# Usage: fields_session.sh QUILLVANE FIXTURE.json [SHOT_DIR]
set -u
if [[ -z ${QV_FIELDS_SESSION_INNER:-} ]]; then
  export QV_FIELDS_SESSION_INNER=1
  exec xvfb-run -a -s "-screen 0 1400x900x24" bash "$0" "$@"
fi
app=$1 fixture=$2 shots=${3:-}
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

# The last logged line of the widget whose label is $1 (or ends with it when $2 is "suffix",
# contains it when "part"), as "kind state selected x0 y0 x1 y1 label".
last() {
  python3 - "$work/log" "$1" "${2:-exact}" <<"PY"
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
centre_of() { set -- $1; echo "$(( ($4 + $6) / 2 )) $(( ($5 + $7) / 2 ))"; }
wait_for() {  # label [mode]: waits until the widget is logged, prints its centre
  local r
  for _ in $(seq 50); do
    r=$(last "$@"); [[ -n $r ]] && { centre_of "$r"; return 0; }
    sleep 0.2; xdotool mousemove_relative 1 0 >/dev/null 2>&1
  done
  return 1
}
# Gives the program time for the frames of a burst, with a pointer nudge for each.
settle() { for _ in 1 2 3 4 5; do sleep 0.2; xdotool mousemove_relative 1 0; done; }
title() { xdotool getwindowname "$wid" 2>/dev/null; }
shoot() { [[ -n $shots ]] && xwd -id "$wid" -silent | convert xwd:- "$shots/$1"; }
analysed() { grep -q "quillvane::messages: .*analysis finished" "$work/log"; }
# The status bar's prompt, the last logged widget text starting "Click", ends with $1.
prompt_is() { [[ $(last "  Click " part) == *"$1" ]]; }
stage_selected() { [[ $(last " $1" suffix) == "segment enabled selected "* ]]; }
node3="N3  (4.000 m, 3.000 m)"
prompt_select="Click to select, Shift+click to add or remove, drag a box to select several"
prompt_node="Click to place a node"

for _ in $(seq 100); do wid=$(xdotool search --name Quillvane 2>/dev/null | head -1); [[ -n $wid ]] && break; sleep 0.2; done
[[ -n ${wid:-} ]] || fail "no window"
for _ in $(seq 100); do [[ $(title) == *" — Quillvane" ]] && break; sleep 0.2; done
start_title=$(title)

# Node 3 selected through the project tree; its X field shows in the inspector.
c=$(wait_for "Nodes (4)") || fail "no Nodes section in the tree"
xdotool mousemove --window "$wid" $c click 1
c=$(wait_for "$node3") || fail "no row of node 3"
xdotool mousemove --window "$wid" $c click 1
x_field=$(wait_for "X") || fail "no X field in the inspector"
settle

# A click on the field, then F5 and N in the same burst: both go to the entry.
xdotool mousemove --window "$wid" $x_field click 1 key F5 n
settle
shoot fields_f5_n.png
xdotool key Escape
settle
analysed && fail "F5 analysed while the field had been clicked"
prompt_is "$prompt_select" || fail "N changed the tool: $(last "  Click " part)"
stage_selected Geometry || fail "the stage changed: $(last " Geometry" suffix)"
[[ $(title) == "$start_title" ]] || fail "the document changed: '$(title)'"
echo "click, F5 and N at once: nothing ran"

# The node tool, then "3,5" typed into the field at once after the click.
xdotool mousemove --window "$wid" 640 400 key n
for _ in $(seq 25); do prompt_is "$prompt_node" && break; sleep 0.2; xdotool mousemove_relative 1 0; done
prompt_is "$prompt_node" || fail "N did not pick the node tool"
xdotool mousemove --window "$wid" $x_field click 1 type "3,5"
xdotool key Return
settle
shoot fields_comma_refused.png
analysed && fail "an analysis ran"
prompt_is "$prompt_node" || fail "the tool changed: $(last "  Click " part)"
stage_selected Geometry || fail "the stage changed: $(last " Geometry" suffix)"
[[ -z $(last "  Member load" suffix) ]] || fail "the member-load tool showed"
[[ $(title) == "$start_title" ]] || fail "the decimal comma changed the document: '$(title)'"
[[ -n $(last "$node3") ]] || fail "node 3 moved"
echo "3,5 refused: node, tool, stage and title unchanged"

# "3.5" moves the node; Ctrl+S writes it.
xdotool mousemove --window "$wid" $x_field click 1 type "3.5"
xdotool key Return
settle
[[ -n $(last "N3  (3.500 m, 3.000 m)") ]] || fail "node 3 did not move to x = 3.5"
xdotool key ctrl+s
for _ in $(seq 50); do grep -q "quillvane::messages: Saved " "$work/log" && break; sleep 0.2; xdotool mousemove_relative 1 0; done
grep -q "quillvane::messages: Saved " "$work/log" || fail "no save message"
python3 - "$work/frame.json" <<"PY" || fail "the saved file does not hold x = 3.5 for node 3"
import json, sys
nodes = {n["id"]: n for n in json.load(open(sys.argv[1], encoding="utf-8"))["nodes"]}
sys.exit(0 if nodes[3]["x"] == 3.5 and nodes[3]["y"] == 3.0 else 1)
PY
analysed && fail "an analysis ran"
echo "3.5 entered and saved"
