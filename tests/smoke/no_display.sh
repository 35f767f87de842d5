#!/usr/bin/env bash
# Without a display: start line on stdout, "Error: ..." on stderr, exit status 1; the log in
# the file is coloured unless NO_COLOR is non-empty.
# Usage: no_display.sh QUILLVANE VERSION
set -u
source "$(dirname "$0")/lib.sh"
smoke_setup --no-display
out="$work/log.out" err="$work/log.err"
NO_COLOR=1 "$1" >"$out" 2>"$err"
status=$?
log=$out
[[ $status -eq 1 ]] || fail "exit status $status, expected 1"
grep -qF "quillvane: starting Quillvane $2" "$out" || fail "no start line"
log=$err
grep -q '^Error: ' "$err" || fail "no error line"
echo "no-display start failed as expected"

# The log is coloured also into a file, unless NO_COLOR is non-empty.
esc=$'\e['
for no_color in unset "" 1; do
  log="$work/log.colour-${no_color:-empty}"
  if [[ $no_color == unset ]]; then env -u NO_COLOR "$1" >"$log" 2>&1; else NO_COLOR=$no_color "$1" >"$log" 2>&1; fi
  if [[ $no_color == 1 ]]; then
    grep -qF "$esc" "$log" && fail "colour codes with NO_COLOR=1"
  else
    grep -qF "$esc" "$log" || fail "no colour codes with NO_COLOR $no_color"
  fi
done
echo "log colours follow NO_COLOR"
