// SPDX-License-Identifier: GPL-2.0-or-later
#include "toolkit/color_set.h"

namespace toolkit {
namespace {

// Holds the one set in use; setting it copies, so a reference from color_set() shows later
// changes.
ColorSet g_color_set;

}  // namespace

const ColorSet& color_set() {
  return g_color_set;
}

void use_color_set(const ColorSet& set) {
  g_color_set = set;
}

void reset_color_set() {
  g_color_set = ColorSet{};
}

}  // namespace toolkit
