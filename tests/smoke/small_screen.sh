#!/usr/bin/env bash
# The first start (no settings file) on an 800 × 500 screen: the window opens wholly on it, at
# most the screen's size, and shows its status bar.
# Usage: small_screen.sh QUILLVANE
set -u
export SMOKE_SCREEN=800x500x24
source "$(dirname "$0")/lib.sh"
smoke_setup
[[ ! -e $QUILLVANE_CONFIG_DIR/settings.json ]] || fail "a settings file before the first start"
smoke_start "$1"
wait_window
wait_idle
geometry=$(xwininfo -id "$wid") || fail "no geometry of the window"
value() { sed -n "s/^ *$1: *\(-\?[0-9]*\).*/\1/p" <<<"$geometry" | head -n 1; }
x=$(value "Absolute upper-left X") y=$(value "Absolute upper-left Y")
w=$(value "Width") h=$(value "Height")
echo "window at $x,$y, $w × $h"
[[ -n $x && -n $y && -n $w && -n $h ]] || fail "unreadable geometry: $geometry"
((x >= 0 && y >= 0 && x + w <= 800 && y + h <= 500)) || fail "the window reaches off the 800 × 500 screen"
# The status bar, the lowest row of the window, is drawn inside it: its Messages button.
line=$(wait_widget "Analysis: " part) || fail "no status bar button"
set -- $(rect_of "$line")
echo "status bar button at $1,$2 – $3,$4"
(($4 <= h)) || fail "the status bar lies below the window's bottom"
kill "$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null
app_pid=
echo "the first start fits the small screen"
