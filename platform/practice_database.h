// SPDX-License-Identifier: GPL-2.0-or-later
// The SQLite side of the practice record, shared by its writer and its
// queries: one connection, prepared statements, and the handling of a file
// found damaged.
#pragma once

#include <sqlite3.h>

#include <string>

namespace platform {

// A prepared statement, finalised when it goes away.
class Statement {
 public:
  Statement() = default;
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int prepare(sqlite3* db, const char* sql);
  void finalize();
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

inline int exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Result codes that mean the file itself is not a sound practice record.
bool is_damage(int result_code);
// A reason for the learner, from a result code.
std::string describe_failure(int result_code);

// The open record behind a PracticeStore.
struct PracticeConnection {
  std::string path;
  sqlite3* db = nullptr;
  Statement insert_line;
  Statement insert_key;
  Statement add_key_day;
  Statement key_figures;
  Statement practice_days;
  std::string set_aside_name;

  ~PracticeConnection() { close(); }
  // Opens the file and makes sure it holds the record's tables; the result
  // code of what failed.
  int connect();
  void close();
  // Moves the damaged file (with its journal) to a free name and starts a
  // fresh record; the result code of connecting to the new one.
  int set_aside_and_reconnect();
  // Runs op, and once more on a fresh record when the file turns out to be
  // damaged.
  template <typename Op>
  int with_recovery(Op op) {
    int rc = op();
    if (is_damage(rc)) {
      rc = set_aside_and_reconnect();
      if (rc == SQLITE_OK) rc = op();
    }
    return rc;
  }
};

}  // namespace platform
