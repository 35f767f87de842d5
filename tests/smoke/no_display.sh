#!/usr/bin/env bash
# Without a display: start line on stdout, "Error: ..." on stderr, exit status 1.
set -u
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
NO_COLOR=1 "$1" >"$out" 2>"$err"
status=$?
[[ $status -eq 1 ]] || { echo "exit status $status, expected 1"; exit 1; }
grep -qF "quillvane: starting Quillvane $2" "$out" || { echo "no start line:"; cat "$out"; exit 1; }
grep -q '^Error: ' "$err" || { echo "no error line:"; cat "$err"; exit 1; }
echo "no-display start failed as expected"
