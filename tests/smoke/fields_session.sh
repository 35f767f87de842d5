#!/usr/bin/env bash
# Typed values in the real program under a virtual X display, typed at full xdotool speed: a
# single click on the inspector's X field of a node, then "3,5" and Enter in the same burst, is
# refused (the node, the tool, the stage and the title stay as they were, nothing is analysed);
# "3.5" and Enter then move the node and Ctrl+S saves x = 3.5; "2.5" typed and Ctrl+S at once,
# without Enter, saves x = 2.5. A click on a field followed at once by N, V and 2 keeps them in
# the entry. Widgets are found through the UI recorder lines that the program logs at debug
# level (target quillvane::ui), never through fixed pixels.
# Usage: fields_session.sh QUILLVANE FIXTURE.json [SHOT_DIR]
set -u
app=$1 fixture=$2 shots=${3:-}
source "$(dirname "$0")/lib.sh"
smoke_setup
smoke_settings '{"theme": "light", "auto_solve": false}'
cp "$fixture" "$work/frame.json"
smoke_start "$app" "$work/frame.json"

shoot() { [[ -z $shots ]] || { quiet && xwd -id "$wid" -silent | convert xwd:- "$shots/$1"; }; }
analysed() { grep -q "quillvane::messages: .*analysis finished" "$log"; }
# The status bar's prompt, the last logged widget text starting "Click", ends with $1.
prompt_is() { [[ $(widget "  Click " part) == *"$1" ]]; }
stage_selected() { [[ $(widget " $1" suffix) == "segment enabled selected "* ]]; }
node3="N3  (4.000 m, 3.000 m)"
prompt_select="Click to select, Shift+click to add or remove, drag a box to select several"
prompt_node="Click to place a node"

wait_window
wait_title "* — Quillvane"
start_title=$(title)

# Node 3 selected through the project tree; its X field shows in the inspector.
c=$(wait_centre "Nodes (4)") || fail "no Nodes section in the tree"
act xdotool mousemove --window "$wid" $c click 1
c=$(wait_centre "$node3") || fail "no row of node 3"
act xdotool mousemove --window "$wid" $c click 1
x_field=$(wait_centre "X") || fail "no X field in the inspector"
quiet

# A click on the field, then N, V and 2 in the same burst: all go to the entry.
act xdotool mousemove --window "$wid" $x_field click 1 key n v 2
quiet
shoot fields_n_v_2.png
act xdotool key Escape
quiet
prompt_is "$prompt_select" || fail "N changed the tool: $(widget "  Click " part)"
stage_selected Geometry || fail "the stage changed: $(widget " Geometry" suffix)"
[[ $(title) == "$start_title" ]] || fail "the document changed: '$(title)'"
echo "click, N, V and 2 at once: nothing ran"

# The node tool, then "3,5" typed into the field at once after the click.
act xdotool mousemove --window "$wid" 640 400 key n
wait_until "the node tool" prompt_is "$prompt_node" || fail "N did not pick the node tool"
xdotool mousemove --window "$wid" $x_field click 1 type "3,5" || fail "no input"
act xdotool key Return
quiet
shoot fields_comma_refused.png
analysed && fail "an analysis ran"
prompt_is "$prompt_node" || fail "the tool changed: $(widget "  Click " part)"
stage_selected Geometry || fail "the stage changed: $(widget " Geometry" suffix)"
[[ -z $(widget "  Member load" suffix) ]] || fail "the member-load tool showed"
[[ $(title) == "$start_title" ]] || fail "the decimal comma changed the document: '$(title)'"
[[ -n $(widget "$node3") ]] || fail "node 3 moved"
echo "3,5 refused: node, tool, stage and title unchanged"

# "3.5" moves the node; Ctrl+S writes it.
xdotool mousemove --window "$wid" $x_field click 1 type "3.5" || fail "no input"
act xdotool key Return
quiet
moved() { [[ -n $(widget "N3  (3.500 m, 3.000 m)") ]]; }
wait_until "node 3 at x = 3.5" moved || fail "node 3 did not move to x = 3.5"
act xdotool key ctrl+s
wait_log "quillvane::messages: Saved " || fail "no save message"
"$SMOKE_PYTHON" - "$work/frame.json" <<"PY" || fail "the saved file does not hold x = 3.5 for node 3"
import json, sys
nodes = {n["id"]: n for n in json.load(open(sys.argv[1], encoding="utf-8"))["nodes"]}
sys.exit(0 if nodes[3]["x"] == 3.5 and nodes[3]["y"] == 3.0 else 1)
PY
analysed && fail "an analysis ran"
echo "3.5 entered and saved"

# "2.5" typed and Ctrl+S at once, no Enter: the entry commits first and the file holds x = 2.5.
saves=$(grep -c "quillvane::messages: Saved " "$log")
saved_again() { (($(grep -c "quillvane::messages: Saved " "$log") > saves)); }
act xdotool mousemove --window "$wid" $x_field click 1 key 2 period 5 ctrl+s
wait_until "a second save" saved_again || fail "Ctrl+S during the entry saved nothing"
"$SMOKE_PYTHON" - "$work/frame.json" <<"PY" || fail "the saved file does not hold x = 2.5 for node 3"
import json, sys
nodes = {n["id"]: n for n in json.load(open(sys.argv[1], encoding="utf-8"))["nodes"]}
sys.exit(0 if nodes[3]["x"] == 2.5 and nodes[3]["y"] == 3.0 else 1)
PY
[[ $(title) != \** ]] || fail "unsaved changes after Ctrl+S: $(title)"
echo "2.5 typed and Ctrl+S without Enter: saved"
