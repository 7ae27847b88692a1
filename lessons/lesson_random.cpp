// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/lesson_random.h"

namespace lessons {
namespace {

constexpr uint32_t kInitialState = 1;

uint32_t g_state = kInitialState;
int g_last_index = -1;

}  // namespace

void seed_random(uint32_t seed) {
  g_state = seed;
}

// A linear congruential generator; the high bits are the better ones.
int next_random() {
  g_state = g_state * 1103515245u + 12345u;
  return static_cast<int>((g_state >> 16) & 0x7FFF);
}

int random_index(int n) {
  if (n < 2) {
    g_last_index = 0;
    return 0;
  }
  int r = 0;
  do {
    r = static_cast<int>(static_cast<int32_t>(next_random()) * n / 32768);
  } while (r == g_last_index);
  g_last_index = r;
  return r;
}

int last_random_index() {
  return g_last_index;
}

void reset_lesson_random() {
  g_state = kInitialState;
  g_last_index = -1;
}

}  // namespace lessons
