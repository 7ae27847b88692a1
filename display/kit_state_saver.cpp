// SPDX-License-Identifier: GPL-2.0-or-later
#include "display/kit_state_saver.h"

namespace kit {

StateSaver::~StateSaver() {
  if (getcolor() != color_) setcolor(color_);
  if (getbkcolor() != background_) setbkcolor(background_);
  const ViewSettings v = getviewsettings();
  if (v.left != view_.left || v.top != view_.top || v.right != view_.right ||
      v.bottom != view_.bottom || v.clip != view_.clip) {
    setviewport(view_.left, view_.top, view_.right, view_.bottom, view_.clip);
  }
  const TextSettings t = gettextsettings();
  if (t.font != text_.font || t.direction != text_.direction || t.size != text_.size) {
    settextstyle(text_.font, text_.direction, text_.size);
  }
  if (t.horizontal != text_.horizontal || t.vertical != text_.vertical) {
    settextjustify(text_.horizontal, text_.vertical);
  }
}

}  // namespace kit
