#!/usr/bin/env bash
# A close of the window while an SVG export of the 100 × 100 portal frame (20,100 members) runs, in
# the real program under a virtual X display: F5, File > Export SVG…, the M diagram, Export…; the
# stand-in zenity that answers the file dialog sends a close request as a window manager would
# before it answers, so that the close comes in the first frame of the export. The close does not
# end the program: it asks whether to wait for the export, stop it and close, or keep working.
# "Stop and close" stops the export within a second (the log's cancelled line, written as the
# window closes, against the click) and ends the program with status 0 (its teardown and, in a
# sanitizer build, the leak check take what they take); the target's folder holds no file and no
# partial file.
# Usage: export_close.sh QUILLVANE PORTAL_FILE_WRITER CLOSE_WINDOW.py PYTHON [SHOT.png]
set -u
app=$1 portal_writer=$2 close_script=$3 shot=${5:-}
export SMOKE_PYTHON=$4
source "$(dirname "$0")/lib.sh"
smoke_setup
smoke_settings '{"theme": "light", "auto_solve": false}'
mkdir -p "$work/bin" "$work/out"
export PATH="$work/bin:$PATH"
"$portal_writer" 100 "$work/portal.json" || fail "the portal project file was not written"
smoke_start "$app" "$work/portal.json"

# The last logged rectangle of the question's Stop button, found without reading the log whole
# again and again: the export goes on meanwhile.
stop_logged() { grep -q "quillvane::ui: widget button enabled - .*  Stop and close$" "$log"; }
stop_rect() {
  grep "quillvane::ui: widget button enabled - .*  Stop and close$" "$log" | tail -n 1 |
    awk '{ for (i = 1; i <= NF; ++i) if ($i == "widget") { print $(i + 4), $(i + 5), $(i + 6), $(i + 7); exit } }'
}

wait_window
# The stand-in file dialog: the close request, then every save to out/portal.svg.
cat >"$work/bin/zenity" <<SH
#!/usr/bin/env bash
"$SMOKE_PYTHON" "$close_script" "$wid" >&2 || exit 2
echo "$work/out/portal.svg"
SH
chmod +x "$work/bin/zenity"
act xdotool key F5
wait_log "quillvane::messages: Linear static analysis finished" || fail "no finished line after F5"

file_entry "Export SVG…"
m=$(rect "M") || fail "no M diagram choice in the SVG window"
click_rect "$m"
b=$(rect "Export…" suffix) || fail "no Export… button in the SVG window"
xdotool mousemove --window "$wid" $(centre_of "_ _ _ $b") click 1 || fail "input failed"

wait_until "the question" stop_logged ||
  fail "no question after the close request$(log_has 'Exported ' && echo ': the export had ended before it')"
# Its first frame lays the window out; it is centred from the second on.
at=$(($(frames) + 2))
wait_until "the question's second frame" frames_past "$at" || fail "no frames under the question"
[[ -n $shot ]] && xwd -id "$wid" -silent | convert xwd:- "$shot"
started=$(date +%s.%N)
xdotool mousemove --window "$wid" $(centre_of "_ _ _ $(stop_rect)") click 1 || fail "input failed"
wait_exit || fail "Stop and close did not end the program"
ended=$(date +%s.%N)
[[ $status -eq 0 ]] || fail "exit status $status after Stop and close"
log_has "quillvane::messages: Exported " && fail "the export ended under the question: it was not stopped"
cancelled=$(grep -m 1 "quillvane::messages: Export cancelled: .*portal\.svg was not written\." "$log" | cut -d ' ' -f 1)
[[ -n $cancelled ]] || fail "no cancelled message for the stopped export"
stopped=$(awk -v a="$started" -v b="$(date -d "$cancelled" +%s.%N)" 'BEGIN { printf "%.2f", b - a }')
took=$(awk -v a="$started" -v b="$ended" 'BEGIN { printf "%.2f", b - a }')
echo "Stop and close to the export stopped: $stopped s, to the end of the program: $took s"
awk -v t="$stopped" 'BEGIN { exit !(t <= 1.0) }' || fail "the export took $stopped s to stop after Stop and close"
for button in "Wait, then close" "Keep working"; do
  log_has "quillvane::ui: widget button enabled - .*  $button\$" || fail "no button $button in the question"
done
echo "the close during the export asked first, with its three answers"
leftover=$(ls -A "$work/out")
[[ -z $leftover ]] || fail "the stopped export left files: $leftover"
echo "stopped: the log says so, no file and no partial file in the target's folder"
