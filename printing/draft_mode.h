// SPDX-License-Identifier: GPL-2.0-or-later
// Draft (fast) printing on the 24-pin Epson printers, kept between runs in
// the settings file.
#pragma once

namespace printing {

extern bool draft_mode;

void reset_draft_mode();

}  // namespace printing
