// SPDX-License-Identifier: GPL-2.0-or-later
// What the progress views ask of the practice record.
#include "platform/practice_store.h"

#include <algorithm>
#include <cstdint>

#include "platform/practice_database.h"

namespace platform {
namespace {

// From the figures of each day, which the writes keep: a month of practice
// is a few hundred rows, however much was typed.
constexpr const char* kKeyFigures =
    "SELECT expected, SUM(asked), SUM(wrong), SUM(right_ms) FROM practice_key_days"
    " WHERE day >= ?1 GROUP BY expected ORDER BY expected";

// The activities asked for are a list with commas: one of them is found in
// it with its commas around it. The days come from the index on the day,
// newest first, so that only the plotted days are read.
constexpr const char* kPracticeDays =
    "SELECT day, activity, SUM(characters), SUM(errors), SUM(right_keys), SUM(typing_ms)"
    " FROM practice_lines WHERE day >= (SELECT MIN(day) FROM"
    "  (SELECT DISTINCT day FROM practice_lines"
    "   WHERE instr(',' || ?1 || ',', ',' || activity || ',') > 0 ORDER BY day DESC LIMIT ?2))"
    " AND instr(',' || ?1 || ',', ',' || activity || ',') > 0"
    " GROUP BY day, activity ORDER BY day, activity";

// Prepares a query once per connection, then resets it for the next use.
int ready(sqlite3* db, Statement& statement, const char* sql) {
  // A failed reconnect leaves db null, so later queries end here and report a file that cannot be
  // opened.
  if (!db) return SQLITE_CANTOPEN;
  // Impl::close finalises the statements, so after a recovery get() is null and the query is
  // prepared again on the new connection.
  if (!statement.get()) return statement.prepare(db, sql);
  sqlite3_reset(statement.get());
  return SQLITE_OK;
}

// 31 December 9999, in days from 1970-01-01.
constexpr int64_t kLastRecordDay = 2932896;

int read_key_figures(PracticeConnection& s, int32_t first_day, std::vector<KeyFigures>& out) {
  out.clear();
  int rc = ready(s.db, s.key_figures, kKeyFigures);
  if (rc != SQLITE_OK) return rc;
  sqlite3_stmt* q = s.key_figures.get();
  sqlite3_bind_int(q, 1, first_day);
  while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
    const int code = sqlite3_column_int(q, 0);
    if (code < 0 || code > 255) continue;
    KeyFigures f;
    f.code = static_cast<uint8_t>(code);
    // Sums read whole, in 64 bits, and kept in range: a record may be
    // damaged or crafted.
    f.asked = static_cast<int>(std::clamp<int64_t>(sqlite3_column_int64(q, 1), 0, INT32_MAX));
    f.wrong = static_cast<int>(std::clamp<int64_t>(sqlite3_column_int64(q, 2), 0, f.asked));
    f.right_ms = std::max<int64_t>(0, sqlite3_column_int64(q, 3));
    out.push_back(f);
  }
  sqlite3_reset(q);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int read_practice_days(PracticeConnection& s, int count, const std::string& activities,
                       std::vector<DayFigures>& out) {
  out.clear();
  int rc = ready(s.db, s.practice_days, kPracticeDays);
  if (rc != SQLITE_OK) return rc;
  sqlite3_stmt* q = s.practice_days.get();
  sqlite3_bind_text(q, 1, activities.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(q, 2, count);
  while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
    // A day before 1970 or after the year 9999 is no day the program wrote.
    const int64_t day = sqlite3_column_int64(q, 0);
    if (day < 0 || day > kLastRecordDay) continue;
    DayFigures d;
    d.day = static_cast<int32_t>(day);
    const unsigned char* activity = sqlite3_column_text(q, 1);
    d.activity = activity ? reinterpret_cast<const char*>(activity) : "";
    d.characters = std::max<int64_t>(0, sqlite3_column_int64(q, 2));
    d.errors = std::clamp<int64_t>(sqlite3_column_int64(q, 3), 0, d.characters);
    d.right_keys = std::max<int64_t>(0, sqlite3_column_int64(q, 4));
    d.typing_ms = std::max<int64_t>(0, sqlite3_column_int64(q, 5));
    out.push_back(d);
  }
  sqlite3_reset(q);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

bool PracticeStore::key_figures(int32_t first_day, std::vector<KeyFigures>& figures,
                                std::string& error) {
  PracticeConnection& s = *impl_;
  const int rc = s.with_recovery([&] { return read_key_figures(s, first_day, figures); });
  if (rc == SQLITE_OK) return true;
  figures.clear();
  error = describe_failure(rc);
  return false;
}

bool PracticeStore::practice_days(int count, const std::string& activities,
                                  std::vector<DayFigures>& days, std::string& error) {
  PracticeConnection& s = *impl_;
  const int rc = s.with_recovery([&] { return read_practice_days(s, count, activities, days); });
  if (rc == SQLITE_OK) return true;
  days.clear();
  error = describe_failure(rc);
  return false;
}

}  // namespace platform
