#!/usr/bin/env bash
# Under a virtual X display the window opens, shows frames and stays up until it is closed.
# Usage: window.sh QUILLVANE VERSION
set -u
source "$(dirname "$0")/lib.sh"
smoke_setup
smoke_start "$1"
wait_window
log_has "quillvane: starting Quillvane $2" || fail "no start line"
sleep 0.5
alive || fail "the window did not stay up"
echo "window opened"
