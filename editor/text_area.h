// SPDX-License-Identifier: GPL-2.0-or-later
// The text area of the editor and passage practice.
#pragma once

namespace editor {

// The lowest y of the text area: one above the on-screen keyboard picture.
extern int text_area_bottom;

}  // namespace editor
