// SPDX-License-Identifier: GPL-2.0-or-later
// The practice record's store: lines written whole and read back by the
// views' queries, damaged files set aside, a record that cannot be kept
// reported, a write cut off by a full disk, and the calendar it counts in.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/user_data_dir.h"
#include "tests/harness/headless_screen.h"
#include "tests/harness/program_run.h"
#include "tests/practice/practice_fixture.h"

namespace {

using practice_test::KeyCount;
using practice_test::line_of;
using practice_test::query;

const std::string kRecord = "progress.sqlite";

TEST(PracticeStore, KeepsEachLineWithItsKeysAndAddsThemUpForTheViews) {
  const std::string dir = harness::scratch_dir("store-lines");
  const int32_t today = practice_test::kHeadlessToday;
  {
    // The folder is made when the record is first opened.
    auto store = practice_test::open_store(dir + "new/" + kRecord);
    ASSERT_TRUE(store);
    practice_test::write(*store, line_of(today - 40, "lesson2", {{'t', 10, 9}}, 100));
    practice_test::write(*store, line_of(today - 1, "lesson2", {{'t', 20, 2}, {'c', 5, 0}}, 300));
    practice_test::write(*store, line_of(today, "lesson3", {{'t', 10, 1}}, 200));
    practice_test::write(*store, line_of(today, "game", {{'c', 4, 4}}, 20000));
  }
  const std::string path = dir + "new/" + kRecord;
  EXPECT_EQ(query(path, "SELECT count(*), sum(characters), sum(errors) FROM practice_lines"),
            (practice_test::Rows{{"4", "49", "16"}}));
  // Keys in the order typed, the wrong presses first as the fixture writes them.
  EXPECT_EQ(query(path,
                  "SELECT position, expected, typed, correct, interval_ms FROM practice_keys"
                  " WHERE line_id = 2 AND position IN (0, 1, 2, 24)"),
            (practice_test::Rows{{"0", "128", "49", "0", "300"},
                                 {"1", "128", "49", "0", "300"},
                                 {"2", "128", "116", "1", "300"},
                                 {"24", "129", "99", "1", "300"}}));

  auto store = practice_test::open_store(path);
  std::vector<platform::KeyFigures> figures;
  std::string error;
  ASSERT_TRUE(store->key_figures(today - 29, figures, error)) << error;
  ASSERT_EQ(figures.size(), 2u) << "the line 40 days ago is left out";
  EXPECT_EQ(figures[0].code, keymap::kAleph);
  EXPECT_EQ(figures[0].asked, 30);
  EXPECT_EQ(figures[0].wrong, 3);
  EXPECT_EQ(figures[0].mean_ms(), (18 * 300 + 9 * 200) / 27);
  EXPECT_EQ(figures[1].asked, 9) << "the game's keys count for the heat map";
  // Waits longer than 5 s count as 5 s in a key's mean time.
  EXPECT_EQ(figures[1].mean_ms(), 300);

  std::vector<platform::DayFigures> days;
  ASSERT_TRUE(store->practice_days(2, "lesson2,lesson3", days, error)) << error;
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[0].day, today - 1) << "oldest first, the last two days only";
  EXPECT_EQ(days[0].activity, "lesson2");
  EXPECT_EQ(days[0].characters, 25);
  EXPECT_EQ(days[0].errors, 2);
  EXPECT_EQ(days[0].right_keys, 23);
  EXPECT_EQ(days[0].typing_ms, 25 * 300);
  EXPECT_EQ(days[1].day, today);
  EXPECT_EQ(days[1].activity, "lesson3");
  EXPECT_EQ(days[1].characters, 10) << "without the game";
  // The activities are named whole: "lesson" is none of them.
  ASSERT_TRUE(store->practice_days(60, "lesson", days, error)) << error;
  EXPECT_TRUE(days.empty());
}

TEST(PracticeStore, ExtraKeysAndPausesAreLeftOutOfTheFigures) {
  const std::string dir = harness::scratch_dir("store-extra");
  const std::string path = dir + kRecord;
  const int32_t today = practice_test::kHeadlessToday;
  // Aleph right, Bet missed and then out of step twice (one after a pause
  // of 8 s), then right; Gimel right after a pause of 6 s.
  platform::PracticeLine line = line_of(today, "passage", {}, 0);
  const uint8_t aleph = keymap::kAleph, bet = aleph + 1, gimel = aleph + 2;
  line.keys = {
      {.expected = aleph, .typed = 't', .correct = true, .interval_ms = 300},
      {.expected = bet, .typed = 'x', .correct = false, .interval_ms = 200},
      {.expected = bet, .typed = 'd', .correct = false, .interval_ms = 8000, .extra = true},
      {.expected = bet, .typed = 's', .correct = false, .interval_ms = 250, .extra = true},
      {.expected = bet, .typed = 'c', .correct = true, .interval_ms = 400},
      {.expected = gimel, .typed = 'd', .correct = true, .interval_ms = 6000}};
  auto store = practice_test::open_store(path);
  practice_test::write(*store, line);
  EXPECT_EQ(
      query(path,
            "SELECT characters, errors, extra_keys, right_keys, typing_ms FROM practice_lines"),
      (practice_test::Rows{{"4", "1", "2", "3", "1150"}}));
  EXPECT_EQ(query(path, "SELECT position, extra FROM practice_keys WHERE extra = 1"),
            (practice_test::Rows{{"2", "1"}, {"3", "1"}}));
  std::vector<platform::KeyFigures> figures;
  std::string error;
  ASSERT_TRUE(store->key_figures(today, figures, error)) << error;
  ASSERT_EQ(figures.size(), 3u);
  EXPECT_EQ(figures[1].asked, 2) << "the miss and the right key; the extra keys are no more misses";
  EXPECT_EQ(figures[1].wrong, 1);
  // Three right keys in 1.15 s of typing: 3 / 5 words in 1.15 / 60 minutes.
  EXPECT_NEAR(platform::words_per_minute(3, 1150), 31.3, 0.05);
  EXPECT_EQ(platform::words_per_minute(3, 0), 0.0);
}

TEST(PracticeStore, ARecordOfTheFirstKindOpensWithItsFiguresAddedUp) {
  // The tables as the first records had them, written by another tool.
  const std::string dir = harness::scratch_dir("store-first-kind");
  const std::string path = dir + kRecord;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(db,
                   "CREATE TABLE practice_lines (id INTEGER PRIMARY KEY, started_at INTEGER"
                   " NOT NULL, day INTEGER NOT NULL, activity TEXT NOT NULL, characters"
                   " INTEGER NOT NULL, errors INTEGER NOT NULL, duration_ms INTEGER NOT NULL);"
                   "CREATE TABLE practice_keys (line_id INTEGER NOT NULL, position INTEGER NOT"
                   " NULL, expected INTEGER NOT NULL, typed INTEGER NOT NULL, correct INTEGER"
                   " NOT NULL, interval_ms INTEGER NOT NULL, PRIMARY KEY (line_id, position))"
                   " WITHOUT ROWID;"
                   "CREATE TABLE practice_key_days (day INTEGER NOT NULL, expected INTEGER NOT"
                   " NULL, asked INTEGER NOT NULL, wrong INTEGER NOT NULL, right_ms INTEGER"
                   " NOT NULL, PRIMARY KEY (day, expected)) WITHOUT ROWID;"
                   "INSERT INTO practice_lines VALUES (1, 0, 20150, 'lesson2', 3, 1, 99999);"
                   "INSERT INTO practice_keys VALUES (1, 0, 128, 116, 1, 400),"
                   " (1, 1, 129, 49, 0, 300), (1, 2, 129, 99, 1, 7000);"
                   "INSERT INTO practice_key_days VALUES (20150, 128, 1, 0, 400),"
                   " (20150, 129, 2, 1, 5000);",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);
  auto store = practice_test::open_store(path);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->take_set_aside_name(), "") << "kept, not set aside";
  EXPECT_EQ(
      query(path,
            "SELECT characters, errors, extra_keys, right_keys, typing_ms FROM practice_lines"),
      (practice_test::Rows{{"3", "1", "0", "2", "700"}}));
  practice_test::write(*store, line_of(20150, "lesson2", {{'t', 4, 1}}, 100));
  std::vector<platform::DayFigures> days;
  std::string error;
  ASSERT_TRUE(store->practice_days(60, "lesson2", days, error)) << error;
  ASSERT_EQ(days.size(), 1u);
  EXPECT_EQ(days[0].characters, 7);
  EXPECT_EQ(days[0].right_keys, 5);
  EXPECT_EQ(days[0].typing_ms, 700 + 400);
  std::vector<platform::KeyFigures> figures;
  ASSERT_TRUE(store->key_figures(20150, figures, error)) << error;
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_EQ(figures[0].asked, 5);
}

// What each damaged file holds, and how the damage shows.
struct DamageCase {
  const char* what;
  std::string bytes;  // the file as found; empty: a real record damaged below
};

TEST(PracticeStore, ADamagedFileIsSetAsideWhole) {
  const std::string garbage(3000, '\x5a');
  const DamageCase cases[] = {
      {"bytes that are no database", garbage},
      {"a database of another program", ""},
      {"a record with a damaged page", ""},
  };
  for (const DamageCase& c : cases) {
    const std::string dir = harness::scratch_dir("store-damaged");
    const std::string path = dir + kRecord;
    const std::string what = c.what;
    if (what == "a database of another program") {
      sqlite3* db = nullptr;
      sqlite3_open(path.c_str(), &db);
      sqlite3_exec(
          db, "CREATE TABLE practice_lines (name TEXT); INSERT INTO practice_lines VALUES ('x')",
          nullptr, nullptr, nullptr);
      sqlite3_close(db);
    } else if (what == "a record with a damaged page") {
      auto store = practice_test::open_store(path);
      for (int i = 0; i < 40; ++i) {
        practice_test::write(*store, line_of(practice_test::kHeadlessToday, "lesson2",
                                             {{'t', 40, 1}, {'c', 40, 2}}, 250));
      }
    } else {
      harness::write_text_file(path, c.bytes);
    }
    std::string found = harness::read_text_file(path);
    if (what == "a record with a damaged page") {
      // The root page of the figures per day, overwritten: the file still
      // opens, and the damage shows when the heat map reads it.
      const int page = std::stoi(query(path,
                                       "SELECT rootpage FROM sqlite_master"
                                       " WHERE name = 'practice_key_days'")[0][0]);
      found.replace(static_cast<size_t>(page - 1) * 4096, 4096, garbage.substr(0, 4096));
      harness::write_text_file(path, found);
    }
    harness::write_text_file(path + "-journal", "");  // an empty journal, which goes along

    auto store = practice_test::open_store(path);
    ASSERT_TRUE(store) << what;
    std::vector<platform::KeyFigures> figures;
    if (what == "a record with a damaged page") {
      EXPECT_EQ(store->take_set_aside_name(), "") << "the record opens as it is";
    }
    std::string error;
    EXPECT_TRUE(store->key_figures(0, figures, error)) << what << ": " << error;
    EXPECT_TRUE(figures.empty()) << what << ": read from the fresh record";
    EXPECT_EQ(store->take_set_aside_name(), "progress-damaged-1.sqlite") << what;
    EXPECT_EQ(store->take_set_aside_name(), "") << what << ": told once";
    EXPECT_TRUE(harness::read_text_file(dir + "progress-damaged-1.sqlite") == found)
        << what << ": kept as it was";
    EXPECT_TRUE(platform::path_exists(dir + "progress-damaged-1.sqlite-journal")) << what;
    practice_test::write(*store,
                         line_of(practice_test::kHeadlessToday, "lesson2", {{'t', 3, 0}}, 1));
    EXPECT_EQ(query(path, "SELECT count(*) FROM practice_keys"), (practice_test::Rows{{"3"}}))
        << what;
  }
}

TEST(PracticeStore, ARecordThatCannotBeKeptSaysWhyAndTouchesNothing) {
  const std::string dir = harness::scratch_dir("store-cannot");
  // A folder where the record should be, and a file where its folder should be.
  ASSERT_TRUE(platform::make_directories(dir + kRecord));
  harness::write_text_file(dir + "plain", "");
  for (const std::string& path : {dir + kRecord, dir + "plain/" + kRecord}) {
    std::string error;
    EXPECT_FALSE(platform::PracticeStore::open(path, error)) << path;
    EXPECT_EQ(error, "the file cannot be opened") << path;
  }
  EXPECT_TRUE(platform::is_directory(dir + kRecord));
  EXPECT_FALSE(platform::path_exists(dir + "progress-damaged-1.sqlite"));
}

// Writes past this many bytes of any file fail, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

TEST(PracticeStore, AWriteCutOffByAFullDiskLeavesTheRecordAsItWas) {
  const std::string dir = harness::scratch_dir("store-full");
  const std::string path = dir + kRecord;
  auto store = practice_test::open_store(path);
  const int32_t today = practice_test::kHeadlessToday;
  for (int i = 0; i < 5; ++i)
    practice_test::write(*store, line_of(today, "lesson2", {{'t', 30, 1}}, 250));
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  std::string error;
  {
    // Room for the journal to start but not for a line of 3000 keys.
    const FileSizeLimit full(static_cast<rlim_t>(st.st_size) + 2048);
    EXPECT_FALSE(store->write_line(line_of(today, "lesson2", {{'c', 3000, 0}}, 250), error));
  }
  // A limit on file sizes fails the write as a full disk does, though the
  // system names it otherwise.
  EXPECT_EQ(error, "a read or write failed");
  EXPECT_EQ(query(path, "PRAGMA integrity_check"), (practice_test::Rows{{"ok"}}));
  EXPECT_EQ(query(path, "SELECT count(*), sum(characters) FROM practice_lines"),
            (practice_test::Rows{{"5", "150"}}));
  // With room again the record goes on.
  EXPECT_TRUE(store->write_line(line_of(today, "lesson2", {{'c', 3000, 0}}, 250), error)) << error;
  EXPECT_EQ(query(path, "SELECT count(*) FROM practice_keys"), (practice_test::Rows{{"3150"}}));
}

TEST(PracticeRecordPath, TheUsersDataFolderOrTheFolderGivenWithDir) {
  struct PathCase {
    const char* xdg_data_home;  // null: not set
    std::string path;
  };
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "/tmp";
  const PathCase cases[] = {
      {"/srv/data", "/srv/data/kaviron/progress.sqlite"},
      {nullptr, home + "/.local/share/kaviron/progress.sqlite"},
      {"relative/data", home + "/.local/share/kaviron/progress.sqlite"},
  };
  const char* saved = std::getenv("XDG_DATA_HOME");
  const std::string saved_value = saved ? saved : "";
  for (const PathCase& c : cases) {
    if (c.xdg_data_home) {
      setenv("XDG_DATA_HOME", c.xdg_data_home, 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(platform::practice_record_path(), c.path) << (c.xdg_data_home ? c.xdg_data_home : "");
  }
  {
    const std::string given = harness::scratch_dir("given");
    const harness::HeadlessScreen screen(harness::HeadlessOptions{.program_dir = given});
    EXPECT_EQ(platform::practice_record_path(), given + "progress.sqlite");
  }
  if (saved) {
    setenv("XDG_DATA_HOME", saved_value.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

TEST(WallClock, DaysAndDatesConvertBothWays) {
  struct DateCase {
    int32_t day;
    platform::CalendarDate date;
  };
  const DateCase cases[] = {
      {0, {1970, 1, 1}},       {-1, {1969, 12, 31}},
      {11016, {2000, 2, 29}},  {19782, {2024, 2, 29}},
      {19783, {2024, 3, 1}},   {20150, {2025, 3, 3}},
      {20453, {2025, 12, 31}}, {practice_test::kHeadlessToday, {2025, 3, 3}},
  };
  for (const DateCase& c : cases) {
    const platform::CalendarDate d = platform::calendar_date(c.day);
    EXPECT_EQ(d.year * 10000 + d.month * 100 + d.day,
              c.date.year * 10000 + c.date.month * 100 + c.date.day)
        << c.day;
    EXPECT_EQ(platform::day_number(c.date), c.day) << c.day;
  }
}

}  // namespace
