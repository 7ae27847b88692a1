// SPDX-License-Identifier: GPL-2.0-or-later
// SQLite, which keeps the record of practice, is loaded when the record is
// first opened, not when the program starts: binding its thousand-odd
// symbols took about a third of a millisecond at every start, headless runs
// and runs that only print included. Without libsqlite3 the record cannot
// be opened, and the program says so where it says why a record failed.
//
// A new SQLite call in platform/ needs its line here (the link says which
// is missing). Programs that link SQLite themselves (the tests) get the
// same library from the same calls.
#include <sqlite3.h>

#include "platform/loaded_library.h"

namespace {

platform::LoadedLibrary g_sqlite("libsqlite3.so.0");

}  // namespace

// Connections.
KAVIRON_STAND_IN(g_sqlite, int, sqlite3_open_v2,
                 (const char* file_name, sqlite3** db, int flags, const char* vfs),
                 (file_name, db, flags, vfs), (*db = nullptr, SQLITE_ERROR))
KAVIRON_ENDING_STAND_IN(g_sqlite, int, sqlite3_close, (sqlite3 * db), (db), SQLITE_OK)
KAVIRON_STAND_IN(g_sqlite, int, sqlite3_extended_result_codes, (sqlite3 * db, int on), (db, on),
                 SQLITE_ERROR)
KAVIRON_STAND_IN(g_sqlite, int, sqlite3_busy_timeout, (sqlite3 * db, int ms), (db, ms),
                 SQLITE_ERROR)
KAVIRON_STAND_IN(g_sqlite, int, sqlite3_exec,
                 (sqlite3 * db, const char* sql, int (*callback)(void*, int, char**, char**),
                  void* context, char** error),
                 (db, sql, callback, context, error), SQLITE_ERROR)
KAVIRON_STAND_IN(g_sqlite, sqlite3_int64, sqlite3_last_insert_rowid, (sqlite3 * db), (db), 0)
KAVIRON_STAND_IN(g_sqlite, int, sqlite3_get_autocommit, (sqlite3 * db), (db), 1)
KAVIRON_STAND_IN(g_sqlite, const char*, sqlite3_errstr, (int result_code), (result_code),
                 "SQLite cannot be loaded")

// Statements.
KAVIRON_STAND_IN(g_sqlite, int, sqlite3_prepare_v2,
                 (sqlite3 * db, const char* sql, int bytes, sqlite3_stmt** statement,
                  const char** tail),
                 (db, sql, bytes, statement, tail), SQLITE_ERROR)
KAVIRON_ENDING_STAND_IN(g_sqlite, int, sqlite3_finalize, (sqlite3_stmt * statement), (statement),
                        SQLITE_OK)
KAVIRON_STAND_IN(g_sqlite, int, sqlite3_reset, (sqlite3_stmt * statement), (statement),
                 SQLITE_ERROR)
KAVIRON_STAND_IN(g_sqlite, int, sqlite3_step, (sqlite3_stmt * statement), (statement), SQLITE_ERROR)
KAVIRON_STAND_IN(g_sqlite, int, sqlite3_bind_int, (sqlite3_stmt * statement, int index, int value),
                 (statement, index, value), SQLITE_ERROR)
KAVIRON_STAND_IN(g_sqlite, int, sqlite3_bind_int64,
                 (sqlite3_stmt * statement, int index, sqlite3_int64 value),
                 (statement, index, value), SQLITE_ERROR)
KAVIRON_STAND_IN(g_sqlite, int, sqlite3_bind_text,
                 (sqlite3_stmt * statement, int index, const char* text, int bytes,
                  void (*destructor)(void*)),
                 (statement, index, text, bytes, destructor), SQLITE_ERROR)
KAVIRON_STAND_IN(g_sqlite, int, sqlite3_column_type, (sqlite3_stmt * statement, int column),
                 (statement, column), SQLITE_NULL)
KAVIRON_STAND_IN(g_sqlite, const unsigned char*, sqlite3_column_text,
                 (sqlite3_stmt * statement, int column), (statement, column), nullptr)
KAVIRON_STAND_IN(g_sqlite, int, sqlite3_column_int, (sqlite3_stmt * statement, int column),
                 (statement, column), 0)
KAVIRON_STAND_IN(g_sqlite, sqlite3_int64, sqlite3_column_int64,
                 (sqlite3_stmt * statement, int column), (statement, column), 0)
