// SPDX-License-Identifier: GPL-2.0-or-later
// Key input on the headless keyboard and its virtual clock: the journals, the
// periodic callback, the timed waits and the Esc unwinding.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/platform.h"
#include "tests/harness/headless_screen.h"
#include "tests/harness/program_run.h"
#include "toolkit/clock.h"
#include "toolkit/journal.h"
#include "toolkit/key_input.h"

namespace {

using harness::HeadlessScreen;

std::string script_file(const std::string& name, const std::string& text) {
  const std::string path = harness::scratch_dir(name) + "script.keys";
  harness::write_text_file(path, text);
  return path;
}

TEST(Journal, RecordsOneByteAKeyAndPlaysItBackEvery300Ms) {
  const std::string dir = harness::scratch_dir("journal");
  const std::string journal = dir + "keys.jnl";
  {
    HeadlessScreen screen(false, script_file("journal-record", "type ab\nkey Left\ntype c\n"));
    ASSERT_TRUE(toolkit::open_record_journal(journal));
    EXPECT_EQ(toolkit::get_key().character, 'a');
    EXPECT_EQ(toolkit::get_key().character, 'b');
    EXPECT_TRUE(toolkit::get_key().is_extended(toolkit::kLeft));
    EXPECT_EQ(toolkit::get_key().character, 'c');
    toolkit::close_journals();
  }
  EXPECT_EQ(harness::read_text_file(journal), std::string("ab\0c", 4));

  HeadlessScreen screen(false, script_file("journal-replay", "type z\n"));
  ASSERT_TRUE(toolkit::open_playback_journal(journal));
  const int64_t start_ms = platform::now_ms();
  EXPECT_EQ(toolkit::get_key().character, 'a');
  EXPECT_EQ(platform::now_ms() - start_ms, 300);
  EXPECT_EQ(toolkit::get_key().character, 'b');
  const toolkit::Key left = toolkit::get_key();
  EXPECT_EQ(left.character, 0);
  EXPECT_EQ(left.scan, 0);  // the journal keeps no scan code
  EXPECT_EQ(toolkit::get_key().character, 'c');
  EXPECT_EQ(platform::now_ms() - start_ms, 1200);
  // The journal is used up: keys come from the keyboard again.
  EXPECT_EQ(toolkit::get_key().character, 'z');
  EXPECT_FALSE(toolkit::playback_open());
}

TEST(Journal, DiscardingTypeAheadDuringPlaybackLeavesTheJournalAlone) {
  const std::string dir = harness::scratch_dir("journal-discard");
  harness::write_text_file(dir + "keys.jnl", "xy");
  HeadlessScreen screen(false, script_file("journal-discard-keys", "type q\n"));
  ASSERT_TRUE(toolkit::open_playback_journal(dir + "keys.jnl"));
  toolkit::pause_for_key(0);  // must neither read the journal nor block
  toolkit::error_flash();
  EXPECT_EQ(toolkit::get_key().character, 'x');
  EXPECT_EQ(toolkit::get_key().character, 'y');
}

TEST(Journal, KeysDroppedAsTypeAheadAreNotRecordedSoPlaybackKeepsInStep) {
  const std::string dir = harness::scratch_dir("journal-dropped");
  const std::string journal = dir + "keys.jnl";
  {
    // A help pause ended by "x", then "y" answers the next read; an Esc
    // typed ahead into the last pause leaves the lesson.
    HeadlessScreen screen(false,
                          script_file("journal-dropped-keys", "wait 100\ntype xy\nkey Esc\n"));
    ASSERT_TRUE(toolkit::open_record_journal(journal));
    toolkit::pause_for_key(2000);
    EXPECT_EQ(toolkit::get_key().character, 'y');
    {
      const toolkit::EscUnwindScope unwind(true);
      EXPECT_THROW(toolkit::pause_for_key(2000), toolkit::EscUnwind);
    }
    toolkit::close_journals();
  }
  EXPECT_EQ(harness::read_text_file(journal), "y\x1b");

  HeadlessScreen screen(false, script_file("journal-dropped-replay", "type z\n"));
  ASSERT_TRUE(toolkit::open_playback_journal(journal));
  toolkit::pause_for_key(2000);
  EXPECT_EQ(toolkit::get_key().character, 'y');
  const toolkit::EscUnwindScope unwind(true);
  toolkit::pause_for_key(2000);
  EXPECT_THROW(toolkit::get_key(), toolkit::EscUnwind);
}

int g_calls = 0;
void count_call() {
  ++g_calls;
}
void slow_call() {
  ++g_calls;
  if (g_calls == 1) platform::delay_ms(2500);  // the first call takes 2.5 s of work
}

TEST(PeriodicCallback, OneSecondIsEighteenTicksAndLateCallsCatchUp) {
  HeadlessScreen screen(false, script_file("callback", "wait 3500\ntype k\n"));
  g_calls = 0;
  toolkit::set_periodic_callback(count_call, 1);
  EXPECT_EQ(toolkit::read_key().character, 'k');
  // 3.5 s is 63 ticks: calls are due after 19, 37 and 55 ticks.
  EXPECT_EQ(g_calls, 3);

  toolkit::set_periodic_callback(nullptr, 0);
  HeadlessScreen again(false, script_file("callback-late", "wait 6000\ntype k\n"));
  g_calls = 0;
  toolkit::set_periodic_callback(slow_call, 1);
  int32_t second_call_ticks = -1;
  while (!toolkit::key_available()) {
    if (g_calls == 2 && second_call_ticks < 0) second_call_ticks = toolkit::clock_ticks();
  }
  // The first call was due at tick 19 and took until tick 64; the second is
  // due at once (tick 37 has passed) instead of a full second later.
  EXPECT_GE(second_call_ticks, 64);
  EXPECT_LE(second_call_ticks, 65);
  toolkit::set_periodic_callback(nullptr, 0);
}

TEST(PeriodicCallback, TheTickCountAndTheScheduleWrapAroundIn32Bits) {
  HeadlessScreen screen(false, script_file("callback-wrap", "wait 100000\ntype k\n"));
  // 2^31 ticks are about 118 million seconds; past them the count turns negative.
  for (int i = 0; i < 60; ++i) platform::delay_ms(2000000000);
  const int64_t ticks = static_cast<int64_t>(platform::now_ms() * 0.0182);
  EXPECT_EQ(toolkit::clock_ticks(), static_cast<int32_t>(static_cast<uint32_t>(ticks)));
  // A negative interval is due at every check, and each call steps the
  // schedule back by 596377 ticks; after 3601 steps the difference passes
  // 2^31, wraps, and the next due time lies ahead again.
  g_calls = 0;
  toolkit::set_periodic_callback(count_call, -32768);
  for (int i = 0; i < 4000; ++i) toolkit::key_available();
  EXPECT_EQ(g_calls, 3601);
  toolkit::set_periodic_callback(nullptr, 0);
}

TEST(TimedWaits, PauseEndsAtTheTimeOrAtAKeyAndDropsTheKey) {
  HeadlessScreen screen(false, script_file("pause", "wait 500\ntype a\ntype b\n"));
  int64_t start = platform::now_ms();
  toolkit::pause_for_key(2000);
  // The key after the wait ends the pause early and is dropped with it.
  EXPECT_LT(platform::now_ms() - start, 700);
  EXPECT_EQ(toolkit::get_key().character, 'b');
  start = platform::now_ms();
  toolkit::pause_for_key(2000);
  EXPECT_GE(platform::now_ms() - start, 2000);
  EXPECT_LT(platform::now_ms() - start, 2200);
}

TEST(ScriptedTyping, DiscardLoopsInARowNeverEatTheNextScriptedKey) {
  HeadlessScreen screen(false, script_file("discards", "type abc\n"));
  EXPECT_EQ(toolkit::read_key().character, 'a');
  // A menu closing and a dialog opening drop type-ahead several times over.
  toolkit::pause_for_key(0);
  toolkit::pause_for_key(0);
  EXPECT_EQ(toolkit::read_key().character, 'b');
  // A refused key flashes the screen, then drops what was typed meanwhile.
  toolkit::error_flash();
  EXPECT_EQ(toolkit::read_key().character, 'c');
}

TEST(TimedWaits, WaitKeyTimedReportsTheTimeout) {
  HeadlessScreen screen(false, script_file("timed", "wait 1000\nkey Right\n"));
  EXPECT_FALSE(toolkit::wait_key_timed(300).has_value());
  const std::optional<toolkit::Key> key = toolkit::wait_key_timed(30000);
  ASSERT_TRUE(key.has_value());
  EXPECT_TRUE(key->is_extended(toolkit::kRight));
}

struct CleanupMark {
  bool& ran;
  ~CleanupMark() { ran = true; }
};

void nested_read(bool& inner_cleanup) {
  CleanupMark mark{inner_cleanup};
  toolkit::get_key();
  FAIL() << "no code may run after the Esc";
}

TEST(EscUnwind, EscUnwindsThroughNestedCallsWhenEnabled) {
  HeadlessScreen screen(false, script_file("esc", "key Esc\nkey Esc\n"));
  EXPECT_EQ(toolkit::get_key().character, toolkit::kEsc);  // not enabled: an ordinary key
  const toolkit::EscUnwindScope unwind(true);
  bool inner_cleanup = false, landed = false;
  try {
    nested_read(inner_cleanup);
  } catch (const toolkit::EscUnwind&) {
    landed = true;
  }
  EXPECT_TRUE(landed);
  EXPECT_TRUE(inner_cleanup);
}

TEST(StatusService, TheFirstEmptyCheckMovesToTheEnhancedServiceUnlessPinned) {
  {
    HeadlessScreen screen(false, script_file("status", "wait 5\ntype a\n"));
    EXPECT_EQ(toolkit::keyboard_status_function(), 0x01);
    toolkit::key_available();
    EXPECT_EQ(toolkit::keyboard_status_function(), 0x11);
  }
  HeadlessScreen screen(true, script_file("status-ega", "wait 5\ntype a\n"));
  toolkit::keep_standard_keyboard();
  toolkit::key_available();
  EXPECT_EQ(toolkit::keyboard_status_function(), 0x01);
}

TEST(ErrorFlash, FlashesTheBackgroundRedFor200Ms) {
  HeadlessScreen screen(false, script_file("flash-keys", "type a\n"));
  const int64_t start = platform::now_ms();
  toolkit::error_flash();
  EXPECT_GE(platform::now_ms() - start, 200);
  EXPECT_LE(platform::now_ms() - start, 201);
  EXPECT_EQ(platform::frame().background, 0);
  EXPECT_EQ(toolkit::read_key().character, 'a');  // a key not yet typed is not dropped
}

// Notes what it is told of AltGr.
class NotedWatch final : public toolkit::AltGrWatch {
 public:
  std::string told;

 protected:
  void show_altgr(bool held) override { told += held ? "down " : "up "; }
};

TEST(AltGrWatch, TheLatestWatchIsToldAtKeyChecksAndNothingWhileADialogPauses) {
  HeadlessScreen screen(false, script_file("altgr-watch",
                                           "hold AltGr\ntype a\nrelease AltGr\ntype b\n"
                                           "hold AltGr\ntype c\nwait 50\nrelease AltGr\ntype d\n"));
  NotedWatch outer;
  {
    NotedWatch inner;
    EXPECT_EQ(toolkit::get_key().character, 'a');
    EXPECT_EQ(toolkit::get_key().character, 'b');
    EXPECT_EQ(inner.told, "down up ");
  }
  EXPECT_EQ(outer.told, "");
  {
    const toolkit::AltGrWatchPause dialog;
    EXPECT_EQ(toolkit::get_key().character, 'c');
    EXPECT_TRUE(toolkit::altgr_held());
    // A screen the dialog opens is told as ever.
    NotedWatch opened;
    toolkit::key_available();
    EXPECT_EQ(opened.told, "down ");
  }
  EXPECT_EQ(outer.told, "") << "not while the dialog is up";
  toolkit::key_available();
  EXPECT_EQ(outer.told, "down ") << "caught up after it";
  EXPECT_EQ(toolkit::get_key().character, 'd');
  EXPECT_EQ(outer.told, "down up ");
}

}  // namespace
