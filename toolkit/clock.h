// SPDX-License-Identifier: GPL-2.0-or-later
// The program's clock: timer ticks since start, 18.2 a second.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace toolkit {

constexpr double kTicksPerSecond = 18.2;

inline int32_t clock_ticks() {
  return static_cast<int32_t>(static_cast<double>(platform::now_ms()) * kTicksPerSecond / 1000.0);
}

inline void delay_ms(int ms) {
  platform::delay_ms(ms);
}

}  // namespace toolkit
