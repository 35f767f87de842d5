#!/usr/bin/env bash
# Recovery after a crash, with the real program under a virtual X display: an edit, the recovery
# copy written a minute later (the autosave debug line), kill -9; the next start on the project
# reports the copy, File > Open (Ctrl+O) of the copy recovers the work as the project itself (its
# path, the title naming the copy, marked as changed), and Ctrl+S writes it into the project's
# file and deletes the copy. The open dialog is a stand-in zenity that answers with the copy.
# Usage: recovery_session.sh QUILLVANE FIXTURE.json
set -u
app=$1 fixture=$2
export SPDLOG_LEVEL="info,quillvane::frame=trace,quillvane::ui=debug,quillvane::app::files=debug"
source "$(dirname "$0")/lib.sh"
smoke_setup
smoke_settings '{"theme": "light", "auto_solve": false}'
project="$work/p.json" copy="$work/p.autosave.json"
cp "$fixture" "$project"
mkdir -p "$work/bin"
cat >"$work/bin/zenity" <<STAND_IN
#!/usr/bin/env bash
echo "\$*" >>"$work/dialogs.log"
echo "$copy"
STAND_IN
chmod +x "$work/bin/zenity"
export PATH="$work/bin:$PATH"

nodes() { # the node count of a project file
  "$SMOKE_PYTHON" -c 'import json, sys; print(len(json.load(open(sys.argv[1], encoding="utf-8"))["nodes"]))' "$1"
}
key() { act xdotool key "$(IFS=+; echo "$*")"; }
before=$(nodes "$project")

smoke_start "$app" "$project"
wait_window
wait_title "Loaded frame (p.json) — Quillvane"
add_node
wait_title "\*Loaded frame (p.json) — Quillvane"
# The copy is due one minute after the edit; the program wakes itself for it.
SMOKE_TIMEOUT=150 wait_log "autosaved to $copy" || fail "no recovery copy written"
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=
[[ -f $copy ]] || fail "the recovery copy is gone after kill -9"
[[ $(nodes "$copy") -eq $((before + 1)) ]] || fail "the copy does not hold the new node"
[[ $(nodes "$project") -eq $before ]] || fail "the project changed without a save"
echo "killed after the autosave: the copy holds $((before + 1)) nodes, the project $before"

smoke_start "$app" "$project"
wait_window
wait_log "A recovery copy from an earlier session exists: $copy" || fail "the copy is not reported"
key ctrl o
wait_log "quillvane::messages: Recovered the unsaved work of $project from the recovery copy $copy" ||
  fail "the copy was not recovered"
wait_title "\*Loaded frame (p.json) — recovered from p.autosave.json — Quillvane"
log_has "Autosave paused" && fail "autosave paused on the recovered copy"
key ctrl s
wait_log "quillvane::messages: Saved $project\." || fail "no save of the project"
wait_title "Loaded frame (p.json) — Quillvane"
[[ $(nodes "$project") -eq $((before + 1)) ]] || fail "the project does not hold the recovered node"
[[ -e $copy ]] && fail "the recovery copy was left after the save"
ls -A "$work" | grep -q '\.tmp' && fail "a temporary file was left: $(ls -A "$work")"
echo "recovered: the project holds $((before + 1)) nodes, the copy is gone"

kill "$app_pid"
wait_exit
echo "done"
