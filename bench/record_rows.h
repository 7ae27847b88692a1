// SPDX-License-Identifier: GPL-2.0-or-later
// A practice record for the benchmarks, written fast: the tables made by the
// program's own store, then the rows put straight in, in one transaction.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "platform/practice_store.h"
#include "platform/wall_clock.h"

namespace bench_record {

// The headless clock's day, the record's today.
inline const int32_t kToday = static_cast<int32_t>(platform::kHeadlessWallClockStart / 86400);

class RecordRows {
 public:
  explicit RecordRows(const std::string& path) {
    std::string error;
    platform::PracticeStore::open(path, error).reset();
    sqlite3_open(path.c_str(), &db_);
    sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db_,
                       "INSERT INTO practice_lines (id, started_at, day, activity, characters,"
                       " errors, duration_ms, right_keys, typing_ms)"
                       " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                       -1, &line_, nullptr);
    sqlite3_prepare_v2(db_,
                       "INSERT INTO practice_keys (line_id, position, expected, typed, correct,"
                       " interval_ms) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                       -1, &key_, nullptr);
  }
  ~RecordRows() {
    sqlite3_finalize(line_);
    sqlite3_finalize(key_);
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }
  RecordRows(const RecordRows&) = delete;
  RecordRows& operator=(const RecordRows&) = delete;

  sqlite3* db() const { return db_; }

  void add_key(int64_t line_id, int position, int expected, int typed, bool correct,
               int interval_ms) {
    sqlite3_reset(key_);
    sqlite3_bind_int64(key_, 1, line_id);
    sqlite3_bind_int(key_, 2, position);
    sqlite3_bind_int(key_, 3, expected);
    sqlite3_bind_int(key_, 4, typed);
    sqlite3_bind_int(key_, 5, correct);
    sqlite3_bind_int(key_, 6, interval_ms);
    sqlite3_step(key_);
  }

  // A line of the day, started at the day's first second.
  void add_line(int64_t id, int32_t day, const char* activity, int characters, int errors,
                int duration_ms, int right_keys, int typing_ms) {
    sqlite3_reset(line_);
    sqlite3_bind_int64(line_, 1, id);
    sqlite3_bind_int64(line_, 2, static_cast<int64_t>(day) * 86400);
    sqlite3_bind_int(line_, 3, day);
    sqlite3_bind_text(line_, 4, activity, -1, SQLITE_STATIC);
    sqlite3_bind_int(line_, 5, characters);
    sqlite3_bind_int(line_, 6, errors);
    sqlite3_bind_int(line_, 7, duration_ms);
    sqlite3_bind_int(line_, 8, right_keys);
    sqlite3_bind_int(line_, 9, typing_ms);
    sqlite3_step(line_);
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* line_ = nullptr;
  sqlite3_stmt* key_ = nullptr;
};

}  // namespace bench_record
