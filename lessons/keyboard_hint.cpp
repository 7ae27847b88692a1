// SPDX-License-Identifier: GPL-2.0-or-later
// A message of one or two lines in a grey box just above the keyboard
// picture, shown until a key is waiting; the key stays for the caller.
#include <algorithm>

#include "display/kit.h"
#include "lessons/keyboard_style.h"
#include "lessons/on_screen_keyboard.h"
#include "platform/platform.h"
#include "toolkit/key_input.h"

namespace lessons {
namespace {

// The screen under the box, given back however the wait ends.
class SavedArea {
 public:
  SavedArea(int left, int top, int right, int bottom)
      : left_(left),
        top_(top),
        image_(platform::allocate(static_cast<long>(kit::imagesize(left, top, right, bottom)))) {
    if (image_) kit::getimage(left, top, right, bottom, image_);
  }
  ~SavedArea() {
    if (!image_) return;
    kit::putimage(left_, top_, image_, kit::kCopyPut);
    platform::release(image_);
  }
  SavedArea(const SavedArea&) = delete;
  SavedArea& operator=(const SavedArea&) = delete;
  bool saved() const { return image_ != nullptr; }

 private:
  int left_, top_;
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
  SavedArea area(left, top, left + width, bottom);
  if (!area.saved()) return;
  const int saved_color = kit::getcolor();
  kit::setfillstyle(kit::kSolidFill, 8);
  kit::bar(left, top, left + width, bottom);
  kit::setcolor(keyboard_style().outline_color);
  kit::outtextxy(left + kit::textwidth(" "), top + line, message);
  if (second_line) kit::outtextxy(left + kit::textwidth(" "), top + 3 * line, second_line);
  kit::setcolor(saved_color);
  while (!toolkit::key_available()) platform::wait_for_input();
}

}  // namespace lessons
