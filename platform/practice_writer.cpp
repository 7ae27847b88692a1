// SPDX-License-Identifier: GPL-2.0-or-later
// Writing a line of the practice record in one transaction: the line, its
// keys, and the figures of its day per key.
#include "platform/practice_store.h"

#include <algorithm>

#include "platform/practice_database.h"

namespace platform {

namespace {

// A right press counts in a key's mean time with at most this long: a pause
// away from the keyboard says nothing about how fast that key is found.
constexpr int32_t kLongestCountedPressMs = kLongestTypingIntervalMs;

int write_keys(sqlite3_stmt* insert, int64_t line_id, const PracticeLine& line) {
  int position = 0;
  for (const PracticeKey& key : line.keys) {
    sqlite3_reset(insert);
    sqlite3_bind_int64(insert, 1, line_id);
    sqlite3_bind_int(insert, 2, position++);
    sqlite3_bind_int(insert, 3, key.expected);
    sqlite3_bind_int(insert, 4, key.typed);
    sqlite3_bind_int(insert, 5, key.correct ? 1 : 0);
    sqlite3_bind_int(insert, 6, key.interval_ms);
    sqlite3_bind_int(insert, 7, key.extra ? 1 : 0);
    const int rc = sqlite3_step(insert);
    if (rc != SQLITE_DONE) return rc;
  }
  return SQLITE_OK;
}

// The line's keys added to the figures of its day, one row per key asked.
int add_to_key_days(sqlite3_stmt* add, const PracticeLine& line) {
  struct Sum {
    int asked = 0, wrong = 0;
    int64_t right_ms = 0;
  };
  Sum sums[256];
  for (const PracticeKey& key : line.keys) {
    if (key.extra) continue;
    Sum& sum = sums[key.expected];
    ++sum.asked;
    if (key.correct) {
      sum.right_ms += std::clamp(key.interval_ms, 0, kLongestCountedPressMs);
    } else {
      ++sum.wrong;
    }
  }
  for (int code = 0; code < 256; ++code) {
    const Sum& sum = sums[code];
    if (sum.asked == 0) continue;
    sqlite3_reset(add);
    sqlite3_bind_int(add, 1, line.day);
    sqlite3_bind_int(add, 2, code);
    sqlite3_bind_int(add, 3, sum.asked);
    sqlite3_bind_int(add, 4, sum.wrong);
    sqlite3_bind_int64(add, 5, sum.right_ms);
    const int rc = sqlite3_step(add);
    if (rc != SQLITE_DONE) return rc;
  }
  return SQLITE_OK;
}

int write_once(PracticeConnection& s, const PracticeLine& line) {
  if (!s.db) return SQLITE_CANTOPEN;
  int rc = exec(s.db, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) return rc;
  const LineFigures figures = figures_of(line.keys);
  sqlite3_stmt* insert = s.insert_line.get();
  sqlite3_reset(insert);
  sqlite3_bind_int64(insert, 1, line.started_at);
  sqlite3_bind_int(insert, 2, line.day);
  sqlite3_bind_text(insert, 3, line.activity.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(insert, 4, figures.characters);
  sqlite3_bind_int(insert, 5, figures.errors);
  sqlite3_bind_int64(insert, 6, line.duration_ms);
  sqlite3_bind_int(insert, 7, figures.extra_keys);
  sqlite3_bind_int(insert, 8, figures.right_keys);
  sqlite3_bind_int64(insert, 9, figures.typing_ms);
  rc = sqlite3_step(insert);
  rc = rc == SQLITE_DONE ? write_keys(s.insert_key.get(), sqlite3_last_insert_rowid(s.db), line)
                         : rc;
  if (rc == SQLITE_OK) rc = add_to_key_days(s.add_key_day.get(), line);
  if (rc == SQLITE_OK) rc = exec(s.db, "COMMIT");
  sqlite3_reset(s.insert_line.get());
  sqlite3_reset(s.insert_key.get());
  sqlite3_reset(s.add_key_day.get());
  if (rc != SQLITE_OK && !sqlite3_get_autocommit(s.db)) exec(s.db, "ROLLBACK");
  return rc;
}

}  // namespace

LineFigures figures_of(const std::vector<PracticeKey>& keys) {
  LineFigures f;
  for (const PracticeKey& key : keys) {
    if (key.extra) {
      ++f.extra_keys;
    } else {
      ++f.characters;
      if (!key.correct) ++f.errors;
    }
    if (key.correct) ++f.right_keys;
    if (key.interval_ms >= 0 && key.interval_ms <= kLongestTypingIntervalMs) {
      f.typing_ms += key.interval_ms;
    }
  }
  return f;
}

bool PracticeStore::write_line(const PracticeLine& line, std::string& error) {
  PracticeConnection& s = *impl_;
  const int rc = s.with_recovery([&] { return write_once(s, line); });
  if (rc == SQLITE_OK) return true;
  error = describe_failure(rc);
  return false;
}

}  // namespace platform
