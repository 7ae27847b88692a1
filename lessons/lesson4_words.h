// SPDX-License-Identifier: GPL-2.0-or-later
// Lesson 4, words repetition: six screens of explanation, then passage
// practice over the lesson file LESSON4.KAV.
#pragma once

namespace lessons {

constexpr const char* kLesson4FileName = "LESSON4.KAV";

void run_words_lesson();

}  // namespace lessons
