// SPDX-License-Identifier: GPL-2.0-or-later
// Epson ESC/P and the IBM Proprinter: bit-image graphics in columns of 8 or
// 24 dots, paper feeds in 1/180 or 1/216 inch, horizontal positions by the
// left margin in 1/10 inch columns or absolute in 1/60 inch.
//
// Positions are kept exactly: across in 1/360 inch, down in 1/1080 inch
// (the least common step of 1/60, 1/72, 1/180 and 1/216). The page is
// painted at 360 dots per inch, each printed dot a rectangle of its column
// width and pin pitch.
//
// The paper stands as the print job takes it to: its top of form 90 feed
// units below the paper's top edge, and the head's leftmost dot a quarter
// inch from the left edge when the job positions in 1/60 inch (Epson
// 24-pin) and a fifth of an inch when it positions by 1/10 inch columns.
#include <algorithm>
#include <cstdint>

#include "tests/printing/interpreter/page_interpreter.h"

namespace page_test {
namespace {

constexpr int kAcross = 360;  // position units an inch, across
constexpr int kDown = 1080;   // and down
constexpr int kDpi = 360;

struct Hardware {
  bool proprinter = false;
  int pins = 24;
  int feed_unit = 6;         // 1/1080 inch a feed unit
  int eight_dot_pitch = 18;  // 1/1080 inch between the dots of 8-dot graphics
  int leftmost = 90;         // 1/360 inch from the paper's edge
};

Hardware hardware_of(Printer printer) {
  switch (printer) {
    case Printer::kEpson24:
      return {false, 24, 6, 18, 90};
    case Printer::kEpson9:
      return {false, 9, 5, 15, 72};
    case Printer::kIbm9:
      return {true, 9, 5, 15, 72};
    case Printer::kIbm24:
      return {true, 24, 5, 18, 72};
    case Printer::kPcl:
      break;
  }
  return {};
}

class Interpreter {
 public:
  Interpreter(Printer printer, const std::string& bytes) : hw_(hardware_of(printer)), in_(bytes) {
    page_ = Page(kDpi);
    y_ = top_of_form();
  }

  Job run() {
    while (at_ < in_.size()) step();
    if (page_inked_) {
      job_.ink_after_last_page = true;
      job_.unfinished = std::move(page_);
    }
    return std::move(job_);
  }

 private:
  int top_of_form() const { return 90 * hw_.feed_unit; }

  bool take(size_t n, const char* what) {
    if (at_ + n > in_.size()) {
      error(std::string("the job ends inside ") + what);
      at_ = in_.size();
      return false;
    }
    return true;
  }
  uint8_t byte() { return static_cast<uint8_t>(in_[at_++]); }
  void error(const std::string& text) {
    job_.errors.push_back(text + " at byte " + std::to_string(at_));
  }
  void event(const std::string& text) { job_.events.push_back(text); }

  void step() {
    const uint8_t c = byte();
    switch (c) {
      case 13:
        x_ = margin_;
        return;
      case 12:
        ++job_.form_feeds;
        job_.pages.push_back(std::move(page_));
        page_ = Page(kDpi);
        page_inked_ = false;
        y_ = top_of_form();
        x_ = margin_;
        event("form feed");
        return;
      case 18:
        if (hw_.proprinter) {
          pitch_ = 36;
          return;
        }
        break;
      case 27:
        escape();
        return;
      default:
        break;
    }
    error("unexpected byte " + std::to_string(c));
  }

  void escape() {
    if (!take(1, "a command")) return;
    const uint8_t c = byte();
    if (!hw_.proprinter && c == '@') {
      margin_ = 0;
      x_ = 0;
      pitch_ = 36;
      event("reset");
    } else if (!hw_.proprinter && c == 'P') {
      pitch_ = 36;
    } else if (!hw_.proprinter && c == 'l') {
      if (!take(1, "ESC l")) return;
      margin_ = byte() * pitch_;
    } else if (hw_.proprinter && c == 'X') {
      if (!take(2, "ESC X")) return;
      const int left = byte();
      const int right = byte();
      if (right != 0) error("ESC X changes the right margin");
      margin_ = left * pitch_;
    } else if (c == 'U' || c == 'x' || (hw_.proprinter && c == 'I')) {
      if (!take(1, "a mode command")) return;
      byte();
    } else if (c == 'J') {
      if (!take(1, "ESC J")) return;
      const int n = byte();
      y_ += n * hw_.feed_unit;
      event("feed " + std::to_string(n));
    } else if (!hw_.proprinter && c == '$') {
      if (!take(2, "ESC $")) return;
      const int n = byte();
      const int position = n + 256 * byte();
      x_ = margin_ + position * 6;
      event("position 1/60 " + std::to_string(position));
    } else if (c == 'L') {
      if (!take(2, "ESC L")) return;
      const int n = byte();
      const int columns = n + 256 * byte();
      event("graphics 8 dots 120 dpi " + std::to_string(columns) + " columns");
      graphics(columns, 1, 3, hw_.eight_dot_pitch);
    } else if (!hw_.proprinter && c == '*' && hw_.pins == 24) {
      if (!take(3, "ESC *")) return;
      const int mode = byte();
      const int n = byte();
      const int columns = n + 256 * byte();
      if (mode != 39 && mode != 40) {
        error("bit image mode " + std::to_string(mode));
        return;
      }
      const int dpi = mode == 39 ? 180 : 360;
      event("graphics 24 dots " + std::to_string(dpi) + " dpi " + std::to_string(columns) +
            " columns");
      graphics(columns, 3, kAcross / dpi, 6);
    } else if (hw_.proprinter && c == '[' && hw_.pins == 24) {
      if (!take(5, "ESC [ g")) return;
      if (byte() != 'g') {
        error("ESC [ without g");
        return;
      }
      const int n = byte();
      const int count = n + 256 * byte();
      const int mode = byte();
      if (mode != 12 || count < 1 || (count - 1) % 3 != 0) {
        error("ESC [ g mode " + std::to_string(mode) + " count " + std::to_string(count));
        return;
      }
      const int columns = (count - 1) / 3;
      event("graphics 24 dots 360 dpi " + std::to_string(columns) + " columns");
      graphics(columns, 3, 1, 6);
    } else {
      error("unknown command ESC " + std::to_string(c));
    }
  }

  // Columns of bytes_per_column bytes, top pin in the high bit of the first
  // byte, each column width units of 1/360 inch wide and its dots pitch
  // units of 1/1080 inch apart.
  void graphics(int columns, int bytes_per_column, int width, int pitch) {
    if (!take(static_cast<size_t>(columns) * bytes_per_column, "graphics data")) return;
    for (int column = 0; column < columns; ++column) {
      for (int b = 0; b < bytes_per_column; ++b) {
        const uint8_t bits = byte();
        for (int k = 0; k < 8; ++k) {
          if (bits & (0x80 >> k)) dot(x_, y_ + (b * 8 + k) * pitch, width, pitch);
        }
      }
      x_ += width;
    }
    if (x_ > 8 * kAcross + kAcross / 2) error("graphics past the right edge of the paper");
  }

  void dot(int x, int y, int width, int height) {
    const int x0 = hw_.leftmost + x;
    const int y0 = y * kDpi / kDown;
    const int y1 = std::max(y0 + 1, (y + height) * kDpi / kDown);
    for (int py = y0; py < y1; ++py) {
      for (int px = x0; px < x0 + width; ++px) {
        if (!page_.paint(px, py) && !off_paper_reported_) {
          error("ink off the paper");
          off_paper_reported_ = true;
        }
      }
    }
    page_inked_ = true;
  }

  Hardware hw_;
  const std::string& in_;
  size_t at_ = 0;
  Job job_;
  Page page_;
  bool page_inked_ = false;
  bool off_paper_reported_ = false;
  int x_ = 0, y_ = 0;  // 1/360 inch from the leftmost dot, 1/1080 inch from the paper's top
  int margin_ = 0;
  int pitch_ = 36;
};

}  // namespace

Job interpret_dot_matrix(Printer printer, const std::string& bytes) {
  return Interpreter(printer, bytes).run();
}

int page_dpi(Printer printer) {
  return printer == Printer::kPcl ? 300 : kDpi;
}

Printer printer_of_model(int model) {
  switch (model) {
    case 0:
    case 1:
      return Printer::kEpson24;
    case 2:
      return Printer::kEpson9;
    case 3:
      return Printer::kIbm9;
    case 4:
      return Printer::kIbm24;
    default:
      return Printer::kPcl;
  }
}

}  // namespace page_test
