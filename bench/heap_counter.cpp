// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/heap_counter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

// The replaced operators hand malloc's blocks out and back: new and free
// meet here on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

long g_heap_bytes = 0;
long g_heap_peak = 0;

void* counted(size_t bytes) {
  void* block = std::malloc(bytes ? bytes : 1);
  if (block) {
    g_heap_bytes += static_cast<long>(malloc_usable_size(block));
    if (g_heap_bytes > g_heap_peak) g_heap_peak = g_heap_bytes;
  }
  return block;
}

void uncounted(void* block) {
  if (!block) return;
  g_heap_bytes -= static_cast<long>(malloc_usable_size(block));
  std::free(block);
}

}  // namespace

namespace bench_heap {

long held_bytes() {
  return g_heap_bytes;
}
long peak_bytes() {
  return g_heap_peak;
}
void restart_peak() {
  g_heap_peak = g_heap_bytes;
}

}  // namespace bench_heap

void* operator new(size_t bytes) {
  if (void* block = counted(bytes)) return block;
  throw std::bad_alloc();
}
void* operator new[](size_t bytes) {
  if (void* block = counted(bytes)) return block;
  throw std::bad_alloc();
}
void* operator new(size_t bytes, const std::nothrow_t&) noexcept {
  return counted(bytes);
}
void* operator new[](size_t bytes, const std::nothrow_t&) noexcept {
  return counted(bytes);
}
void operator delete(void* block) noexcept {
  uncounted(block);
}
void operator delete[](void* block) noexcept {
  uncounted(block);
}
void operator delete(void* block, size_t) noexcept {
  uncounted(block);
}
void operator delete[](void* block, size_t) noexcept {
  uncounted(block);
}
