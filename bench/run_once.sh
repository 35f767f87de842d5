#!/usr/bin/env bash
# Runs a benchmark executable once over its small instances (those without arguments or whose
# first argument is 10), with the least time each: a check that every benchmark runs to its end
# without an error, not a measurement. QV_BENCH_ONCE tells suites with a fixed number of
# iterations to run one.
set -u
out=$(QV_BENCH_ONCE=1 "$1" --benchmark_min_time=0.000001 --benchmark_filter='^[^/]+(/10(/[0-9]+)*)?(/[a-z]|$)' 2>&1)
status=$?
echo "$out"
[[ $status -eq 0 ]] || { echo "exit status $status"; exit 1; }
if grep -q 'ERROR OCCURRED' <<<"$out"; then echo "a benchmark reported an error"; exit 1; fi
# The table's rows end in an iteration count.
grep -qE '^[A-Za-z_]+[^ ]* +[0-9.]+ [mun]?s +[0-9.]+ [mun]?s +[0-9]+' <<<"$out" ||
    { echo "no benchmark ran: give the suite an instance with first argument 10"; exit 1; }
