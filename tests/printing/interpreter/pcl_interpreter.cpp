// SPDX-License-Identifier: GPL-2.0-or-later
// HP PCL as the LaserJet, DeskJet and PCL-4 printers read it: escape
// sequences of a parameterised character, a group character, values and a
// terminator; the cursor in dots of 1/300 inch from the logical page's
// origin (a quarter inch right of the paper's edge, the paper's top edge
// with a top margin of 0); raster graphics rows plain or compressed by
// PackBits; bitmap soft fonts downloaded by header and character, and
// printed characters drawn with the cursor on their baseline.
#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "tests/printing/interpreter/page_interpreter.h"

namespace page_test {
namespace {

// Runs a PCL job as a small state machine and collects its pages, errors and events. interpret
// sends kPcl jobs to the Interpreter here and the others to interpret_dot_matrix. run calls step
// until the bytes end; escape splits a sequence into values and passes each to command, which
// changes the state or reads the binary data behind it. Order matters: *cD and *cE set the ids a
// download is stored under, (X selects the font to print with, and *rA must come before raster
// rows. Text and raster both end in paint.
constexpr int kDpi = 300;
constexpr int kOrigin = 75;

// left and top place the bitmap against the cursor, and delta_quarters is the advance in quarter
// dots. Rows are padded to whole bytes.
struct Character {
  int left = 0, top = 0, width = 0, height = 0, delta_quarters = 0;
  std::vector<uint8_t> bitmap;
};

struct SoftFont {
  int pitch_quarters = 0;  // the space's width when it has no character
  bool permanent = false;
  std::map<int, Character> characters;
};

// The sign is kept apart from the number because it makes a cursor position relative, even when
// the number is 0.
struct Value {
  bool present = false;
  bool sign = false;  // written with + or -
  long number = 0;
};

class Interpreter {
 public:
  explicit Interpreter(const std::string& bytes) : in_(bytes) { page_ = Page(kDpi); }

  Job run() {
    while (at_ < in_.size()) step();
    // Ink that no form feed put out is kept apart from job_.pages, so a test can tell the two.
    if (page_inked_) {
      job_.ink_after_last_page = true;
      job_.unfinished = std::move(page_);
    }
    return std::move(job_);
  }

 private:
  uint8_t byte() { return static_cast<uint8_t>(in_[at_++]); }
  // The offset is that of the next unread byte, since the byte at fault has usually been taken
  // already.
  void error(const std::string& text) {
    job_.errors.push_back(text + " at byte " + std::to_string(at_));
  }

  void step() {
    const uint8_t c = byte();
    if (c == 27) {
      escape();
    } else if (c == 12) {
      ++job_.form_feeds;
      job_.pages.push_back(std::move(page_));
      // The old page was moved away, so a new one must stand ready before more ink comes.
      page_ = Page(kDpi);
      page_inked_ = false;
      x_ = 0;
      job_.events.push_back("form feed");
    } else if (c == 13) {
      x_ = 0;
    } else if (c == 10 || c == 8 || c == 0) {
      error("unexpected control byte " + std::to_string(c));
    } else {
      print_character(c);
    }
  }

  void escape() {
    if (at_ >= in_.size()) {
      error("the job ends after ESC");
      return;
    }
    const uint8_t parameterised = byte();
    if (parameterised < 0x21 || parameterised > 0x2F) {
      if (parameterised == 'E') {
        reset();
      } else {
        error(std::string("unknown command ESC ") + static_cast<char>(parameterised));
      }
      return;
    }
    char group = 0;
    // The group is optional: in ESC (3X a digit follows the parenthesis, so group stays 0 and the
    // command is named "(X", while ESC (s gives a name that starts with "(s".
    if (at_ < in_.size() && in_[at_] >= 0x60 && in_[at_] <= 0x7E) group = static_cast<char>(byte());
    // A lower-case terminator keeps the sequence open under the same prefix: ESC *p30x40Y runs *pX
    // with 30, then *pY with 40.
    for (;;) {
      Value value;
      if (at_ < in_.size() && (in_[at_] == '+' || in_[at_] == '-')) {
        value.sign = true;
        value.present = true;
      }
      const bool negative = value.sign && in_[at_] == '-';
      if (value.sign) ++at_;
      while (at_ < in_.size() && in_[at_] >= '0' && in_[at_] <= '9') {
        value.present = true;
        value.number = value.number * 10 + (in_[at_++] - '0');
        // The cap keeps a long run of digits from overflowing while the rest of them are still
        // read.
        if (value.number > 1000000) value.number = 1000000;
      }
      if (negative) value.number = -value.number;
      if (at_ >= in_.size()) {
        error("the job ends inside a command");
        return;
      }
      const char letter = static_cast<char>(byte());
      const bool last = letter >= 0x40 && letter <= 0x5E;
      const bool combined = letter >= 0x60 && letter <= 0x7E;
      if (!last && !combined) {
        error("a command without its terminator");
        return;
      }
      // at_ is already past the terminator here, because commands such as *bW read their data from
      // that point.
      command(static_cast<char>(parameterised), group,
              static_cast<char>(last ? letter : letter - 0x20), value);
      if (last) return;
    }
  }

  void reset() {
    if (page_inked_) error("ESC E puts out a page that no form feed ended");
    x_ = y_ = 0;
    compression_ = 0;
    raster_ = false;
    primary_ = -1;
    // Only fonts made permanent by *cF outlive a reset. erase returns the next entry, which keeps
    // the loop's iterator valid.
    for (auto it = fonts_.begin(); it != fonts_.end();) {
      it = it->second.permanent ? std::next(it) : fonts_.erase(it);
    }
    job_.events.push_back("reset");
  }

  void command(char p, char g, char t, const Value& v) {
    const std::string name = std::string(1, p) + (g ? std::string(1, g) : "") + t;
    if (name == "&lE") {
      if (v.number != 0) error("a top margin other than 0");
    } else if (name == "*tR") {
      if (v.number != kDpi) error("raster resolution " + std::to_string(v.number));
    } else if (name == "*pX") {
      // With a sign the value moves the cursor, without one it sets it: from 100, +12 leads to 112
      // and plain 12 to 12.
      x_ = v.sign ? x_ + static_cast<int>(v.number) : static_cast<int>(v.number);
      if (v.sign) job_.events.push_back("move " + std::to_string(v.number));
    } else if (name == "*pY") {
      y_ = v.sign ? y_ + static_cast<int>(v.number) : static_cast<int>(v.number);
    } else if (name == "*rA") {
      raster_ = true;
      // Value 1 starts the rows at the cursor; otherwise they start at the logical page's left
      // edge.
      raster_left_ = v.number == 1 ? x_ : 0;
      raster_y_ = y_;
    } else if (name == "*bM") {
      if (v.number != 0 && v.number != 2) error("compression mode " + std::to_string(v.number));
      compression_ = static_cast<int>(v.number);
    } else if (name == "*bW") {
      raster_row(static_cast<int>(v.number));
    } else if (name == "*rB") {
      raster_ = false;
      compression_ = 0;
    } else if (name == "*cD") {
      font_id_ = static_cast<int>(v.number);
    } else if (name == "*cF") {
      if (v.number != 5) error("font control " + std::to_string(v.number));
      // The font must have its header by now, as an id not yet known is not marked.
      if (fonts_.count(font_id_)) fonts_[font_id_].permanent = true;
    } else if (name == "*cE") {
      char_code_ = static_cast<int>(v.number);
    } else if (name == "(X") {
      primary_ = static_cast<int>(v.number);
      if (!fonts_.count(primary_)) error("selecting a font that was not downloaded");
    } else if (name == ")sW") {
      font_header(static_cast<int>(v.number));
    } else if (name == "(sW") {
      character(static_cast<int>(v.number));
    } else {
      error("unknown command ESC " + name + " " + std::to_string(v.number));
    }
  }

  // Takes count bytes off the job. If fewer are left, it moves at_ to the end, so that run stops
  // and the remains are not read as commands.
  bool data(int count, std::vector<uint8_t>& out) {
    if (count < 0 || at_ + static_cast<size_t>(count) > in_.size()) {
      error("the job ends inside the data of a command");
      at_ = in_.size();
      return false;
    }
    out.assign(in_.begin() + static_cast<long>(at_), in_.begin() + static_cast<long>(at_) + count);
    at_ += static_cast<size_t>(count);
    return true;
  }

  static int be16(const std::vector<uint8_t>& d, size_t at) {
    // High byte first and signed: FF FE gives -2.
    return static_cast<int16_t>(static_cast<uint16_t>((d[at] << 8) | d[at + 1]));
  }

  void font_header(int count) {
    std::vector<uint8_t> d;
    if (!data(count, d)) return;
    // The length is tested first, which keeps the reads of d within bounds. The data has been
    // consumed by then, so a bad header does not put the rest of the job out of step.
    if (count < 64 || be16(d, 0) != 64 || d[2] != 0) {
      error("not a bitmap font header");
      return;
    }
    SoftFont font;
    font.pitch_quarters = be16(d, 16);
    // A second header for the same id replaces the font, with its characters and its permanent
    // mark.
    fonts_[font_id_] = std::move(font);
    job_.events.push_back("font header " + std::to_string(font_id_));
  }

  void character(int count) {
    std::vector<uint8_t> d;
    if (!data(count, d)) return;
    if (count < 16 || d[0] != 4 || d[1] != 0 || d[2] != 14 || d[3] != 1) {
      error("not a bitmap character descriptor");
      return;
    }
    auto font = fonts_.find(font_id_);
    if (font == fonts_.end()) {
      error("a character for a font that has no header");
      return;
    }
    Character ch;
    ch.left = be16(d, 6);
    ch.top = be16(d, 8);
    ch.width = be16(d, 10);
    ch.height = be16(d, 12);
    ch.delta_quarters = be16(d, 14);
    // A character 12 dots wide and 20 high has 2 bytes a row, 40 in all, so count must be 56 with
    // the 16 bytes of descriptor. print_character relies on this check when it indexes the bitmap.
    const long size = static_cast<long>((ch.width + 7) / 8) * ch.height;
    if (ch.width < 0 || ch.height < 0 || size != count - 16) {
      error("character data of the wrong size");
      return;
    }
    ch.bitmap.assign(d.begin() + 16, d.end());
    font->second.characters[char_code_] = std::move(ch);
    // Counted by code alone, whichever font the character went to.
    ++job_.downloads[char_code_];
  }

  void print_character(uint8_t code) {
    auto font = fonts_.find(primary_);
    if (font == fonts_.end()) {
      error("a character printed without a font");
      return;
    }
    ++job_.characters_printed;
    job_.events.push_back("char " + std::to_string(code));
    auto found = font->second.characters.find(code);
    if (found == font->second.characters.end()) {
      if (code == ' ') {
        // A space needs no bitmap: a pitch of 100 quarter dots moves the cursor by 25.
        x_ += font->second.pitch_quarters / 4;
      } else {
        error("character " + std::to_string(code) + " was never downloaded");
      }
      return;
    }
    const Character& ch = found->second;
    const int row_bytes = (ch.width + 7) / 8;
    for (int r = 0; r < ch.height; ++r) {
      for (int c = 0; c < ch.width; ++c) {
        if (ch.bitmap[static_cast<size_t>(r * row_bytes + c / 8)] & (0x80 >> (c % 8))) {
          // top counts upward from the baseline: with the cursor at 300 and top 20, the first row
          // lands on 280.
          paint(x_ + ch.left + c, y_ - ch.top + r);
        }
      }
    }
    x_ += ch.delta_quarters / 4;
  }

  void raster_row(int count) {
    std::vector<uint8_t> d;
    if (!data(count, d)) return;
    if (!raster_) {
      error("a raster row outside raster graphics");
      return;
    }
    std::vector<uint8_t> row;
    if (compression_ == 2) {
      ++job_.compressed_rows;
      for (size_t i = 0; i < d.size();) {
        // The header byte is signed: 2 copies the next 3 bytes, -3 repeats the next byte 4 times,
        // and -128 does nothing.
        const int header = static_cast<int8_t>(d[i++]);
        if (header >= 0) {
          if (i + static_cast<size_t>(header) + 1 > d.size()) {
            error("a literal run past the row's end");
            return;
          }
          row.insert(row.end(), d.begin() + static_cast<long>(i),
                     d.begin() + static_cast<long>(i) + header + 1);
          i += static_cast<size_t>(header) + 1;
        } else if (header != -128) {
          if (i >= d.size()) {
            error("a repeat run without its byte");
            return;
          }
          row.insert(row.end(), static_cast<size_t>(1 - header), d[i++]);
        }
      }
    } else {
      row = d;
    }
    ++job_.raster_rows;
    for (size_t b = 0; b < row.size(); ++b) {
      for (int k = 0; k < 8; ++k) {
        if (row[b] & (0x80 >> k)) paint(raster_left_ + static_cast<int>(b * 8) + k, raster_y_);
      }
    }
    // An empty row also moves down by one, which leaves a blank line of dots.
    ++raster_y_;
  }

  void paint(int x, int y) {
    // Reported once a job, so that a misplaced picture does not flood the errors with a line for
    // each dot.
    if (!page_.paint(kOrigin + x, y) && !off_paper_reported_) {
      error("ink off the paper");
      off_paper_reported_ = true;
    }
    page_inked_ = true;
  }

  const std::string& in_;
  size_t at_ = 0;
  Job job_;
  Page page_;
  bool page_inked_ = false;
  bool off_paper_reported_ = false;
  int x_ = 0, y_ = 0;
  bool raster_ = false;
  int raster_left_ = 0, raster_y_ = 0;
  int compression_ = 0;
  int font_id_ = 0, char_code_ = 0, primary_ = -1;
  std::map<int, SoftFont> fonts_;
};

}  // namespace

// Defined in escp_interpreter.cpp and declared here because the shared header does not offer it;
// the two signatures must stay alike.
Job interpret_dot_matrix(Printer printer, const std::string& bytes);

Job interpret(Printer printer, const std::string& bytes) {
  if (printer == Printer::kPcl) return Interpreter(bytes).run();
  return interpret_dot_matrix(printer, bytes);
}

}  // namespace page_test
