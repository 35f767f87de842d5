#!/usr/bin/env bash
# shots.sh QUILLVANE OUT_DIR [LANGS] [THEMES] [SIZES]
# Screenshots of the real window on the example project, for looking at by hand: each workflow
# stage (keys 1-4, with the first member selected by a click on the canvas) in each language,
# theme and screen size. Defaults: "en de ru", "light dark", "800x500 1280x800 1920x1080";
# SHOT_WAIT: seconds the program gets to start (default 5).
# Files: OUT_DIR/<lang>-<theme>-<size>-<stage>.png. Needs Xvfb, xdotool and ImageMagick.
set -euo pipefail
app=${1:?usage: shots.sh QUILLVANE OUT_DIR [LANGS] [THEMES] [SIZES]}
out=${2:?usage: shots.sh QUILLVANE OUT_DIR [LANGS] [THEMES] [SIZES]}
langs=${3:-en de ru}
themes=${4:-light dark}
sizes=${5:-800x500 1280x800 1920x1080}
example=$(cd "$(dirname "$0")/../.." && pwd)/gui/assets/example_project.json
mkdir -p "$out"

# shot SIZE ACTIONS PNG PROJECT: the program on its own virtual display, the xdotool actions, then
# a picture of the whole screen.
shot() {
  local d
  for d in $(seq 90 140); do [[ -e /tmp/.X$d-lock ]] || break; done
  Xvfb ":$d" -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
  local xvfb=$!
  sleep 0.5
  DISPLAY=":$d" LIBGL_ALWAYS_SOFTWARE=1 QUILLVANE_CONFIG_DIR="$config" "$app" "$4" >/dev/null 2>&1 &
  local pid=$!
  sleep "${SHOT_WAIT:-5}"
  DISPLAY=":$d" bash -c "$2"
  DISPLAY=":$d" xwd -root -silent | convert xwd:- "$3"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
}
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT

for lang in $langs; do
  for theme in $themes; do
    printf '{"language": "%s", "theme": "%s"}\n' "$lang" "$theme" >"$config/settings.json"
    for size in $sizes; do
      w=${size%x*}
      h=${size#*x}
      project="$config/example.json"
      cp "$example" "$project"
      for stage in 1 2 3 4; do
        # A click a little left of the canvas's middle picks a column; the stage key comes first.
        # The window is fitted to the screen first (it may open larger than a small screen).
        actions="xdotool search --name Quillvane windowmove 0 0 windowsize $w $h; sleep 1;"
        actions+=" xdotool mousemove $((w / 2)) $((h / 2)) sleep 0.3 key $stage sleep 1.5"
        actions+=" mousemove $((w * 2 / 5)) $((h / 2)) click 1 sleep 0.8 mousemove 5 $((h - 5)) sleep 0.8"
        shot "$size" "$actions" "$out/$lang-$theme-$size-$stage.png" "$project"
        echo "$out/$lang-$theme-$size-$stage.png"
      done
    done
  done
done
