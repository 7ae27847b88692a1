// SPDX-License-Identifier: GPL-2.0-or-later
// The heap the benchmarks' process holds, counted by the allocation
// operators of heap_counter.cpp (every allocation of the program goes
// through them): the bytes held now, and the most held at once since the
// peak was last set back.
#pragma once

namespace bench_heap {

long held_bytes();
long peak_bytes();
// The peak starts again from what is held now.
void restart_peak();

}  // namespace bench_heap
