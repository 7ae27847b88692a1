// SPDX-License-Identifier: GPL-2.0-or-later
// The lines of a document file, as the course of the vowel marks reads its
// words.
#pragma once

#include <string>
#include <vector>

#include "lessons/vowel_groups.h"

namespace shell {

// Reads the lines of the document file at path (display codes and vowel
// rows); false when it cannot be read. A damaged file gives the lines
// that could be read.
bool read_pointed_lines(const std::string& path, std::vector<lessons::PointedText>& lines);

}  // namespace shell
