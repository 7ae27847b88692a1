// SPDX-License-Identifier: GPL-2.0-or-later
#include "document/text_line.h"

#include "display/text_draw.h"

namespace doc {

void measure_line(TextLine& line) {
  line.width = static_cast<int16_t>(hebrew::display_text_width(line.text));
}

}  // namespace doc
