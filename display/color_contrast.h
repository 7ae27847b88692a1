// SPDX-License-Identifier: GPL-2.0-or-later
// How well one screen colour reads on another: the contrast ratio of their
// relative luminances (as the web's accessibility guidelines define them),
// from the screen's own palette. 1 for the same colour, 21 for black and
// white; text needs 3 at the least.
#pragma once

#include <initializer_list>

namespace display {

constexpr double kLeastTextContrast = 3.0;

// The relative luminance of screen colour c (0 to 15), 0 to 1.
double relative_luminance(int color);
double contrast_ratio(int a, int b);
// The contrast of text on a checkerboard of two colours (a plain background
// when they are the same), which the eye sees as their mean luminance.
double contrast_on_checker(int text, int a, int b);
// Of the candidates, the colour that reads best on the checkerboard of a and
// b; the first on a tie.
int most_readable(std::initializer_list<int> candidates, int a, int b);
// The colour chosen for text when it reads on the checkerboard of a and b
// at least kLeastTextContrast; otherwise black or white, whichever reads
// better.
int readable_or(int chosen, int a, int b);
inline int readable_or(int chosen, int background) {
  return readable_or(chosen, background, background);
}

}  // namespace display
