#!/bin/sh
# Pixel-identity check of the canvas benches: renders each case's frame with the given bench build
# (under xvfb-run with llvmpipe), writes the frames (NAME.rgba) and the toolkit's draw data
# (NAME.draw) into OUT_DIR and, with a REFERENCE_DIR of dumps from another build, compares them
# byte for byte. Fails when any frame differs; a draw list that differs while its frame is the
# same (the same pixels drawn otherwise) is only reported, with both lists' sizes.
#   bench/compare_frames.sh BENCH_BUILD_DIR OUT_DIR [REFERENCE_DIR]
set -eu
if [ $# -lt 2 ]; then
    echo "usage: $0 BENCH_BUILD_DIR OUT_DIR [REFERENCE_DIR]" >&2
    exit 2
fi
mkdir -p "$2"
out=$(cd "$2" && pwd)
for b in bench_canvas_gui bench_results_canvas_gui; do
    QV_FRAME_DUMP="$out" QV_DRAW_DUMP="$out" xvfb-run -a -s "-screen 0 1400x900x24" \
        env LIBGL_ALWAYS_SOFTWARE=1 "$1/bench/$b" --benchmark_filter=Frame > /dev/null
done
[ $# -ge 3 ] || exit 0
status=0
for f in "$3"/*.rgba; do
    name=$(basename "$f")
    if cmp -s "$f" "$out/$name"; then
        echo "identical $name"
    else
        echo "DIFFERS $name: $(cmp -l "$f" "$out/$name" 2>/dev/null | wc -l) bytes"
        status=1
    fi
done
for f in "$3"/*.draw; do
    [ -e "$f" ] || continue
    name=$(basename "$f")
    if ! cmp -s "$f" "$out/$name"; then
        echo "draw list changed $name: $(wc -c < "$f") -> $(wc -c < "$out/$name" 2>/dev/null || echo 0) bytes"
    fi
done
exit $status
