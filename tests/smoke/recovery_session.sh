#!/usr/bin/env bash
# Recovery after a crash, with the real program under a virtual X display: an edit, the recovery
# copy written a minute later (the autosave debug line), kill -9; the next start on the project
# reports the copy, File > Open (Ctrl+O) of the copy recovers the work as the project itself (its
# path, the title naming the copy, marked as changed), and Ctrl+S asks before replacing the
# project's file, which the recovered work never read: Replace writes the work into it and deletes
# the copy. The open dialog is a stand-in zenity that answers with the copy.
# Usage: recovery_session.sh QUILLVANE FIXTURE.json
set -u
app=$1 fixture=$2
export SPDLOG_LEVEL="info,quillvane::frame=trace,quillvane::ui=debug,quillvane::app::files=debug"
source "$(dirname "$0")/lib.sh"
smoke_setup
smoke_settings '{"theme": "light", "auto_solve": false}'
project="$work/p.json" copy="$work/p.autosave.json"
cp "$fixture" "$project"
smoke_stand_in_zenity "echo $(printf %q "$copy")"
before=$(smoke_nodes "$project")
smoke_crash_after_autosave "$app" "$project" "$copy"
smoke_key ctrl o
wait_log "quillvane::messages: Recovered the unsaved work of $project from the recovery copy $copy" ||
  fail "the copy was not recovered"
wait_title "\*Loaded frame (p.json) — recovered from p.autosave.json — Quillvane"
log_has "Autosave paused" && fail "autosave paused on the recovered copy"
smoke_key ctrl s
replace=$(wait_centre "  Replace" suffix) || fail "no question before replacing the project"
[[ $(smoke_nodes "$project") -eq $before ]] || fail "the project was written before the answer"
act xdotool mousemove --window "$wid" $replace click 1
wait_log "quillvane::messages: Saved $project\." || fail "no save of the project"
wait_title "Loaded frame (p.json) — Quillvane"
[[ $(smoke_nodes "$project") -eq $((before + 1)) ]] || fail "the project does not hold the recovered node"
smoke_copy_gone "$copy"
echo "recovered: the project holds $((before + 1)) nodes, the copy is gone"

kill "$app_pid"
wait_exit
echo "done"
