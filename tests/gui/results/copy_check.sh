#!/usr/bin/env bash
# Scripted check of the Results tab under Xvfb: opens the beam project, solves it (F5), chooses
# Reactions, clicks the Support header twice (descending), clicks Copy as TSV and compares the
# system clipboard with the expected file. Positions are those of a 1400 × 900 screen with the
# default panel sizes.
#   tests/gui/results/copy_check.sh build/release/gui/quillvane
set -euo pipefail
binary=$(realpath "${1:?usage: copy_check.sh path/to/quillvane}")
data=$(cd "$(dirname "$0")/data" && pwd)
for tool in Xvfb xdotool xclip; do
  command -v "$tool" >/dev/null || { echo "copy_check: needs $tool (scripts/install-deps)" >&2; exit 2; }
done
for d in $(seq 150 199); do [[ -e /tmp/.X$d-lock ]] || break; done
export DISPLAY=":$d"
Xvfb "$DISPLAY" -screen 0 1400x900x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
trap 'kill "$app" 2>/dev/null; kill "$xvfb" 2>/dev/null; wait 2>/dev/null || true' EXIT
sleep 0.5
LIBGL_ALWAYS_SOFTWARE=1 "$binary" "$data/beam.json" >/dev/null 2>&1 & app=$!
sleep 3
click() { xdotool mousemove "$1" "$2"; sleep 0.3; xdotool click 1; sleep 0.4; xdotool mousemove 600 300; sleep 0.3; }
xdotool windowfocus "$(xdotool search --name Quillvane | head -1)"
sleep 0.3
xdotool mousemove 600 300 keydown F5; sleep 0.2; xdotool keyup F5; sleep 1
click 370 604  # Reactions
click 40 653   # Support: ascending
click 40 653   # Support: descending
click 50 632   # Copy as TSV
actual=$(mktemp)
xclip -o -selection clipboard >"$actual"
if cmp -s "$actual" "$data/beam_reactions_by_support_descending.tsv"; then
  echo "copy_check: clipboard equals the expected TSV"
else
  echo "copy_check: clipboard differs:" >&2
  diff "$actual" "$data/beam_reactions_by_support_descending.tsv" >&2 || true
  exit 1
fi
