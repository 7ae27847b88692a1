// SPDX-License-Identifier: GPL-2.0-or-later
// Golden images: a screenshot is compared pixel for pixel (palette included)
// with a PNG kept in tests/golden/. Run the tests with KAVIRON_UPDATE_GOLDENS=1
// to rewrite the goldens from what the program draws now; look at every
// rewritten image before committing it.
#pragma once

#include <string>

namespace harness {

// Compares the PNG at actual_path with tests/golden/NAME.png. Returns an
// empty string when they match, else what differs.
std::string compare_with_golden(const std::string& actual_path, const std::string& name);

// A decoded indexed PNG: colour indices and the RGB palette.
struct IndexedImage {
  int width = 0, height = 0;
  std::string pixels;   // one byte a pixel
  std::string palette;  // three bytes an entry
};
bool read_indexed_png(const std::string& path, IndexedImage& image);

}  // namespace harness
