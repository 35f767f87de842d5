#!/usr/bin/env bash
# Recovery beside an unrelated file of the same stem, with the real program under a virtual X
# display: the project p.v2 lies beside another project p.json, and both have the recovery copy
# p.autosave.json. An edit of p.v2, the copy written a minute later, kill -9; at the next start,
# File > Open (Ctrl+O) of the copy recovers the work without a file (the title names none), and
# Ctrl+S asks where it goes, proposing p.json. The name typed first, "p", meets p.json once the
# extension is added: the program asks, and Cancel keeps p.json. Ctrl+S again, p.v2 named in the
# dialog: the work is written there, p.json keeps its bytes and the copy goes. The dialogs are a
# stand-in zenity: the open dialog answers with the copy, the save dialogs with "p", then p.v2.
# Usage: recovery_other_file.sh QUILLVANE FIXTURE.json
set -u
app=$1 fixture=$2
export SPDLOG_LEVEL="info,quillvane::frame=trace,quillvane::ui=debug,quillvane::app::files=debug"
source "$(dirname "$0")/lib.sh"
smoke_setup
smoke_settings '{"theme": "light", "auto_solve": false}'
project="$work/p.v2" other="$work/p.json" copy="$work/p.autosave.json"
cp "$fixture" "$project"
sed 's/"Loaded frame"/"Another project"/' "$fixture" >"$other"
cp "$other" "$work/other.orig"
# The save dialogs answer "p" the first time, then p.v2.
smoke_stand_in_zenity "case \"\$*\" in
  *--save*) [[ -f $(printf %q "$work/saved-once") ]] && echo $(printf %q "$project") ||
    { : >$(printf %q "$work/saved-once"); echo $(printf %q "$work/p"); } ;;
  *) echo $(printf %q "$copy") ;;
esac"
before=$(smoke_nodes "$project")
smoke_crash_after_autosave "$app" "$project" "$copy"
cmp -s "$other" "$work/other.orig" || fail "p.json changed"
smoke_key ctrl o
wait_log "quillvane::messages: Recovered unsaved work from the recovery copy $copy as an untitled project" ||
  fail "the copy was not recovered without a file"
wait_title "\*Loaded frame — recovered from p.autosave.json — Quillvane"

smoke_key ctrl s
cancel=$(wait_centre "  Cancel" suffix) || fail "no question before replacing p.json"
grep -q -- "--save --confirm-overwrite --filename=p.json" "$work/dialogs.log" ||
  fail "the save dialog did not propose p.json: $(cat "$work/dialogs.log")"
cmp -s "$other" "$work/other.orig" || fail "p.json was written before the answer"
act xdotool mousemove --window "$wid" $cancel click 1
log_has "quillvane::messages: Saved" && fail "saved after Cancel"
cmp -s "$other" "$work/other.orig" || fail "p.json changed after Cancel"
[[ -f $copy ]] || fail "the copy went without a save"

smoke_key ctrl s
wait_log "quillvane::messages: Saved $project\." || fail "no save into the file named in the dialog"
wait_title "Loaded frame (p.v2) — Quillvane"
[[ $(smoke_nodes "$project") -eq $((before + 1)) ]] || fail "p.v2 does not hold the recovered node"
cmp -s "$other" "$work/other.orig" || fail "p.json changed"
smoke_copy_gone "$copy"
echo "recovered into p.v2 ($((before + 1)) nodes), p.json unchanged, the copy is gone"

kill "$app_pid"
wait_exit
echo "done"
