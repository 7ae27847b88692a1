// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/print_fonts/glyph_set.h"

#include <algorithm>
#include <cmath>

#include "display/screen_font.h"
#include "tools/print_fonts/placement.h"

namespace printfont {

namespace {

constexpr double kPointSize = 18;
// Curves are cut into this many straight pieces: at 300 dots per inch a
// piece of the longest curve is well under a dot.
constexpr int kCurveSteps = 16;
constexpr unsigned kAleph = 0x05D0;
constexpr unsigned kHeh = 0x05D4;
constexpr unsigned kDageshDot = 0x05BC;
constexpr unsigned kShinDot = 0x05C1;
constexpr unsigned kSinDot = 0x05C2;
constexpr unsigned kSheva = 0x05B0;
constexpr unsigned kQamats = 0x05B8;
constexpr unsigned kHolam = 0x05B9;
// The letters with a dagesh in the block face's presentation forms, from
// Bet (U+FB31) on, in the order of the letters.
constexpr unsigned kBetWithDagesh = 0xFB31;
constexpr unsigned kShinWithShinDot = 0xFB2A;
constexpr unsigned kShinWithSinDot = 0xFB2B;

constexpr uint8_t kBet = 129, kTav = 154;
constexpr uint8_t kKaphSofit = 138, kLamed = 140, kShin = 153;
constexpr int kDageshOffset = 80;

// The vowel marks by display code, from the block face.
struct MarkSource {
  uint8_t code;
  unsigned codepoint;
};
constexpr MarkSource kMarks[] = {
    {156, 0x05B8}, {158, 0x05B7}, {160, 0x05B5}, {162, 0x05B6}, {164, 0x05B0}, {166, 0x05B4},
    {168, 0x05B9}, {170, 0x05BB}, {172, 0x05B3}, {174, 0x05B2}, {176, 0x05B1},
};

class Drawer {
 public:
  Drawer(const Face& face, Resolution r)
      : face_(face),
        scale_{kPointSize / 72 * r.x_dpi / face.units_per_em(),
               kPointSize / 72 * r.y_dpi / face.units_per_em()} {}

  // The character's dots and advance; false if the face lacks it.
  bool draw(unsigned codepoint, FontGlyph& glyph) const {
    std::vector<Contour> contours;
    int advance = 0;
    if (!face_.outline(codepoint, kCurveSteps, 0, contours, advance)) return false;
    std::erase_if(contours, [](const Contour& c) { return c.size() < 3; });
    glyph.dots = rasterize(contours, scale_);
    glyph.advance = static_cast<int>(std::lround(advance * scale_.x));
    return true;
  }

 private:
  const Face& face_;
  Scale scale_;
};

class Builder {
 public:
  Builder(const Face& block, const Face& script, bool is_script, Resolution r)
      : block_(block, r),
        letters_(is_script ? script : block, r),
        is_script_(is_script),
        place_(r) {}

  bool build(uint8_t code, FontGlyph& glyph, std::string& error) {
    glyph.code = code;
    bool ok = false;
    if (code < 128) {
      ok = block_.draw(code, glyph);
    } else if (code <= kTav) {
      ok = letters_.draw(kAleph + (code - 128), glyph);
    } else if (code <= 176) {
      ok = mark(code, glyph);
    } else if (code == 180) {
      ok = letters_.draw(kAleph + (kLamed - 128), glyph) && with_holam(glyph);
    } else if (code == 181 || code == 182) {
      ok = shin_with_dot(code == 181, glyph);
    } else if (code == 183 || code == 184) {
      ok = letters_.draw(kAleph + (kKaphSofit - 128), glyph) &&
           with_mark_inside(code == 183 ? kSheva : kQamats, glyph);
    } else if (code >= kBet + kDageshOffset && code <= kTav + kDageshOffset) {
      ok = with_dagesh(static_cast<uint8_t>(code - kDageshOffset), glyph);
    }
    if (!ok) error = "no glyph can be drawn for code " + std::to_string(code);
    return ok;
  }

 private:
  // A mark's dots at their height, starting at the pen, as wide as its ink.
  bool mark_dots(unsigned codepoint, Dots& dots) const {
    FontGlyph g;
    if (!block_.draw(codepoint, g) || g.dots.empty()) return false;
    dots = shifted(g.dots, -g.dots.x0, 0);
    return true;
  }

  bool mark(uint8_t code, FontGlyph& glyph) const {
    for (const MarkSource& m : kMarks) {
      if (m.code != code) continue;
      if (!mark_dots(m.codepoint, glyph.dots)) return false;
      glyph.advance = glyph.dots.width;
      return true;
    }
    return false;
  }

  // The body's height in rows: the top of Heh above the baseline.
  int body_rows() const {
    FontGlyph heh;
    return letters_.draw(kHeh, heh) ? -heh.dots.y0 : 0;
  }

  // The holam left of the Lamed's ascender; the glyph grows to the left so
  // the Lamed keeps its place at the right end, where the Lamed with dagesh
  // is printed over it.
  bool with_holam(FontGlyph& lamed) const {
    Dots holam;
    if (!mark_dots(kHolam, holam)) return false;
    const int x = place_.left_of(lamed.dots, holam);
    const int grow = std::max(0, -x);
    lamed.dots = united(shifted(lamed.dots, grow, 0), shifted(holam, x + grow, 0));
    lamed.advance += grow;
    return true;
  }

  bool shin_with_dot(bool right, FontGlyph& glyph) const {
    FontGlyph shin;
    if (!letters_.draw(kAleph + (kShin - 128), shin)) return false;
    if (!is_script_) {
      // The block face's own forms, on the plain Shin's dots, so the Shin
      // with dagesh printed over it lines up.
      FontGlyph form;
      if (!block_.draw(right ? kShinWithShinDot : kShinWithSinDot, form)) return false;
      glyph.dots = united(shin.dots, form.dots);
      glyph.advance = shin.advance;
      return true;
    }
    Dots dot;
    if (!mark_dots(right ? kShinDot : kSinDot, dot)) return false;
    glyph.dots = united(shin.dots, shifted(dot, place_.over_arm(shin.dots, dot, right), 0));
    glyph.advance = shin.advance;
    return true;
  }

  bool with_mark_inside(unsigned codepoint, FontGlyph& kaph) const {
    Dots mark;
    if (!mark_dots(codepoint, mark)) return false;
    const Placement at = place_.inside(kaph.dots, mark, body_rows());
    kaph.dots = united(kaph.dots, shifted(mark, at.x, at.y - mark.y0));
    return true;
  }

  bool with_dagesh(uint8_t letter, FontGlyph& glyph) const {
    if (!letters_.draw(kAleph + (letter - 128), glyph)) return false;
    if (!is_script_) {
      FontGlyph form;
      if (!block_.draw(kBetWithDagesh + (letter - kBet), form)) return false;
      // The Lamed and the Shin with dagesh are printed over the precomposed
      // letters: they keep the plain letter's dots and advance.
      if (letter == kLamed || letter == kShin) {
        glyph.dots = united(glyph.dots, form.dots);
      } else {
        glyph = FontGlyph{glyph.code, form.dots, form.advance};
      }
      return true;
    }
    Dots dot;
    if (!mark_dots(kDageshDot, dot)) return false;
    dot = shifted(dot, 0, -dot.y0);
    const Placement at = place_.dagesh(glyph.dots, dot, body_rows());
    const int grow = at.x < 0 && at.x < glyph.dots.x0 ? -at.x : 0;
    glyph.dots = shifted(united(glyph.dots, shifted(dot, at.x, at.y)), grow, 0);
    glyph.advance += grow;
    return true;
  }

  Drawer block_, letters_;
  bool is_script_;
  Placer place_;
};

}  // namespace

bool build_glyphs(const Face& block, const Face& script, bool is_script, Resolution resolution,
                  std::vector<FontGlyph>& glyphs, std::string& error) {
  const hebrew::ScreenFont& screen = is_script ? hebrew::script_font : hebrew::block_font;
  Builder builder(block, script, is_script, resolution);
  glyphs.clear();
  // What the screen font draws, and the dagesh forms of the letters it draws
  // with a dagesh: the print job prints exactly what the screen shows.
  std::vector<uint8_t> codes;
  for (int code = 0; code < 256; ++code) {
    if (screen.glyphs[code] != nullptr) codes.push_back(static_cast<uint8_t>(code));
  }
  for (int code = kBet; code <= kTav; ++code) {
    if (screen.glyphs[code] && screen.glyphs[code]->dagesh) {
      codes.push_back(static_cast<uint8_t>(code + kDageshOffset));
    }
  }
  std::sort(codes.begin(), codes.end());
  for (uint8_t code : codes) {
    FontGlyph glyph;
    if (!builder.build(code, glyph, error)) return false;
    glyphs.push_back(std::move(glyph));
  }
  return true;
}

}  // namespace printfont
