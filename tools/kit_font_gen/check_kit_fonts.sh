#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Reruns kit_font_gen and compares its output with the committed tables.
# Exits 77 (skipped) when the source data is not installed.
generator=$1
committed=$2
scratch=$3
psf=/usr/share/consolefonts/Lat15-VGA8.psf.gz
hershey=/usr/share/hershey-fonts
if [ ! -f "$psf" ] || [ ! -f "$hershey/rowmant.jhf" ]; then
  echo "font data not installed; skipped"
  exit 77
fi
rm -rf "$scratch" && mkdir -p "$scratch" || exit 1
"$generator" "$psf" "$hershey" "$scratch" || exit 1
status=0
for f in bitmap_8x8.cpp triplex.cpp small.cpp sans_serif.cpp; do
  if ! cmp -s "$scratch/$f" "$committed/$f"; then
    echo "$f differs from what kit_font_gen writes now:"
    diff -u "$committed/$f" "$scratch/$f" | head -20
    status=1
  fi
done
[ $status -eq 0 ] && echo "the committed kit font tables are reproducible"
exit $status
