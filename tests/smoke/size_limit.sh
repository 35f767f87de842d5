#!/usr/bin/env bash
# Saving under a file-size limit (ulimit -f 0), with the real program under a virtual X display:
# every write the program makes fails with "File too large" instead of ending it. An edit, then
# Ctrl+S: the save's message, the project file byte for byte as it was, no temporary file, the
# program still running with its unsaved changes. The View menu's dark theme: the settings'
# warning, settings.json unchanged and no temporary. An SVG export (the file dialog answered by a
# stand-in zenity): the export's message and nothing written. A minute after the edit the recovery
# copy fails with its message and leaves nothing. The program's log goes through a pipe to a
# writer outside the limit.
# Usage: size_limit.sh QUILLVANE FIXTURE.json
set -u
app=$1 fixture=$2
export SPDLOG_LEVEL="info,quillvane::frame=trace,quillvane::ui=debug"
# The renderer's shader cache would be written under the limit too.
export MESA_SHADER_CACHE_DISABLE=true
source "$(dirname "$0")/lib.sh"
smoke_setup
smoke_settings '{"theme": "light", "auto_solve": false}'
project="$work/frame.json"
cp "$fixture" "$project"
cp "$fixture" "$work/original"
cp "$QUILLVANE_CONFIG_DIR/settings.json" "$work/settings.original"
mkdir -p "$work/bin" "$work/out"
cat >"$work/bin/zenity" <<SH
#!/usr/bin/env bash
echo "$work/out/drawing.svg"
SH
chmod +x "$work/bin/zenity"
export PATH="$work/bin:$PATH"

key() { act xdotool key "$(IFS=+; echo "$*")"; }
click_on() { act xdotool mousemove --window "$wid" $(centre_of "_ _ _ $1") click 1; }
temporaries() { ls -A "$work" "$work/out" "$QUILLVANE_CONFIG_DIR" "$TMPDIR" | grep -E '\.tmp' ; }
unchanged() { cmp -s "$project" "$work/original" || fail "the project file changed"; }

smoke_logs=1 log="$work/log.1"
( ulimit -f 0 && exec "$app" "$project" ) > >(cat >"$log") 2>&1 &
app_pid=$!

wait_window
wait_title "Loaded frame (frame.json) — Quillvane"
add_node
wait_title "\*Loaded frame (frame.json) — Quillvane"

key ctrl s
wait_log "quillvane::messages: Could not save $project: .*File too large" || fail "no message for the failed save"
alive || fail "the failed save ended the program"
unchanged
[[ -z $(temporaries) ]] || fail "a temporary file was left: $(temporaries)"
wait_title "\*Loaded frame (frame.json) — Quillvane"
echo "save under the limit: $(grep -o 'Could not save .*' "$log" | head -n 1)"
# The error window that reports it.
o=$(rect "  OK" suffix) || fail "no error window"
click_on "$o"

v=$(rect "View") || fail "no View menu"
click_on "$v"
d=$(rect "Dark theme" suffix) || fail "no Dark theme entry"
click_on "$d"
wait_log "Settings not saved: .*File too large\." || fail "no message for the failed settings save"
cmp -s "$QUILLVANE_CONFIG_DIR/settings.json" "$work/settings.original" || fail "settings.json changed"
[[ -z $(temporaries) ]] || fail "a temporary file was left: $(temporaries)"
echo "settings under the limit: $(grep -o 'Settings not saved: .*' "$log" | head -n 1)"

f=$(rect "File") || fail "no File menu"
click_on "$f"
e=$(rect "Export SVG…" suffix) || fail "no Export SVG entry"
click_on "$e"
b=$(rect "Export…" suffix) || fail "no Export… button in the SVG window"
click_on "$b"
wait_log "quillvane::messages: Could not write $work/out/drawing.svg: .*File too large" ||
  fail "no message for the failed export"
[[ -z $(ls -A "$work/out") ]] || fail "the failed export left files: $(ls -A "$work/out")"
echo "export under the limit: $(grep -o 'Could not write .*' "$log" | head -n 1)"

# The recovery copy is due one minute after the edit.
SMOKE_TIMEOUT=150 wait_log "quillvane::messages: Autosave failed: .*File too large" ||
  fail "no message for the failed recovery copy"
ls -A "$work" "$TMPDIR" | grep -q autosave && fail "a recovery copy was left: $(ls -A "$work" "$TMPDIR")"
[[ -z $(temporaries) ]] || fail "a temporary file was left: $(temporaries)"
unchanged
echo "recovery copy under the limit: $(grep -o 'Autosave failed: .*' "$log" | head -n 1)"

kill "$app_pid"
wait_exit
echo "done"
