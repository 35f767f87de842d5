#!/usr/bin/env bash
# shots.sh QUILLVANE OUT_DIR [LANGS] [THEMES] [SIZES]
# Screenshots of the real window on the example project, for looking at by hand: each workflow
# stage (keys 1-4) with the member "Left column" selected, in each language, theme and window
# size. The member is picked by a click on its row of the project tree, found through the UI
# recorder lines the program logs (lib.sh), never through fixed pixels. Defaults: "en de ru",
# "light dark", "800x500 1280x800 1920x1080".
# Files: OUT_DIR/<lang>-<theme>-<size>-<stage>.png. Needs Xvfb, xdotool, x11-apps and ImageMagick.
set -u
source "$(dirname "$0")/lib.sh"
app=${1:?usage: shots.sh QUILLVANE OUT_DIR [LANGS] [THEMES] [SIZES]}
out=${2:?usage: shots.sh QUILLVANE OUT_DIR [LANGS] [THEMES] [SIZES]}
langs=${3:-en de ru}
themes=${4:-light dark}
sizes=${5:-800x500 1280x800 1920x1080}
root=$(cd "$(dirname "$0")/../.." && pwd)
example=$root/gui/assets/example_project.json
member="Left column"
mkdir -p "$out"
out=$(cd "$out" && pwd)
# One screen that holds the largest window; each shot is of the window alone.
largest_w=0 largest_h=0
for size in $sizes; do
  w=${size%x*} h=${size#*x}
  ((w > largest_w)) && largest_w=$w
  ((h > largest_h)) && largest_h=$h
done
SMOKE_SCREEN="${largest_w}x${largest_h}x24"
smoke_setup

# The English or translated text of a catalogue message of the panels.
message() {
  sed -n "s/^$2 = //p" "$root/gui/i18n/catalogs/$1/panels.ftl" | head -n 1
}
click_on() { # label mode
  local line
  line=$(wait_widget "$1" "$2") || fail "no widget '$1'"
  act xdotool mousemove --window "$wid" $(centre_of "$line") click 1
}
members=$("$SMOKE_PYTHON" -c 'import json, sys; print(len(json.load(open(sys.argv[1]))["members"]))' "$example")

for lang in $langs; do
  for theme in $themes; do
    smoke_settings "{\"language\": \"$lang\", \"theme\": \"$theme\"}"
    project=$work/example-$lang-$theme.json
    cp "$example" "$project"
    smoke_start "$app" "$project"
    wait_window
    selected=
    for size in $sizes; do
      w=${size%x*} h=${size#*x}
      # A window already at that size draws no frame for it: the pointer move that follows does.
      xdotool windowmove --sync "$wid" 0 0 windowsize --sync "$wid" "$w" "$h" || fail "no resize"
      act xdotool mousemove --window "$wid" $((w / 2)) $((h / 2))
      quiet
      if [[ -z $selected ]]; then
        # The Members section of the tree opens with a click on its header, then the row.
        click_on "$(message "$lang" tree-members) ($members)" exact
        click_on "$member" part
        selected=1
      fi
      for stage in 1 2 3 4; do
        act xdotool mousemove --window "$wid" $((w / 2)) $((h / 2)) key "$stage"
        # The pointer rests on the status bar's left end, where it shows no hover text.
        act xdotool mousemove --window "$wid" 5 $((h - 5))
        # (The results stage never idles: its highlight marker pulses.)
        quiet
        png=$out/$lang-$theme-$size-$stage.png
        xwd -id "$wid" -silent | convert xwd:- "$png" || fail "no picture of the window"
        echo "$png"
      done
    done
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
  done
done
