// SPDX-License-Identifier: GPL-2.0-or-later
// Clearing the area of a box to the background, with its rounded corners
// left as they were outside the rounding.
#include <array>
#include <cstdint>

#include "display/kit.h"
#include "toolkit/boxes.h"
#include "toolkit/toolkit_style.h"

namespace toolkit {
namespace {

constexpr int kMaskSide = 9;
constexpr int kMaskRowBytes = (kMaskSide + 1) / 2;
constexpr int kMaskBytes = 4 + kMaskRowBytes * kMaskSide;
using MaskImage = std::array<uint8_t, kMaskBytes>;

// The top-left corner mask, rows top to bottom: 1 keeps the pixel (outside
// the rounding), 0 clears it.
constexpr const char* kTopLeftRows[kMaskSide] = {
    "111111000", "111100000", "111000000", "110000000", "100000000",
    "100000000", "000000000", "000000000", "000000000",
};

// A mask as a kit image: colour 15 keeps under the AND put, 0 clears.
MaskImage make_mask(bool flip_vertical, bool flip_horizontal) {
  MaskImage image{};
  image[0] = kMaskSide;
  image[2] = kMaskSide;
  for (int row = 0; row < kMaskSide; ++row) {
    const char* bits = kTopLeftRows[flip_vertical ? kMaskSide - 1 - row : row];
    for (int col = 0; col < kMaskSide; ++col) {
      const bool keep = bits[flip_horizontal ? kMaskSide - 1 - col : col] == '1';
      if (!keep) continue;
      uint8_t& byte = image[4 + row * kMaskRowBytes + col / 2];
      byte |= static_cast<uint8_t>(col % 2 == 0 ? 0xF0 : 0x0F);
    }
  }
  return image;
}

struct CornerMasks {
  MaskImage top_left = make_mask(false, false);
  MaskImage bottom_left = make_mask(true, false);
  MaskImage bottom_right = make_mask(true, true);
  MaskImage top_right = make_mask(false, true);
};

const CornerMasks& corner_masks() {
  static const CornerMasks masks;
  return masks;
}

}  // namespace

void clear_box_area(const kit::Rect& box, bool whole) {
  auto [x0, y0, x1, y1] = box;
  const kit::ViewSettings saved = kit::getviewsettings();
  const int r = geometry.corner_radius;
  if (kit::ega_mode()) {
    ++y0;
    --y1;
  }
  if (whole) {
    kit::setviewport(x0, y0, x1, y1, true);
    kit::clearviewport();
    kit::setviewport(saved.left, saved.top, saved.right, saved.bottom, true);
    return;
  }
  // Two overlapping rectangles leave the four r by r corner squares as they were.
  kit::setviewport(x0, y0 + r, x1, y1 - r, false);
  kit::clearviewport();
  kit::setviewport(x0 + r, y0, x1 - r, y1, false);
  kit::clearviewport();
  kit::setviewport(saved.left, saved.top, saved.right, saved.bottom, true);
  const CornerMasks& m = corner_masks();
  kit::putimage(x0, y0, m.top_left.data(), kit::kAndPut);
  kit::putimage(x0, y1 - r, m.bottom_left.data(), kit::kAndPut);
  kit::putimage(x1 - r, y1 - r, m.bottom_right.data(), kit::kAndPut);
  kit::putimage(x1 - r, y0, m.top_right.data(), kit::kAndPut);
}

}  // namespace toolkit
