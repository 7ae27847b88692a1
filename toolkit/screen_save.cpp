// SPDX-License-Identifier: GPL-2.0-or-later
// Saving the screen under a menu or dialog, from the heap or from the image
// pool of the low-memory message box.
#include "display/kit.h"
#include "platform/platform.h"
#include "toolkit/boxes.h"

namespace toolkit {

bool use_image_pool = false;

namespace {

// Saving "when memory allows" needs more than this much memory free.
constexpr long kSaveModeOneFreeBytes = 64512;
// Each image taken from the pool uses four bytes more than its size.
constexpr uint32_t kPoolSlackBytes = 4;

struct ImagePool {
  uint8_t* base = nullptr;
  uint8_t* next = nullptr;
  uint32_t free_bytes = 0;
};

ImagePool& pool() {
  static ImagePool p;
  return p;
}

bool in_pool(const void* image) {
  const ImagePool& p = pool();
  const uint8_t* address = static_cast<const uint8_t*>(image);
  return p.base && address >= p.base && address < p.next;
}

}  // namespace

void set_image_pool(uint8_t* address, uint32_t free_bytes) {
  ImagePool& p = pool();
  p.base = address;
  p.next = address;
  p.free_bytes = address ? free_bytes : 0;
}

void* save_screen_area(const kit::Rect& area, SaveMode save_mode, uint32_t& size) {
  const auto [x0, y0, x1, y1] = area;
  size = 0;
  if (save_mode == SaveMode::kNone) return nullptr;
  const uint32_t bytes = kit::imagesize(x0, y0, x1, y1);
  if (bytes == 0) return nullptr;
  if (save_mode == SaveMode::kWhenMemoryAllows &&
      platform::free_memory_bytes() <= kSaveModeOneFreeBytes) {
    return nullptr;
  }
  void* image = nullptr;
  if (use_image_pool) {
    ImagePool& p = pool();
    if (!p.next || p.free_bytes < bytes) return nullptr;
    image = p.next;
    // The last image may end exactly at the pool's end, so only the slack is clamped.
    const uint32_t used =
        bytes + kPoolSlackBytes <= p.free_bytes ? bytes + kPoolSlackBytes : p.free_bytes;
    p.next += used;
    p.free_bytes -= used;
  } else {
    image = platform::allocate(static_cast<long>(bytes));
    if (!image) return nullptr;
  }
  kit::getimage(x0, y0, x1, y1, image);
  size = bytes;
  return image;
}

void release_screen_area(void* image) {
  if (!image || in_pool(image)) return;
  platform::release(image);
}

void reset_boxes() {
  use_image_pool = false;
  pool() = ImagePool{};
}

}  // namespace toolkit
