#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The README's two commands in their order, in a fresh clone: after
# "./dev.sh run", "./dev.sh test" still builds and runs the tests, and a test
# command that finds no test fails instead of passing.
# Usage: check_dev_script.sh SOURCE_DIR
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
git clone --quiet "$source" "$scratch/clone" || exit 1
cd "$scratch/clone" || exit 1
failed=0
./dev.sh run --version >"$scratch/run.log" 2>&1 || { tail -20 "$scratch/run.log"; exit 1; }
version=$(tail -1 "$scratch/run.log")
case "$version" in
  "Keyboard Kaviron "*) ;;
  *) echo "FAIL: ./dev.sh run --version printed: $version"; failed=1 ;;
esac
./dev.sh test -R layer_boundary >"$scratch/test.log" 2>&1 || {
  tail -20 "$scratch/test.log"; echo "FAIL: ./dev.sh test after ./dev.sh run"; failed=1; }
grep -q "100% tests passed, 0 tests failed out of [1-9]" "$scratch/test.log" || {
  echo "FAIL: no test ran"; failed=1; }
if ./dev.sh test -R no_test_has_this_name >"$scratch/none.log" 2>&1; then
  echo "FAIL: a test command that ran no test passed"
  failed=1
fi
[ $failed -eq 0 ] && echo "run then test finds the tests, and no tests is a failure"
exit $failed
