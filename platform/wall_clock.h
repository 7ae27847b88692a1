// SPDX-License-Identifier: GPL-2.0-or-later
// The date and time of day, for the practice record. The window backend
// reads the system's clock and time zone; the headless backend starts its
// wall clock at a fixed moment and moves it with its virtual clock, in UTC,
// so that scripted runs record the same dates every time.
#pragma once

#include <cstdint>

namespace platform {

// The moment the headless wall clock starts: Monday 3 March 2025, 09:00 UTC.
constexpr int64_t kHeadlessWallClockStart = 1740992400;

// Seconds since 1970-01-01 00:00 UTC.
int64_t wall_clock_seconds();
// The calendar day a moment falls on where the user is, counted in days from
// 1970-01-01 (day 0).
int32_t local_day_of(int64_t seconds);
// The calendar day of now.
int32_t today();

struct CalendarDate {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
};
// The date of a day number, and the day number of a date (proleptic
// Gregorian calendar).
CalendarDate calendar_date(int32_t day);
int32_t day_number(const CalendarDate& date);

}  // namespace platform
