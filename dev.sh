#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Set-up, build, run and test on a Debian machine.
#   ./dev.sh run    install what is missing, build, start Keyboard Kaviron in a window
#   ./dev.sh test   install what is missing, build, run every test (also under the sanitizers)
#   ./dev.sh test ARGS...   only the normal build's ctest, with these ctest arguments
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make pkg-config libsdl2-dev libpng-dev libsqlite3-dev libfreetype-dev libgtest-dev
          libbenchmark-dev culmus culmus-fancy hershey-fonts-data console-setup-linux
          xvfb xauth libx11-dev libxtst-dev clang-14 libclang-rt-14-dev dpkg-dev desktop-file-utils appstream
          libcairo2-dev poppler-utils)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

build() {  # build DIR [cmake options...]; warnings are errors in the developers' builds
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVIRON_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

# A user's plain Release build, with each compiler: a warning that only the
# optimiser reveals is seen here rather than on a user's machine.
release_builds() {
  build build-release-gcc -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ \
    -DKAVIRON_TESTS=OFF -DKAVIRON_BENCH=OFF
  build build-release-clang -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++-14 \
    -DKAVIRON_TESTS=OFF -DKAVIRON_BENCH=OFF
  echo "release builds with g++ and clang++ done"
}

# One fuzzer for a while from its seed corpus; its verdict goes to
# build-fuzz/NAME.result.
fuzz_one() {  # fuzz_one FUZZER SECONDS
  local fuzzer=$1 seconds=$2
  local name; name=$(basename "$fuzzer" _fuzz)
  local corpus; corpus=$(mktemp -d)
  cp tests/fuzz/corpus/"$name"/* "$corpus"/ 2>/dev/null || true
  # A reader whose files are large says so in tests/fuzz/NAME.flags (-max_len=...).
  local flags=()
  [ -f tests/fuzz/"$name".flags ] && read -r -a flags <tests/fuzz/"$name".flags
  if "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "${flags[@]}" \
      -artifact_prefix=build-fuzz/"$name"- "$corpus" >build-fuzz/"$name".log 2>&1; then
    echo "fuzz $name: no fault in ${seconds}s" >build-fuzz/"$name".result
  else
    echo "FAULT" >build-fuzz/"$name".result
  fi
  rm -rf "$corpus"
}

# Every reader of outside files is fuzzed, several fuzzers at a time.
fuzz() {
  build build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DKAVIRON_FUZZ=ON -DKAVIRON_TESTS=OFF \
    -DKAVIRON_BENCH=OFF
  local seconds=${KAVIRON_FUZZ_SECONDS:-20} failed=0 count=0 running=0
  rm -f build-fuzz/*.result
  for fuzzer in build-fuzz/tests/fuzz/*_fuzz; do
    [ -x "$fuzzer" ] || continue
    count=$((count + 1))
    fuzz_one "$fuzzer" "$seconds" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
  done
  wait
  if [ "$count" -eq 0 ]; then
    echo "fuzz: no fuzzer was built"; return 1
  fi
  for fuzzer in build-fuzz/tests/fuzz/*_fuzz; do
    [ -x "$fuzzer" ] || continue
    local name; name=$(basename "$fuzzer" _fuzz)
    if grep -q "no fault" build-fuzz/"$name".result 2>/dev/null; then
      cat build-fuzz/"$name".result
    else
      echo "fuzz $name: FAULT (see build-fuzz/$name.log)"; tail -30 build-fuzz/"$name".log
      failed=1
    fi
  done
  echo "$count fuzzers done"
  return $failed
}

case "${1:-run}" in
  run)
    install_missing
    build build-run -DKAVIRON_TESTS=OFF -DKAVIRON_BENCH=OFF
    shift || true
    exec build-run/kaviron "$@"
    ;;
  test)
    install_missing
    build build -DKAVIRON_TESTS=ON -DKAVIRON_BENCH=ON
    shift || true
    if [ $# -gt 0 ]; then
      (cd build && ctest --output-on-failure --no-tests=error -j "$jobs" "$@")
      exit
    fi
    (cd build && ctest --output-on-failure --no-tests=error -j "$jobs")
    release_builds
    fuzz
    build build-asan -DKAVIRON_SANITIZE=ON -DKAVIRON_TESTS=ON -DKAVIRON_BENCH=OFF
    # Leaks fail the sanitizer run, wherever LeakSanitizer's default is off.
    (cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure --no-tests=error -j "$jobs")
    ;;
  *)
    echo "usage: ./dev.sh run | test" >&2
    exit 2
    ;;
esac
