// SPDX-License-Identifier: GPL-2.0-or-later
// The learner's practice record as the activities see it: each drill line,
// passage or game collects its keys while it is typed and hands them over
// at its end, in one write, so typing never waits on the disk. A record that
// cannot be kept is reported once in a message and practice goes on
// unrecorded.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/practice_store.h"

namespace lessons {

struct JudgedKey;

// What a line was practised in; the record keeps the name.
enum class Activity {
  kDrill,
  kLesson1,
  kLesson2,
  kLesson3,
  kLesson4,
  kPassage,
  kGame,
  kWeakKeys,
  kAdaptive,
  kVowelMarks,
};
const char* activity_name(Activity activity);

// What the plots of speed and accuracy show an activity as. The game, whose
// pace the falling letters set, and lesson 1, whose letters wait for their
// blinking keys, are not plotted.
enum class ActivityKind { kDrills, kPassages, kNotPlotted };
ActivityKind activity_kind(const std::string& name);
// The names of the activities of a kind, separated by commas.
std::string activity_names(ActivityKind kind);
// The activity of lesson n (1 to 4).
Activity lesson_activity(int n);

// The file the record is kept in, set by start-up; with none set (tests that
// run parts of the program) nothing is recorded.
void set_practice_record_path(const std::string& path);
// Closes the record; it opens again when it is next needed.
void close_practice_record();

// The activity drill lines count for while this lives: a lesson, or the
// drill of the weak keys.
class DrillActivity {
 public:
  explicit DrillActivity(Activity activity);
  ~DrillActivity();
  DrillActivity(const DrillActivity&) = delete;
  DrillActivity& operator=(const DrillActivity&) = delete;

 private:
  Activity saved_;
};
Activity drill_activity();

// The keys of one line while it is typed. The first key's interval runs
// from the moment the recording starts, when the line is shown.
//
// A key is counted against the character asked once per place: the first
// wrong key at a place is a miss of that character, and further wrong keys
// there (a learner out of step after a slip) are extra keystrokes. A right
// key ends the place; an activity that moves on after a wrong key, or moves
// to another place without a key judged, says so with next_place().
//
// Every activity records through this one hook: the drill (type_line), the
// game, and passage practice, which makes a LineRecording of
// Activity::kPassage (or of drill_activity() while lesson 4 runs it) when the
// passage is shown, calls key() with the display code of each character
// judged, and finish() when the passage ends.
class LineRecording {
 public:
  explicit LineRecording(Activity activity);
  // A key judged against the display code that was asked.
  void key(uint8_t expected_code, uint8_t typed, bool correct);
  // A mark that the key typed after it passed over: missed, though no key
  // was pressed for it, so it takes none of the press's time (that goes
  // to the key the press typed).
  void passed_over(uint8_t expected_code, uint8_t typed);
  // The keys one press judged over a pointed text: the marks it passed
  // over, then the key it typed; each done with is a place of its own.
  void judged(const std::vector<JudgedKey>& judged);
  // A key that is not judged (Back Space), or a new thing to type (a letter
  // that starts to fall): the next interval runs from now.
  void restart_interval();
  // The keys that follow are asked at a new place.
  void next_place() { place_missed_ = false; }
  // Writes the line with its keys; a recording that is never finished (a
  // line left with Esc) is dropped, and so is a line without keys.
  void finish();
  int keys() const { return static_cast<int>(line_.keys.size()); }
  // The line's speed as the record keeps it, in words per minute.
  double words_per_minute() const;

 private:
  platform::PracticeLine line_;
  bool place_missed_ = false;
  int64_t started_ms_ = 0;
  int64_t last_ms_ = 0;
  bool finished_ = false;
};

// The figures of the record for the progress views; false when there is no
// record to read (already reported).
bool recorded_key_figures(int32_t first_day, std::vector<platform::KeyFigures>& figures);
// The figures of the plotted activities per day and activity over the last
// count days of practice, oldest first.
bool recorded_practice_days(int count, std::vector<platform::DayFigures>& days);

// Runs op on the record, opening it when needed, and reports a failure as
// the other reads do; false when there is no record or op failed.
bool use_practice_record(
    const std::function<bool(platform::PracticeStore& store, std::string& error)>& op);

void reset_practice_record();

}  // namespace lessons
