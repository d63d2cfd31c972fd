#!/bin/sh
# The debug log goes to farmtruck.log beside the preferences, not to the terminal; --verbose
# echoes it; error lines reach stderr in any case; the previous run's log is kept as .1.
# Usage: log_routing.sh FARMTRUCK_EXE
set -u
exe=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$exe" --headless --frames 5 --prefs "$dir/prefs.sqlite" 2>"$dir/err" >/dev/null ||
  fail "a plain run exited with $?"
grep -q 'ran 5 frames headless' "$dir/farmtruck.log" || fail "the log file lacks the run's line"
grep -q 'ran 5 frames headless' "$dir/err" && fail "a plain line reached stderr without --verbose"

"$exe" --headless --frames 6 --verbose --prefs "$dir/prefs.sqlite" 2>"$dir/err" >/dev/null ||
  fail "a verbose run exited with $?"
grep -q 'ran 6 frames headless' "$dir/err" || fail "--verbose did not echo the log on stderr"
grep -q 'ran 6 frames headless' "$dir/farmtruck.log" || fail "--verbose stopped the log file"
grep -q 'ran 5 frames headless' "$dir/farmtruck.log.1" || fail "the previous run's log is gone"

"$exe" --headless --scene Nowhere --prefs "$dir/prefs.sqlite" 2>"$dir/err" >/dev/null
[ $? -eq 2 ] || fail "an unknown scene did not exit with 2"
grep -q "error: Scene 'Nowhere' couldn't be loaded" "$dir/err" || fail "an error line missed stderr"
grep -q "error: Scene 'Nowhere' couldn't be loaded" "$dir/farmtruck.log" ||
  fail "an error line missed the log file"
echo "log routing ok"
