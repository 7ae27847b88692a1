// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/text_area.h"

namespace editor {

int text_area_bottom = 0;

}  // namespace editor
