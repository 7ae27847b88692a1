// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/lesson1_alphabet.h"

namespace lessons {

// The light colours are named as their dark ones are.
const char* color_name(int color) {
  switch (color) {
    case 0:
      return "black";
    case 1:
    case 3:
    case 9:
    case 11:
      return "blue";
    case 2:
    case 10:
      return "green";
    case 4:
    case 12:
      return "red";
    case 5:
    case 13:
      return "purple";
    case 6:
      return "brown";
    case 7:
    case 8:
      return "grey";
    case 14:
      return "yellow";
    default:
      return "white";
  }
}

}  // namespace lessons
