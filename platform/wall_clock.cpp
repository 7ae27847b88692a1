// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/wall_clock.h"

#include <ctime>

#include "platform/platform.h"

namespace platform {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Rounds down where C++ division rounds toward zero: second -1 falls on day -1, not on day 0.
int64_t floor_div(int64_t a, int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

int64_t wall_clock_seconds() {
  if (clock_is_virtual()) return kHeadlessWallClockStart + now_ms() / 1000;
  return static_cast<int64_t>(std::time(nullptr));
}

int32_t local_day_of(int64_t seconds) {
  if (!clock_is_virtual()) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (::localtime_r(&t, &local)) {
      return day_number({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
    }
  }
  return static_cast<int32_t>(floor_div(seconds, kSecondsPerDay));
}

int32_t today() {
  return local_day_of(wall_clock_seconds());
}

// Days from and to civil dates after the well-known era-based algorithm:
// an era is 400 years of 146097 days, and each year starts on 1 March so
// that the leap day is the year's last.
int32_t day_number(const CalendarDate& date) {
  // January and February count as the last months of the year before.
  const int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  const int64_t era = floor_div(y, 400);
  const int64_t year_of_era = y - era * 400;
  const int64_t month = date.month + (date.month > 2 ? -3 : 9);
  // With March as month 0, the fraction gives the days before each month: 0, 31, 61, 92 and so on.
  const int64_t day_of_year = (153 * month + 2) / 5 + date.day - 1;
  const int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // 1970-01-01 has era 4 and day_of_era 135080: 584388 + 135080 - 719468 = 0.
  return static_cast<int32_t>(era * 146097 + day_of_era - 719468);
}

CalendarDate calendar_date(int32_t day) {
  const int64_t z = static_cast<int64_t>(day) + 719468;
  const int64_t era = floor_div(z, 146097);
  const int64_t day_of_era = z - era * 146097;
  // Takes the leap days out before dividing, so an era's last day, 146096, becomes 145999 and
  // stays in year 399 instead of reaching 400.
  const int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const int64_t day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  // The inverse of the month formula in day_number(): day_of_year 306 gives 10, which is January.
  const int64_t mp = (5 * day_of_year + 2) / 153;
  const int d = static_cast<int>(day_of_year - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int y = static_cast<int>(year_of_era + era * 400 + (m <= 2 ? 1 : 0));
  return {y, m, d};
}

}  // namespace platform
