#!/usr/bin/env bash
# Plays Quendel in a real X window, as a person would: its own Xvfb, the xcb platform, and
# xdotool clicking where the program's own windows, laid out, put their controls.
# Every check runs twice: on bare Xvfb, with no window manager (windows have no frames and
# stand where the program puts them; keyboard focus is given with `xdotool windowfocus`, as a
# click would with one), and under openbox, which the test starts itself, as users run it
# (frames, focus given by the window manager).
#
#   real_window_test.sh QUENDEL_PROGRAM SEND_CLOSE_REQUEST_PROGRAM LAID_OUT_PLACES_PROGRAM
#
# The checks come in parts, run in this order: launch_turn_quit, other_windows_open,
# scoreboard_comes_back (which finds the scoreboard window as the part before left it),
# nothing_lost, fast_entry, typed_in_scoreboard_window, dart_during_bust_message,
# killed_after_change_of_game, league_match, killed_during_leg_message, against_the_computer,
# scaled_board, german_menus, visit_totals.
# QUENDEL_E2E_PARTS="NAME ..." runs only those, and QUENDEL_E2E_WM=none or openbox only one of
# the two runs.
#
# Every wait is a poll on a condition with a generous limit, so a loaded machine only makes
# the test slower. Prints one line per check and exits non-zero if any check fails.
set -uo pipefail

usage="usage: real_window_test.sh QUENDEL_PROGRAM SEND_CLOSE_REQUEST_PROGRAM LAID_OUT_PLACES_PROGRAM"
program=${1:?$usage}
send_close_request=${2:?$usage}
laid_out_places=${3:?$usage}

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

# ---------------------------------------------------------------- where things stand

# The places of the controls and windows, as the program's own windows lay them out.
if ! "$laid_out_places" >"$work/places" 2>"$work/places.log"; then
    echo "FAIL - the laid-out places cannot be read"; cat "$work/places.log"; exit 1
fi
# rect_of NAME: "X Y WIDTH HEIGHT" of a control (or place/WINDOW, for a window on the screen).
rect_of() {
    local rect
    rect=$(awk -v name="$1" '$1 == name {print $2, $3, $4, $5; exit}' "$work/places")
    [ -n "$rect" ] || { echo "FAIL - no laid-out control named $1" >&2; return 1; }
    echo "$rect"
}
# centre_of NAME: "X Y", the middle of a control, where the players click.
centre_of() {
    local x y width height
    read -r x y width height <<<"$(rect_of "$1")"
    echo "$((x + width / 2)) $((y + height / 2))"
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
# Ends the program as its window's close button does, and waits until it has gone.
close_program() {
    [ -n "$app_pid" ] || return 0
    "$send_close_request" "$main"
    wait_until 30 app_ended && reap_program
}
# Ends the program at once, as a crash or a pulled plug would: nothing of it runs after this.
kill_program() {
    kill -KILL "$app_pid"
    wait "$app_pid" 2>/dev/null
    app_pid=""
}

# The board's client area lies under the menu bar, at the bottom of the main window: the window
# opens with the whole scoreboard box on view.
client_left=0
client_top=0
find_client_origin() {
    local left top height client_height
    read -r left top _ height <<<"$(geometry_of "$1")"
    read -r _ _ _ client_height <<<"$(rect_of client_area)"
    client_left=$left
    client_top=$((top + height - client_height))
}

# click_control NAME: clicks the middle of a control of the main window.
click_control() {
    local x y
    read -r x y <<<"$(centre_of "$1")"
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
# answer_message: Return on the "QUENDEL" box, once it is up.
answer_message() {
    wait_until 20 window_shown QUENDEL || return 1
    focus_on "$(window_id QUENDEL)"
    xdotool key Return
    wait_until 20 window_gone QUENDEL
}

saved_game() { find "$XDG_DATA_HOME" -name saved-game.txt | head -n 1; }
# The darts the saved game holds, as the program wrote them after the last action: the actions
# done in the whole text, then its journal's lines played on them (do, undo, redo).
saved_darts() {
    awk '/^done/ { for (i = 2; i <= NF; i++) log_[i - 1] = $i; done_ = NF - 1 }
         /^undone/ { for (i = 2; i <= NF; i++) log_[done_ + i - 1] = $i }
         /^do / { log_[++done_] = $2 }
         /^undo$/ { done_-- }
         /^redo$/ { done_++ }
         END { for (i = 1; i <= done_; i++) printf "%s%s", (i > 1 ? " " : ""), log_[i]; print "" }' \
        "$(saved_game)" 2>/dev/null
}
saved_darts_are() { [ "$(saved_darts)" = "$1" ]; }
saved_game_print() { md5sum <"$(saved_game)" 2>/dev/null; }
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
    read -r x y <<<"$(centre_of "$1")"
    counted_click "$x" "$y"
}
click_board() { counted_click "$1" "$2"; }
# type_dart KEYS: types a dart into the window that has the keyboard and presses Return.
type_dart() {
    xdotool type --delay 60 "$1"
    xdotool key Return
}
type_darts() {
    local dart
    for dart in "$@"; do type_dart "$dart"; done
}
# A fingerprint of what a rectangle of the main window's client area shows on the screen.
area_print() {  # area_print X Y WIDTH HEIGHT
    import -silent -window root -crop "${3}x${4}+$((client_left + $1))+$((client_top + $2))" rgb:- 2>/dev/null |
        md5sum | cut -c1-32
}
# The drawn board: between the status boxes above and below it, left of the scoreboard box.
board_print() {
    local top bottom right
    read -r _ _ _ top <<<"$(rect_of round_num)"
    read -r _ bottom _ _ <<<"$(rect_of play_chg)"
    read -r right _ _ _ <<<"$(rect_of display)"
    area_print 0 "$top" "$right" $((bottom - top))
}
# no_flash BOARD_PRINT: true once the board shows no dart's flash, as BOARD_PRINT (taken with
# no dart thrown) shows it.
no_flash() { [ "$(board_print)" = "$1" ]; }
control_print() {  # control_print NAME: what a control of the main window shows
    local x y width height
    read -r x y width height <<<"$(rect_of "$1")"
    area_print "$x" "$y" "$width" "$height"
}
# click_continue: Continue on the setup panels; waits until the panels have left the screen.
click_continue() {
    local before
    before=$(control_print input_val)
    click_control continue
    wait_until 20 eval '[ "$(control_print input_val)" != "$before" ]'
}
# Waits until the player-change window has come and gone, so the board is seen as it stands.
turn_passed() { wait_until 20 window_shown "Player Change" && wait_until 20 window_gone "Player Change"; }

# OK on the About window, brought forward as a click would.
click_about_ok() {
    local about left top x y
    about=$(window_id Varnel)
    xdotool windowraise "$about"
    read -r left top _ _ <<<"$(geometry_of "$about")"
    read -r x y <<<"$(centre_of AboutVarnel/About_OK)"
    xdotool mousemove $((left + x)) $((top + y)) click 1
}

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
    read -r _ _ width height <<<"$(rect_of client_area)"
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
# killed_then_resumed NAME WHEN: takes a picture of the board, kills the program, starts it
# again and resumes the saved game; checks that the board comes back as it was.
killed_then_resumed() {
    picture_of_board "$work/$1_before.png"
    kill_program
    if start_at_the_board; then
        resume_game "$work/$1_before.png" "$work/$1_after.png"
        check "killed $2 and started again, Resume Game brings the board and boxes back ($differing pixels differ)" \
            test "$differing" = 0
    else
        fail "the program starts again after it was killed $2"
    fi
}
inside_window() {  # inside_window X Y WINDOW_ID
    local left top width height
    read -r left top width height <<<"$(geometry_of "$3")"
    [ "$1" -ge "$left" ] && [ "$1" -lt $((left + width)) ] && [ "$2" -ge "$top" ] && [ "$2" -lt $((top + height)) ]
}
# The stored settings the next start takes, in the program's own settings file.
store_settings() {  # store_settings LINES (printf's format)
    mkdir -p "$XDG_CONFIG_HOME/quendel.org"
    # shellcheck disable=SC2059
    printf "$1" >"$XDG_CONFIG_HOME/quendel.org/quendel.conf"
}
forget_settings() { rm -rf "${XDG_CONFIG_HOME:?}"/*; }

# at_the_board WHAT PART: starts the program for a part, plays the part and ends the program.
at_the_board() {
    if start_at_the_board; then
        "$2"
        close_program
    else
        fail "the program starts $1"
    fi
}

# ---------------------------------------------------------------- launch, turn, quit

part_launch_turn_quit() {
    launch
    if wait_until 60 window_shown Quendel && wait_until 20 window_shown Varnel; then
        pass "at launch the windows \"Quendel\" and \"Varnel\" are open"
    else
        fail "at launch the windows \"Quendel\" and \"Varnel\" are open"
        sed 's/^/# /' "$work/app.log"
        exit 1
    fi
    main=$(window_id Quendel)
    local about about_place pchange_place
    about=$(window_id Varnel)
    about_place=$(rect_of place/AboutVarnel)
    check "the About window stands at its place, its own area $about_place: $(placement_of "$about")" \
        test "$(placement_of "$about")" = "$about_place"
    find_client_origin "$main"
    echo "# main window at $(geometry_of "$main"), client area at $client_left,$client_top"

    click_about_ok
    check "OK closes the About window" wait_until 20 window_gone Varnel
    check "the main window stays open" window_shown Quendel

    focus_on "$main"
    local focus_before third_dart opened dialog
    focus_before=$(xdotool getwindowfocus 2>/dev/null)
    click_continue
    for _ in 1 2 3; do click_dart twenty_2; done  # the treble 20
    third_dart=$(now_ms)
    if wait_until 20 window_shown "Player Change"; then
        opened=$(now_ms)
        pass "after three darts \"Player Change\" appears ($((opened - third_dart)) ms after the third click)"
        dialog=$(window_id "Player Change")
        pchange_place=$(rect_of place/PChange)
        check "it stands at its place, $pchange_place: $(geometry_of "$dialog")" \
            test "$(geometry_of "$dialog")" = "$pchange_place"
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
}

# ---------------------------------------------------------------- closing with other windows open

part_other_windows_open() {
    launch
    if ! wait_until 60 window_shown Quendel || ! wait_until 20 window_shown Varnel; then
        fail "the program starts with the About window"
        return
    fi
    main=$(window_id Quendel)
    find_client_origin "$main"
    click_continue
    for _ in 1 2 3; do click_dart fifteen_2; done  # the treble 15, clear of the About window
    check "the player-change dialog opens beside the About window" wait_until 20 window_shown "Player Change"
    focus_on "$main"
    local focus_before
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
}

# ---------------------------------------------------------------- the scoreboard window comes back

part_scoreboard_comes_back() {
    launch
    check "the scoreboard window, open when the program ended, opens again at the start" \
        wait_until 60 window_shown "Quendel Scoreboard"
    if wait_until 20 window_shown Quendel; then
        main=$(window_id Quendel)
        # Closed by the players, it stays closed at the next start.
        "$send_close_request" "$(window_id "Quendel Scoreboard")"
        check "its close button closes it" wait_until 20 window_gone "Quendel Scoreboard"
        close_program
    fi
}

# ---------------------------------------------------------------- nothing lost

play_nothing_lost() {
    click_continue
    local no_dart x y
    no_dart=$(board_print)
    for _ in 1 2 3; do click_dart twenty_2; done
    if wait_until 20 window_shown "Player Change"; then
        read -r x y <<<"$(centre_of twenty_0)"
        check "the single 20 lies under the open player-change window" \
            inside_window $((client_left + x)) $((client_top + y)) "$(window_id "Player Change")"
        click_control twenty_0
        check "a click on it while the window is open counts: $(saved_darts)" wait_until 20 saved_darts_are "T20 T20 T20 20"
    else
        fail "after three darts \"Player Change\" appears"
    fi
    wait_until 20 window_gone "Player Change"
    wait_until 20 no_flash "$no_dart"
    killed_then_resumed mid_game "mid-game"
}
part_nothing_lost() { at_the_board "to lose nothing" play_nothing_lost; }

# ---------------------------------------------------------------- fast entry: typed, on the drawn board, a miss
# A 301 turn entered the new ways (a typed treble 20, a click on the drawn single 3 away from any
# target, a click on the black number ring for a miss) and a dart typed while the player-change
# window is open, against the same darts entered on the targets with F8 for the miss. The
# scoreboard is read back from the screen: the two games must show it pixel for pixel alike.

# The scoreboard box `display` and the status boxes `team_no` and `dart_num`.
scoreboard_print() { echo "$(control_print display)-$(control_print team_no)-$(control_print dart_num)"; }

play_fast_entry() {
    click_control three_0_1
    click_continue
    local no_dart fresh typed clicked
    no_dart=$(board_print)
    fresh=$(scoreboard_print)

    type_dart t20       # 60
    click_board 212 265 # the inner single 3, between the bull and the treble targets
    click_board 212 408 # the black number ring under the board: a miss, the third dart
    if ! wait_until 20 window_shown "Player Change"; then
        fail "a typed dart, a click on the drawn board and a miss are three darts: the turn passes"
        return
    fi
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
}
part_fast_entry() {
    if command -v import >/dev/null; then
        at_the_board "for fast entry" play_fast_entry
    else
        fail "import (ImageMagick) is installed, to read the scoreboard from the screen"
    fi
}

# ---------------------------------------------------------------- typed in the full-screen scoreboard window
# One screen, the scoreboard window filling it: the players type their darts there.

play_typed_in_scoreboard_window() {
    click_control five_0_1
    click_continue
    xdotool key F11
    if ! wait_until 20 window_shown "Quendel Scoreboard"; then
        fail "F11 opens the scoreboard window in full screen"
        return
    fi
    local board left top width height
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
}
part_typed_in_scoreboard_window() { at_the_board "to type in the scoreboard window" play_typed_in_scoreboard_window; }

# ---------------------------------------------------------------- a dart typed during the bust message
# 301, team 1 on 1 with a dart to throw: a treble 20 is a bust. The next team's treble 20,
# typed while "BUST!!!!" is up and ended with Enter, closes the box and counts.

play_dart_during_bust_message() {
    click_control three_0_1
    click_continue
    focus_on "$main"
    type_darts t20 t20 t20 0 0 0 t20 t20 t20
    if ! wait_until 20 window_shown QUENDEL; then
        fail "the bust brings its message: $(saved_darts)"
        return
    fi
    pass "the bust brings its message"
    focus_on "$(window_id QUENDEL)"
    type_dart t20
    check "Enter closes the message" wait_until 20 window_gone QUENDEL
    check "and the treble 20 typed while it was up counts for team 2: $(saved_darts)" \
        wait_until 20 saved_darts_are "T20 T20 T20 Miss Miss Miss T20 T20 T20 T20"
}
part_dart_during_bust_message() { at_the_board "for the bust" play_dart_during_bust_message; }

# ---------------------------------------------------------------- killed after a change of game
# 501 for two, three treble 20s; F5, Cricket, Continue; 20 and a treble 20; killed; started
# again, File > Resume Game brings the Cricket game back as it was.

play_killed_after_change_of_game() {
    click_control five_0_1
    click_continue
    focus_on "$main"
    type_darts t20 t20 t20
    turn_passed
    focus_on "$main"
    xdotool key F5
    click_control cricket_choice
    click_continue
    local no_dart
    no_dart=$(board_print)
    focus_on "$main"
    type_darts 20 t20
    check "the Cricket game is saved: $(saved_darts)" wait_until 20 saved_darts_are "20 T20"
    wait_until 20 no_flash "$no_dart"
    killed_then_resumed cricket "after a change of game (the Cricket game)"
}
part_killed_after_change_of_game() { at_the_board "for a change of game" play_killed_after_change_of_game; }

# ---------------------------------------------------------------- a league match
# Set by keyboard alone in "Match Settings": 501, Anna v Ben, double out, first to 2 legs. Anna
# wins both legs on a double; the leg and the match are announced, then the summary opens.
# After the quick games, as the settings it stores would change them, and before any other
# match of legs, as it reads the first leg in the records.

play_league_match() {
    xdotool key ctrl+m
    if ! wait_until 20 window_shown "Match Settings"; then
        fail "Ctrl+M opens Match Settings"
        return
    fi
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
    local dart
    for dart in t20 t20 t20 0 F8 t20 t20 t20 0 0 0 t20 t19 d12; do
        if [ "$dart" = F8 ]; then xdotool key F8; else type_dart "$dart"; fi
    done
    check "Anna's double 12 wins the first leg, and it is announced" answer_message
    focus_on "$main"
    type_darts 0 0 0 t20 t20 t20 0 0 0 t20 t20 t20 0 0 0 t20 t19 d12
    check "Ben started the second leg, and Anna's double 12 wins the match" \
        answer_message
    check "the match summary opens" wait_until 20 window_shown "Match Summary"
    focus_on "$(window_id "Match Summary")"
    xdotool key Escape
    check "Esc closes the summary" wait_until 20 window_gone "Match Summary"
    focus_on "$main"
    xdotool key ctrl+t
    check "Ctrl+T opens the statistics with the match just played" wait_until 20 window_shown "Quendel Statistics"
    local records ben_visit leg_darts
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
}
part_league_match() {
    at_the_board "for a league match" play_league_match
    forget_settings  # the next run starts from the quick game again
}

# ---------------------------------------------------------------- killed while a won leg is announced
# 501, first to two legs, stored as the players' settings. Team 1 throws a nine-darter and wins
# the first leg; while the "QUENDEL" box announces it, the program is killed. Started again,
# Resume Game must bring back the match as it stood after the winning dart: 1-0 in legs. The
# match line under the board says so; what it shows is set against the line of a match played
# the same way with the message answered ("Leg 2 - Legs: Team 1 1, Team 2 0 - ...").
# After the league match, whose checks read its own first leg in the records.

# Team 1's nine-darter against team 2's misses: the double 12 is the winning dart.
first_leg_darts=(t20 t20 t20 0 0 0 t20 t20 t20 0 0 0 t20 t19 d12)
first_leg_saved="T20 T20 T20 Miss Miss Miss T20 T20 T20 Miss Miss Miss T20 T19 D12"

# match_line_is PRINT: true once the match line shows as PRINT shows it.
match_line_is() { [ "$(control_print match_line)" = "$1" ]; }
# True once the match line has changed from $level and looks the same twice in a row; what it
# shows then is left in $one_nil.
match_line_moved_on() {
    local first
    first=$(control_print match_line)
    [ "$first" != "$level" ] && [ "$(control_print match_line)" = "$first" ] && one_nil=$first
}

play_leg_answered() {
    click_continue
    focus_on "$main"
    type_dart t20
    wait_until 20 saved_darts_are T20
    level=$(control_print match_line)  # "Leg 1 - Legs: Team 1 0, Team 2 0 - Team 1 threw first"
    type_darts "${first_leg_darts[@]:1}"
    if answer_message; then
        wait_until 20 match_line_moved_on
    else
        fail "team 1's winning dart brings the leg's message: $(saved_darts)"
    fi
}
play_leg_won_and_killed() {
    click_continue
    focus_on "$main"
    type_darts "${first_leg_darts[@]}"
    if ! wait_until 20 window_shown QUENDEL; then
        fail "team 1's winning dart brings the leg's message: $(saved_darts)"
        return
    fi
    pass "team 1's winning dart brings the leg's message"
    local saved
    saved=$(saved_darts)
    kill_program
    check "killed while the message is up, the saved game holds the winning dart: $saved" \
        test "$saved" = "$first_leg_saved"
    if ! start_at_the_board; then
        fail "the program starts again after it was killed during the leg's message"
        return
    fi
    xdotool key ctrl+r
    if wait_until 20 match_line_is "$one_nil"; then
        pass "started again, Resume Game brings back the match at 1-0 in legs"
    elif match_line_is "$level"; then
        fail "started again, Resume Game brings back the match at 1-0 in legs: it is still in the first leg at 0-0"
    else
        fail "started again, Resume Game brings back the match at 1-0 in legs: the match line shows neither"
    fi
}
part_killed_during_leg_message() {
    store_settings '[match]\ngame=501\nteams=2\nlegs_to_win_set=2\n'
    level="" one_nil=""
    at_the_board "to win a leg and answer its message" play_leg_answered
    if [ -z "$one_nil" ] || [ "$one_nil" = "$level" ]; then
        fail "answered, the leg's message leaves the match line at 1-0"
    else
        pass "answered, the leg's message leaves the match line at 1-0"
        at_the_board "to win a leg and be killed during its message" play_leg_won_and_killed
    fi
    forget_settings
    rm -f "$(saved_game)"
}

# ---------------------------------------------------------------- against the computer
# Anna against the computer at level 9, its darts 0.2 s apart. After Anna's visit the computer
# waits for the player-change window to go, throws its three darts, and the turn comes back.

play_against_the_computer() {
    click_continue
    focus_on "$main"
    type_darts t20 t20 t20
    check "Anna's visit passes the turn to the computer" turn_passed
    local before_computer
    before_computer=$(scoreboard_print)
    check "the computer throws its visit, and the turn comes back to Anna" turn_passed
    check "the computer's darts are on the scoreboard" test "$(scoreboard_print)" != "$before_computer"
}
part_against_the_computer() {
    store_settings '[match]\ngame=301\nteams=2\nname_1=Anna\nname_2=Computer (level 9)\ncomputer_level_2=9\n[computer]\npace_ms=200\n'
    rm -f "$(saved_game)"
    at_the_board "for a match against the computer" play_against_the_computer
    forget_settings
}

# ---------------------------------------------------------------- the board grown with the window
# View > Scale Board With Window stored on, and the About window's "Show at start" off: the
# program starts without the splash; made a quarter larger, the window shows the board a quarter
# larger, and a target and the drawn board clicked where they now stand count.

# grown_click X Y: a click at a point of the natural layout (in the client area) where the board,
# grown a quarter, shows it; placed in the main window itself, wherever the window manager keeps
# it. Waits until the saved game has taken the dart.
menu_height=0
grown_click() {
    local before x y
    read -r x y <<<"$(awk -v x="$1" -v y="$2" 'BEGIN { printf "%d %d\n", x * 1.25 + 0.5, y * 1.25 + 0.5 }')"
    before=$(saved_game_print)
    xdotool mousemove --window "$main" "$x" $((menu_height + y)) click 1
    wait_until 20 eval '[ "$(saved_game_print)" != "$before" ]'
}

play_scaled_board() {
    click_control three_0_1
    click_continue
    local height
    read -r _ _ _ height <<<"$(geometry_of "$main")"
    menu_height=$((height - $(rect_of client_area | cut -d' ' -f4)))
    # 811 x 701 is 649 x 561 times 1.25: with the title bar it fits the screen from its top.
    xdotool windowmove "$main" 0 24 windowsize "$main" 811 $((701 + menu_height))
    if ! wait_until 20 eval '[ "$(geometry_of "$main" | cut -d" " -f3-)" = "811 $((701 + menu_height))" ]'; then
        fail "the window can be made a quarter larger: $(geometry_of "$main")"
        return
    fi
    grown_click $(centre_of twenty_2)
    grown_click 212 265  # the inner single 3 of the drawn board
    check "the treble 20's target and the drawn single 3, clicked where the grown board shows them, count: $(saved_darts)" \
        wait_until 20 saved_darts_are "T20 3"
}
part_scaled_board() {
    store_settings '[view]\nscale_board=true\n[about]\nshow_at_start=false\n'
    rm -f "$(saved_game)"
    launch
    if ! wait_until 60 window_shown Quendel; then
        fail "the program starts with the board grown to the window"
        return
    fi
    main=$(window_id Quendel)
    find_client_origin "$main"
    check "with \"Show at start\" off the program starts without the About window" window_gone Varnel
    focus_on "$main"
    play_scaled_board
    close_program
    forget_settings
}

# ---------------------------------------------------------------- in German
# Started with LANG=de_DE.UTF-8 the program speaks German: Alt+A opens "&Ansicht" (no English menu
# has that key), A in it "&Anzeigetafel", whose window is called "Quendel-Anzeigetafel".

scoreboard_through_german_menu() {
    xdotool key --delay 100 alt+a a
    wait_until 3 window_shown "Quendel-Anzeigetafel"
}
play_in_german() {
    check "Ansicht > Anzeigetafel opens the window \"Quendel-Anzeigetafel\"" \
        wait_until 30 scoreboard_through_german_menu
    check "no window has its English title" window_gone "Quendel Scoreboard"
}
part_german_menus() {
    forget_settings
    local lang=${LANG-} language=${LANGUAGE-}
    export LANG=de_DE.UTF-8 LANGUAGE=de
    at_the_board "in German" play_in_german
    export LANG=$lang LANGUAGE=$language
    forget_settings
}

# ---------------------------------------------------------------- visit totals
# 301 of two teams, each visit typed as its total: team 1 "=180", team 2 "=0", team 1 "=121",
# then "3" for the darts it took, asked in the entry line. The records keep team 1's two visits
# as six darts for 301 points.

team_1_in_records() {
    sqlite3 "$1" "SELECT sum(v.length) || ' ' || sum(v.total) FROM visits v JOIN legs l ON l.id = v.leg_id
        WHERE v.team = 1 AND l.match_id = (SELECT max(id) FROM matches)" 2>&1
}
play_visit_totals() {
    click_continue
    focus_on "$main"
    type_darts =180 =0 =121
    xdotool type --delay 60 3
    check "=180, =0, =121 and 3 darts win the 301, and it is announced" answer_message
    local records recorded
    records=$(find "$XDG_DATA_HOME" -name quendel.sqlite | head -n 1)
    check "the match is in the records" test -s "$records"
    recorded() { [ "$(team_1_in_records "$records")" = "6 301" ]; }
    wait_until 20 recorded
    check "the records show team 1's two visits as six darts for 301 points: $(team_1_in_records "$records")" recorded
}
part_visit_totals() {
    store_settings '[match]\ngame=301\nteams=2\n'
    rm -f "$(saved_game)"
    at_the_board "for a match of visit totals" play_visit_totals
    forget_settings
}

# ---------------------------------------------------------------- the parts, in order

all_parts="launch_turn_quit other_windows_open scoreboard_comes_back nothing_lost fast_entry
    typed_in_scoreboard_window dart_during_bust_message killed_after_change_of_game league_match
    killed_during_leg_message against_the_computer scaled_board german_menus visit_totals"
for part in ${QUENDEL_E2E_PARTS:-$all_parts}; do
    if [ "$(type -t "part_$part")" != function ]; then
        fail "no part named $part (the parts: $(echo $all_parts))"
        continue
    fi
    echo "# ---- $part"
    "part_$part"
done

if [ "$failures" -ne 0 ]; then
    echo "# program output:"; sed 's/^/# /' "$work/app.log"
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
