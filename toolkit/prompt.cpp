// SPDX-License-Identifier: GPL-2.0-or-later
// The answer dialog: a one-button box holding the question and, right after
// it, a field in which a one-line answer is typed over and edited.
#include "toolkit/prompt.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "display/kit.h"
#include "display/kit_state_saver.h"
#include "display/text_draw.h"
#include "platform/platform.h"
#include "toolkit/boxes.h"
#include "toolkit/cascade_step.h"
#include "toolkit/clock.h"
#include "toolkit/key_input.h"
#include "toolkit/menu_button.h"
#include "toolkit/message_fit.h"
#include "toolkit/toolkit_style.h"

namespace toolkit {

namespace {

constexpr double kHelpDelaySeconds = 5.0;
constexpr int kFlashMs = 200;
constexpr uint8_t kBackgroundColor = 0;
constexpr uint8_t kFlashColor = 4;

// Keys come from the keyboard itself in the low-memory form (no journal, no
// periodic callback), through the direct read otherwise.
std::optional<Key> take_dialog_key() {
  // Never waits: an empty result sends the dialog loop round again, which is what lets the timed
  // help appear without a key. The scan code is zeroed for ordinary keys so that both branches
  // return the same form of Key.
  if (use_image_pool) {
    if (!platform::key_waiting(nullptr)) return std::nullopt;
    const platform::KeyEvent key = platform::take_key();
    return Key{key.character, static_cast<uint16_t>(key.character == 0 ? key.scan : 0)};
  }
  if (!key_available()) return std::nullopt;
  return read_key();
}

void drop_waiting_keys() {
  if (use_image_pool) {
    while (platform::key_waiting(nullptr)) platform::take_key();
  } else {
    pause_for_key(0);
  }
}

// The red flash of a refused key. The low-memory form flashes without the
// key-input layer, so the periodic callback cannot run inside it.
void refuse_key() {
  if (!use_image_pool) {
    error_flash();
    return;
  }
  // Keys struck during the flash are dropped once the background is back, so a held key does not
  // queue up one flash after another.
  kit::setbkcolor(kFlashColor);
  platform::delay_ms(kFlashMs);
  kit::setbkcolor(kBackgroundColor);
  while (platform::key_waiting(nullptr)) platform::take_key();
}

class AnswerField {
 public:
  AnswerField(char* answer, int cells, int x, int y, int fill_color)
      : answer_(answer),
        cells_(cells),
        y_(y),
        px_(x),
        length_(static_cast<int>(std::strlen(answer))),
        cell_width_(kit::textwidth("a")),
        cell_height_(kit::textheight("a")),
        fill_color_(fill_color) {}

  int cursor() const { return cursor_; }
  void draw_offered() const { draw_from(0, px_); }

  // The cursor: two exclusive-or lines in the fill colour; drawn twice it is gone.
  void toggle_cursor() const {
    const kit::StateSaver keep;
    kit::setwritemode(kit::kXorMode);
    kit::setcolor(fill_color_);
    const int base = y_ + cell_height_ / 2;
    kit::line(px_, base - 1, px_ + cell_width_ - 1, base - 1);
    kit::line(px_, base, px_ + cell_width_ - 1, base);
    kit::setwritemode(kit::kCopyMode);
  }

  // Handles one key other than Enter and Esc; false when it is refused.
  bool handle(const Key& key) {
    if (key.character >= 32 && key.character <= 126) return type(static_cast<char>(key.character));
    if (key.is(kBackspace)) return backspace();
    if (key.character == 0) return extended(key.scan);
    return false;
  }

 private:
  bool type(char c) {
    // The last cell is kept for the zero byte. A field of 2 takes one character, and a field of 1
    // takes none, which makes the dialog a plain message.
    if (cursor_ >= cells_ - 1) return false;
    answer_[cursor_] = c;
    ++cursor_;
    // Typing replaces the character under the cursor, so the answer grows only when the cursor
    // stood at its end. With "Y" preset and the cursor at 0, typing "n" gives "n" and the length
    // stays 1.
    if (cursor_ > length_) {
      ++length_;
      answer_[length_] = 0;
    }
    clear_cells(px_, 1);
    draw_from(cursor_ - 1, px_);
    px_ += cell_width_;
    return true;
  }

  bool backspace() {
    if (cursor_ <= 0) return false;
    // The zero byte moves along with the tail. For "abc" with the cursor at 2, two bytes ("c" and
    // the zero) move to index 1 and leave "ac".
    std::memmove(answer_ + cursor_ - 1, answer_ + cursor_,
                 static_cast<size_t>(length_ - cursor_ + 1));
    --cursor_;
    --length_;
    px_ -= cell_width_;
    // One cell more than the remaining tail is cleared, because the old text reached one cell
    // further.
    clear_cells(px_, length_ - cursor_ + 1);
    draw_from(cursor_, px_);
    return true;
  }

  bool extended(uint16_t scan) {
    switch (scan) {
      case kLeft:
        if (cursor_ <= 0) return false;
        --cursor_;
        px_ -= cell_width_;
        return true;
      case kRight:
        if (cursor_ >= length_ || cursor_ >= cells_ - 1) return false;
        ++cursor_;
        px_ += cell_width_;
        return true;
      case kHome:
        px_ -= cursor_ * cell_width_;
        cursor_ = 0;
        return true;
      case kEnd:
        if (length_ > 0) {
          // Onto the last character, or the last cell that takes one.
          const int last = std::max(0, std::min(length_, cells_ - 1) - 1);
          px_ += (last - cursor_) * cell_width_;
          cursor_ = last;
        }
        return true;
      case kDel:
        if (cursor_ >= length_) return false;
        std::memmove(answer_ + cursor_, answer_ + cursor_ + 1,
                     static_cast<size_t>(length_ - cursor_));
        --length_;
        clear_cells(px_, length_ - cursor_ + 1);
        draw_from(cursor_, px_);
        return true;
      default:
        return false;
    }
  }

  void clear_cells(int x, int count) const {
    kit::setfillstyle(kit::kSolidFill, fill_color_);
    // The bar is centred on y_ because the dialog draws its text vertically centred there.
    kit::bar(x, y_ - cell_height_ / 2, x + count * cell_width_ - 1, y_ + cell_height_ / 2);
  }

  // The answer from index on, as far as the field shows it: an offered
  // answer longer than the field is kept whole but not drawn past it.
  void draw_from(int index, int x) const {
    const int shown = std::max(0, std::min(length_, cells_) - index);
    kit::outtextxy(x, y_, std::string(answer_ + index, static_cast<size_t>(shown)).c_str());
  }

  char* answer_;
  int cells_;
  int y_;
  int px_;
  int cursor_ = 0;
  int length_;
  int cell_width_;
  int cell_height_;
  int fill_color_;
};

// A saved screen area given back when the dialog ends, even by an exception.
// Areas from the image pool are never given back.
struct HeldArea {
  void* image = nullptr;
  ~HeldArea() { release_screen_area(image); }
  // Needs a non-null image. Clearing the pointer afterwards keeps the destructor from giving the
  // area back again.
  void put_back(int x, int y) {
    kit::putimage(x, y, image, kit::kCopyPut);
    release_screen_area(image);
    image = nullptr;
  }
};

const char* timed_help_line(int cells, int cursor) {
  // A field of one cell accepts no typing, so the help speaks of reading rather than answering.
  if (cells <= 1) return "Read the message and";
  return cursor > 0 ? "Retype or modify text, then" : "Type the requested answer and";
}

}  // namespace

ScreenRestore prompt_answer(const char* question, char* answer, int field_length,
                            const ColorSet& box_colors, PromptHelp help) {
  return prompt_answer(ButtonLabel{question, "", "", false}, answer, field_length, box_colors,
                       help);
}

ScreenRestore prompt_answer(const ButtonLabel& label, char* answer, int field_length,
                            const ColorSet& box_colors, PromptHelp help_says) {
  const char* question = label.english;
  const bool low_memory = use_image_pool;
  // Nothing under the box shows AltGr while it is up.
  const AltGrWatchPause box_on_top;
  drop_waiting_keys();

  CascadeStep cascade;
  ToolkitGeometry& g = geometry;
  int cells = field_length;
  // A question that would run off the screen moves the box left, as far as
  // the screen's left edge; one that still does not fit is shortened in its
  // path or goes on over a second line, leaving room for the field (for the
  // answer it offers, when it is short, else for half of what is left).
  const int frame_px = 2 * g.corner_radius + 2 * (g.gap + g.side_pad);
  const int offered_cells = std::min(field_length, static_cast<int>(std::strlen(answer)) + 1);
  const int offered_px = offered_cells * kit::textwidth("x");
  const int needed_px = kit::textwidth(question) + offered_px + frame_px;
  if (g.origin_x + needed_px > kit::getmaxx()) {
    g.origin_x = std::min(g.origin_x, std::max(0, kit::getmaxx() - needed_px));
  }
  const int help_x = g.origin_x;
  const int room_px = kit::getmaxx() - g.origin_x - frame_px;
  const int field_px = std::min(offered_px, room_px / 2);
  const std::vector<std::string> lines = fit_text_lines(question, room_px - field_px);
  // The field follows the last line.
  const char* last_line = lines.back().c_str();
  int lines_px = 0;
  for (const std::string& line : lines) lines_px = std::max(lines_px, kit::textwidth(line.c_str()));
  const int cells_px = cells * kit::textwidth("x");
  int w = std::max(lines_px, kit::textwidth(last_line) + cells_px) + 2 * g.corner_radius;
  if (!label.hebrew.empty()) {
    w += hebrew::key_text_width(label.hebrew.c_str()) + hebrew::key_text_width("  ");
  }
  int box_width = w + 2 * (g.gap + g.side_pad);
  const int lines_count = static_cast<int>(lines.size());
  const int box_height = button_height(lines_count) + 2 * g.gap + g.shadow_depth;
  int x1 = g.origin_x + box_width;
  const int y1 = g.origin_y + box_height;
  if (x1 > kit::getmaxx()) {
    const int overhang = x1 - kit::getmaxx();
    x1 -= overhang;
    box_width -= overhang;
    w -= overhang;
    // The field only ever shrinks: the caller's buffer holds field_length bytes.
    const int cell_width = std::max(kit::textwidth("x"), 1);
    cells = std::min(cells, (w - kit::textwidth(last_line)) / cell_width);
  }
  g.item_width = w;

  uint32_t saved_bytes = 0;
  HeldArea saved;
  saved.image = save_screen_area({g.origin_x, g.origin_y, x1, y1}, SaveMode::kAlways, saved_bytes);

  clear_box_area({g.origin_x, g.origin_y, x1, y1}, false);
  kit::setcolor(box_colors.frame);
  draw_rounded_box({g.origin_x, g.origin_y, x1, y1}, g.corner_radius, false);
  {
    // The Hebrew is drawn in the box's colours; the caller's stay as they were.
    int text_color = 0, background = 0;
    hebrew::get_text_colors(text_color, background);
    hebrew::set_text_colors(box_colors.label, box_colors.fill);
    draw_menu_item_lines(0, w, lines, ButtonLabel{"", label.hebrew, label.vowel_row, false},
                         box_colors);
    hebrew::set_text_colors(text_color, background);
  }

  const int r = g.corner_radius;
  const int x = g.origin_x + g.side_pad + g.gap + r + r / 2 + kit::textwidth(last_line);
  const int y = g.origin_y + g.gap + g.item_height / 2 + (lines_count - 1) * button_line_step();
  kit::settextjustify(kit::kLeftText, kit::kCenterText);
  kit::setcolor(colors.number);
  kit::moveto(x, y);
  AnswerField field(answer, cells, x, y, box_colors.fill);
  field.draw_offered();
  field.toggle_cursor();
  const int32_t shown_at = clock_ticks();

  bool help_shown = false;
  HeldArea help;
  int help_left = help_x;
  const int help_y = y1 + kit::textheight("xx");
  for (;;) {
    if (!help_shown) {
      const char* line1 = nullptr;
      const char* line2 = "confirm with the Enter key";
      if (low_memory) {
        line1 = "Enter to continue,";
        line2 = "Esc to cancel.";
      } else if (help_says == PromptHelp::kRetry) {
        line1 = "Enter to retry,";
        line2 = "Esc to cancel.";
      } else if (static_cast<double>(clock_ticks() - shown_at) / kTicksPerSecond >
                 kHelpDelaySeconds) {
        line1 = timed_help_line(cells, field.cursor());
      }
      if (line1) {
        help_shown = true;
        help_left = help_x;
        help.image = show_help_box(help_left, box_width, help_y, line1, line2);
      }
    }

    const std::optional<Key> key = take_dialog_key();
    if (!key) {
      // Nothing to do until a key comes or the help text falls due.
      platform::wait_for_input();
      continue;
    }
    if (key->is(kEsc)) {
      answer[0] = 0;
      break;
    }
    if (key->is(kEnter)) break;
    field.toggle_cursor();
    kit::setcolor(colors.number);
    if (!field.handle(*key)) refuse_key();
    field.toggle_cursor();
  }

  field.toggle_cursor();
  kit::settextjustify(kit::kLeftText, kit::kTopText);
  if (help.image) help.put_back(help_left, help_y);
  if (saved.image) {
    saved.put_back(g.origin_x, g.origin_y);
    return ScreenRestore::kRestored;
  }
  clear_box_area({g.origin_x, g.origin_y, x1, y1}, true);
  return ScreenRestore::kFailed;
}

}  // namespace toolkit
