// SPDX-License-Identifier: GPL-2.0-or-later
// The file pattern of the document file lists, kept between runs in the
// settings file.
#pragma once

namespace editor {

// The longest pattern kept, in characters.
constexpr int kSearchPatternLength = 79;
constexpr const char* kDefaultSearchPattern = "*.KAV";

}  // namespace editor
