// SPDX-License-Identifier: GPL-2.0-or-later
// The letter model's table as the C++ source the program compiles in.
#pragma once

#include <string>

#include "tools/letter_model/word_counts.h"

namespace letter_model {

// The source of lessons/adaptive/letter_model_table.cpp, from the counts of
// a number of texts.
std::string write_table(const WordCounts& counts, int sources);

}  // namespace letter_model
