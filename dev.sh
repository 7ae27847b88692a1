#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Set-up, build, run and test on a Debian machine.
#   ./dev.sh run    install what is missing, build, start Keyboard Kaviron in a window
#   ./dev.sh test   install what is missing, build, run every test (also under the sanitizers)
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make pkg-config libsdl2-dev libpng-dev libfreetype-dev libgtest-dev
          libbenchmark-dev culmus culmus-fancy hershey-fonts-data console-setup-linux
          xvfb xauth)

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

build() {  # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

case "${1:-run}" in
  run)
    install_missing
    build build -DKAVIRON_TESTS=OFF -DKAVIRON_BENCH=OFF
    shift || true
    exec build/kaviron "$@"
    ;;
  test)
    install_missing
    build build
    (cd build && ctest --output-on-failure -j "$jobs")
    build build-asan -DKAVIRON_SANITIZE=ON -DKAVIRON_BENCH=OFF
    (cd build-asan && ctest --output-on-failure -j "$jobs")
    ;;
  *)
    echo "usage: ./dev.sh run | test" >&2
    exit 2
    ;;
esac
