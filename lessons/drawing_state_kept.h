// SPDX-License-Identifier: GPL-2.0-or-later
// Drawing from inside a key check, in the middle of whatever the screen is
// doing: the drawing state of the kit and of the Hebrew text is kept and put
// back, and the drawing meanwhile has the whole screen as its viewport and
// the keys' text scale.
#pragma once

#include "display/kit.h"
#include "display/text_draw.h"

namespace lessons {

class DrawingStateKept {
 public:
  DrawingStateKept()
      : color_(kit::getcolor()),
        fill_color_(kit::getfillcolor()),
        pen_x_(kit::getx()),
        pen_y_(kit::gety()),
        view_(kit::getviewsettings()),
        text_(kit::gettextsettings()),
        scale_(hebrew::text_scale()) {
    hebrew::get_text_colors(text_color_, text_background_);
    kit::setviewport(0, 0, kit::getmaxx(), kit::getmaxy(), true);
    hebrew::set_text_scale(0);
  }
  ~DrawingStateKept() {
    hebrew::set_text_scale(scale_);
    hebrew::set_text_colors(text_color_, text_background_);
    kit::settextstyle(text_.font, text_.direction, text_.size);
    kit::settextjustify(text_.horizontal, text_.vertical);
    kit::setviewport(view_.left, view_.top, view_.right, view_.bottom, view_.clip);
    kit::moveto(pen_x_, pen_y_);
    kit::setfillstyle(kit::kSolidFill, fill_color_);
    kit::setcolor(color_);
  }
  DrawingStateKept(const DrawingStateKept&) = delete;
  DrawingStateKept& operator=(const DrawingStateKept&) = delete;

 private:
  int color_, fill_color_, pen_x_, pen_y_;
  kit::ViewSettings view_;
  kit::TextSettings text_;
  int scale_;
  int text_color_ = 0, text_background_ = 0;
};

}  // namespace lessons
