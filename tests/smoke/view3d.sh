#!/usr/bin/env bash
# The 3D view under a virtual X display, driven with xdotool: V switches to it, a primary drag
# turns the view, a click on the node at the view centre paints its selected dot, Shift+click
# removes it again, and Home fits the view after a wheel zoom.
#   view3d.sh QUILLVANE PROJECT [SHOT_DIR]
set -u
app=$1
project=$2
shots=${3:-$(mktemp -d)}
mkdir -p "$shots"
export LIBGL_ALWAYS_SOFTWARE=1 NO_COLOR=1
# Own settings without automatic re-analysis: a worker result would deform the drawn shape
# under the pointer.
export QUILLVANE_CONFIG_DIR=$shots/config
mkdir -p "$QUILLVANE_CONFIG_DIR"
printf '{"auto_solve": false}\n' >"$QUILLVANE_CONFIG_DIR/settings.json"
xvfb-run -a -s "-screen 0 1400x900x24" bash -c '
  set -u
  app=$1 project=$2 shots=$3
  log=$shots/log.txt
  SPDLOG_LEVEL=quillvane::view3d=debug "$app" "$project" >"$log" 2>&1 & pid=$!
  trap "kill $pid 2>/dev/null" EXIT
  for _ in $(seq 50); do
    sleep 0.2
    w=$(xdotool search --name Quillvane 2>/dev/null | head -1)
    [[ -n $w ]] && break
  done
  [[ -n ${w:-} ]] || { echo "no window"; exit 2; }
  sleep 1
  shot() { xwd -root -silent | convert xwd:- "$shots/$1.png"; }
  pixel() { convert "$shots/$1.png" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }
  differ() { [[ $(compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1) != 0 ]]; }
  xdotool windowfocus "$w"; sleep 0.2
  xdotool mousemove 600 300 click 1; sleep 0.3
  # V, again until the view reports its rectangle (a key sent before the window takes input
  # is lost).
  for _ in 1 2 3 4 5; do
    xdotool key --window "$w" v
    for _ in $(seq 15); do sleep 0.2; grep -q "view rect" "$log" && break 2; done
  done
  sleep 0.5
  read -r x0 y0 x1 y1 < <(grep "view rect" "$log" | tail -1 | sed "s/.*view rect //")
  [[ -n ${x1:-} ]] || { echo "no view rect in the log"; exit 3; }
  cx=$(( (${x0%.*} + ${x1%.*}) / 2 )); cy=$(( (${y0%.*} + ${y1%.*}) / 2 ))
  away_x=$(( ${x0%.*} + 30 )); away_y=$(( ${y1%.*} - 100 ))
  xdotool mousemove $away_x $away_y; sleep 0.5; shot 1_v
  # A primary drag orbits.
  xdotool mousemove $((cx + 60)) $((cy + 80)) mousedown 1; sleep 0.2
  for i in 1 2 3 4 5 6; do xdotool mousemove $((cx + 60 + 15 * i)) $((cy + 80 + 4 * i)); sleep 0.05; done
  xdotool mouseup 1; sleep 0.2; xdotool mousemove $away_x $away_y; sleep 0.5; shot 2_dragged
  differ 1_v 2_dragged || { echo "the drag did not change the view"; exit 4; }
  # The view turns about the middle node, which stays at the centre: click it.
  xdotool mousemove $cx $cy; sleep 0.3; xdotool click 1; sleep 0.3; xdotool mousemove $away_x $away_y; sleep 0.5; shot 3_selected
  [[ $(pixel 3_selected $cx $cy) == DC6E00 ]] || { echo "no selected dot: $(pixel 3_selected $cx $cy)"; exit 5; }
  halo=$(pixel 3_selected $((cx + 8)) $cy)
  # Each step waits for a frame, so the click sees the modifier held.
  xdotool mousemove $cx $cy; sleep 0.3; xdotool keydown --window "$w" shift; sleep 0.3
  xdotool click 1; sleep 0.3; xdotool keyup --window "$w" shift; sleep 0.3
  xdotool mousemove $away_x $away_y; sleep 0.5; shot 4_removed
  [[ $(pixel 4_removed $cx $cy) != DC6E00 ]] || { echo "Shift+click kept the selection"; exit 6; }
  [[ $(pixel 4_removed $((cx + 8)) $cy) != "$halo" ]] || { echo "the halo stayed"; exit 6; }
  # Zoom with the wheel, then Home fits again.
  xdotool mousemove $((cx + 150)) $((cy + 50)) click 4 click 4 click 4; sleep 0.3
  xdotool mousemove $away_x $away_y; sleep 0.5; shot 5_zoomed
  differ 4_removed 5_zoomed || { echo "the wheel did not zoom"; exit 7; }
  xdotool windowfocus "$w"; xdotool key --window "$w" Home; sleep 0.3; xdotool key Home; sleep 0.5; shot 6_home
  differ 4_removed 6_home && { echo "Home did not fit the view again"; exit 8; }
  exit 0' _ "$app" "$project" "$shots"
status=$?
[[ $status -eq 0 ]] && echo "3D view script passed; shots in $shots"
exit $status
