// SPDX-License-Identifier: GPL-2.0-or-later
// The speed every letter of the adaptive course must reach before the next
// is added, in words a minute: the learner sets it in the course's view,
// and the settings file keeps it.
#pragma once

namespace lessons {

constexpr int kDefaultTargetWpm = 30;
constexpr int kLowestTargetWpm = 10;
constexpr int kHighestTargetWpm = 100;
constexpr int kTargetStepWpm = 5;

}  // namespace lessons
