#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Reruns the print font tool and compares what it writes with the committed
# print fonts. Exits 77 (skipped) when the Culmus faces are not installed.
tool=$1
committed=$2
scratch=$3
block=/usr/share/fonts/truetype/culmus/SimpleCLM-Medium.ttf
script=/usr/share/fonts/type1/culmus-fancy/KtavYadCLM-MediumItalic.pfa
if [ ! -f "$block" ] || [ ! -f "$script" ]; then
  echo "the Culmus faces are not installed; skipped"
  exit 77
fi
rm -rf "$scratch" && mkdir -p "$scratch" || exit 1
"$tool" "$scratch" || exit 1
status=0
for f in KTAV18R.E24 TRAD18R.E24 KTAV18R.300 TRAD18R.300; do
  if ! cmp -s "$scratch/$f" "$committed/$f"; then
    echo "$f differs from what the print font tool writes now"
    status=1
  fi
done
[ $status -eq 0 ] && echo "the committed print fonts are reproducible"
exit $status
