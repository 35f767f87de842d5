#!/usr/bin/env bash
# A scripted run of the real program under a virtual X display: open the Members section of the
# project tree, right-click the row of member 2 and choose Delete; the Messages log then reports
# the deletion, and Ctrl+S writes the project without that member. Widgets are found through the UI recorder lines that the program logs at debug
# level (target quillvane::ui), never through fixed pixels.
set -u
app=$1
out=$(mktemp)
cfg=$(mktemp -d)
trap 'rm -rf "$out" "$cfg"' EXIT
fixture=$cfg/project.json
cp "$2" "$fixture"
export LIBGL_ALWAYS_SOFTWARE=1 NO_COLOR=1 QUILLVANE_CONFIG_DIR=$cfg SPDLOG_LEVEL="info,quillvane::ui=debug"
xvfb-run -a -s "-screen 0 1400x900x24" bash -c '
  app=$1; fixture=$2; out=$3
  "$app" "$fixture" >"$out" 2>&1 & pid=$!
  # The centre of the last logged widget whose label is exactly $1 (or ends with it when $2 is "suffix").
  centre() {
    python3 - "$out" "$1" "${2:-exact}" <<"PY"
import sys
path, label, mode = sys.argv[1], sys.argv[2], sys.argv[3]
found = None
for line in open(path, encoding="utf-8", errors="replace"):
    at = line.find("quillvane::ui: widget ")
    if at < 0: continue
    parts = line[at + len("quillvane::ui: widget "):].rstrip("\n").split(" ", 7)
    if len(parts) < 8: continue
    text = parts[7]
    if text == label or (mode == "suffix" and text.endswith(label)):
        x0, y0, x1, y1 = map(float, parts[3:7])
        found = (round((x0 + x1) / 2), round((y0 + y1) / 2))
print("" if found is None else "%d %d" % found)
PY
  }
  wait_for() {  # label [mode]: waits until the widget is logged, prints its centre
    for _ in $(seq 50); do
      c=$(centre "$@"); [[ -n $c ]] && { echo "$c"; return 0; }
      sleep 0.2; xdotool mousemove_relative 1 0 >/dev/null 2>&1
    done
    return 1
  }
  for _ in $(seq 50); do wid=$(xdotool search --name Quillvane 2>/dev/null | head -1); [[ -n $wid ]] && break; sleep 0.2; done
  [[ -n ${wid:-} ]] || { kill $pid; exit 2; }
  c=$(wait_for "Members (3)") || { kill $pid; exit 3; }
  xdotool mousemove --window "$wid" $c click 1
  c=$(wait_for "M2  N2 – N3  rigid–rigid") || { kill $pid; exit 4; }
  xdotool mousemove --window "$wid" $c click 3
  c=$(wait_for "  Delete" suffix) || { kill $pid; exit 5; }
  xdotool mousemove --window "$wid" $c click 1
  for _ in $(seq 25); do grep -q "tool-deleted\|Deleted 0 nodes, 1 member" "$out" && break; sleep 0.2; xdotool mousemove_relative 1 0; done
  # Keys are held across a frame: the toolkit reads key state once per frame.
  xdotool keydown ctrl; sleep 0.2; xdotool keydown s; sleep 0.2; xdotool keyup s; sleep 0.2; xdotool keyup ctrl
  for _ in $(seq 25); do grep -q "quillvane::messages: Saved " "$out" && break; sleep 0.2; xdotool mousemove_relative 1 0; done
  kill $pid; wait $pid 2>/dev/null; exit 0' _ "$app" "$fixture" "$out"
status=$?
[[ $status -eq 0 ]] || { echo "scripted run failed (status $status):"; grep -v "quillvane::ui" "$out"; exit 1; }
grep -q "info quillvane::messages: Deleted 0 nodes, 1 member, 0 supports, 0 nodal loads, 0 member loads." "$out" ||
  { echo "no deletion message:"; grep -v "quillvane::ui" "$out"; exit 1; }
python3 - "$fixture" <<"PY" || { echo "the saved file still has member 2:"; grep -v "quillvane::ui" "$out"; exit 1; }
import json, sys
members = json.load(open(sys.argv[1], encoding="utf-8"))["members"]
sys.exit(0 if len(members) == 2 and all(m["id"] != 2 for m in members) else 1)
PY
echo "member 2 deleted from the tree's row menu and saved"
