#!/usr/bin/env bash
# Without a display: start line on stdout, "Error: ..." on stderr, exit status 1; the log in
# the file is coloured unless NO_COLOR is non-empty.
set -u
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
NO_COLOR=1 "$1" >"$out" 2>"$err"
status=$?
[[ $status -eq 1 ]] || { echo "exit status $status, expected 1"; exit 1; }
grep -qF "quillvane: starting Quillvane $2" "$out" || { echo "no start line:"; cat "$out"; exit 1; }
grep -q '^Error: ' "$err" || { echo "no error line:"; cat "$err"; exit 1; }
echo "no-display start failed as expected"

# The log is coloured also into a file, unless NO_COLOR is non-empty.
esc=$'\e['
for no_color in unset "" 1; do
  if [[ $no_color == unset ]]; then env -u NO_COLOR "$1" >"$out" 2>"$err"; else NO_COLOR=$no_color "$1" >"$out" 2>"$err"; fi
  if [[ $no_color == 1 ]]; then
    grep -qF "$esc" "$out" && { echo "colour codes with NO_COLOR=1:"; cat -v "$out"; exit 1; }
  else
    grep -qF "$esc" "$out" || { echo "no colour codes with NO_COLOR $no_color:"; cat -v "$out"; exit 1; }
  fi
done
echo "log colours follow NO_COLOR"
