// SPDX-License-Identifier: GPL-2.0-or-later
// A page image seen on the screen: each screen pixel stands for a box of
// printer dots and shows how much of the box is inked, in the four shades
// the palette has from paper white to black. Thin strokes and the dots of
// the vowel marks, smaller than a pixel when the whole page is shown, still
// darken theirs, so pointed letters stay legible.
#pragma once

#include <cstdint>

#include "printing/page_image.h"

namespace printing {

enum class Shade : uint8_t { kPaper, kLightGrey, kDarkGrey, kInk };

// The dots from..to - 1 along one side of a box.
struct DotSpan {
  int from = 0, to = 0;
};

// Under a third of the box inked is light grey, under two thirds dark grey,
// more black; no ink at all is paper.
Shade shade_of_box(const PageImage& image, DotSpan across, DotSpan down);

// The dots of one side of the sheet under pixel `pixel` of `pixels` that
// show `dots` dots: never empty, and at least one dot when pixels outnumber
// dots.
DotSpan dots_under_pixel(int pixel, int pixels, int dots);

}  // namespace printing
