// SPDX-License-Identifier: GPL-2.0-or-later
// Practice records for tests: lines written through the program's store on
// chosen days, and rows read back with SQLite's own interface, as another
// tool would read them.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "display/keyboard_map.h"
#include "platform/practice_store.h"
#include "platform/wall_clock.h"

namespace practice_test {

// The day the headless wall clock shows: 3 March 2025.
constexpr int32_t kHeadlessToday = static_cast<int32_t>(platform::kHeadlessWallClockStart / 86400);

// How often one key was asked on a line, and how many of those went wrong.
struct KeyCount {
  char key = 0;
  int asked = 0;
  int wrong = 0;
};

// A line of the counted keys, the wrong presses of each key first, every
// key after the previous one by interval_ms.
inline platform::PracticeLine line_of(int32_t day, const std::string& activity,
                                      const std::vector<KeyCount>& counts, int interval_ms) {
  platform::PracticeLine line;
  line.day = day;
  line.started_at = static_cast<int64_t>(day) * 86400 + 9 * 3600;
  line.activity = activity;
  for (const KeyCount& c : counts) {
    const uint8_t code = keymap::display_code_of(static_cast<uint8_t>(c.key));
    for (int i = 0; i < c.asked; ++i) {
      const bool right = i >= c.wrong;
      line.keys.push_back({.expected = code,
                           .typed = static_cast<uint8_t>(right ? c.key : '1'),
                           .correct = right,
                           .interval_ms = interval_ms});
    }
  }
  line.duration_ms = static_cast<int64_t>(interval_ms) * static_cast<int64_t>(line.keys.size());
  return line;
}

inline std::unique_ptr<platform::PracticeStore> open_store(const std::string& path) {
  std::string error;
  auto store = platform::PracticeStore::open(path, error);
  EXPECT_TRUE(store) << path << ": " << error;
  return store;
}

inline void write(platform::PracticeStore& store, const platform::PracticeLine& line) {
  std::string error;
  EXPECT_TRUE(store.write_line(line, error)) << error;
}

// The rows of a query, each a list of its columns as text ("" for NULL).
using Rows = std::vector<std::vector<std::string>>;

// False, with the reason, when the query cannot run (while the program
// creates the record or writes to it, for one).
inline bool try_query(const std::string& path, const std::string& sql, Rows& rows,
                      std::string& error) {
  rows.clear();
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    error = "cannot open " + path;
    sqlite3_close(db);
    return false;
  }
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    std::vector<std::string> row;
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
      const unsigned char* text = sqlite3_column_text(stmt, i);
      row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    rows.push_back(row);
    rc = SQLITE_OK;
  }
  const bool done = rc == SQLITE_DONE;
  if (!done) error = sql + ": " + sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return done;
}

inline Rows query(const std::string& path, const std::string& sql) {
  Rows rows;
  std::string error;
  if (!try_query(path, sql, rows, error)) ADD_FAILURE() << error;
  return rows;
}

}  // namespace practice_test
