// SPDX-License-Identifier: GPL-2.0-or-later
// The kit's current state that a drawing borrows and gives back: the colour,
// the background colour, the viewport, and the text font with its
// justification. Saved when the saver is made and put back when it goes out
// of scope, however the drawing ends. What the drawing left as it was is not
// set again, so a viewport that did not change does not move the pen.
#pragma once

#include "display/kit.h"

namespace kit {

class StateSaver {
 public:
  StateSaver()
      : color_(getcolor()),
        background_(getbkcolor()),
        view_(getviewsettings()),
        text_(gettextsettings()) {}
  ~StateSaver();
  StateSaver(const StateSaver&) = delete;
  StateSaver& operator=(const StateSaver&) = delete;

 private:
  int color_;
  int background_;
  ViewSettings view_;
  TextSettings text_;
};

}  // namespace kit
