// SPDX-License-Identifier: GPL-2.0-or-later
// The frame every lesson runs in: a cleared screen with the keyboard picture
// and the Esc line, and the landing point that Esc unwinds to from anywhere
// inside the lesson.
#pragma once

#include <functional>

namespace lessons {

// A lesson's body; empty for a lesson that is not there yet.
using LessonBody = std::function<void()>;
LessonBody lesson_body(int n);

// Runs lesson n (1 to 4) and returns when it ends or is left with Esc.
void run_lesson(int n);
// Runs a lesson body in the runner's frame.
// The line at the bottom of a lesson's screen that says where Esc goes:
// a lesson of the main menu goes back to it, the drills and courses of Fun
// and games to the menu they were chosen from.
constexpr const char* kEscToMainMenu = "For main menu press <Esc>";
constexpr const char* kEscGoesBack = "To go back press <Esc>";
void run_lesson_body(LessonBody body, const char* esc_line = kEscToMainMenu);

}  // namespace lessons
