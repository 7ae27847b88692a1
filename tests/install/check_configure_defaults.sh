#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# A plain configure, as the README's Installing section gives it, builds
# neither the tests nor the benchmarks, so it needs neither GoogleTest nor
# Google Benchmark: with both hidden from CMake it still succeeds.
# Usage: check_configure_defaults.sh SOURCE_DIR
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake -S "$source" -B "$scratch/build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    >"$scratch/configure.log" 2>&1 || {
  cat "$scratch/configure.log"; echo "FAIL: a plain configure stopped"; exit 1; }
failed=0
for option in KAVIRON_TESTS KAVIRON_BENCH; do
  grep -q "^$option:BOOL=OFF\$" "$scratch/build/CMakeCache.txt" || {
    echo "FAIL: $option is not off by default"; failed=1; }
done
[ $failed -eq 0 ] && echo "a plain configure builds the program alone"
exit $failed
