// SPDX-License-Identifier: GPL-2.0-or-later
// Opening the practice record and setting a damaged one aside.
#include "platform/practice_store.h"

#include <string>

#include "platform/files.h"
#include "platform/practice_database.h"

namespace platform {
namespace {

// Every write waits this long at most for another program that reads the
// file at that moment.
constexpr int kBusyTimeoutMs = 250;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS practice_lines ("
    " id INTEGER PRIMARY KEY,"
    " started_at INTEGER NOT NULL,"
    " day INTEGER NOT NULL,"
    " activity TEXT NOT NULL,"
    " characters INTEGER NOT NULL,"
    " errors INTEGER NOT NULL,"
    " duration_ms INTEGER NOT NULL,"
    " extra_keys INTEGER NOT NULL DEFAULT 0,"
    " right_keys INTEGER NOT NULL DEFAULT 0,"
    " typing_ms INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS practice_lines_by_day ON practice_lines (day);"
    "CREATE TABLE IF NOT EXISTS practice_keys ("
    " line_id INTEGER NOT NULL REFERENCES practice_lines (id),"
    " position INTEGER NOT NULL,"
    " expected INTEGER NOT NULL,"
    " typed INTEGER NOT NULL,"
    " correct INTEGER NOT NULL,"
    " interval_ms INTEGER NOT NULL,"
    " extra INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (line_id, position)) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS practice_key_days ("
    " day INTEGER NOT NULL,"
    " expected INTEGER NOT NULL,"
    " asked INTEGER NOT NULL,"
    " wrong INTEGER NOT NULL,"
    " right_ms INTEGER NOT NULL,"
    " PRIMARY KEY (day, expected)) WITHOUT ROWID;";

// A record of the first kind, without the extra keys and the typing time:
// the columns are added and the lines' figures added up from their keys, in
// one transaction. Its keys were all counted as asked.
constexpr const char* kHasTypingTime = "SELECT typing_ms FROM practice_lines LIMIT 0";
constexpr const char* kAddTypingTime =
    "BEGIN IMMEDIATE;"
    "ALTER TABLE practice_lines ADD COLUMN extra_keys INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE practice_lines ADD COLUMN right_keys INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE practice_lines ADD COLUMN typing_ms INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE practice_keys ADD COLUMN extra INTEGER NOT NULL DEFAULT 0;"
    "UPDATE practice_lines SET right_keys = characters - errors, typing_ms ="
    " (SELECT COALESCE(SUM(interval_ms), 0) FROM practice_keys"
    "  WHERE line_id = practice_lines.id AND interval_ms BETWEEN 0 AND 5000);"
    "COMMIT;";

constexpr const char* kInsertLine =
    "INSERT INTO practice_lines (started_at, day, activity, characters, errors, duration_ms,"
    " extra_keys, right_keys, typing_ms) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";
constexpr const char* kInsertKey =
    "INSERT INTO practice_keys (line_id, position, expected, typed, correct, interval_ms, extra)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";
// The figures of a day per key, begun by its first line and added to by the
// others.
constexpr const char* kAddKeyDay =
    "INSERT INTO practice_key_days (day, expected, asked, wrong, right_ms)"
    " VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (day, expected) DO UPDATE SET"
    " asked = asked + excluded.asked, wrong = wrong + excluded.wrong,"
    " right_ms = right_ms + excluded.right_ms";
std::string directory_of(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A name beside path that nothing has yet: NAME-damaged-N.EXT.
std::string free_damaged_name(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  const bool has_ext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string stem = has_ext ? path.substr(0, dot) : path;
  const std::string ext = has_ext ? path.substr(dot) : std::string();
  for (int n = 1;; ++n) {
    const std::string name = stem + "-damaged-" + std::to_string(n) + ext;
    if (!path_exists(name) && !path_exists(name + "-journal") && !path_exists(name + "-wal")) {
      return name;
    }
  }
}

// Gives a record of the first kind its later columns; the result code.
int add_typing_time(sqlite3* db) {
  Statement probe;
  if (probe.prepare(db, kHasTypingTime) == SQLITE_OK) return SQLITE_OK;
  probe.finalize();
  int rc = exec(db, kAddTypingTime);
  if (rc != SQLITE_OK) {
    if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
    // Tables without the first kind's columns are another program's.
    if (rc == SQLITE_ERROR) rc = SQLITE_NOTADB;
  }
  return rc;
}

}  // namespace

int Statement::prepare(sqlite3* db, const char* sql) {
  finalize();
  return sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
}

void Statement::finalize() {
  sqlite3_finalize(stmt_);
  stmt_ = nullptr;
}

bool is_damage(int result_code) {
  const int primary = result_code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string describe_failure(int result_code) {
  // Short, so that a message box holds them even over three open menus.
  switch (result_code & 0xff) {
    case SQLITE_FULL:
      return "the disk is full";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return "the file cannot be written";
    case SQLITE_CANTOPEN:
      return "the file cannot be opened";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "the file is in use";
    case SQLITE_IOERR:
      return "a read or write failed";
    case SQLITE_NOMEM:
      return "too little memory";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "the file is damaged";
    default:
      return std::string(sqlite3_errstr(result_code)).substr(0, 26);
  }
}

int PracticeConnection::connect() {
  // A folder, a device or a pipe under the record's name is left alone.
  if (path_exists(path) && !is_regular_file(path)) return SQLITE_CANTOPEN;
  const std::string dir = directory_of(path);
  if (!dir.empty() && !is_directory(dir) && !make_directories(dir)) return SQLITE_CANTOPEN;
  int rc =
      sqlite3_open_v2(path.c_str(), &db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  if (rc != SQLITE_OK) {
    close();
    return rc;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // The rollback journal keeps the record one plain file at rest; a full
  // sync at each commit keeps it whole through a power cut as well.
  rc = exec(db, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;");
  if (rc == SQLITE_OK) {
    rc = exec(db, kSchema);
    // The statements are sound, so an error means that tables of other
    // columns stand under the record's names.
    if (rc == SQLITE_ERROR) rc = SQLITE_NOTADB;
  }
  if (rc == SQLITE_OK) rc = add_typing_time(db);
  // A record whose tables are not this program's is no record of practice.
  if (rc == SQLITE_OK && insert_line.prepare(db, kInsertLine) != SQLITE_OK) rc = SQLITE_NOTADB;
  if (rc == SQLITE_OK && insert_key.prepare(db, kInsertKey) != SQLITE_OK) rc = SQLITE_NOTADB;
  if (rc == SQLITE_OK && add_key_day.prepare(db, kAddKeyDay) != SQLITE_OK) rc = SQLITE_NOTADB;
  if (rc != SQLITE_OK) close();
  return rc;
}

void PracticeConnection::close() {
  insert_line.finalize();
  insert_key.finalize();
  add_key_day.finalize();
  key_figures.finalize();
  practice_days.finalize();
  if (db) sqlite3_close(db);
  db = nullptr;
}

int PracticeConnection::set_aside_and_reconnect() {
  close();
  const std::string name = free_damaged_name(path);
  if (!replace_file(path, name)) return SQLITE_CANTOPEN;
  // A journal left beside the damaged file belongs to it, not to the fresh one.
  for (const char* companion : {"-journal", "-wal", "-shm"}) {
    if (path_exists(path + companion)) replace_file(path + companion, name + companion);
  }
  const size_t slash = name.find_last_of('/');
  set_aside_name = slash == std::string::npos ? name : name.substr(slash + 1);
  return connect();
}

PracticeStore::PracticeStore(std::unique_ptr<PracticeConnection> impl) : impl_(std::move(impl)) {}
PracticeStore::~PracticeStore() = default;

std::unique_ptr<PracticeStore> PracticeStore::open(const std::string& path, std::string& error) {
  auto impl = std::make_unique<PracticeConnection>();
  impl->path = path;
  int rc = impl->connect();
  if (is_damage(rc)) rc = impl->set_aside_and_reconnect();
  if (rc != SQLITE_OK) {
    error = describe_failure(rc);
    return nullptr;
  }
  return std::unique_ptr<PracticeStore>(new PracticeStore(std::move(impl)));
}

std::string PracticeStore::take_set_aside_name() {
  std::string name;
  name.swap(impl_->set_aside_name);
  return name;
}

}  // namespace platform
