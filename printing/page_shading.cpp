// SPDX-License-Identifier: GPL-2.0-or-later
#include "printing/page_shading.h"

#include <algorithm>
#include <bit>

namespace printing {
namespace {

// The inked dots of a row from dot from to dot to - 1.
int ink_in_row(const uint8_t* row, int from, int to) {
  const int first = from >> 3, last = (to - 1) >> 3;
  const auto head = static_cast<uint8_t>(0xFF >> (from & 7));
  const auto tail = static_cast<uint8_t>(0xFF << (7 - ((to - 1) & 7)));
  if (first == last) return std::popcount(static_cast<uint8_t>(row[first] & head & tail));
  int ink = std::popcount(static_cast<uint8_t>(row[first] & head)) +
            std::popcount(static_cast<uint8_t>(row[last] & tail));
  for (int i = first + 1; i < last; ++i) ink += std::popcount(row[i]);
  return ink;
}

}  // namespace

Shade shade_of_box(const PageImage& image, DotSpan across, DotSpan down) {
  across = {std::max(across.from, 0), std::min(across.to, image.width)};
  down = {std::max(down.from, 0), std::min(down.to, image.height)};
  if (across.from >= across.to || down.from >= down.to) return Shade::kPaper;
  long ink = 0;
  for (int y = down.from; y < down.to; ++y) ink += ink_in_row(image.row(y), across.from, across.to);
  if (ink == 0) return Shade::kPaper;
  const long area = static_cast<long>(across.to - across.from) * (down.to - down.from);
  if (3 * ink < area) return Shade::kLightGrey;
  if (3 * ink < 2 * area) return Shade::kDarkGrey;
  return Shade::kInk;
}

DotSpan dots_under_pixel(int pixel, int pixels, int dots) {
  const auto edge = [&](int p) {
    return static_cast<int>(static_cast<long long>(p) * dots / pixels);
  };
  const int from = edge(pixel);
  return {from, std::max(from + 1, edge(pixel + 1))};
}

}  // namespace printing
