// SPDX-License-Identifier: GPL-2.0-or-later
// Where a button of the innermost menu or prompt stands.
#pragma once

#include "toolkit/toolkit_style.h"

namespace toolkit {

struct ButtonPosition {
  int x = 0, y = 0;
};

// The top-left corner of window row k of the innermost open menu or prompt.
inline ButtonPosition button_position(int row) {
  const ToolkitGeometry& g = geometry;
  return {g.origin_x + g.side_pad + g.gap, g.origin_y + g.gap + row * (g.item_height + g.gap)};
}

}  // namespace toolkit
