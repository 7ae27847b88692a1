// SPDX-License-Identifier: GPL-2.0-or-later
// What the courses ask of the practice record: the adaptive course the keys
// of its lines since it was last started, newest first, for as long as it
// wants them (the extra keys, further wrong keys at a place already missed,
// are no presses of the letter asked, so the course never sees them); and
// which codes a course's lines ever asked.
#include "platform/practice_store.h"

#include "platform/practice_database.h"

namespace platform {
namespace {

// The lines are walked back from the newest by their ids, each line's keys
// by their place in it, so that the walk costs what is read, not the size
// of the record.
constexpr const char* kCourseKeys =
    "SELECT l.id, l.activity = ?2, k.position, k.expected, k.correct, k.interval_ms"
    " FROM practice_lines AS l"
    " LEFT JOIN practice_keys AS k ON k.line_id = l.id AND k.extra = 0"
    " WHERE l.activity IN (?1, ?2) ORDER BY l.id DESC, k.position DESC";

int read_course_keys(PracticeConnection& s, const std::string& activity,
                     const std::string& start_activity,
                     const std::function<bool(const RecordedKey&)>& take) {
  if (!s.db) return SQLITE_CANTOPEN;
  Statement query;
  int rc = query.prepare(s.db, kCourseKeys);
  if (rc != SQLITE_OK) return rc;
  sqlite3_stmt* q = query.get();
  sqlite3_bind_text(q, 1, activity.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(q, 2, start_activity.c_str(), -1, SQLITE_TRANSIENT);
  while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
    if (sqlite3_column_int(q, 1) != 0) return SQLITE_OK;     // the last start
    if (sqlite3_column_type(q, 2) == SQLITE_NULL) continue;  // a line without keys
    const int expected = sqlite3_column_int(q, 3);
    if (expected < 0 || expected > 255) continue;
    RecordedKey key;
    key.line_id = sqlite3_column_int64(q, 0);
    key.position = sqlite3_column_int(q, 2);
    key.expected = static_cast<uint8_t>(expected);
    key.correct = sqlite3_column_int(q, 4) != 0;
    key.interval_ms = sqlite3_column_int(q, 5);
    if (!take(key)) return SQLITE_OK;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

constexpr const char* kCodesAsked =
    "SELECT DISTINCT k.expected FROM practice_lines AS l"
    " JOIN practice_keys AS k ON k.line_id = l.id"
    " WHERE l.activity = ?1 ORDER BY k.expected";

int read_codes_asked(PracticeConnection& s, const std::string& activity,
                     std::vector<uint8_t>& codes) {
  codes.clear();
  if (!s.db) return SQLITE_CANTOPEN;
  Statement query;
  int rc = query.prepare(s.db, kCodesAsked);
  if (rc != SQLITE_OK) return rc;
  sqlite3_stmt* q = query.get();
  sqlite3_bind_text(q, 1, activity.c_str(), -1, SQLITE_TRANSIENT);
  while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
    const int code = sqlite3_column_int(q, 0);
    // A damaged record's codes out of range are none the program asked.
    if (code >= 0 && code <= 255) codes.push_back(static_cast<uint8_t>(code));
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

bool PracticeStore::codes_asked(const std::string& activity, std::vector<uint8_t>& codes,
                                std::string& error) {
  PracticeConnection& s = *impl_;
  const int rc = s.with_recovery([&] { return read_codes_asked(s, activity, codes); });
  if (rc == SQLITE_OK) return true;
  error = describe_failure(rc);
  return false;
}

bool PracticeStore::course_keys(const std::string& activity, const std::string& start_activity,
                                const std::function<bool(const RecordedKey&)>& take,
                                std::string& error) {
  PracticeConnection& s = *impl_;
  const int rc =
      s.with_recovery([&] { return read_course_keys(s, activity, start_activity, take); });
  if (rc == SQLITE_OK) return true;
  error = describe_failure(rc);
  return false;
}

}  // namespace platform
