// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/practice_record.h"

#include <algorithm>
#include <memory>

#include "lessons/vowels/pointed_keys.h"
#include "platform/platform.h"
#include "platform/wall_clock.h"
#include "toolkit/prompt.h"

namespace lessons {
namespace {

// Collects the keys of a line with their timing and passes them to a practice store in one write,
// and reads figures back from the same store for the progress views. LineRecording gathers keys in
// memory, and its finish() goes through store(), which opens the file at g_path on first use.
// Failures of opening, writing and reading meet in report_failure(), which speaks once until
// reset_practice_record(). The path has to be set before anything is kept. DrillActivity changes
// the shared activity for as long as it lives.
std::string g_path;
std::unique_ptr<platform::PracticeStore> g_store;
// A failure to keep the record is told once in a run.
bool g_failure_reported = false;
Activity g_drill_activity = Activity::kDrill;

void report_failure(const std::string& reason) {
  if (g_failure_reported) return;
  g_failure_reported = true;
  const std::string message = "Not recording your practice: " + reason + ".";
  toolkit::show_readable_message(message.c_str());
}

// A damaged record is kept under another name and a fresh one started.
void report_set_aside() {
  if (!g_store) return;
  const std::string name = g_store->take_set_aside_name();
  if (name.empty()) return;
  const std::string message = "Damaged record set aside as " + name + ".";
  toolkit::show_readable_message(message.c_str());
}

// The open record, opening it when needed; null when there is none.
platform::PracticeStore* store() {
  // An empty path is no failure, so no message is shown.
  if (g_path.empty()) return nullptr;
  if (!g_store) {
    std::string error;
    // A failed open leaves g_store null, so the next line or view tries again, though the learner
    // is told only once.
    g_store = platform::PracticeStore::open(g_path, error);
    if (!g_store) {
      report_failure(error);
      return nullptr;
    }
  }
  return g_store.get();
}

}  // namespace

const char* activity_name(Activity activity) {
  switch (activity) {
    case Activity::kLesson1:
      return "lesson1";
    case Activity::kLesson2:
      return "lesson2";
    case Activity::kLesson3:
      return "lesson3";
    case Activity::kLesson4:
      return "lesson4";
    case Activity::kPassage:
      return "passage";
    case Activity::kGame:
      return "game";
    case Activity::kWeakKeys:
      return "weak-keys";
    case Activity::kAdaptive:
      return "adaptive";
    case Activity::kVowelMarks:
      return "vowel-marks";
    case Activity::kDrill:
      break;
  }
  return "drill";
}

ActivityKind activity_kind(const std::string& name) {
  if (name == activity_name(Activity::kPassage) || name == activity_name(Activity::kLesson4)) {
    return ActivityKind::kPassages;
  }
  if (name == activity_name(Activity::kGame) || name == activity_name(Activity::kLesson1)) {
    return ActivityKind::kNotPlotted;
  }
  return ActivityKind::kDrills;
}

std::string activity_names(ActivityKind kind) {
  std::string names;
  for (const Activity a :
       {Activity::kDrill, Activity::kLesson1, Activity::kLesson2, Activity::kLesson3,
        Activity::kLesson4, Activity::kPassage, Activity::kGame, Activity::kWeakKeys,
        Activity::kAdaptive, Activity::kVowelMarks}) {
    if (activity_kind(activity_name(a)) != kind) continue;
    if (!names.empty()) names += ',';
    names += activity_name(a);
  }
  return names;
}

Activity lesson_activity(int n) {
  switch (n) {
    case 1:
      return Activity::kLesson1;
    case 2:
      return Activity::kLesson2;
    case 3:
      return Activity::kLesson3;
    case 4:
      return Activity::kLesson4;
    default:
      return Activity::kDrill;
  }
}

void set_practice_record_path(const std::string& path) {
  // The old store must go first: store() returns an open one without comparing its path, so lines
  // would still go to the old file.
  close_practice_record();
  g_path = path;
}

void close_practice_record() {
  g_store.reset();
}

// The previous activity is saved before it is replaced, so nested scopes unwind in order: a
// kWeakKeys scope inside a kLesson2 one gives kLesson2 back at its end.
DrillActivity::DrillActivity(Activity activity) : saved_(g_drill_activity) {
  g_drill_activity = activity;
}
DrillActivity::~DrillActivity() {
  g_drill_activity = saved_;
}
Activity drill_activity() {
  return g_drill_activity;
}

LineRecording::LineRecording(Activity activity) {
  line_.activity = activity_name(activity);
  started_ms_ = last_ms_ = platform::now_ms();
}

void LineRecording::key(uint8_t expected_code, uint8_t typed, bool correct) {
  const int64_t now = platform::now_ms();
  const int64_t interval = std::clamp<int64_t>(now - last_ms_, 0, INT32_MAX);
  last_ms_ = now;
  line_.keys.push_back({.expected = expected_code,
                        .typed = typed,
                        .correct = correct,
                        .interval_ms = static_cast<int32_t>(interval),
                        .extra = !correct && place_missed_});
  place_missed_ = !correct;
}

void LineRecording::passed_over(uint8_t expected_code, uint8_t typed) {
  line_.keys.push_back(
      {.expected = expected_code, .typed = typed, .correct = false, .interval_ms = 0});
  place_missed_ = true;
}

void LineRecording::judged(const std::vector<JudgedKey>& judged) {
  for (size_t i = 0; i < judged.size(); ++i) {
    const JudgedKey& k = judged[i];
    if (i + 1 < judged.size()) {
      passed_over(k.expected, k.typed);
    } else {
      key(k.expected, k.typed, k.correct);
    }
    if (k.asked_done) next_place();
  }
}

double LineRecording::words_per_minute() const {
  const platform::LineFigures f = platform::figures_of(line_.keys);
  return platform::words_per_minute(f.right_keys, f.typing_ms);
}

void LineRecording::restart_interval() {
  // The time before this call belongs to no key but still counts in the line's duration. Started
  // at 0, with keys at 500 and 1200 and a restart at 900, a line has intervals 500 and 300 and a
  // duration of 1200.
  last_ms_ = platform::now_ms();
}

void LineRecording::finish() {
  if (finished_) return;
  finished_ = true;
  if (line_.keys.empty()) return;
  line_.duration_ms = std::max<int64_t>(0, last_ms_ - started_ms_);
  const int64_t now = platform::wall_clock_seconds();
  line_.started_at = now - line_.duration_ms / 1000;
  line_.day = platform::local_day_of(line_.started_at);
  use_practice_record([&](platform::PracticeStore& record, std::string& error) {
    return record.write_line(line_, error);
  });
}

bool recorded_key_figures(int32_t first_day, std::vector<platform::KeyFigures>& figures) {
  figures.clear();
  return use_practice_record([&](platform::PracticeStore& record, std::string& error) {
    return record.key_figures(first_day, figures, error);
  });
}

bool recorded_practice_days(int count, std::vector<platform::DayFigures>& days) {
  days.clear();
  const std::string plotted =
      activity_names(ActivityKind::kDrills) + "," + activity_names(ActivityKind::kPassages);
  return use_practice_record([&](platform::PracticeStore& record, std::string& error) {
    return record.practice_days(count, plotted, days, error);
  });
}

bool use_practice_record(
    const std::function<bool(platform::PracticeStore& store, std::string& error)>& op) {
  platform::PracticeStore* record = store();
  if (!record) return false;
  std::string error;
  const bool done = op(*record, error);
  report_set_aside();
  if (!done) report_failure(error);
  return done;
}

void reset_practice_record() {
  g_store.reset();
  g_path.clear();
  g_failure_reported = false;
  g_drill_activity = Activity::kDrill;
}

}  // namespace lessons
