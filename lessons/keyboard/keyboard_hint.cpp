// SPDX-License-Identifier: GPL-2.0-or-later
// A message of one or two lines in a grey box just above the keyboard
// picture, shown until a key is waiting; the key stays for the caller.
#include <algorithm>

#include "display/kit.h"
#include "display/kit_state_saver.h"
#include "lessons/keyboard/keyboard_style.h"
#include "lessons/keyboard/on_screen_keyboard.h"
#include "platform/platform.h"
#include "toolkit/key_input.h"

namespace lessons {
namespace {

// The screen under the box, given back however the wait ends.
class SavedArea {
 public:
  explicit SavedArea(const kit::Rect& area)
      : area_(area),
        image_(platform::allocate(
            static_cast<long>(kit::imagesize(area.left, area.top, area.right, area.bottom)))) {
    if (image_) kit::getimage(area.left, area.top, area.right, area.bottom, image_);
  }
  ~SavedArea() {
    if (!image_) return;
    kit::putimage(area_.left, area_.top, image_, kit::kCopyPut);
    platform::release(image_);
  }
  SavedArea(const SavedArea&) = delete;
  SavedArea& operator=(const SavedArea&) = delete;
  bool saved() const { return image_ != nullptr; }

 private:
  kit::Rect area_;
  void* image_;
};

}  // namespace

void show_keyboard_hint(const char* message, const char* second_line) {
  if (!message) return;
  const int line = kit::textheight(message);
  const int width =
      std::max(kit::textwidth(message), second_line ? kit::textwidth(second_line) : 0) +
      kit::textwidth("  ");
  const int bottom = keyboard_top() - 5;
  const int top = bottom - (second_line ? 5 : 3) * line;
  const int left = (kit::getmaxx() - width) / 2;
  SavedArea area({left, top, left + width, bottom});
  if (!area.saved()) return;
  {
    const kit::StateSaver keep;
    kit::setfillstyle(kit::kSolidFill, 8);
    kit::bar(left, top, left + width, bottom);
    kit::setcolor(keyboard_style().outline_color);
    kit::outtextxy(left + kit::textwidth(" "), top + line, message);
    if (second_line) kit::outtextxy(left + kit::textwidth(" "), top + 3 * line, second_line);
  }
  while (!toolkit::key_available()) platform::wait_for_input();
}

}  // namespace lessons
