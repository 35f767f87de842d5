#!/usr/bin/env bash
# The node tool's fields as a quick hand types into them, in the real program under a virtual X
# display: one click into X, then "1", Tab, "2" and Enter in one burst, and Add node adds the
# node at (1, 2), not at (12, 0): Tab commits X and opens Y. Widgets are found through the UI
# recorder lines that the program logs at debug level (target quillvane::ui), never through
# fixed pixels.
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

wait_window
wait_title "* — Quillvane"
act xdotool mousemove --window "$wid" 640 400 key n
x_field=$(wait_centre node_x) || fail "no X field in the node tool's strip"
wait_widget node_y >/dev/null || fail "no Y field in the node tool's strip"

act xdotool mousemove --window "$wid" $x_field click 1 key 1 Tab 2
wait_until "the Y field's entry" in_entry node_y || fail "Tab did not open Y: $(widget node_y)"
not_in_entry node_x || fail "X is still in entry after Tab: $(widget node_x)"
if [[ -n $shot ]]; then
  quiet
  xwd -id "$wid" -silent | convert xwd:- "$shot" || fail "no shot"
  [[ -n $language ]] && exit 0
fi
act xdotool key Return
wait_until "the entry to close" not_in_entry node_y || fail "Enter left Y in entry"

add=$(wait_centre "Add node" suffix) || fail "no Add node button"
act xdotool mousemove --window "$wid" $add click 1
wait_log "quillvane::messages: Added node 5 at \(1\.000, 2\.000\) m\." ||
  fail "no node added at (1, 2): $(grep "Added node" "$log")"
echo "1, Tab, 2, Enter, Add node: node 5 at (1.000, 2.000) m"
