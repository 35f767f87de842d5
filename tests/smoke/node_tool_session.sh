#!/usr/bin/env bash
# The node tool's fields as a quick hand types into them, in the real program under a virtual X
# display, every burst at full xdotool speed: one click into X, then "1", Tab, "2": Tab commits X
# and opens Y; Enter then adds the node at (1, 2) and opens X again. "6" Tab "0" Enter "12" Tab "0"
# Enter adds two nodes, (6, 0) and (12, 0), one after the other; "6" Tab "0" Tab "3" Enter reaches
# Add node with the second Tab and presses it with Enter, the 3 falling on the button. The grid
# spacing and the stage stay as they were. Widgets are found through the UI recorder lines that
# the program logs at debug level (target quillvane::ui), never through fixed pixels.
# Usage: node_tool_session.sh QUILLVANE FIXTURE.json [SHOT.png [LANGUAGE]]
# With a shot, the window after "1", Tab, "2" (before Enter) is saved there; with a language the
# program shows it, and the run ends after the shot (the checks read English texts).
set -u
app=$1 fixture=$2 shot=${3:-} language=${4:-}
source "$(dirname "$0")/lib.sh"
smoke_setup
smoke_settings "{\"theme\": \"light\", \"auto_solve\": false${language:+, \"language\": \"$language\"}}"
cp "$fixture" "$work/frame.json"
smoke_start "$app" "$work/frame.json"

# The field's last logged line reads "field enabled selected …" while it is in entry.
in_entry() { [[ $(widget "$1") == "field enabled selected "* ]]; }
not_in_entry() { ! in_entry "$1"; }
added() { grep -c "quillvane::messages: Added node " "$log"; }
added_past() { (($(added) >= $1)); }
grid() { widget "Grid: " part | cut -d " " -f 8-; }
stage_selected() { [[ $(widget " $1" suffix) == "segment enabled selected "* ]]; }

wait_window
wait_title "* — Quillvane"
act xdotool mousemove --window "$wid" 640 400 key n
x_field=$(wait_centre node_x) || fail "no X field in the node tool's strip"
wait_widget node_y >/dev/null || fail "no Y field in the node tool's strip"
grid_before=$(grid)
[[ -n $grid_before ]] || fail "no grid spacing in the status bar"

act xdotool mousemove --window "$wid" $x_field click 1 key 1 Tab 2
wait_until "the Y field's entry" in_entry node_y || fail "Tab did not open Y: $(widget node_y)"
not_in_entry node_x || fail "X is still in entry after Tab: $(widget node_x)"
if [[ -n $shot ]]; then
  quiet
  xwd -id "$wid" -silent | convert xwd:- "$shot" || fail "no shot"
  [[ -n $language ]] && exit 0
fi
act xdotool key Return
wait_log "quillvane::messages: Added node 5 at \(1\.000, 2\.000\) m\." ||
  fail "Enter in Y added no node at (1, 2): $(grep "Added node" "$log")"
wait_until "X's entry again" in_entry node_x || fail "Enter did not open X again: $(widget node_x)"
echo "1, Tab, 2, Enter: node 5 at (1.000, 2.000) m, X open for the next node"
act xdotool key Escape
wait_until "the entry to close" not_in_entry node_x || fail "Escape left X in entry"

# Two nodes in one burst, the second typed at once after the first one's Enter.
before=$(added)
act xdotool mousemove --window "$wid" $x_field click 1 key 6 Tab 0 Return 1 2 Tab 0 Return
wait_until "two more nodes" added_past $((before + 2)) ||
  fail "not two nodes added: $(grep "Added node" "$log" | tail -n 2)"
log_has "quillvane::messages: Added node 6 at \(6\.000, 0\.000\) m\." ||
  fail "no node at (6, 0): $(grep "Added node" "$log" | tail -n 2)"
log_has "quillvane::messages: Added node 7 at \(12\.000, 0\.000\) m\." ||
  fail "no node at (12, 0): $(grep "Added node" "$log" | tail -n 2)"
[[ $(grid) == "$grid_before" ]] || fail "the grid spacing changed: $(grid), was $grid_before"
stage_selected Geometry || fail "the stage changed: $(widget " Geometry" suffix)"
echo "6, Tab, 0, Enter, 12, Tab, 0, Enter: nodes 6 and 7, grid unchanged"
act xdotool key Escape

# Tab from Y reaches Add node: the 3 is no grid spacing and no stage, Enter presses the button.
act xdotool mousemove --window "$wid" $x_field click 1 key 6 Tab 0 Tab 3 Return
wait_log "quillvane::messages: Node 6 already exists there\." ||
  fail "Enter on Add node did not press it: $(grep "quillvane::messages" "$log" | tail -n 2)"
[[ $(grid) == "$grid_before" ]] || fail "the grid spacing changed: $(grid), was $grid_before"
stage_selected Geometry || fail "the stage changed: $(widget " Geometry" suffix)"
echo "6, Tab, 0, Tab, 3, Enter: Add node pressed, grid and stage unchanged"
