#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Reruns kav_text on every source in data/src/ and compares what it writes
# with the committed files in data/; every document and help file in data/
# must have its source.
tool=$1
data=$2
scratch=$3
rm -rf "$scratch" && mkdir -p "$scratch" || exit 1
"$tool" "$scratch" "$data"/src/*.txt || exit 1
status=0
for made in "$scratch"/*; do
  name=$(basename "$made")
  if ! cmp -s "$made" "$data/$name"; then
    echo "data/$name differs from what kav_text writes from data/src/$name.txt"
    status=1
  fi
done
for shipped in "$data"/*.KAV "$data"/*.HLP; do
  [ -e "$shipped" ] || continue
  name=$(basename "$shipped")
  if [ ! -e "$scratch/$name" ]; then
    echo "data/$name has no source data/src/$name.txt"
    status=1
  fi
done
[ $status -eq 0 ] && echo "the committed text files are reproducible"
exit $status
