// SPDX-License-Identifier: GPL-2.0-or-later
// The screen under a menu: saved in the menu's save mode (run-length packed
// in mode 1 when that pays) and put back when the menu closes.
#pragma once

#include <cstdint>

#include "display/kit.h"
#include "toolkit/save_mode.h"
#include "toolkit/screen_restore.h"

namespace toolkit {

class MenuSavedArea {
 public:
  MenuSavedArea() = default;
  ~MenuSavedArea();  // gives back whatever is still held
  MenuSavedArea(const MenuSavedArea&) = delete;
  MenuSavedArea& operator=(const MenuSavedArea&) = delete;

  // Saves the rectangle; kFailed when a saving mode saved nothing.
  ScreenRestore save(const kit::Rect& area, SaveMode save_mode);
  // Puts the saved area back at (x0, y0) and gives it back; kFailed when a
  // saving mode cannot put anything back.
  ScreenRestore put_back(int x0, int y0);

 private:
  void release_all();
  SaveMode save_mode_ = SaveMode::kNone;
  void* plain_ = nullptr;      // the image as the kit took it
  uint8_t* packed_ = nullptr;  // or its run-length packed copy
  uint32_t plain_bytes_ = 0;
  uint32_t packed_bytes_ = 0;
};

}  // namespace toolkit
