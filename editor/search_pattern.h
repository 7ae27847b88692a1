// SPDX-License-Identifier: GPL-2.0-or-later
// The file pattern of the document file lists, kept between runs in the
// settings file.
#pragma once

#include <string>

namespace editor {

// The longest pattern kept, in characters.
constexpr int kSearchPatternLength = 79;
constexpr const char* kDefaultSearchPattern = "*.KAV";

// At most kSearchPatternLength characters.
extern std::string search_pattern;

void reset_search_pattern();

}  // namespace editor
