#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Reruns letter_model on the sources in data/src/ and compares its table with
# the committed one.
# Usage: check_letter_model.sh TOOL DATA_DIR COMMITTED_TABLE SCRATCH_DIR
tool=$1
data=$2
committed=$3
scratch=$4
rm -rf "$scratch" && mkdir -p "$scratch" || exit 1
"$tool" "$scratch/letter_model_table.cpp" "$data"/src/*.txt "$data"/src/common_words.list || exit 1
if ! cmp -s "$scratch/letter_model_table.cpp" "$committed"; then
  echo "$committed differs from what letter_model writes from data/src/:"
  diff -u "$committed" "$scratch/letter_model_table.cpp" | head -20
  exit 1
fi
echo "the committed letter model is reproducible"
