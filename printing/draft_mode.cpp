// SPDX-License-Identifier: GPL-2.0-or-later
#include "printing/draft_mode.h"

namespace printing {

bool draft_mode = false;

void reset_draft_mode() {
  draft_mode = false;
}

}  // namespace printing
