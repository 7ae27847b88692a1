// SPDX-License-Identifier: GPL-2.0-or-later
// Lesson 3: the slanted columns of the keyboard. For the little, fourth,
// third and index fingers in turn the columns of both hands blink and each
// hand types one fixed line; then up to 200 lines of the ten column
// combinations in random order.
#pragma once

namespace lessons {

void run_diagonal_lesson();

}  // namespace lessons
