// SPDX-License-Identifier: GPL-2.0-or-later
// One step of the cascade of open menus and prompts: opening moves the origin
// down and to the right, and closing (or leaving by an exception) puts the
// origin and the item width back as they were.
#pragma once

#include "toolkit/toolkit_style.h"

namespace toolkit {

class CascadeStep {
 public:
  CascadeStep() : x_(geometry.origin_x), y_(geometry.origin_y), item_width_(geometry.item_width) {
    geometry.origin_x += geometry.cascade_dx;
    geometry.origin_y += geometry.cascade_dy;
  }
  ~CascadeStep() {
    geometry.origin_x = x_;
    geometry.origin_y = y_;
    geometry.item_width = item_width_;
  }
  CascadeStep(const CascadeStep&) = delete;
  CascadeStep& operator=(const CascadeStep&) = delete;

 private:
  int x_, y_, item_width_;
};

}  // namespace toolkit
