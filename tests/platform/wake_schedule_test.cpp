// SPDX-License-Identifier: GPL-2.0-or-later
// How long the window backend's empty key checks sleep: never long where
// the program's timing depends on the checks, long where nothing can fall
// due, and never past what the program said falls due.
#include "platform/wake_schedule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::WakeSchedule;
constexpr int64_t kNone = WakeSchedule::kNone;

TEST(WakeSchedule, ChecksBetweenDrawingOrDelaysKeepTheirPaceAndBareChecksBackOff) {
  WakeSchedule wake;
  // A loop that draws a step between checks (the falling letter).
  for (int64_t t = 0; t < 5; ++t) EXPECT_EQ(wake.check_sleep(t, true, kNone), 1);
  // A loop of delays and checks (a blink): the delay did the waiting.
  wake.note_delay();
  EXPECT_EQ(wake.check_sleep(100, false, kNone), 0);
  // Checks with nothing in between: ever longer, up to a second.
  std::vector<int64_t> sleeps;
  int64_t t = 200;
  for (int i = 0; i < 12; ++i) {
    sleeps.push_back(wake.check_sleep(t, false, kNone));
    t += sleeps.back();
  }
  EXPECT_EQ(sleeps, (std::vector<int64_t>{2, 4, 8, 16, 32, 64, 128, 256, 512, 1000, 1000, 1000}));
  // A key, or one taken, starts the back-off again.
  wake.note_input();
  EXPECT_EQ(wake.check_sleep(t, false, kNone), 2);
}

TEST(WakeSchedule, AWaitForAKeySleepsToItsEndAndAfterItTheBackOffStartsAgain) {
  WakeSchedule wake;
  for (int i = 0; i < 8; ++i) wake.check_sleep(i, false, kNone);
  wake.set_key_wait_end(30000);
  EXPECT_EQ(wake.check_sleep(10, true, kNone), 29990) << "even right after drawing";
  EXPECT_EQ(wake.check_sleep(30005, false, kNone), 0) << "the wait's last steps run at once";
  wake.set_key_wait_end(kNone);
  EXPECT_EQ(wake.check_sleep(30010, false, kNone), 2);
}

TEST(WakeSchedule, NoSleepPassesWhatFallsDue) {
  struct Case {
    const char* what;
    int64_t wake_at, present_due, now, sleep;
  };
  const Case cases[] = {
      {"the periodic callback's next tick", 1030, kNone, 1000, 30},
      {"a tick already due", 990, kNone, 1000, 0},
      {"a change held back for the next present", kNone, 1005, 1000, 5},
  };
  for (const Case& c : cases) {
    WakeSchedule wake;
    wake.set_key_wait_end(60000);
    wake.set_wake_at(c.wake_at);
    EXPECT_EQ(wake.check_sleep(c.now, false, c.present_due), c.sleep) << c.what;
  }
}

TEST(WakeSchedule, AHelpTextsTimeAfterTheScreenSettledIsWokenForAndLookedAtAgain) {
  WakeSchedule wake;
  wake.set_settle_delay(5000);
  wake.check_sleep(100, true, kNone);
  wake.check_sleep(120, true, kNone);  // the menu is drawn until 120
  int64_t t = 121;
  std::vector<int64_t> wakes;
  while (t < 7000) {
    t += wake.check_sleep(t, false, kNone);
    if (t >= 5000) wakes.push_back(t);
  }
  // Woken at 5120, then every 16 ms while the program's clock may still
  // hold the text back, then the back-off goes on.
  ASSERT_GE(wakes.size(), 6u);
  EXPECT_EQ(wakes[0], 5120);
  EXPECT_EQ(wakes[1], 5136);
  EXPECT_EQ(wakes[4], 5184);
  EXPECT_GT(wakes[5] - wakes[4], WakeSchedule::kSettleStepMs);
}

}  // namespace
