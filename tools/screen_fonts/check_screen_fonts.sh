#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Reruns the screen font generator and compares its output with the committed
# glyph tables. Exits 77 (skipped) when the Culmus faces are not installed.
# Usage: check_screen_fonts.sh GENERATOR CORRECTIONS_DIR COMMITTED_DIR SCRATCH_DIR
generator=$1
corrections=$2
committed=$3
scratch=$4
block=/usr/share/fonts/truetype/culmus/SimpleCLM-Medium.ttf
script=/usr/share/fonts/type1/culmus-fancy/KtavYadCLM-MediumItalic.pfa
if [ ! -f "$block" ] || [ ! -f "$script" ]; then
  echo "Culmus faces not installed; skipped"
  exit 77
fi
rm -rf "$scratch" && mkdir -p "$scratch" || exit 1
"$generator" "$corrections" "$scratch" >/dev/null || exit 1
status=0
for f in block_glyphs.cpp script_glyphs.cpp shared_glyphs.cpp shared_glyphs.h; do
  if ! cmp -s "$scratch/$f" "$committed/$f"; then
    echo "$f differs from what the generator writes now:"
    diff -u "$committed/$f" "$scratch/$f" | head -20
    status=1
  fi
done
[ $status -eq 0 ] && echo "the committed screen font tables are reproducible"
exit $status
