// SPDX-License-Identifier: GPL-2.0-or-later
// The marks are drawn from inside a key check, in the middle of whatever
// the screen is doing, so everything of the drawing state that they touch
// is put back afterwards. Only the Hebrew labels change: each is cleared
// to the key's face and drawn again, and the rings around the keys (a
// lesson's lit key) stay as they are.
#include "lessons/keyboard/keyboard_marks.h"

#include <utility>

#include "display/kit.h"
#include "display/text_draw.h"
#include "lessons/drawing_state_kept.h"
#include "lessons/keyboard/key_drawing.h"
#include "lessons/keyboard/keyboard_style.h"
#include "lessons/keyboard/on_screen_keyboard.h"

namespace lessons {
namespace {

// The marks on the picture now: whether the marks face is up, whether the
// backslash key (which only the marks use) is drawn, and the innermost
// screen that shows them.
struct MarksOnPicture {
  bool marks_shown = false;
  bool backslash_key_shown = false;
  KeyboardMarks* innermost = nullptr;
};
MarksOnPicture& on_picture() {
  static MarksOnPicture m;
  return m;
}

// The key records as the picture stands now.
KeyCap placed(const KeyCap& cap) {
  KeyCap moved = cap;
  moved.y = static_cast<int16_t>(cap.y + keyboard_top() - key_records_top());
  return moved;
}

}  // namespace

KeyCap backslash_key_place() {
  KeyCap cap;
  const KeyboardStyle s = keyboard_style();
  cap.x = static_cast<int16_t>(3 * (s.key_width >> 1) -
                               (s.key_width + keyboard_metrics.horizontal_gap));
  cap.y = static_cast<int16_t>(key_row_top(2));
  cap.character = '\\';
  cap.label_color = static_cast<int8_t>(s.hebrew_label_color);
  return cap;
}

namespace {

// The area the backslash key covers with its skirt.
struct Area {
  int left, top, right, bottom;
};
Area backslash_key_area() {
  const KeyCap cap = backslash_key_place();
  const KeyboardStyle s = keyboard_style();
  const KeyboardMetrics& m = keyboard_metrics;
  return {cap.x - m.side_bevel_depth, cap.y, cap.x + s.key_width + m.side_bevel_depth,
          cap.y + s.key_height + m.bottom_bevel_depth + (kit::ega_mode() ? 1 : 0)};
}

// The picture's letter keys, by record index.
bool is_letter_key(int index) {
  return us_key_of(key_cap(index).character) != 0;
}

std::vector<uint8_t> save_label(const KeyCap& cap) {
  const LabelBox box = label_box(cap);
  std::vector<uint8_t> image(kit::imagesize(box.left, box.top, box.right, box.bottom));
  kit::getimage(box.left, box.top, box.right, box.bottom, image.data());
  return image;
}

void put_label_back(const KeyCap& cap, const std::vector<uint8_t>& image) {
  const LabelBox box = label_box(cap);
  kit::putimage(box.left, box.top, image.data(), kit::kCopyPut);
}

// Clears a key's label to its face and draws it again, letter or mark.
void redraw_label(const KeyCap& cap) {
  const KeyboardStyle s = keyboard_style();
  const LabelBox box = label_box(cap, s);
  kit::setfillstyle(kit::kSolidFill, s.face_color);
  kit::bar(box.left, box.top, box.right, box.bottom);
  // Every key shows its mark, whether or not its letter was hidden.
  const int letter_color = cap.label_color >= 0 ? cap.label_color : s.hebrew_label_color;
  hebrew::set_text_colors(on_picture().marks_shown ? s.hebrew_label_color : letter_color,
                          s.face_color);
  draw_key_label(cap, s);
}

}  // namespace

void draw_backslash_key_place() {
  const KeyboardStyle s = keyboard_style();
  hebrew::set_text_colors(s.hebrew_label_color, s.face_color);
  draw_key_cap(backslash_key_place(), kWholeKey, s);
  // Its skirt reaches the picture's left edge: the frame's line is drawn
  // again over it.
  const Area a = backslash_key_area();
  const int color = kit::getcolor();
  kit::setcolor(s.outline_color);
  kit::line(0, a.top, 0, a.bottom);
  kit::setcolor(color);
}

bool keyboard_marks_shown() {
  return on_picture().marks_shown;
}

void show_marks_on_keys(bool shown) {
  on_picture().marks_shown = shown;
}

std::vector<uint8_t> keep_under_backslash_key() {
  const Area a = backslash_key_area();
  std::vector<uint8_t> image(kit::imagesize(a.left, a.top, a.right, a.bottom));
  kit::getimage(a.left, a.top, a.right, a.bottom, image.data());
  return image;
}

void put_back_under_backslash_key(const std::vector<uint8_t>& image) {
  if (image.empty()) return;
  const Area a = backslash_key_area();
  kit::putimage(a.left, a.top, image.data(), kit::kCopyPut);
}

char us_key_of(uint8_t character) {
  if (character >= 'A' && character <= 'Z') return static_cast<char>(character - 'A' + 'a');
  if (character == '{' || character == '}') return static_cast<char>(character - '{' + '[');
  if (character == '\\') return '\\';
  return static_cast<char>(unshifted_partner(character));
}

bool key_cap_of_us_key(char key, KeyCap& cap) {
  if (key == '\\') {
    if (!on_picture().backslash_key_shown) return false;
    cap = backslash_key_place();
    return true;
  }
  const uint8_t character = key == '[' ? '{' : key == ']' ? '}' : static_cast<uint8_t>(key);
  const KeyCap* record = key_of(character);
  if (!record || us_key_of(record->character) != key) return false;
  cap = placed(*record);
  return true;
}

KeyboardMarks* keyboard_marks() {
  return on_picture().innermost;
}

KeyboardMarks::KeyboardMarks() : outer_marks_(on_picture().innermost) {
  on_picture().innermost = this;
  // This screen's picture stands where the outer one's marks were.
  if (outer_marks_) {
    outer_marks_->forget_shown();
    outer_marks_->under_marks_.clear();
    outer_marks_->under_backslash_key_.clear();
  }
  on_picture().marks_shown = false;
  on_picture().backslash_key_shown = false;
}

KeyboardMarks::~KeyboardMarks() {
  // The screen goes with the watch: nothing is drawn back.
  on_picture().innermost = outer_marks_;
  on_picture().marks_shown = false;
  on_picture().backslash_key_shown = outer_marks_ && outer_marks_->backslash_key_kept_;
}

void KeyboardMarks::keep_backslash_key() {
  if (backslash_key_kept_) return;
  backslash_key_kept_ = true;
  under_backslash_key_.clear();
  if (on_picture().backslash_key_shown) return;  // AltGr is held: it is there
  const DrawingStateKept kept;
  draw_backslash_key_place();
  on_picture().backslash_key_shown = true;
}

void KeyboardMarks::set_lit_keys(std::string lit_keys) {
  const bool backslash = lit_keys.find('\\') != std::string::npos;
  if (!shown_held()) {
    lit_keys_ = std::move(lit_keys);
  } else {
    const DrawingStateKept kept;
    ring_lit_keys(false);
    lit_keys_ = std::move(lit_keys);
    ring_lit_keys(true);
  }
  if (backslash) keep_backslash_key();
}

void KeyboardMarks::ring_lit_keys(bool on) {
  KeyboardStyle ring = keyboard_style();
  if (on) ring.outline_color = ring.face_color = ring.highlight_color;
  for (const char key : lit_keys_) {
    KeyCap cap;
    if (key_cap_of_us_key(key, cap)) draw_key_cap(cap, kRingOnly, ring);
  }
}

void forget_label_under_mark(int index) {
  if (!on_picture().innermost || !on_picture().marks_shown) return;
  auto& saved = on_picture().innermost->under_marks_;
  if (index >= 0 && index < static_cast<int>(saved.size())) saved[index].clear();
}

void KeyboardMarks::show_altgr(bool held) {
  const DrawingStateKept kept;
  if (held) {
    show_marks();
  } else {
    show_letters();
  }
}

// Each letter label is kept and cleared to the key's face, and the mark
// drawn there; the backslash key comes onto the picture.
void KeyboardMarks::show_marks() {
  on_picture().marks_shown = true;
  under_marks_.assign(key_cap_count(), {});
  for (int i = 0; i < key_cap_count(); ++i) {
    if (!is_letter_key(i)) continue;
    const KeyCap cap = placed(key_cap(i));
    under_marks_[i] = save_label(cap);
    redraw_label(cap);
  }
  if (backslash_key_kept_) {
    redraw_label(backslash_key_place());
  } else {
    under_backslash_key_ = keep_under_backslash_key();
    draw_backslash_key_place();
    on_picture().backslash_key_shown = true;
  }
  ring_lit_keys(true);
}

// The letter labels as they were; one drawn anew meanwhile is drawn again.
void KeyboardMarks::show_letters() {
  ring_lit_keys(false);
  on_picture().marks_shown = false;
  for (int i = 0; i < key_cap_count(); ++i) {
    if (!is_letter_key(i)) continue;
    const KeyCap cap = placed(key_cap(i));
    if (i < static_cast<int>(under_marks_.size()) && !under_marks_[i].empty()) {
      put_label_back(cap, under_marks_[i]);
    } else {
      redraw_label(cap);
    }
  }
  under_marks_.clear();
  if (backslash_key_kept_) {
    redraw_label(backslash_key_place());
  } else if (!under_backslash_key_.empty()) {
    put_back_under_backslash_key(under_backslash_key_);
    under_backslash_key_.clear();
    on_picture().backslash_key_shown = false;
  }
}

}  // namespace lessons
