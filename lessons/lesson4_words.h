// SPDX-License-Identifier: GPL-2.0-or-later
// Lesson 4, words repetition: six screens of explanation, then passage
// practice over the lesson file LESSON4.KAV.
#pragma once

#include <functional>
#include <string>

namespace lessons {

constexpr const char* kLesson4FileName = "LESSON4.KAV";

// Loads a document file and runs passage practice on it. Passage practice
// lives above the lessons, so the shell fills this slot at start-up.
using DocumentPractice = std::function<void(const std::string& path)>;
void set_document_practice(DocumentPractice practice);

void run_words_lesson();

void reset_words_lesson();

}  // namespace lessons
