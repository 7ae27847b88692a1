// SPDX-License-Identifier: GPL-2.0-or-later
#include "toolkit/menu_saved_area.h"

#include <cstring>

#include "display/kit.h"
#include "platform/platform.h"
#include "toolkit/boxes.h"
#include "toolkit/rle.h"

namespace toolkit {

MenuSavedArea::~MenuSavedArea() {
  release_all();
}

// Clearing both pointers lets the destructor run after put_back without giving the same block back
// twice.
void MenuSavedArea::release_all() {
  release_screen_area(plain_);
  platform::release(packed_);
  plain_ = nullptr;
  packed_ = nullptr;
}

ScreenRestore MenuSavedArea::save(const kit::Rect& area, SaveMode save_mode) {
  const auto [x0, y0, x1, y1] = area;
  save_mode_ = save_mode;
  if (save_mode == SaveMode::kNone) return ScreenRestore::kRestored;
  plain_ = save_screen_area({x0, y0, x1, y1}, save_mode, plain_bytes_);
  if (!plain_) return ScreenRestore::kFailed;
  if (save_mode != SaveMode::kWhenMemoryAllows) return ScreenRestore::kRestored;
  auto* work = static_cast<uint8_t*>(platform::allocate(plain_bytes_));
  if (!work) return ScreenRestore::kRestored;
  const uint32_t m = rle_compress(static_cast<const uint8_t*>(plain_), plain_bytes_, work);
  if (m == 0) {
    platform::release(work);
    return ScreenRestore::kRestored;
  }
  // Keep only the packed bytes: the plain image goes first, so the smaller
  // block always fits where it was.
  release_screen_area(plain_);
  plain_ = nullptr;
  packed_ = static_cast<uint8_t*>(platform::allocate(m));
  if (packed_) {
    std::memcpy(packed_, work, m);
    platform::release(work);
  } else {
    packed_ = work;
  }
  packed_bytes_ = m;
  return ScreenRestore::kRestored;
}

// The corner comes from the caller because save does not store it. With nothing held, the result
// is kRestored in mode kNone and kFailed in the others, so a second call after a saving mode
// fails.
ScreenRestore MenuSavedArea::put_back(int x0, int y0) {
  ScreenRestore result = ScreenRestore::kRestored;
  if (packed_) {
    auto* image = static_cast<uint8_t*>(platform::allocate(plain_bytes_));
    if (!image) {
      result = ScreenRestore::kFailed;
    } else if (rle_expand(packed_, packed_bytes_, image, plain_bytes_) != plain_bytes_) {
      result = ScreenRestore::kFailed;  // never put back a half image
    } else {
      kit::putimage(x0, y0, image, kit::kCopyPut);
    }
    platform::release(image);
  } else if (plain_) {
    kit::putimage(x0, y0, plain_, kit::kCopyPut);
  } else if (save_mode_ != SaveMode::kNone) {
    result = ScreenRestore::kFailed;
  }
  release_all();
  return result;
}

}  // namespace toolkit
