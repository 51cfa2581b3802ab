#!/usr/bin/env bash
# What a screen reader finds of a 501 played by keyboard alone: the program in a real X window
# (its own Xvfb, the xcb platform), on a real accessibility bus (AT-SPI, under a D-Bus session of
# its own), read through pyatspi as Orca reads it. After each dart the tree holds the new score
# and the team to throw.
#
#   screen_reader_test.sh QUENDEL_PROGRAM
#
# Every wait is a poll on a condition with a generous limit. Prints one line per check and exits
# non-zero if any check fails.
set -uo pipefail
program=${1:?usage: screen_reader_test.sh QUENDEL_PROGRAM}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
# Debian's own Python, which python3-pyatspi is installed for (not one a user put first on the path).
python=/usr/bin/python3

for tool in Xvfb xdotool dbus-run-session "$python"; do
    command -v "$tool" >/dev/null || { echo "FAIL - $tool is not installed"; exit 1; }
done
[ -x "$launcher" ] || { echo "FAIL - at-spi2-core is not installed"; exit 1; }
"$python" -c "import pyatspi" 2>/dev/null || { echo "FAIL - python3-pyatspi is not installed"; exit 1; }

# A D-Bus session of its own, which ends with the test.
if [ -z "${QUENDEL_SCREEN_READER_SESSION:-}" ]; then
    QUENDEL_SCREEN_READER_SESSION=1 exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=../support/checks.sh
source "$here/../support/checks.sh"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_until 60 test -s "$work/display" || { echo "FAIL - Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8 LANGUAGE= LC_ALL=
export XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/quendel.org"
chmod 700 "$XDG_RUNTIME_DIR"
# The setup panels offer 501 for two teams: Enter alone starts it.
printf '[match]\ngame=501\nteams=2\n' >"$XDG_CONFIG_HOME/quendel.org/quendel.conf"

"$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
"$program" >"$work/program.log" 2>&1 &
pids+=($!)

tree() { "$python" "$here/accessible_tree.py" quendel >"$work/tree" 2>"$work/tree.err"; }
tree_holds() { tree && grep -qF -- "$1" "$work/tree"; }
expect_in_tree() {  # expect_in_tree WHAT TEXT
    if wait_until 30 tree_holds "$2"; then pass "$1"; else fail "$1: no \"$2\" in the tree"; sed 's/^/    /' "$work/tree"; fi
}
main_window() { xdotool search --onlyvisible --name '^Quendel$' 2>/dev/null | head -n 1; }
press() {  # the keys go to the main window, as a player's would
    local window
    window=$(main_window)
    xdotool windowfocus --sync "$window" 2>/dev/null
    xdotool "$@"
}

if ! wait_until 60 tree_holds "Dartboard"; then
    echo "FAIL - the program is not on the accessibility bus"; cat "$work/tree.err" "$work/program.log"; exit 1
fi
pass "the main window is on the accessibility bus"
# What a screen reader hears, as it is told.
"$python" "$here/accessible_events.py" >"$work/events" 2>"$work/events.err" &
pids+=($!)
wait_until 30 grep -q listening "$work/events" || fail "the events cannot be listened to"
expect_in_tree "the setup panels are named" "| Players |"

press key Return   # the About window goes
wait_until 30 test -n "$(main_window)"
press key Return   # Continue: 501, two teams
expect_in_tree "the new game is read out" "501. Team 1: 501. Team 2: 501"
expect_in_tree "the team to throw is read out" "Team 1 to throw"

press type t20
press key Return
expect_in_tree "a dart's score is read out" "501. Team 1: 441. Team 2: 501"
press type t20
press key Return
press type 19
press key Return
expect_in_tree "the turn's score is read out" "501. Team 1: 362. Team 2: 501"
expect_in_tree "the next team to throw is read out" "Team 2 to throw"
expect_in_tree "the darts of the turn are read out" "| Darts of the turn |"
# The change is told, not only there to be found: a screen reader speaks it as it comes.
told() { grep -qF -- "$1" "$work/events"; }
if wait_until 30 told "text-changed:insert | Scoreboard | 501. Team 1: 362. Team 2: 501"; then
    pass "the new score is told to the screen reader"
else
    fail "the new score is told to the screen reader"; sed 's/^/    /' "$work/events" "$work/events.err"
fi
if wait_until 30 told "text-changed:insert | Team to throw | Team 2 to throw"; then
    pass "the team to throw is told to the screen reader"
else
    fail "the team to throw is told to the screen reader"
fi

[ "$failures" -eq 0 ]
