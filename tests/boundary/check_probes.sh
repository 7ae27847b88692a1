#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Each probe breaks one rule of the layer check: put alone into its folder
# (named on its first line, "// folder: NAME") of an empty tree, it must make
# the check fail. A probe that passes means the check misses that rule.
# Usage: check_probes.sh CHECK_SCRIPT PROBE_DIR
check=$1
probes=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
missed=0
count=0
for probe in "$probes"/*; do
  folder=$(sed -n '1s|^// folder: ||p' "$probe")
  [ -n "$folder" ] || { echo "no folder line in $probe"; exit 2; }
  rm -rf "$scratch/tree"
  mkdir -p "$scratch/tree/$folder"
  cp "$probe" "$scratch/tree/$folder/"
  count=$((count + 1))
  if sh "$check" "$scratch/tree" >/dev/null; then
    echo "MISSED: $(basename "$probe") passes the check"
    missed=1
  fi
done
[ "$count" -gt 0 ] || { echo "no probes in $probes"; exit 2; }
[ "$missed" -eq 0 ] && echo "all $count probes fail the check"
exit $missed
