#!/usr/bin/env bash
# Sets up a Debian 12 or Ubuntu machine for Quendel, builds it, and then either starts the
# program (start) or runs the whole test suite (test).
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(cmake g++ make qt6-base-dev libgtest-dev libx11-dev fonts-liberation2 xvfb xdotool x11-utils imagemagick)
# The real-window test runs under a window manager too, as users run the program.
PACKAGES+=(openbox)
# The icons (QtSvg), and the install and package checks: validators, dpkg-shlibdeps, groff.
PACKAGES+=(qt6-svg-dev desktop-file-utils appstream dpkg-dev groff-base)
# The caller's voice (espeak-ng's library and data, PulseAudio's client), and for its test a
# sound server of its own and the recorder.
PACKAGES+=(pkg-config libespeak-ng-dev espeak-ng-data libpulse-dev pulseaudio pulseaudio-utils)
# The match records: Qt SQL's SQLite driver.
PACKAGES+=(libqt6sql6-sqlite)
# The league's server: Qt SQL's PostgreSQL driver, and for the league's tests and benchmark a
# PostgreSQL server of their own (initdb, pg_ctl).
PACKAGES+=(libqt6sql6-psql postgresql)
# The statistics window's chart.
PACKAGES+=(qt6-charts-dev)
# The languages: lupdate, lrelease and lconvert, and Qt's own translations (message boxes, file dialog).
PACKAGES+=(qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
# The real-window test reads the records with SQLite's own shell.
PACKAGES+=(sqlite3)
# The accessibility test: Qt's private headers to listen in-process, and a real accessibility bus
# (AT-SPI under a D-Bus session) that the real-window test reads as a screen reader does.
PACKAGES+=(qt6-base-private-dev at-spi2-core python3-pyatspi dbus dbus-x11)
# Builds with Ninja; ccache keeps what a build compiled for the next run of the same build.
PACKAGES+=(ninja-build ccache)
JOBS=$(nproc 2>/dev/null || echo 2)
SUPPORT=$PWD/tests/support
# Paths relative to the checkout, so that another clone of it finds the same compiled files.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1

install_missing_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
}

build() {  # build DIR [cmake options...] [-- targets...]
    local dir=$1; shift
    local options=() targets=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do options+=("$1"); shift; done
    [ $# -gt 0 ] && shift && targets=(--target "$@")
    # A build folder made with another generator (Make, before) cannot be built with Ninja.
    if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt"; then
        rm -rf "$dir"
    fi
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
        "${options[@]}" >/dev/null
    cmake --build "$dir" -j "$JOBS" "${targets[@]}"
}

# stage NAME COMMAND...: runs a stage of the test run and says how long it took.
stage() {
    local name=$1 start=$SECONDS
    shift
    echo "== $name"
    "$@"
    echo "== $name: done in $((SECONDS - start)) s"
}

# The tests that run threads of the program's own: the saved game's writer, the recorder, the
# caller's speaker and the session; ThreadSanitizer runs these.
# Two of the records' tests end a program of their own in the middle of its work, started with
# QProcess: ThreadSanitizer cannot follow a fork of a process that runs threads, so they run in
# the two other builds only.
NOT_UNDER_TSAN='CleanCloseTest\.(ADatabaseDamagedAfterAnUncleanEnd|ASoundDatabaseLeftOpenByACrash)'
THREADED_TESTS=(sound_tests speak_call measure_voiced storage_tests records_tests session_tests
                main_window_tests app_tests match_records_tests)

run_tests() {  # run_tests DIR [ctest options...]
    local dir=$1; shift
    (cd "$dir" && ctest --output-on-failure -j "$JOBS" "$@")
}

# AddressSanitizer with its leak check, and UndefinedBehaviorSanitizer.
export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$SUPPORT/leak-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
# Qt's libraries are not built for ThreadSanitizer: what they do inside is not checked (their
# locks are invisible to it, so their own work would be reported as races), ours is.
export TSAN_OPTIONS="suppressions=$SUPPORT/thread-suppressions.txt:print_suppressions=0:second_deadlock_stack=1"
TSAN_OPTIONS+=":ignore_noninstrumented_modules=1"

case "${1:-}" in
    start)
        install_missing_packages
        build build
        exec ./build/quendel
        ;;
    test)
        started=$SECONDS
        stage "installing what is missing" install_missing_packages
        # Warnings in the project's own code fail every build here.
        stage "build" build build -DQUENDEL_WARNINGS_AS_ERRORS=ON
        stage "tests" run_tests build
        stage "build with AddressSanitizer, LeakSanitizer and UBSan" \
            build build-sanitize -DQUENDEL_WARNINGS_AS_ERRORS=ON -DQUENDEL_SANITIZE=ON -DQUENDEL_BUILD_BENCH=OFF
        stage "tests with AddressSanitizer, LeakSanitizer and UBSan" run_tests build-sanitize
        stage "build with ThreadSanitizer (the tests that run threads)" \
            build build-tsan -DQUENDEL_WARNINGS_AS_ERRORS=ON -DQUENDEL_SANITIZE_THREAD=ON -DQUENDEL_BUILD_BENCH=OFF \
            -- "${THREADED_TESTS[@]}"
        stage "tests with ThreadSanitizer" run_tests build-tsan -L threads -E "$NOT_UNDER_TSAN"
        echo "== all stages done in $((SECONDS - started)) s"
        ;;
    *)
        echo "usage: scripts/setup.sh start|test" >&2
        exit 2
        ;;
esac
