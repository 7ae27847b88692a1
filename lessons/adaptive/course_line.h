// SPDX-License-Identifier: GPL-2.0-or-later
// A line of the adaptive course: pseudo-words made by the letter model from
// the open letters only, as long as the model's words, final forms only at
// their ends, the weakest letter drawn more often than the model would and
// the newest a little more; both of them in every line.
#pragma once

#include <cstdint>
#include <string>

namespace lessons {

// A line is at most this long, spaces included, and at least kShortestLine.
constexpr int kLongestCourseLine = 40;
constexpr int kShortestCourseLine = 30;
// How much more often than the model says the two letters in focus are drawn.
constexpr double kWeakestWeight = 2.0;
constexpr double kNewestWeight = 1.5;

struct CourseLineRequest {
  int unlocked = 6;  // the places 0 to unlocked - 1 of the course's order
  int newest = 5;    // places of the letters in focus
  int weakest = 0;
  uint64_t seed = 0;  // the same seed gives the same line
};

// The line as a key string: words of key characters with single spaces.
std::string make_course_line(const CourseLineRequest& request);

}  // namespace lessons
