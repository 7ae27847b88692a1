// SPDX-License-Identifier: GPL-2.0-or-later
// The marks a learner has met in the course of the vowel marks, as its
// lines in the practice record tell.
#pragma once

#include <cstdint>
#include <vector>

namespace lessons {

// The mark codes (display/mark_keys.h) the course's lines ever asked, in
// order of the codes; none when there is no record (already reported).
std::vector<uint8_t> marks_met_in_course();

}  // namespace lessons
