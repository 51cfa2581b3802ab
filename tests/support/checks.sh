# The checks of the shell tests: one line per check, "ok   - ..." or "FAIL - ...", and a count
# of the failures for the test's exit status. Sourced by the test scripts.
failures=0
pass() { echo "ok   - $*"; }
fail() { echo "FAIL - $*"; failures=$((failures + 1)); }
check() {  # check DESCRIPTION COMMAND...
    local description=$1; shift
    if "$@"; then pass "$description"; else fail "$description"; fi
}

now_ms() { date +%s%3N; }

# wait_until SECONDS COMMAND...: succeeds as soon as COMMAND does, fails when time is up.
wait_until() {
    local limit=$(($(now_ms) + $1 * 1000)); shift
    until "$@"; do
        [ "$(now_ms)" -ge "$limit" ] && return 1
        sleep 0.05
    done
}
