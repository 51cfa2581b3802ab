#!/usr/bin/env bash
# Makes the README's pictures: the main window and the scoreboard window during a game of
# Cricket, each in a real X window (Xvfb with the openbox window manager), driven by xdotool
# and taken by ImageMagick's import, into docs/images/.
#   scripts/screenshots.sh [PROGRAM]   (PROGRAM: build/quendel by default)
# Needs: apt-get install -y xvfb openbox xdotool x11-utils imagemagick. Runs on a scratch home, so the
# pictures never show a player's own names or saved game.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/quendel}")
out=docs/images
for tool in Xvfb openbox xdotool xprop import; do
  command -v "$tool" >/dev/null || { echo "screenshots: $tool is missing" >&2; exit 2; }
done
mkdir -p "$out"

scratch=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$scratch"' EXIT

# Waits up to 20 s for a condition (a shell command), polling.
wait_for() {
  for _ in $(seq 200); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "screenshots: timed out waiting for: $*" >&2
  exit 1
}
window_named() { xdotool search --onlyvisible --name "^$1\$" | head -1; }
has_window() { [ -n "$(window_named "$1")" ]; }
no_window() { [ -z "$(window_named "$1")" ]; }

d=99; while [ -e /tmp/.X11-unix/X$d ] || [ -e /tmp/.X$d-lock ]; do d=$((d+1)); done
Xvfb ":$d" -noreset -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
wait_for test -e /tmp/.X11-unix/X$d
export DISPLAY=":$d" HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
openbox >/dev/null 2>&1 & pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for wm_running
"$program" >/dev/null 2>&1 & pids+=($!)
wait_for has_window Quendel
main=$(window_named Quendel)
wait_for has_window Varnel
xdotool key --window "$main" Return          # closes the About window
wait_for no_window Varnel
xdotool windowactivate --sync "$main"
xdotool key --window "$main" Return          # Continue: Cricket, two teams

# Keys as the players type them, each dart ended by Enter; after each third dart the window
# naming the next team closes itself.
visit() {
  for dart in "$@"; do xdotool type --delay 30 "$dart"; xdotool key Return; done
  wait_for no_window "Player Change"
}
visit T20 20 D19
visit T20 T19 18
visit 19 T18 D20
visit T17 20 0
xdotool type --delay 30 T19; xdotool key Return
xdotool mousemove 0 0
sleep 1  # the segment's flash fades after half a second
import -window "$main" "$out/main-window.png"

xdotool key --window "$main" F6              # View > Scoreboard Window
wait_for has_window "Quendel Scoreboard"
board=$(window_named "Quendel Scoreboard")
xdotool windowsize --sync "$board" 1280 720
sleep 1  # the window lays itself out at its new size
import -window "$board" "$out/scoreboard-window.png"
echo "screenshots: wrote $out/main-window.png and $out/scoreboard-window.png"
find "$scratch/config" "$scratch/data" -type f | sed "s|$scratch|~|" >&2
