// SPDX-License-Identifier: GPL-2.0-or-later
// The record of the learner's practice: a SQLite database with one row for
// every drill line, passage and game, and one for every key judged in it.
// Each line is written in one transaction, so a crash or a full disk in the
// middle of a write leaves the record as it was before that line. A file
// that is not a sound record is set aside under a new name and a fresh
// record started in its place.
//
// The tables, for anyone reading the file with other tools:
//   practice_lines(id, started_at, day, activity, characters, errors,
//                  duration_ms, extra_keys, right_keys, typing_ms)
//     started_at: seconds since 1970-01-01 UTC; day: the learner's calendar
//     day, in days since 1970-01-01; characters and errors count the keys
//     judged against what was asked (the rows of practice_keys that are not
//     extra) and the wrong ones among them; extra_keys counts the further
//     wrong keys at places already missed; right_keys the right keys;
//     typing_ms the intervals of all its keys added up, leaving out those
//     over 5 s (pauses). Its speed is right_keys / 5 words per minute of
//     typing_ms.
//   practice_keys(line_id, position, expected, typed, correct, interval_ms,
//                 extra)
//     expected: the display code asked; typed: the key character typed (0
//     for a letter of the game that landed untouched); interval_ms: the time
//     since the previous key, or since the line was shown; extra: 1 for a
//     wrong key at a place where a wrong key was already counted, which is
//     no further miss of the character asked.
//     A vowel mark typed with AltGr is a key of its own: expected is the
//     mark's display code (156 to 176), or 185 for the dagesh, 186 for the
//     Shin dot and 187 for the Sin dot; typed is the code of the mark the
//     AltGr key put (0 for an AltGr key that puts none).
//   practice_key_days(day, expected, asked, wrong, right_ms)
//     the keys of each day added up per display code, kept with every line
//     written, so that the heat map reads a month without reading its keys;
//     right_ms adds up the intervals of the right presses, each up to 5 s.
//     The extra keys are left out.
// A record written before extra_keys, right_keys, typing_ms and extra were
// kept gets them when it is first opened: no key of it is extra, and its
// lines' figures are added up from their keys.
// A line of the activity "adaptive-start" has no keys: it marks where the
// adaptive course (the lines of "adaptive") was started again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct PracticeKey {
  uint8_t expected = 0;
  uint8_t typed = 0;
  bool correct = false;
  int32_t interval_ms = 0;
  // A wrong key at a place already missed: a keystroke, not another miss.
  bool extra = false;
};

struct PracticeLine {
  int64_t started_at = 0;
  int32_t day = 0;
  std::string activity = {};
  int64_t duration_ms = 0;
  std::vector<PracticeKey> keys = {};
};

// An interval longer than this is a pause, left out of the typing time.
constexpr int32_t kLongestTypingIntervalMs = 5000;
// Five characters make a word, as typing speeds are counted.
constexpr double kCharactersPerWord = 5.0;

// What a line's keys add up to, as the record keeps it.
struct LineFigures {
  int characters = 0;  // the keys judged against what was asked
  int errors = 0;      // the wrong ones among them
  int extra_keys = 0;  // further wrong keys at places already missed
  int right_keys = 0;
  int64_t typing_ms = 0;  // the intervals of the keys, pauses left out
};
LineFigures figures_of(const std::vector<PracticeKey>& keys);

// The speed of the record: right keys / 5 per minute of typing; 0 without
// any typing time.
inline double words_per_minute(int64_t right_keys, int64_t typing_ms) {
  if (typing_ms <= 0) return 0.0;
  return static_cast<double>(right_keys) / kCharactersPerWord /
         (static_cast<double>(typing_ms) / 60000.0);
}

// What the record tells of one display code over a span of days.
struct KeyFigures {
  uint8_t code = 0;
  int asked = 0;
  int wrong = 0;
  int64_t right_ms = 0;  // the intervals of the right presses, each counted up to 5 s

  double error_rate() const { return asked > 0 ? static_cast<double>(wrong) / asked : 0.0; }
  int right() const { return asked - wrong; }
  int mean_ms() const { return right() > 0 ? static_cast<int>(right_ms / right()) : 0; }
};

// A key of the record with the line it was typed in.
struct RecordedKey {
  int64_t line_id = 0;
  int position = 0;
  uint8_t expected = 0;
  bool correct = false;
  int32_t interval_ms = 0;
};

// The lines of one activity on one calendar day, added up.
struct DayFigures {
  int32_t day = 0;
  std::string activity = {};
  int64_t characters = 0;
  int64_t errors = 0;
  int64_t right_keys = 0;
  int64_t typing_ms = 0;

  double words_per_minute() const { return platform::words_per_minute(right_keys, typing_ms); }
};

struct PracticeConnection;

class PracticeStore {
 public:
  // Opens the record at path, creating it and its folder when they are
  // missing. Null when no record can be kept there; error then says why in
  // words for the learner.
  static std::unique_ptr<PracticeStore> open(const std::string& path, std::string& error);
  ~PracticeStore();
  PracticeStore(const PracticeStore&) = delete;
  PracticeStore& operator=(const PracticeStore&) = delete;

  // Writes a line and its keys in one transaction. False with a reason when
  // nothing was written.
  bool write_line(const PracticeLine& line, std::string& error);

  // Per display code asked on first_day or later, in order of the codes.
  bool key_figures(int32_t first_day, std::vector<KeyFigures>& figures, std::string& error);
  // The figures of the activities named in `activities` (separated by
  // commas) per day and activity, over the last count days that have lines
  // of them; oldest first.
  bool practice_days(int count, const std::string& activities, std::vector<DayFigures>& days,
                     std::string& error);

  // The keys of the lines of `activity` written since the last line of
  // `start_activity` (a line without keys that marks a new start), the
  // newest line first and each line's keys from its last; take is given
  // each key and returns false when it wants no more. In
  // practice_course_queries.cpp.
  bool course_keys(const std::string& activity, const std::string& start_activity,
                   const std::function<bool(const RecordedKey&)>& take, std::string& error);
  // The display codes the lines of `activity` ever asked, in order of the
  // codes. In practice_course_queries.cpp.
  bool codes_asked(const std::string& activity, std::vector<uint8_t>& codes, std::string& error);

  // The file name a damaged record was kept under when it was set aside
  // since the last call; empty when none was.
  std::string take_set_aside_name();

 private:
  explicit PracticeStore(std::unique_ptr<PracticeConnection> connection);
  std::unique_ptr<PracticeConnection> impl_;
};

}  // namespace platform
