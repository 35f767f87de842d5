#!/usr/bin/env bash
# A report export stopped from the status bar, in the real program under a virtual X display:
# the loaded frame with 120 load cases (a report of some minutes with its drawings), F5, File >
# Export report (DOCX)…, Export… with the file dialog answered by a stand-in zenity. The window
# closes at once and frames keep coming while the report is built; after half a second the
# status bar shows the progress line with its Cancel button. Cancel ends the export with the
# "Export cancelled" message, no file and no partial file in the target's folder, and the
# program then quits with status 0. Widgets are found through the UI recorder's log lines.
# Usage: export_cancel.sh QUILLVANE FIXTURE.json [SHOT.png]
set -u
app=$1 fixture=$2 shot=${3:-}
source "$(dirname "$0")/lib.sh"
smoke_setup
smoke_settings '{"theme": "light", "auto_solve": false}'
mkdir -p "$work/bin" "$work/out"
# The stand-in file dialog: every save goes to out/report.docx.
cat >"$work/bin/zenity" <<SH
#!/usr/bin/env bash
echo "$work/out/report.docx"
SH
chmod +x "$work/bin/zenity"
export PATH="$work/bin:$PATH"
"$SMOKE_PYTHON" - "$fixture" "$work/frame.json" <<"PY"
import json, sys
d = json.load(open(sys.argv[1], encoding="utf-8"))
d["load_cases"] = [{"id": i, "name": f"Case {i}", "active": True} for i in range(1, 121)]
d["nodal_loads"] = [{"id": i, "load_case_id": i, "node_id": 2, "fx": 1000.0 * i, "fy": -500.0, "mz": 0.0}
                    for i in range(1, 121)]
json.dump(d, open(sys.argv[2], "w", encoding="utf-8"))
PY
smoke_start "$app" "$work/frame.json"

shoot() { quiet && xwd -id "$wid" -silent | convert xwd:- "$1"; }

wait_window
act xdotool key F5
wait_log "quillvane::messages: Linear static analysis finished" || fail "no finished line after F5"

file_entry "Export report (DOCX)…"
b=$(rect "Export…" suffix) || fail "no Export… button in the report window"
mark
before=$(frames)
act xdotool mousemove --window "$wid" $(centre_of "_ _ _ $b") click 1

# The progress line and its Cancel button, frames going on meanwhile.
line=$(wait_widget "Exporting report.docx…" part) || fail "no progress line in the status bar"
echo "progress line: ${line#* * * * * * * }"
x=$(rect "Cancel") || fail "no Cancel button beside the progress line"
wait_widget "%" part >/dev/null || fail "no percentage in the progress line"
mark
wait_frames 3 || fail "no frames while the report is built"
[[ -f $work/out/report.docx ]] && fail "the report was written before it was stopped"
if [[ -n $shot ]]; then
  quiet
  xwd -id "$wid" -silent | convert xwd:- "$shot"
fi
echo "frames while exporting: $(($(frames) - before))"
click_rect "$x"
wait_log "quillvane::messages: Export cancelled: " || fail "no cancelled message"
leftover=$(ls -A "$work/out")
[[ -z $leftover ]] || fail "the stopped export left files: $leftover"
# The frame that takes the outcome draws no progress line, nor does any after it.
at=$(grep -n "quillvane::messages: Export cancelled: " "$log" | head -n 1 | cut -d: -f1)
mark
wait_frames 3 || fail "no frames after the cancel"
tail -n +"$at" "$log" | grep -q "quillvane::ui: widget .*Exporting report.docx" && fail "the progress line stayed"
echo "cancelled: no file, no partial file in the target's folder"

quit_from_menu
