// SPDX-License-Identifier: GPL-2.0-or-later
// The toolkit's drawing primitives: the rounded box, the framed panel, the
// box-area clear, screen areas saved and put back, and the grey help box.
#pragma once

#include <cstdint>

#include "display/kit.h"
#include "toolkit/save_mode.h"

namespace toolkit {

// Outline in the kit's current colour; filled with the current fill when filled.
void draw_rounded_box(const kit::Rect& box, int radius, bool filled);
// A filled rounded box with the toolkit's corner radius, outlined in the
// colour set's frame colour.
void draw_panel(const kit::Rect& box);
// Clears a box's area to the background, with rounded corners unless whole.
void clear_box_area(const kit::Rect& box, bool whole);

// Saves a screen area in the kit's image layout; kWhenMemoryAllows saves only
// with more than 64512 bytes free. Returns null when nothing was saved; size
// is set to the image's size in bytes.
void* save_screen_area(const kit::Rect& area, SaveMode save_mode, uint32_t& size);
// Gives back a saved area (not one taken from the image pool).
void release_screen_area(void* image);

// Shows the two-line help box centred under a box of the given width starting
// at x (updated to the help box's left edge), at y. Returns the saved area
// under it (to put back and release), or null when nothing was drawn.
void* show_help_box(int& x, int width, int y, const char* line1, const char* line2);

// The image pool the low-memory message box saves into.
extern bool use_image_pool;
void set_image_pool(uint8_t* address, uint32_t free_bytes);

// Forgets the image pool and its flag (tests).
void reset_boxes();

}  // namespace toolkit
