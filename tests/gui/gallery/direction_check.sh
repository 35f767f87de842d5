#!/usr/bin/env bash
# Scripted check of the load input page of the widget gallery under Xvfb: clicks the Up button of
# the nodal force's direction buttons in the light pane, types "2.5 kN" into its magnitude and
# compares what the gallery prints with the expected vectors. Positions are those of a
# 1400 × 900 screen.
#   tests/gui/gallery/direction_check.sh build/release/tests/gui/gallery/widget_gallery
set -euo pipefail
binary=$(realpath "${1:?usage: direction_check.sh path/to/widget_gallery}")
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "direction_check: needs $tool (scripts/install-deps)" >&2; exit 2; }
done
for d in $(seq 150 199); do [[ -e /tmp/.X$d-lock ]] || break; done
export DISPLAY=":$d"
log=$(mktemp)
Xvfb "$DISPLAY" -screen 0 1400x900x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
trap 'kill "$app" 2>/dev/null; kill "$xvfb" 2>/dev/null; wait 2>/dev/null || true; rm -f "$log"' EXIT
sleep 0.5
LIBGL_ALWAYS_SOFTWARE=1 "$binary" 4 >"$log" 2>&1 & app=$!
sleep 8
xdotool mousemove 53 283 click 1   # Up (the nodal force, light pane)
sleep 0.5
xdotool mousemove 194 283 click 1  # its magnitude: opens the text entry
sleep 0.5
xdotool key ctrl+a
sleep 0.2
xdotool type --delay 80 "2.5 kN"
sleep 0.2
# Held for a while: a press and release within one frame is not seen by the toolkit.
xdotool keydown Return; sleep 0.2; xdotool keyup Return
sleep 0.8
expected=$'light: nodal force x = 0 N, y = 10000 N\nlight: nodal force x = 0 N, y = 2500 N'
actual=$(grep '^light: nodal force' "$log" || true)
if [[ $actual == "$expected" ]]; then
  echo "direction_check: the nodal force turned up and took 2.5 kN"
else
  echo "direction_check: unexpected output:" >&2
  echo "$actual" >&2
  exit 1
fi
