// SPDX-License-Identifier: GPL-2.0-or-later
// Lesson 1: the Hebrew alphabet. Two screens of introduction, every letter
// in alphabetical order, then 100 letters in random order; either pass can
// be skipped with an arrow key.
#pragma once

namespace lessons {

void run_alphabet_lesson();

class LineRecording;
// Shows alphabet row i large at the right with its top at y, its names and
// how it sounds, and returns when the learner has typed its key; the keys
// typed go into the recording when one is given.
void show_letter(int y, int i, LineRecording* recording = nullptr);
// The lines that say how a letter sounds, at the kit's current y; the name
// alone for a final form, which has no example fragments.
void show_pronunciation(const char* name, const char* fragment1, const char* fragment2,
                        const char* fragment3);
// The word the hint uses for a colour.
const char* color_name(int color);

}  // namespace lessons
