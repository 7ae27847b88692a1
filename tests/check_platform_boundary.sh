#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Fails when code above platform/ reaches for SDL, the clock, files, devices
# or the C library's I/O directly: all of that goes through platform/.
root=${1:-.}
pattern='#include <(SDL|png|ft2build|fstream|chrono|ctime|time\.h|cstdio|stdio\.h|filesystem|unistd\.h|fcntl\.h|sys/|dirent\.h|thread)|std::(fopen|rand\b|srand)|\b(fopen|getenv|system|popen)\('
hits=$(grep -rnE "$pattern" "$root"/display "$root"/toolkit "$root"/shell "$root"/lessons \
  "$root"/editor "$root"/printing "$root"/game 2>/dev/null)
if [ -n "$hits" ]; then
  echo "These lines reach past the platform layer:"
  echo "$hits"
  exit 1
fi
echo "platform boundary holds"
