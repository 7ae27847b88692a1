#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The layers of the program point down only. Fails when
#  - a file includes a header of a layer above its own, or
#  - code above platform/ reaches for SDL, SQLite, the clock, files, devices,
#    processes, the environment or the C library's I/O directly: all of that
#    goes through platform/.
# Usage: check_layers.sh [ROOT]   (ROOT holds the layer folders)
root=${1:-.}

# Each layer and the layers it may include from (its own first).
below() {
  case $1 in
    platform) echo "platform" ;;
    display) echo "display platform" ;;
    toolkit) echo "toolkit display platform" ;;
    document) echo "document toolkit display platform" ;;
    lessons) echo "lessons document toolkit display platform" ;;
    printing) echo "printing document toolkit display platform" ;;
    editor) echo "editor printing lessons document toolkit display platform" ;;
    game) echo "game lessons document toolkit display platform" ;;
    shell) echo "shell game editor printing lessons document toolkit display platform" ;;
  esac
}
layers="platform display toolkit document lessons printing editor game shell"

found=""
for layer in $layers; do
  [ -d "$root/$layer" ] || continue
  allowed=" $(below "$layer") "
  hits=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' "$root/$layer" \
    --include='*.h' --include='*.cpp' 2>/dev/null)
  [ -n "$hits" ] || continue
  up=$(printf '%s\n' "$hits" | while IFS= read -r hit; do
    target=$(printf '%s\n' "$hit" | sed -E 's/.*#[[:space:]]*include[[:space:]]*"([^"/]+)\/.*/\1/')
    case "$allowed" in
      *" $target "*) ;;
      *) printf '%s\n' "$hit" ;;
    esac
  done)
  [ -n "$up" ] && found="$found
Up a layer from $layer/:
$up"
done

headers='SDL|png\.h|sqlite3|ft2build|iostream|istream|ostream|fstream|cstdio|stdio\.h|chrono|ctime|time\.h|filesystem|thread|unistd\.h|fcntl\.h|sys/|dirent\.h|csignal|signal\.h|dlfcn\.h|termios\.h|poll\.h'
names='std::(cout|cerr|clog|exit|quick_exit|abort|rand|srand|time|getenv|system|chrono)\b|(^|[^[:alnum:]_.>:])(exit|_exit|rand|srand|time|clock|getenv|setenv|system|popen|fopen|printf|fprintf|puts|sleep|usleep|nanosleep|signal)[[:space:]]*\('
for layer in $layers; do
  [ "$layer" = platform ] && continue
  [ -d "$root/$layer" ] || continue
  hits=$(grep -rnE "#[[:space:]]*include[[:space:]]*<($headers)" "$root/$layer" \
    --include='*.h' --include='*.cpp' 2>/dev/null)
  [ -n "$hits" ] && found="$found
Past the platform layer from $layer/ (header):
$hits"
  hits=$(grep -rnE "$names" "$root/$layer" --include='*.h' --include='*.cpp' 2>/dev/null |
    grep -vE '^[^:]+:[0-9]+:[[:space:]]*//')
  [ -n "$hits" ] && found="$found
Past the platform layer from $layer/ (call):
$hits"
done

if [ -n "$found" ]; then
  printf 'The layers are crossed:%s\n' "$found"
  exit 1
fi
echo "every layer points down"
