#!/usr/bin/env bash
# Under a virtual X display the window opens and stays up until it is closed.
set -u
out=$(mktemp)
trap 'rm -f "$out"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1 NO_COLOR=1
xvfb-run -a -s "-screen 0 1400x900x24" bash -c '
  "$1" >"$2" 2>&1 & app=$!
  for _ in $(seq 50); do
    sleep 0.2
    if xwininfo -root -tree 2>/dev/null | grep -q "Quillvane"; then kill $app; wait $app; exit 0; fi
    kill -0 $app 2>/dev/null || exit 3
  done
  kill $app; exit 2' _ "$1" "$out"
status=$?
grep -qF "quillvane: starting Quillvane $2" "$out" || { echo "no start line:"; cat "$out"; exit 1; }
[[ $status -eq 0 ]] || { echo "window did not open (status $status):"; cat "$out"; exit 1; }
echo "window opened"
