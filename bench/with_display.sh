#!/usr/bin/env bash
# Runs a command under a virtual X display of its own (Xvfb, 1400 × 900, Mesa llvmpipe). Xvfb
# takes the first free display number itself and writes it back (-displayfd), so runs started at
# the same moment (ctest -j) never pick the same number, as xvfb-run -a can.
#   bench/with_display.sh COMMAND [ARGS...]
set -u
dir=$(mktemp -d)
xvfb=
cleanup() {
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$dir/display" >"$dir/log" 2>&1 &
xvfb=$!
for _ in $(seq 600); do
    grep -q '^[0-9]' "$dir/display" && break
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start:"; cat "$dir/log"; exit 1; }
    sleep 0.05
done
grep -q '^[0-9]' "$dir/display" || { echo "Xvfb did not start in 30 s"; exit 1; }
DISPLAY=":$(head -n 1 "$dir/display")" LIBGL_ALWAYS_SOFTWARE=1 "$@"
