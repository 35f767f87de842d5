#!/usr/bin/env bash
# The 3D view under a virtual X display, driven with xdotool: V switches to it, a primary drag
# turns the view, a click on the node at the view centre paints its selected dot, Shift+click
# removes it again, and Home fits the view after a wheel zoom.
# Usage: view3d.sh QUILLVANE PROJECT [SHOT_DIR]
set -u
export SPDLOG_LEVEL="info,quillvane::frame=trace,quillvane::view3d=debug"
source "$(dirname "$0")/lib.sh"
smoke_setup
shots=${3:-$work/shots}
mkdir -p "$shots"
# No automatic re-analysis: a worker result would deform the drawn shape under the pointer.
smoke_settings '{"auto_solve": false}'
smoke_start "$1" "$2"
wait_window

shot() {
  quiet
  xwd -root -silent | convert xwd:- "$shots/$1.png"
}
pixel() { convert "$shots/$1.png" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }
differ() { [[ $(compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1) != 0 ]]; }
act xdotool mousemove 600 300 click 1
# V, again until the view reports its rectangle (a key sent before the window takes input is
# lost).
for _ in 1 2 3 4 5; do
  act xdotool key --window "$wid" v
  log_has "view rect" && break
done
read -r x0 y0 x1 y1 < <(grep "view rect" "$log" | tail -1 | sed "s/.*view rect //")
[[ -n ${x1:-} ]] || fail "no view rect in the log"
cx=$(((${x0%.*} + ${x1%.*}) / 2)) cy=$(((${y0%.*} + ${y1%.*}) / 2))
away_x=$((${x0%.*} + 30)) away_y=$((${y1%.*} - 100))
act xdotool mousemove $away_x $away_y
shot 1_v
# A primary drag orbits.
act xdotool mousemove $((cx + 60)) $((cy + 80)) mousedown 1
for i in 1 2 3 4 5 6; do act xdotool mousemove $((cx + 60 + 15 * i)) $((cy + 80 + 4 * i)); done
act xdotool mouseup 1
act xdotool mousemove $away_x $away_y
shot 2_dragged
differ 1_v 2_dragged || fail "the drag did not change the view"
# The view turns about the middle node, which stays at the centre: click it.
act xdotool mousemove $cx $cy
act xdotool click 1
act xdotool mousemove $away_x $away_y
shot 3_selected
[[ $(pixel 3_selected $cx $cy) == DC6E00 ]] || fail "no selected dot: $(pixel 3_selected $cx $cy)"
halo=$(pixel 3_selected $((cx + 8)) $cy)
# Each step waits for its frames, so the click sees the modifier held. Shift goes through the
# server, as a keyboard's does, to the window under the pointer: a press sent to the window itself
# was now and then never seen, under the sanitizers.
act xdotool mousemove $cx $cy
act xdotool keydown shift
act xdotool click 1
act xdotool keyup shift
act xdotool mousemove $away_x $away_y
shot 4_removed
[[ $(pixel 4_removed $cx $cy) != DC6E00 ]] || fail "Shift+click kept the selection"
[[ $(pixel 4_removed $((cx + 8)) $cy) != "$halo" ]] || fail "the halo stayed"
# Zoom with the wheel, then Home fits again.
act xdotool mousemove $((cx + 150)) $((cy + 50)) click 4 click 4 click 4
act xdotool mousemove $away_x $away_y
shot 5_zoomed
differ 4_removed 5_zoomed || fail "the wheel did not zoom"
act xdotool key --window "$wid" Home
act xdotool key Home
shot 6_home
differ 4_removed 6_home && fail "Home did not fit the view again"
echo "3D view script passed"
