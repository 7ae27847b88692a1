// SPDX-License-Identifier: GPL-2.0-or-later
// Opening the practice record, setting a damaged one aside, and writing a
// line in one transaction.
#include <algorithm>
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
    " duration_ms INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS practice_lines_by_day ON practice_lines (day);"
    "CREATE TABLE IF NOT EXISTS practice_keys ("
    " line_id INTEGER NOT NULL REFERENCES practice_lines (id),"
    " position INTEGER NOT NULL,"
    " expected INTEGER NOT NULL,"
    " typed INTEGER NOT NULL,"
    " correct INTEGER NOT NULL,"
    " interval_ms INTEGER NOT NULL,"
    " PRIMARY KEY (line_id, position)) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS practice_key_days ("
    " day INTEGER NOT NULL,"
    " expected INTEGER NOT NULL,"
    " asked INTEGER NOT NULL,"
    " wrong INTEGER NOT NULL,"
    " right_ms INTEGER NOT NULL,"
    " PRIMARY KEY (day, expected)) WITHOUT ROWID;";

constexpr const char* kInsertLine =
    "INSERT INTO practice_lines (started_at, day, activity, characters, errors, duration_ms)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
constexpr const char* kInsertKey =
    "INSERT INTO practice_keys (line_id, position, expected, typed, correct, interval_ms)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
constexpr const char* kAddKeyDay =
    "INSERT INTO practice_key_days (day, expected, asked, wrong, right_ms)"
    " VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (day, expected) DO UPDATE SET"
    " asked = asked + excluded.asked, wrong = wrong + excluded.wrong,"
    " right_ms = right_ms + excluded.right_ms";

// A right press counts in a key's mean time with at most this long: a pause
// away from the keyboard says nothing about how fast that key is found.
constexpr int32_t kLongestCountedPressMs = 5000;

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

int exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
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

int PracticeStore::Impl::connect() {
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
  // A record whose tables are not this program's is no record of practice.
  if (rc == SQLITE_OK && insert_line.prepare(db, kInsertLine) != SQLITE_OK) rc = SQLITE_NOTADB;
  if (rc == SQLITE_OK && insert_key.prepare(db, kInsertKey) != SQLITE_OK) rc = SQLITE_NOTADB;
  if (rc == SQLITE_OK && add_key_day.prepare(db, kAddKeyDay) != SQLITE_OK) rc = SQLITE_NOTADB;
  if (rc != SQLITE_OK) close();
  return rc;
}

void PracticeStore::Impl::close() {
  insert_line.finalize();
  insert_key.finalize();
  add_key_day.finalize();
  key_figures.finalize();
  practice_days.finalize();
  if (db) sqlite3_close(db);
  db = nullptr;
}

int PracticeStore::Impl::set_aside_and_reconnect() {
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

PracticeStore::PracticeStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PracticeStore::~PracticeStore() = default;

std::unique_ptr<PracticeStore> PracticeStore::open(const std::string& path, std::string& error) {
  auto impl = std::make_unique<Impl>();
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

namespace {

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

int write_once(PracticeStore::Impl& s, const PracticeLine& line) {
  if (!s.db) return SQLITE_CANTOPEN;
  int rc = exec(s.db, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) return rc;
  int errors = 0;
  for (const PracticeKey& key : line.keys) errors += key.correct ? 0 : 1;
  sqlite3_stmt* insert = s.insert_line.get();
  sqlite3_reset(insert);
  sqlite3_bind_int64(insert, 1, line.started_at);
  sqlite3_bind_int(insert, 2, line.day);
  sqlite3_bind_text(insert, 3, line.activity.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(insert, 4, static_cast<int>(line.keys.size()));
  sqlite3_bind_int(insert, 5, errors);
  sqlite3_bind_int64(insert, 6, line.duration_ms);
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

bool PracticeStore::write_line(const PracticeLine& line, std::string& error) {
  Impl& s = *impl_;
  const int rc = s.with_recovery([&] { return write_once(s, line); });
  if (rc == SQLITE_OK) return true;
  error = describe_failure(rc);
  return false;
}

}  // namespace platform
