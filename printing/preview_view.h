// SPDX-License-Identifier: GPL-2.0-or-later
// The preview's screen: the page image of the page shown, on the whole
// screen but for a status line at its foot. Fitted, the whole sheet stands
// in the screen's height; zoomed, a screen pixel is a printer dot (of the
// finer of its two directions, so the sheet keeps its shape) and the view
// moves over the sheet. The paper is white with its ink black and the
// greys between, a thin frame marks the sheet's edge and a dotted line the
// text area inside the margins.
#pragma once

#include <string>

#include "printing/page_image.h"

namespace printing {

struct PreviewState {
  int page = 1;
  int pages = 1;
  bool zoomed = false;
  // Zoomed: the pixel of the sheet at the top left of the screen.
  int scroll_x = 0, scroll_y = 0;
};

// Zooms in on the top right corner of the text area, where the lines
// begin, or back out to the whole sheet.
void zoom_preview(PreviewState& state, const PageImage& image, bool in);
// Moves the zoomed view by a quarter of the screen in each direction given
// (-1, 0 or 1), as far as the sheet goes.
void scroll_preview(PreviewState& state, const PageImage& image, int across, int down);

// Draws the page image and the status line; status is its text.
void draw_preview(const PageImage& image, const PreviewState& state, const std::string& status);

}  // namespace printing
