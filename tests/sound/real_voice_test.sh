#!/usr/bin/env bash
# A real voice, heard whole: starts a PulseAudio server of its own with a null sink, records the
# sink's monitor, speaks "One hundred and eighty" through the program's speech path and measures
# how long the recording carries a voice. Usage: real_voice_test.sh SPEAK_CALL MEASURE_VOICED
# QUENDEL_KEEP_RECORDING=FILE keeps the recording (raw, 22050 Hz mono s16le) to listen to.
set -euo pipefail
speak_call=$1
measure_voiced=$2
rate=22050
needed=0.6

dir=$(mktemp -d /tmp/quendel-voice.XXXXXX)
chmod 755 "$dir"
server_pid=""
recorder_pid=""
cleanup() {
    [ -n "$recorder_pid" ] && kill "$recorder_pid" 2>/dev/null && wait "$recorder_pid" 2>/dev/null
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT

# wait_for SECONDS COMMAND...: succeeds as soon as COMMAND does, fails when time is up.
wait_for() {
    local limit=$((SECONDS + $1)); shift
    until "$@"; do
        [ "$SECONDS" -ge "$limit" ] && return 1
        sleep 0.05
    done
}

modules=(--load="module-null-sink sink_name=quendel_test rate=$rate channels=1"
         --load="module-native-protocol-unix socket=$dir/native auth-anonymous=1")
options=(--daemonize=no --use-pid-file=no -n --disallow-exit --exit-idle-time=-1 --log-target=stderr)
# The server gets no HOME or XDG folder of the test's: it would look there for a cookie.
if [ "$(id -u)" -eq 0 ]; then
    chown pulse "$dir"  # as root the system server runs as the pulse user and makes its socket here
    env -i PATH=/usr/bin:/bin pulseaudio --system "${options[@]}" "${modules[@]}" >"$dir/server.log" 2>&1 &
else
    mkdir "$dir/home"
    env -i PATH=/usr/bin:/bin HOME="$dir/home" XDG_RUNTIME_DIR="$dir/home" \
        pulseaudio "${options[@]}" "${modules[@]}" >"$dir/server.log" 2>&1 &
fi
server_pid=$!
export PULSE_SERVER="unix:$dir/native"
if ! wait_for 30 pactl info >/dev/null 2>&1; then
    echo "FAIL: the sound server did not start" >&2
    cat "$dir/server.log" >&2
    exit 1
fi

recording() { pactl list short source-outputs 2>/dev/null | grep -q .; }
heard_whole_call() {
    voiced=$("$measure_voiced" "$dir/heard.raw" $rate)
    awk -v v="$voiced" -v n="$needed" 'BEGIN { exit !(v >= n) }'
}

parec --latency-msec=50 -d quendel_test.monitor --format=s16le --rate=$rate --channels=1 --raw >"$dir/heard.raw" &
recorder_pid=$!
if ! wait_for 30 recording; then
    echo "FAIL: the recorder did not connect" >&2
    exit 1
fi
"$speak_call" "One hundred and eighty"
wait_for 30 heard_whole_call || true  # what the server still holds reaches the recording
kill "$recorder_pid"
wait "$recorder_pid" 2>/dev/null || true
recorder_pid=""

[ -n "${QUENDEL_KEEP_RECORDING:-}" ] && cp "$dir/heard.raw" "$QUENDEL_KEEP_RECORDING"
voiced=$("$measure_voiced" "$dir/heard.raw" $rate)
recorded=$(awk -v bytes="$(stat -c %s "$dir/heard.raw")" -v rate=$rate 'BEGIN { printf "%.2f", bytes / 2 / rate }')
echo "recorded ${recorded} s, of which ${voiced} s voiced"
if awk -v v="$voiced" -v n="$needed" 'BEGIN { exit !(v >= n) }'; then
    echo "PASS: the whole call was heard"
else
    echo "FAIL: only ${voiced} s of voice, at least ${needed} s expected" >&2
    exit 1
fi
