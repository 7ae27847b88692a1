// SPDX-License-Identifier: GPL-2.0-or-later
// The course of the vowel marks ("Vowel marks" in "Fun and games"): a group
// of marks at a time, its explanation screens with its keys lit on the
// keyboard picture while AltGr is held, then drill lines of pointed
// syllables and words, judged keystroke by keystroke and recorded with the
// marks as keys of their own.
#pragma once

namespace lessons {

// Runs group 1 to 6 (lessons/vowels/vowel_groups.h) in the lesson runner; Esc
// leaves it.
void run_vowel_marks_group(int group);

}  // namespace lessons
