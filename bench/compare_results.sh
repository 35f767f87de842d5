#!/bin/sh
# Bit-identity check between two builds: runs each build's results_dump and compares the outputs
# byte for byte; prints the first differences and fails when they differ.
#   bench/compare_results.sh OLD_RESULTS_DUMP NEW_RESULTS_DUMP [--quick]
set -eu
if [ $# -lt 2 ]; then
    echo "usage: $0 OLD_RESULTS_DUMP NEW_RESULTS_DUMP [--quick]" >&2
    exit 2
fi
old=$(mktemp)
new=$(mktemp)
trap 'rm -f "$old" "$new"' EXIT
if [ $# -ge 3 ]; then
    "$1" "$3" > "$old"
    "$2" "$3" > "$new"
else
    "$1" > "$old"
    "$2" > "$new"
fi
if cmp -s "$old" "$new"; then
    echo "identical ($(wc -l < "$new") lines)"
else
    diff "$old" "$new" | head -40
    exit 1
fi
