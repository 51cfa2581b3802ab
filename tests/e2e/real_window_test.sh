#!/usr/bin/env bash
# Plays Quendel in a real X window, as a person would: its own Xvfb, the xcb platform, and
# xdotool clicking at screen positions worked out from the main window's own layout table.
# Bare Xvfb has no window manager, so windows have no frames and stand where the program
# puts them; keyboard focus is given with `xdotool windowfocus`, as a click would with one.
#
#   real_window_test.sh QUENDEL_PROGRAM SEND_CLOSE_REQUEST_PROGRAM CONTROL_CENTRE_PROGRAM
#
# Every wait is a poll on a condition with a generous limit, so a loaded machine only makes
# the test slower. Prints one line per check and exits non-zero if any check fails.
set -uo pipefail

usage="usage: real_window_test.sh QUENDEL_PROGRAM SEND_CLOSE_REQUEST_PROGRAM CONTROL_CENTRE_PROGRAM"
program=${1:?$usage}
send_close_request=${2:?$usage}
control_centre=${3:?$usage}

for tool in Xvfb xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "FAIL - $tool is not installed"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=../support/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

now_ms() { date +%s%3N; }

# wait_until SECONDS COMMAND...: succeeds as soon as COMMAND does, fails when time is up.
wait_until() {
    local limit=$(($(now_ms) + $1 * 1000)); shift
    until "$@"; do
        [ "$(now_ms)" -ge "$limit" ] && return 1
        sleep 0.05
    done
}

twips_to_px() { echo $((($1 + 7) / 15)); }

# ---------------------------------------------------------------- the X server and windows

# -noreset: the program starts twice, and a server resetting after the first one leaves would
# refuse the second.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
if ! wait_until 60 test -s "$work/display"; then
    echo "FAIL - Xvfb did not start"; cat "$work/xvfb.log"; exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The program keeps its saved game and settings here, not in the user's own folders.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
echo "# Xvfb on $DISPLAY"

# The ids of the mapped windows whose title is exactly NAME ("Quendel" is not "QUENDEL").
windows_named() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && echo "$id"
    done
}
window_shown() { [ -n "$(windows_named "$1")" ]; }
window_gone() { ! window_shown "$1"; }
window_id() { windows_named "$1" | head -n 1; }

# "left top width height" of a window on the screen.
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                             /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}

# ---------------------------------------------------------------- the program

launch() {
    "$program" >>"$work/app.log" 2>&1 &
    app_pid=$!
}
app_ended() { [ ! -e "/proc/$app_pid" ] || [ "$(awk '{print $3}' "/proc/$app_pid/stat" 2>/dev/null)" = Z ]; }
app_running() { ! app_ended; }
# Reaps the program and prints its exit status.
exit_status() {
    local status=0
    wait "$app_pid" || status=$?
    app_pid=""
    echo "$status"
}

# The board's client area lies under the menu bar, at the bottom of the main window: the window
# opens with the whole scoreboard box on view.
client_left=0
client_top=0
find_client_origin() {
    local left top width height
    read -r left top width height <<<"$(geometry_of "$1")"
    client_left=$left
    local client_width client_height
    read -r client_width client_height <<<"$("$control_centre" --client-size)"
    client_top=$((top + height - client_height))
}

# click_control NAME: clicks the middle of a control of the main window, at a person's pace,
# so that no two clicks make a double click.
click_control() {
    local x y
    read -r x y <<<"$("$control_centre" "$1")"
    sleep 0.2
    xdotool mousemove $((client_left + x)) $((client_top + y)) click 1
}
click_continue() { click_control continue; }

# answer_quit_question KEY: F9 on the main window, then KEY on the "QUENDEL" box.
answer_quit_question() {
    timeout 10 xdotool windowfocus --sync "$main" 2>/dev/null
    xdotool key F9
    if ! wait_until 20 window_shown QUENDEL; then
        fail "F9 brings the \"QUENDEL\" box"
        return 1
    fi
    pass "F9 brings the \"QUENDEL\" box"
    timeout 10 xdotool windowfocus --sync "$(window_id QUENDEL)" 2>/dev/null
    xdotool key "$1"
}

# ---------------------------------------------------------------- launch, turn, quit

launch
if wait_until 60 window_shown Quendel && wait_until 20 window_shown Varnel; then
    pass "at launch the windows \"Quendel\" and \"Varnel\" are open"
else
    fail "at launch the windows \"Quendel\" and \"Varnel\" are open"
    sed 's/^/# /' "$work/app.log"
    exit 1
fi
main=$(window_id Quendel)
about=$(window_id Varnel)
check "the About window stands at 855, 1860 twips, 5010 x 2385 inside (57 124 334 159 px): $(geometry_of "$about")" \
    test "$(geometry_of "$about")" = "57 124 334 159"
find_client_origin "$main"
echo "# main window at $(geometry_of "$main"), client area at $client_left,$client_top"

# OK on the About window (3510, 1575 twips, 1110 x 540), brought forward as a click would.
click_about_ok() {
    xdotool windowraise "$(window_id Varnel)"
    xdotool mousemove $((57 + $(twips_to_px 3510) + $(twips_to_px 1110) / 2)) \
        $((124 + $(twips_to_px 1575) + $(twips_to_px 540) / 2)) click 1
}
click_about_ok
check "OK closes the About window" wait_until 20 window_gone Varnel
check "the main window stays open" window_shown Quendel

timeout 10 xdotool windowfocus --sync "$main" 2>/dev/null
focus_before=$(xdotool getwindowfocus 2>/dev/null)
click_continue
for _ in 1 2 3; do click_control twenty_2; done  # the treble 20
third_dart=$(now_ms)
if wait_until 20 window_shown "Player Change"; then
    opened=$(now_ms)
    pass "after three darts \"Player Change\" appears ($((opened - third_dart)) ms after the third click)"
    dialog=$(window_id "Player Change")
    check "it stands at 915, 1815 twips, 4620 x 2715 (61 121 308 181 px): $(geometry_of "$dialog")" \
        test "$(geometry_of "$dialog")" = "61 121 308 181"
    check "it leaves the keyboard focus where it was" test "$(xdotool getwindowfocus 2>/dev/null)" = "$focus_before"
    if wait_until 20 window_gone "Player Change"; then
        pass "it closes by itself ($(($(now_ms) - opened)) ms after it appeared)"
    else
        fail "it closes by itself"
    fi
else
    fail "after three darts \"Player Change\" appears"
fi

if answer_quit_question Escape; then
    check "Escape closes the box" wait_until 20 window_gone QUENDEL
    check "and leaves the program running" eval '! wait_until 2 app_ended'
    check "with its main window open" window_shown Quendel
fi

if answer_quit_question Return; then
    if wait_until 30 app_ended; then
        status=$(exit_status)
        check "Return (OK) ends the program, exit status $status" test "$status" = 0
    else
        fail "Return (OK) ends the program"
    fi
fi

# ---------------------------------------------------------------- closing with other windows open

launch
if wait_until 60 window_shown Quendel && wait_until 20 window_shown Varnel; then
    main=$(window_id Quendel)
    find_client_origin "$main"
    click_continue
    for _ in 1 2 3; do click_control fifteen_2; done  # the treble 15, clear of the About window
    check "the player-change dialog opens beside the About window" wait_until 20 window_shown "Player Change"
    timeout 10 xdotool windowfocus --sync "$main" 2>/dev/null
    focus_before=$(xdotool getwindowfocus 2>/dev/null)
    xdotool key F6
    check "F6 opens \"Quendel Scoreboard\"" wait_until 20 window_shown "Quendel Scoreboard"
    sleep 0.5
    check "it leaves the keyboard focus on the main window" test "$(xdotool getwindowfocus 2>/dev/null)" = "$focus_before"
    "$send_close_request" "$main"
    if wait_until 30 app_ended; then
        status=$(exit_status)
        check "closing the main window with the About window and the dialog open ends the program, exit status $status" \
            test "$status" = 0
    else
        fail "closing the main window with the About window and the dialog open ends the program"
    fi
else
    fail "the program starts a second time"
fi

# ---------------------------------------------------------------- the scoreboard window comes back

launch
check "the scoreboard window, open when the program ended, opens again at the start" \
    wait_until 60 window_shown "Quendel Scoreboard"
if wait_until 20 window_shown Quendel; then
    # Closed by the players, it stays closed at the next start.
    "$send_close_request" "$(window_id "Quendel Scoreboard")"
    check "its close button closes it" wait_until 20 window_gone "Quendel Scoreboard"
    "$send_close_request" "$(window_id Quendel)"
    wait_until 30 app_ended && exit_status >/dev/null
fi

# ---------------------------------------------------------------- nothing lost

# start_at_the_board: starts the program, closes the About window with OK and gives the main
# window the keyboard; fails when the windows do not come.
start_at_the_board() {
    launch
    wait_until 60 window_shown Quendel && wait_until 20 window_shown Varnel || return 1
    main=$(window_id Quendel)
    find_client_origin "$main"
    click_about_ok
    wait_until 20 window_gone Varnel
    timeout 10 xdotool windowfocus --sync "$main" 2>/dev/null
    return 0
}

# The darts the saved game holds, as the program wrote them after the last action.
saved_darts() { sed -n 's/^done *//p' "$(find "$XDG_DATA_HOME" -name saved-game.txt | head -n 1)" 2>/dev/null; }
saved_darts_are() { [ "$(saved_darts)" = "$1" ]; }
# A picture of the main window's client area.
picture_of_board() {
    local width height
    read -r width height <<<"$("$control_centre" --client-size)"
    import -window root -crop "${width}x${height}+$client_left+$client_top" "$1"
}
inside_window() {  # inside_window X Y WINDOW_ID
    local left top width height
    read -r left top width height <<<"$(geometry_of "$3")"
    [ "$1" -ge "$left" ] && [ "$1" -lt $((left + width)) ] && [ "$2" -ge "$top" ] && [ "$2" -lt $((top + height)) ]
}

if start_at_the_board; then
    click_continue
    for _ in 1 2 3; do click_control twenty_2; done
    if wait_until 20 window_shown "Player Change"; then
        read -r x y <<<"$("$control_centre" twenty_0)"
        check "the single 20 lies under the open player-change window" \
            inside_window $((client_left + x)) $((client_top + y)) "$(window_id "Player Change")"
        click_control twenty_0
        check "a click on it while the window is open counts: $(saved_darts)" wait_until 20 saved_darts_are "T20 T20 T20 20"
    else
        fail "after three darts \"Player Change\" appears"
    fi
    wait_until 20 window_gone "Player Change"
    picture_of_board "$work/before.png"

    kill -KILL "$app_pid"
    wait "$app_pid" 2>/dev/null
    app_pid=""
    if start_at_the_board; then
        xdotool key alt+f
        sleep 0.5
        xdotool key r  # File > Resume Game
        sleep 1
        picture_of_board "$work/after.png"
        differing=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1)
        check "killed mid-game and started again, Resume Game shows the same board and boxes ($differing pixels differ)" \
            test "$differing" = 0
    else
        fail "the program starts again after it was killed"
    fi
    "$send_close_request" "$main"
    wait_until 30 app_ended
else
    fail "the program starts a fourth time"
fi

# ---------------------------------------------------------------- fast entry: typed, on the drawn board, a miss
# A 301 turn entered the new ways (a typed treble 20, a click on the drawn single 3 away from any
# target, a click on the black number ring for a miss) and a dart typed while the player-change
# window is open, against the same darts entered on the targets with F8 for the miss. The
# scoreboard is read back from the screen: the two games must show it pixel for pixel alike.

# click_board X Y: a click on the board picture, X and Y in its pixels.
click_board() {
    sleep 0.2
    xdotool mousemove $((client_left + $1)) $((client_top + $2)) click 1
}
# type_dart KEYS: types a dart into the main window and presses Return.
type_dart() {
    xdotool type --delay 60 "$1"
    xdotool key Return
}
# A fingerprint of what a control of the main window shows on the screen.
screen_print() {
    local x y width height
    read -r x y width height <<<"$("$control_centre" --rect "$1")"
    import -silent -window root -crop "${width}x${height}+$((client_left + x))+$((client_top + y))" rgb:- 2>/dev/null |
        md5sum | cut -c1-32
}
# The scoreboard box `display` and the status boxes `team_no` and `dart_num`.
scoreboard_print() { echo "$(screen_print display)-$(screen_print team_no)-$(screen_print dart_num)"; }
# Waits until the player-change window has come and gone, so the board is seen as it stands.
turn_passed() { wait_until 20 window_shown "Player Change" && wait_until 20 window_gone "Player Change"; }

if ! command -v import >/dev/null; then
    fail "import (ImageMagick) is installed, to read the scoreboard from the screen"
else
    if start_at_the_board; then
        click_control three_0_1
        click_continue
        sleep 0.5
        fresh=$(scoreboard_print)

        type_dart t20       # 60
        click_board 212 265 # the inner single 3, between the bull and the treble targets
        click_board 212 408 # the black number ring under the board: a miss, the third dart
        if wait_until 20 window_shown "Player Change"; then
            pass "a typed dart, a click on the drawn board and a miss are three darts: the turn passes"
            type_dart d16   # team 2, typed while the player-change window is on view
            wait_until 20 window_gone "Player Change"
            sleep 0.7           # the flash of the last dart is over
            typed=$(scoreboard_print)

            xdotool key F5
            click_continue      # 301 and two teams again, as chosen last
            click_control twenty_2
            click_control three_0
            sleep 0.2
            xdotool key F8
            turn_passed
            click_control sixteen_1
            sleep 0.7
            clicked=$(scoreboard_print)
            check "the scoreboard shows the typed and clicked game as the targets' game (301 - 63, 301 - 32)" \
                test "$typed" = "$clicked"
            check "and the darts changed it from the fresh game's" test "$typed" != "$fresh"
        else
            fail "a typed dart, a click on the drawn board and a miss are three darts: the turn passes"
        fi
        "$send_close_request" "$main"
        wait_until 30 app_ended && exit_status >/dev/null
    else
        fail "the program starts a fifth time"
    fi
fi

if [ "$failures" -ne 0 ]; then
    echo "# program output:"; sed 's/^/# /' "$work/app.log"
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
