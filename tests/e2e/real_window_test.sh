#!/usr/bin/env bash
# Plays Quendel in a real X window, as a person would: its own Xvfb, the xcb platform, and
# xdotool clicking at screen positions worked out from the main window's own layout table.
# Every check runs twice: on bare Xvfb, with no window manager (windows have no frames and
# stand where the program puts them; keyboard focus is given with `xdotool windowfocus`, as a
# click would with one), and under openbox, which the test starts itself, as users run it
# (frames, focus given by the window manager).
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

for tool in Xvfb xdotool xwininfo openbox xprop; do
    command -v "$tool" >/dev/null || { echo "FAIL - $tool is not installed"; exit 1; }
done

# Both runs, one after the other, each with an X server of its own.
if [ -z "${QUENDEL_E2E_WM:-}" ]; then
    status=0
    for wm in none openbox; do
        echo "# ================ window manager: $wm"
        QUENDEL_E2E_WM=$wm bash "${BASH_SOURCE[0]}" "$@" || status=1
    done
    exit "$status"
fi
wm=$QUENDEL_E2E_WM

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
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

# The window manager names itself on the root window once it manages the screen.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
if [ "$wm" = openbox ]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    if ! wait_until 60 wm_running; then
        echo "FAIL - openbox did not start"; cat "$work/openbox.log"; exit 1
    fi
    echo "# openbox manages the screen"
fi

# give_focus WINDOW_ID: the keyboard to a window, as a click on it would give it: asked of the
# window manager where there is one, else set directly.
give_focus() {
    if [ "$wm" = openbox ]; then
        timeout 10 xdotool windowactivate --sync "$1" 2>/dev/null
    else
        timeout 10 xdotool windowfocus --sync "$1" 2>/dev/null
    fi
}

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
# The top-level window that holds a window on the screen: the window manager's frame round it,
# or the window itself where there is none.
frame_of() {
    local id=$1 parent
    local root
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    while parent=$(xwininfo -children -id "$id" | awk '/Parent window id:/ {print $4}') &&
        [ -n "$parent" ] && [ "$((parent))" != "$((root))" ]; do
        id=$parent
    done
    echo "$id"
}
# "left top" of a window's frame, "width height" inside it: where a program places a window.
placement_of() {
    local left top width height
    read -r left top _ _ <<<"$(geometry_of "$(frame_of "$1")")"
    read -r _ _ width height <<<"$(geometry_of "$1")"
    echo "$left $top $width $height"
}

# ---------------------------------------------------------------- the program

launch() {
    "$program" >>"$work/app.log" 2>&1 &
    app_pid=$!
}
app_ended() { [ ! -e "/proc/$app_pid" ] || [ "$(awk '{print $3}' "/proc/$app_pid/stat" 2>/dev/null)" = Z ]; }
app_running() { ! app_ended; }
# Reaps the program; its exit status is left in $status. Not in a subshell: only this shell,
# the program's parent, can wait for it.
reap_program() {
    status=0
    wait "$app_pid" || status=$?
    app_pid=""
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

# click_control NAME: clicks the middle of a control of the main window.
click_control() {
    local x y
    read -r x y <<<"$("$control_centre" "$1")"
    xdotool mousemove $((client_left + x)) $((client_top + y)) click 1
}

has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# focus_on WINDOW_ID: gives a window the keyboard and waits until it has it.
focus_on() {
    give_focus "$1"
    wait_until 20 has_focus "$1"
}

# answer_quit_question KEY: F9 on the main window, then KEY on the "QUENDEL" box once it has
# the keyboard.
answer_quit_question() {
    focus_on "$main"
    xdotool key F9
    if ! wait_until 20 window_shown QUENDEL; then
        fail "F9 brings the \"QUENDEL\" box"
        return 1
    fi
    pass "F9 brings the \"QUENDEL\" box"
    focus_on "$(window_id QUENDEL)"
    xdotool key "$1"
}

# The darts the saved game holds, as the program wrote them after the last action: the actions
# done in the whole text, then its journal's lines played on them (do, undo, redo).
saved_darts() {
    awk '/^done/ { for (i = 2; i <= NF; i++) log_[i - 1] = $i; done_ = NF - 1 }
         /^undone/ { for (i = 2; i <= NF; i++) log_[done_ + i - 1] = $i }
         /^do / { log_[++done_] = $2 }
         /^undo$/ { done_-- }
         /^redo$/ { done_++ }
         END { for (i = 1; i <= done_; i++) printf "%s%s", (i > 1 ? " " : ""), log_[i]; print "" }' \
        "$(find "$XDG_DATA_HOME" -name saved-game.txt | head -n 1)" 2>/dev/null
}
saved_darts_are() { [ "$(saved_darts)" = "$1" ]; }
saved_game_print() { md5sum <"$(find "$XDG_DATA_HOME" -name saved-game.txt | head -n 1)" 2>/dev/null; }
# click_dart NAME and click_board X Y: a dart clicked on a target or on the drawn board (X and
# Y in the board picture's pixels); each waits until the saved game has taken the dart, so the
# next click is never taken with this one for a double click.
counted_click() {
    local before
    before=$(saved_game_print)
    xdotool mousemove $((client_left + $1)) $((client_top + $2)) click 1
    wait_until 20 eval '[ "$(saved_game_print)" != "$before" ]'
}
click_dart() {
    local x y
    read -r x y <<<"$("$control_centre" "$1")"
    counted_click "$x" "$y"
}
click_board() { counted_click "$1" "$2"; }
# A fingerprint of what a rectangle of the main window's client area shows on the screen.
area_print() {  # area_print X Y WIDTH HEIGHT
    import -silent -window root -crop "${3}x${4}+$((client_left + $1))+$((client_top + $2))" rgb:- 2>/dev/null |
        md5sum | cut -c1-32
}
# The drawn board: between the status boxes above and below it, left of the scoreboard box.
board_print() {
    local top bottom right _x _w _h
    read -r _x _ _w top <<<"$("$control_centre" --rect round_num)"
    read -r _ bottom _ _ <<<"$("$control_centre" --rect play_chg)"
    read -r right _ _ _ <<<"$("$control_centre" --rect display)"
    area_print 0 "$top" "$right" $((bottom - top))
}
# no_flash BOARD_PRINT: true once the board shows no dart's flash, as BOARD_PRINT (taken with
# no dart thrown) shows it.
no_flash() { [ "$(board_print)" = "$1" ]; }
control_print() {  # control_print NAME: what a control of the main window shows
    local x y width height
    read -r x y width height <<<"$("$control_centre" --rect "$1")"
    area_print "$x" "$y" "$width" "$height"
}
# click_continue: Continue on the setup panels; waits until the panels have left the screen.
click_continue() {
    local before
    before=$(control_print input_val)
    click_control continue
    wait_until 20 eval '[ "$(control_print input_val)" != "$before" ]'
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
check "the About window stands at 855, 1860 twips, 5010 x 2385 inside (57 124 334 159 px): $(placement_of "$about")" \
    test "$(placement_of "$about")" = "57 124 334 159"
find_client_origin "$main"
echo "# main window at $(geometry_of "$main"), client area at $client_left,$client_top"

# OK on the About window (3510, 1575 twips, 1110 x 540), brought forward as a click would.
click_about_ok() {
    local about left top
    about=$(window_id Varnel)
    xdotool windowraise "$about"
    read -r left top _ _ <<<"$(geometry_of "$about")"
    xdotool mousemove $((left + $(twips_to_px 3510) + $(twips_to_px 1110) / 2)) \
        $((top + $(twips_to_px 1575) + $(twips_to_px 540) / 2)) click 1
}
click_about_ok
check "OK closes the About window" wait_until 20 window_gone Varnel
check "the main window stays open" window_shown Quendel

focus_on "$main"
focus_before=$(xdotool getwindowfocus 2>/dev/null)
click_continue
for _ in 1 2 3; do click_dart twenty_2; done  # the treble 20
third_dart=$(now_ms)
if wait_until 20 window_shown "Player Change"; then
    opened=$(now_ms)
    pass "after three darts \"Player Change\" appears ($((opened - third_dart)) ms after the third click)"
    dialog=$(window_id "Player Change")
    check "it stands at 915, 1815 twips, 4620 x 2715 (61 121 308 181 px): $(geometry_of "$dialog")" \
        test "$(geometry_of "$dialog")" = "61 121 308 181"
    check "no window manager's frame holds it (a frame would take the clicks meant for the board)" \
        test "$(frame_of "$dialog")" = "$dialog"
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
        reap_program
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
    for _ in 1 2 3; do click_dart fifteen_2; done  # the treble 15, clear of the About window
    check "the player-change dialog opens beside the About window" wait_until 20 window_shown "Player Change"
    focus_on "$main"
    focus_before=$(xdotool getwindowfocus 2>/dev/null)
    xdotool key F6
    check "F6 opens \"Quendel Scoreboard\"" wait_until 20 window_shown "Quendel Scoreboard"
    check "it leaves the keyboard focus on the main window" test "$(xdotool getwindowfocus 2>/dev/null)" = "$focus_before"
    "$send_close_request" "$main"
    if wait_until 30 app_ended; then
        reap_program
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
    wait_until 30 app_ended && reap_program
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
    focus_on "$main"
    return 0
}

# A picture of the main window's client area.
picture_of_board() {
    local width height
    read -r width height <<<"$("$control_centre" --client-size)"
    import -window root -crop "${width}x${height}+$client_left+$client_top" "$1"
}
# resume_game BEFORE.png AFTER.png: File > Resume Game (which does nothing while it is greyed
# out), then the board as it shows until it looks as in BEFORE.png, in AFTER.png; the number of
# pixels that differ in $differing.
resume_game() {
    xdotool key ctrl+r
    same_as_before() {
        picture_of_board "$2"
        differing=$(compare -metric AE "$1" "$2" null: 2>&1)
        [ "$differing" = 0 ]
    }
    wait_until 20 same_as_before "$1" "$2"
}
inside_window() {  # inside_window X Y WINDOW_ID
    local left top width height
    read -r left top width height <<<"$(geometry_of "$3")"
    [ "$1" -ge "$left" ] && [ "$1" -lt $((left + width)) ] && [ "$2" -ge "$top" ] && [ "$2" -lt $((top + height)) ]
}

if start_at_the_board; then
    click_continue
    no_dart=$(board_print)
    for _ in 1 2 3; do click_dart twenty_2; done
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
    wait_until 20 no_flash "$no_dart"
    picture_of_board "$work/before.png"

    kill -KILL "$app_pid"
    wait "$app_pid" 2>/dev/null
    app_pid=""
    if start_at_the_board; then
        resume_game "$work/before.png" "$work/after.png"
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

# type_dart KEYS: types a dart into the main window and presses Return.
type_dart() {
    xdotool type --delay 60 "$1"
    xdotool key Return
}
# The scoreboard box `display` and the status boxes `team_no` and `dart_num`.
scoreboard_print() { echo "$(control_print display)-$(control_print team_no)-$(control_print dart_num)"; }
# Waits until the player-change window has come and gone, so the board is seen as it stands.
turn_passed() { wait_until 20 window_shown "Player Change" && wait_until 20 window_gone "Player Change"; }

if ! command -v import >/dev/null; then
    fail "import (ImageMagick) is installed, to read the scoreboard from the screen"
else
    if start_at_the_board; then
        click_control three_0_1
        click_continue
        no_dart=$(board_print)
        fresh=$(scoreboard_print)

        type_dart t20       # 60
        click_board 212 265 # the inner single 3, between the bull and the treble targets
        click_board 212 408 # the black number ring under the board: a miss, the third dart
        if wait_until 20 window_shown "Player Change"; then
            pass "a typed dart, a click on the drawn board and a miss are three darts: the turn passes"
            type_dart d16   # team 2, typed while the player-change window is on view
            wait_until 20 window_gone "Player Change"
            wait_until 20 no_flash "$no_dart"
            typed=$(scoreboard_print)

            xdotool key F5
            click_continue      # 301 and two teams again, as chosen last
            click_dart twenty_2
            click_dart three_0
            xdotool key F8
            turn_passed
            click_dart sixteen_1
            wait_until 20 no_flash "$no_dart"
            clicked=$(scoreboard_print)
            check "the scoreboard shows the typed and clicked game as the targets' game (301 - 63, 301 - 32)" \
                test "$typed" = "$clicked"
            check "and the darts changed it from the fresh game's" test "$typed" != "$fresh"
        else
            fail "a typed dart, a click on the drawn board and a miss are three darts: the turn passes"
        fi
        "$send_close_request" "$main"
        wait_until 30 app_ended && reap_program
    else
        fail "the program starts a fifth time"
    fi
fi

# ---------------------------------------------------------------- typed in the full-screen scoreboard window
# One screen, the scoreboard window filling it: the players type their darts there.

if start_at_the_board; then
    click_control five_0_1
    click_continue
    xdotool key F11
    if wait_until 20 window_shown "Quendel Scoreboard"; then
        board=$(window_id "Quendel Scoreboard")
        # Full screen is the window manager's to give: on bare X the window stays as it is.
        [ "$wm" = none ] ||
            check "F11 fills the screen with it" wait_until 20 eval '[ "$(geometry_of "$board")" = "0 0 1024 768" ]'
        read -r left top width height <<<"$(geometry_of "$board")"
        xdotool mousemove $((left + width / 2)) $((top + height - 20)) click 1  # a click on it gives it the keyboard, as F11 may
        check "it has the keyboard" focus_on "$board"
        type_dart t20
        check "a treble 20 typed there counts: $(saved_darts)" wait_until 20 saved_darts_are "T20"
        xdotool key KP_Multiply KP_1 KP_9 KP_Enter
        check "and so does one on the keypad: $(saved_darts)" wait_until 20 saved_darts_are "T20 T19"
        xdotool key Escape
        [ "$wm" = none ] ||
            check "Esc there leaves full screen" wait_until 20 eval '[ "$(geometry_of "$board")" != "0 0 1024 768" ]'
    else
        fail "F11 opens the scoreboard window in full screen"
    fi
    "$send_close_request" "$main"
    wait_until 30 app_ended && reap_program
else
    fail "the program starts to type in the scoreboard window"
fi

# ---------------------------------------------------------------- a dart typed during the bust message
# 301, team 1 on 1 with a dart to throw: a treble 20 is a bust. The next team's treble 20,
# typed while "BUST!!!!" is up and ended with Enter, closes the box and counts.

if start_at_the_board; then
    click_control three_0_1
    click_continue
    focus_on "$main"
    for dart in t20 t20 t20 0 0 0 t20 t20 t20; do type_dart "$dart"; done
    if wait_until 20 window_shown QUENDEL; then
        pass "the bust brings its message"
        focus_on "$(window_id QUENDEL)"
        type_dart t20
        check "Enter closes the message" wait_until 20 window_gone QUENDEL
        check "and the treble 20 typed while it was up counts for team 2: $(saved_darts)" \
            wait_until 20 saved_darts_are "T20 T20 T20 Miss Miss Miss T20 T20 T20 T20"
    else
        fail "the bust brings its message: $(saved_darts)"
    fi
    "$send_close_request" "$main"
    wait_until 30 app_ended && reap_program
else
    fail "the program starts for the bust"
fi

# ---------------------------------------------------------------- killed after a change of game
# 501 for two, three treble 20s; F5, Cricket, Continue; 20 and a treble 20; killed; started
# again, File > Resume Game brings the Cricket game back as it was.

if start_at_the_board; then
    click_control five_0_1
    click_continue
    focus_on "$main"
    for dart in t20 t20 t20; do type_dart "$dart"; done
    turn_passed
    focus_on "$main"
    xdotool key F5
    click_control cricket_choice
    click_continue
    no_dart=$(board_print)
    focus_on "$main"
    type_dart 20
    type_dart t20
    check "the Cricket game is saved: $(saved_darts)" wait_until 20 saved_darts_are "20 T20"
    wait_until 20 no_flash "$no_dart"
    picture_of_board "$work/cricket_before.png"
    kill -KILL "$app_pid"
    wait "$app_pid" 2>/dev/null
    app_pid=""
    if start_at_the_board; then
        resume_game "$work/cricket_before.png" "$work/cricket_after.png"
        check "killed after a change of game and started again, Resume Game brings the Cricket game back ($differing pixels differ)" \
            test "$differing" = 0
        "$send_close_request" "$main"
        wait_until 30 app_ended && reap_program
    else
        fail "the program starts again after it was killed in the Cricket game"
    fi
else
    fail "the program starts for a change of game"
fi

# ---------------------------------------------------------------- a league match
# Set by keyboard alone in "Match Settings": 501, Anna v Ben, double out, first to 2 legs. Anna
# wins both legs on a double; the leg and the match are announced, then the summary opens.
# Last, as the settings it stores would change the quick games above.

# answer_message: Return on the "QUENDEL" box, once it is up.
answer_message() {
    wait_until 20 window_shown QUENDEL || return 1
    focus_on "$(window_id QUENDEL)"
    xdotool key Return
    wait_until 20 window_gone QUENDEL
}

if start_at_the_board; then
    xdotool key ctrl+m
    if wait_until 20 window_shown "Match Settings"; then
        focus_on "$(window_id "Match Settings")"
        xdotool key alt+5
        xdotool key alt+1 ctrl+a; xdotool type --delay 60 Anna
        xdotool key alt+2 ctrl+a; xdotool type --delay 60 Ben
        xdotool key alt+o Down  # Straight -> Double out
        xdotool key alt+l Up    # first to 1 -> first to 2
        xdotool key Return
        check "OK by keyboard closes Match Settings" wait_until 20 window_gone "Match Settings"
        focus_on "$main"
        click_continue
        focus_on "$main"
        # Ben's first visit: a miss entered, then Player Change for the two darts off the board.
        for dart in t20 t20 t20 0 F8 t20 t20 t20 0 0 0 t20 t19 d12; do
            if [ "$dart" = F8 ]; then xdotool key F8; else type_dart "$dart"; fi
        done
        check "Anna's double 12 wins the first leg, and it is announced" answer_message
        focus_on "$main"
        for dart in 0 0 0 t20 t20 t20 0 0 0 t20 t20 t20 0 0 0 t20 t19 d12; do type_dart "$dart"; done
        check "Ben started the second leg, and Anna's double 12 wins the match" \
            answer_message
        check "the match summary opens" wait_until 20 window_shown "Match Summary"
        focus_on "$(window_id "Match Summary")"
        xdotool key Escape
        check "Esc closes the summary" wait_until 20 window_gone "Match Summary"
        focus_on "$main"
        xdotool key ctrl+t
        check "Ctrl+T opens the statistics with the match just played" wait_until 20 window_shown "Quendel Statistics"
        records=$(find "$XDG_DATA_HOME" -name quendel.sqlite | head -n 1)
        check "the match is in the records" test -s "$records"
        # Ben's visit of one dart and Player Change, as the statistics count it: three darts.
        ben_visit=$(sqlite3 "$records" "SELECT v.length || ' ' || (SELECT COUNT(*) FROM darts d
            WHERE d.leg_id = v.leg_id AND d.visit = v.number) FROM visits v JOIN legs l ON l.id = v.leg_id
            WHERE l.number = 1 AND v.number = 2" 2>&1)
        check "Ben's visit ended by Player Change after one dart counts three darts, one entered: $ben_visit" \
            test "$ben_visit" = "3 1"
        leg_darts=$(sqlite3 "$records" "SELECT darts FROM legs WHERE number = 1" 2>&1)
        check "the first leg counts 15 darts (Anna's 9, Ben's two visits of three): $leg_darts" test "$leg_darts" = 15
    else
        fail "Ctrl+M opens Match Settings"
    fi
    "$send_close_request" "$main"
    wait_until 30 app_ended && reap_program
    rm -rf "${XDG_CONFIG_HOME:?}"/*  # the next run starts from the quick game again
else
    fail "the program starts for a league match"
fi

# ---------------------------------------------------------------- against the computer
# Anna against the computer at level 9, its darts 0.2 s apart. After Anna's visit the computer
# waits for the player-change window to go, throws its three darts, and the turn comes back.
mkdir -p "$XDG_CONFIG_HOME/quendel.org"
printf '[match]\ngame=301\nteams=2\nname_1=Anna\nname_2=Computer (level 9)\ncomputer_level_2=9\n[computer]\npace_ms=200\n' \
    >"$XDG_CONFIG_HOME/quendel.org/quendel.conf"
rm -f "$(find "$XDG_DATA_HOME" -name saved-game.txt | head -n 1)"
if start_at_the_board; then
    click_continue
    focus_on "$main"
    for dart in t20 t20 t20; do type_dart "$dart"; done
    check "Anna's visit passes the turn to the computer" turn_passed
    before_computer=$(scoreboard_print)
    check "the computer throws its visit, and the turn comes back to Anna" turn_passed
    check "the computer's darts are on the scoreboard" test "$(scoreboard_print)" != "$before_computer"
    "$send_close_request" "$main"
    wait_until 30 app_ended && reap_program
    rm -rf "${XDG_CONFIG_HOME:?}"/*
else
    fail "the program starts for a match against the computer"
fi

if [ "$failures" -ne 0 ]; then
    echo "# program output:"; sed 's/^/# /' "$work/app.log"
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
