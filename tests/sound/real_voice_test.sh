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
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
    echo "FAIL: the sound server did not start" >&2
    cat "$dir/server.log" >&2
    exit 1
fi

parec --latency-msec=50 -d quendel_test.monitor --format=s16le --rate=$rate --channels=1 --raw >"$dir/heard.raw" &
recorder_pid=$!
sleep 0.3
"$speak_call" "One hundred and eighty"
sleep 0.3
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
