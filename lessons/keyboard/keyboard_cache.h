// SPDX-License-Identifier: GPL-2.0-or-later
// The picture cache keyboard.bmp: the keyboard style, a script-font flag,
// the image size and the picture as a screen image, so the picture can be
// put back with one copy instead of being drawn key by key.
#pragma once

namespace lessons {

// Puts the cached picture at (x, y) when the cache file is valid for the
// current style, screen font and picture size; false otherwise.
bool load_keyboard_picture(int x, int y);
// Writes the cache from the screen rectangle unless a valid cache exists.
void save_keyboard_picture(int x1, int y1, int x2, int y2);

}  // namespace lessons
