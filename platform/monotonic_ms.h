// SPDX-License-Identifier: GPL-2.0-or-later
// Milliseconds of the system's monotonic clock, for the platform's own
// deadlines (print destinations, signals); safe in a signal handler.
#pragma once

#include <cstdint>
#include <ctime>

namespace platform {

inline int64_t monotonic_ms() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace platform
