// SPDX-License-Identifier: GPL-2.0-or-later
// The learner's three views of the practice record: the heat map of the
// keys missed, the plots of speed and accuracy per day, and a drill of the
// weakest keys. Each takes the whole screen and leaves it cleared.
#pragma once

namespace lessons {

// The keyboard picture with each letter key filled by its error rate over
// the last 30 days; the arrows choose a key to show its figures.
void show_heat_map();
// Words per minute and accuracy per day over the last 60 days of practice.
void show_progress_plots();
// Drill lines of the six letters most often missed in the last 30 days, in
// the lesson runner. Returns false without clearing the screen when there
// has been too little practice to tell them (a message says how much more
// is needed).
bool practise_weak_keys();

}  // namespace lessons
