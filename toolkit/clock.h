// SPDX-License-Identifier: GPL-2.0-or-later
// The program's clock: timer ticks since start, 18.2 a second.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace toolkit {

constexpr double kTicksPerSecond = 18.2;

// The count wraps around in 32 bits after about three and a half years, as a
// signed 32-bit counter does; code that compares readings subtracts them.
inline int32_t clock_ticks() {
  const double ticks = static_cast<double>(platform::now_ms()) * kTicksPerSecond / 1000.0;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(ticks)));
}

inline void delay_ms(int ms) {
  platform::delay_ms(ms);
}

}  // namespace toolkit
