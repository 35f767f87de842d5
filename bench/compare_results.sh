#!/bin/sh
# Compares the results of two builds: runs each build's results_dump and compares the outputs.
#   bench/compare_results.sh OLD_RESULTS_DUMP NEW_RESULTS_DUMP [--quick] [--tolerance T]
# Without --tolerance the outputs must be identical byte for byte. With it, every word that is
# not a floating-point number must still be identical, and two numbers a, b of the same place
# may differ by |a − b| <= T × scale, where scale is the largest magnitude of that kind of value
# in the same section of the old output: a kind is the label of its line (or of the last labelled
# line, for the segment lines of a polynomial) with its column; the ratios of an equilibrium line
# (relative force and moment, algebraic residual, tolerance) and the relative residual of a
# buckling mode are measured against at least 1, the scale of a ratio, as residuals are rounding
# noise. A number is a hexadecimal or decimal floating-point word, also in brackets or in
# parentheses (the decimal copy of a load factor). Prints the first differences and the number of
# values that differ at all; fails when the outputs do not agree.
set -eu
usage() {
    echo "usage: $0 OLD_RESULTS_DUMP NEW_RESULTS_DUMP [--quick] [--tolerance T]" >&2
    exit 2
}
[ $# -ge 2 ] || usage
old_dump=$1
new_dump=$2
shift 2
quick=
tolerance=
while [ $# -gt 0 ]; do
    case $1 in
        --quick) quick=--quick ;;
        --tolerance)
            [ $# -ge 2 ] || usage
            tolerance=$2
            shift
            ;;
        *) usage ;;
    esac
    shift
done
old=$(mktemp)
new=$(mktemp)
trap 'rm -f "$old" "$new"' EXIT
if [ -n "$quick" ]; then
    "$old_dump" "$quick" > "$old"
    "$new_dump" "$quick" > "$new"
else
    "$old_dump" > "$old"
    "$new_dump" > "$new"
fi
if cmp -s "$old" "$new"; then
    echo "identical ($(wc -l < "$new") lines)"
    exit 0
fi
if [ -z "$tolerance" ]; then
    diff "$old" "$new" | head -40
    exit 1
fi
exec python3 - "$old" "$new" "$tolerance" <<'EOF'
import re
import sys

old_path, new_path, tolerance = sys.argv[1], sys.argv[2], float(sys.argv[3])
number = re.compile(r"^-?(0x[0-9a-f.]+p[+-]?\d+|\d+\.\d*(e[+-]?\d+)?|inf|nan)$")


def value(word):
    w = word.strip("[]()")
    if not number.match(w):
        return None
    return float.fromhex(w) if "x" in w else float(w)


def places(path):
    """Each line's words, with the kind of each number: (section, label, column)."""
    section, label, out = "", "", []
    with open(path) as f:
        for line in f:
            words = line.split()
            if line.startswith("== "):
                section = line.strip()
            elif words and value(words[0]) is None:
                label = words[0]
            out.append((line, [(w, value(w), (section, label, k)) for k, w in enumerate(words)]))
    return out


old, new = places(old_path), places(new_path)
if len(old) != len(new):
    print(f"line counts differ: {len(old)} and {len(new)}")
    sys.exit(1)
scale = {}
ratio_columns = range(8, 12)  # equilibrium: relative force, relative moment, residual, tolerance
mode_residual_column = 5  # mode alpha A (A) residual R
for _, words in old:
    for _, v, kind in words:
        if v is not None and abs(v) == abs(v):
            scale[kind] = max(scale.get(kind, 0.0), abs(v))
shown, differing, failed = 0, 0, False
for n, ((line_a, a), (line_b, b)) in enumerate(zip(old, new), 1):
    if line_a == line_b:
        continue
    problem = len(a) != len(b)
    for (wa, va, kind), (wb, vb, _) in zip(a, b):
        if wa == wb:
            continue
        if va is None or vb is None or va != va or vb != vb:
            problem = True
            continue
        differing += 1
        size = scale.get(kind, 0.0)
        if (kind[1] == "equilibrium" and kind[2] in ratio_columns) or (
            kind[1] == "mode" and kind[2] == mode_residual_column
        ):
            size = max(size, 1.0)
        if abs(va - vb) > tolerance * size:
            problem = True
    if problem:
        failed = True
        if shown < 20:
            shown += 1
            print(f"{n}: {line_a.rstrip()}\n{n}: {line_b.rstrip()}")
verdict = "outside" if failed else "within"
print(f"{differing} values differ; {verdict} {tolerance:g} of their scale")
sys.exit(1 if failed else 0)
EOF
