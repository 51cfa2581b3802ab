# The checks of the shell tests: one line per check, "ok   - ..." or "FAIL - ...", and a count
# of the failures for the test's exit status. Sourced by the test scripts.
failures=0
pass() { echo "ok   - $*"; }
fail() { echo "FAIL - $*"; failures=$((failures + 1)); }
check() {  # check DESCRIPTION COMMAND...
    local description=$1; shift
    if "$@"; then pass "$description"; else fail "$description"; fi
}
