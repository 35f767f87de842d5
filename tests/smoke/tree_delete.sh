#!/usr/bin/env bash
# A scripted run of the real program under a virtual X display: open the Members section of the
# project tree, right-click the row of member 2 and choose Delete; the Messages log then reports
# the deletion, and Ctrl+S writes the project without that member. Widgets are found through
# the UI recorder lines that the program logs at debug level (target quillvane::ui), never
# through fixed pixels.
# Usage: tree_delete.sh QUILLVANE FIXTURE.json
set -u
source "$(dirname "$0")/lib.sh"
smoke_setup
fixture=$work/project.json
cp "$2" "$fixture"
smoke_start "$1" "$fixture"
wait_window
click_on() {  # label mode button
  local line
  line=$(wait_widget "$1" "$2") || fail "no widget '$1'"
  act xdotool mousemove --window "$wid" $(centre_of "$line") click "$3"
}
click_on "Members (3)" exact 1
click_on "M2  N2 – N3  rigid–rigid" exact 3
click_on "  Delete" suffix 1
wait_log "Deleted 0 nodes, 1 member" || fail "no deletion message"
log_has "info quillvane::messages: Deleted 0 nodes, 1 member, 0 supports, 0 nodal loads, 0 member loads\.$" ||
  fail "the deletion message differs"
# Keys are held across a frame: the toolkit reads key state once per frame.
act xdotool keydown ctrl
act xdotool keydown s
act xdotool keyup s
act xdotool keyup ctrl
wait_log "quillvane::messages: Saved " || fail "no save message"
"$SMOKE_PYTHON" - "$fixture" <<"PY" || fail "the saved file still has member 2"
import json, sys
members = json.load(open(sys.argv[1], encoding="utf-8"))["members"]
sys.exit(0 if len(members) == 2 and all(m["id"] != 2 for m in members) else 1)
PY
echo "member 2 deleted from the tree's row menu and saved"
