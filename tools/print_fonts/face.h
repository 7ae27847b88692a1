// SPDX-License-Identifier: GPL-2.0-or-later
// The typefaces the print fonts are drawn from, read through the shared
// FreeType outline reader.
#pragma once

#include "tools/font_outline/face.h"

namespace printfont {

using Face = fontoutline::Face;
using Point = fontoutline::Point;
using Contour = fontoutline::Contour;

}  // namespace printfont
