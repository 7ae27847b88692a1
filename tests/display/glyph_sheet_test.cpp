// SPDX-License-Identifier: GPL-2.0-or-later
// The glyph sheet: every glyph of both screen fonts at the three scales,
// each letter alone, with its dagesh and with every vowel mark, and the
// pointed labels of the menus, kept as golden pages to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/keyboard_map.h"
#include "display/kit.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "tests/harness/golden.h"
#include "tests/harness/headless_screen.h"

namespace {

using hebrew::ScreenFont;

// Eleven even codes, 156 to 176. page_small gives each a row of its own below the bare letters and
// the dagesh, thirteen rows in all.
constexpr uint8_t kMarks[] = {156, 158, 160, 162, 164, 166, 168, 170, 172, 174, 176};
// Twenty-seven codes; 35, 38, 42 and the ASCII letters are left out. page_large draws the same set
// split into digits and punctuation, without the space.
constexpr uint8_t kLatin[] = {32, 33, 34, 36, 37, 39, 40, 41, 43, 44, 45, 46, 47, 48,
                              49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 61, 63, 95};

// Yields 27 + 5 = 32 codes in a fixed order. The pages place a letter by its index, so adding or
// moving a code shifts the cells after it: two rows of 16 in page_medium, and three rows of 11, 11
// and 10 in page_large.
std::vector<uint8_t> all_letters() {
  std::vector<uint8_t> codes;
  for (int c = 128; c <= 154; ++c) codes.push_back(static_cast<uint8_t>(c));
  for (int c = 180; c <= 184; ++c) codes.push_back(static_cast<uint8_t>(c));
  return codes;
}

// keys holds key characters, not display codes. precomposed_at is an index into keys, or -1 when
// no letter is replaced, and precomposed is the display code written there. vowels can be shorter
// than keys: "agur tw" has seven characters and three vowel bytes.
struct Label {
  std::string keys;
  int precomposed_at;
  uint8_t precomposed;
  std::string vowels;
};

// The pointed Hebrew labels of the main menu, the options submenu and the
// font and colour menus, with the precomposed letters written in.
std::vector<Label> menu_labels() {
  // page_medium and page_large pick labels by their index in this list, so inserting or reordering
  // entries changes what those pages show.
  return {
      {"agur tw", 0, 181, "\xA6\x20\x01"},
      {"agur cw", 0, 181, "\xA6\x20\x01"},
      {"agur dw", 0, 181, "\xA6\x20\x01"},
      {"agur sw", 0, 181, "\xA6\x20\x01"},
      {"agur vw", 0, 181, "\xA6\x20\x01"},
      {"jcr cgmnl", 8, 184, "\x9E\xA1\x20\x20\xA5\x9E\xA4\xA4"},
      {"fh; unajeho", 6, 182, "\xA1\x20\x20\x20\x01\xA6\xA4\xAE\xA6"},
      {"hmhtv", -1, 0, "\xA4\xA6\x20\x9C"},
      {"abuh mcg", 0, 181, "\xA6\x01\x01\x20\x20\xA2\x9C"},
      {"xud tu,hu,", -1, 0, "\x20\x01\x20\x20\x20\xA8\xA6\x01\xA8"},
      {"pkha, vtu,hu,", 3, 181, "\xA5\xA6\x20\x9E\x20\x20\x9C\x20\xA8\xA6\x01\xA8\x20"},
      {"gzrv", -1, 0, "\xA2\xA4\x9C"},
      {"<prhy rtah", 8, 181, "\x9F\xA4\xA6\x20\x20\x20\x9C\x20\xA6"},
      {"spux", -1, 0, "\xA5\x20\x01"},
      {"f,c", -1, 0, "\xA5\x9C"},
      {"hrue", -1, 0, "\x9C\x20\xA8"},
      {"fjuk", -1, 0, "\x9D\x20\xA8"},
      {",fk,", -1, 0, "\xA5\xA0\xA2"},
      {"tsuo", -1, 0, "\x9C\x20\xA8"},
      {"xduk", -1, 0, "\x9C\x20\xA8"},
      {"tpur", -1, 0, "\x9C\x20\xA8"},
  };
}

// Draws a pointed label with its right end at x; returns its width.
int draw_label(const Label& label, int x, int y) {
  // Works on a copy, with the precomposed letter written over the key at its index. In "jcr cgmnl"
  // index 8 is the final "l", which becomes code 184.
  std::string keys = label.keys;
  if (label.precomposed_at >= 0) keys[label.precomposed_at] = static_cast<char>(label.precomposed);
  hebrew::draw_key_text_at(x, y, keys.c_str());
  // The vowel row takes no coordinates and starts at the current position, so the position goes
  // back to the label's right end after the letters are drawn.
  kit::moveto(x, y);
  hebrew::draw_key_vowel_row(keys.c_str(), label.vowels.c_str());
  return hebrew::key_text_width(keys.c_str());
}

// One letter with one vowel-row byte (0x20 for the letter alone).
void draw_pointed(uint8_t letter, uint8_t mark, int x, int y) {
  // draw_glyph draws at the current position, while the marks get the same x and y explicitly,
  // along with the letter they belong to. The dagesh byte 0x01 goes through the marks call like
  // any vowel.
  kit::moveto(x, y);
  hebrew::draw_glyph(letter);
  if (mark != 0x20) hebrew::draw_vowel_marks(x, y, letter, mark);
}

// Sets colour, font and justification itself, so a caption looks the same whatever was drawn
// before. The three settings stay in force afterwards.
void caption(int x, int y, const char* text) {
  kit::setcolor(7);
  kit::settextstyle(kit::kDefaultFont, 0, 1);
  kit::settextjustify(kit::kLeftText, kit::kTopText);
  kit::outtextxy(x, y, text);
}

// Scale 0: the letters right to left across, each row one vowel-row byte;
// then the Latin glyphs and the menu labels.
void page_small(const char* font_name) {
  caption(4, 2, font_name);
  caption(200, 2, "scale 0: alone, dagesh, the 11 marks; Latin; menu labels");
  hebrew::set_text_scale(0);
  const std::vector<uint8_t> letters = all_letters();
  std::vector<uint8_t> rows = {0x20, 0x01};
  rows.insert(rows.end(), std::begin(kMarks), std::end(kMarks));
  // With 32 letters 19 pixels apart the last column starts at 636 - 31 * 19 = 47, and the
  // thirteenth row is at 14 + 12 * 24 = 302, clear of the Latin line at 332.
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t i = 0; i < letters.size(); ++i) {
      draw_pointed(letters[i], rows[r], 636 - static_cast<int>(i) * 19,
                   14 + static_cast<int>(r) * 24);
    }
  }
  int x = 636;
  kit::moveto(x, 332);
  for (uint8_t c : kLatin) hebrew::draw_glyph(c);
  int y = 360;
  x = 636;
  for (const Label& label : menu_labels()) {
    // Measured on the keys as stored, before draw_label writes in the precomposed letter, plus a
    // gap of 14. Labels hang from their right end, so one that would reach left of column 0 starts
    // a new row before it is drawn.
    const int w = hebrew::key_text_width(label.keys.c_str()) + 14;
    if (x - w < 0) {
      x = 636;
      y += 30;
    }
    draw_label(label, x, y);
    x -= w;
  }
}

// Scale 1: the letters alone and with dagesh, every mark under letters of
// each placement, and the main menu's labels.
void page_medium(const char* font_name) {
  caption(4, 2, font_name);
  caption(200, 2, "scale 1");
  hebrew::set_text_scale(1);
  const std::vector<uint8_t> letters = all_letters();
  // The first pass draws the plain letters, the second the same grid 100 pixels lower with the
  // dagesh. Letter 17, for example, is at x = 597 and y = 60, then at y = 160.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < letters.size(); ++i) {
      const int x = 636 - static_cast<int>(i % 16) * 39;
      const int y = 12 + static_cast<int>(i / 16) * 48 + pass * 100;
      draw_pointed(letters[i], pass == 0 ? 0x20 : 0x01, x, y);
    }
  }
  const uint8_t bases[2] = {129, 131};  // Bet and Dalet
  for (int b = 0; b < 2; ++b) {
    for (size_t m = 0; m < std::size(kMarks); ++m) {
      draw_pointed(bases[b], kMarks[m], 636 - static_cast<int>(m) * 44, 212 + b * 50);
    }
  }
  const std::vector<Label> labels = menu_labels();
  int x = 636, y = 318;
  // Indexes into menu_labels(): "agur tw", "jcr cgmnl", "fh; unajeho", "hmhtv", "pkha, vtu,hu,"
  // and "<prhy rtah".
  for (int i : {0, 5, 6, 7, 10, 12}) {
    const int w = hebrew::key_text_width(labels[i].keys.c_str()) + 20;
    if (x - w < 0) {
      x = 636;
      y += 52;
    }
    draw_label(labels[i], x, y);
    x -= w;
  }
  // The scale is shared state that outlives the page, so it is put back to 0.
  hebrew::set_text_scale(0);
}

// Scale 2: the letters alone, or the letters with dagesh and two words.
void page_large(const char* font_name, bool dagesh) {
  caption(4, 2, font_name);
  caption(200, 2, dagesh ? "scale 2: dagesh and marks" : "scale 2");
  hebrew::set_text_scale(2);
  const std::vector<uint8_t> letters = all_letters();
  // With dagesh only two rows of 11 are shown, at y = 12 and 104, which leaves y = 200 free for
  // the two words. Without it the third row of letters takes that place.
  const size_t count = dagesh ? 22 : letters.size();
  size_t shown = 0;
  for (uint8_t letter : letters) {
    if (shown == count) break;
    // Below 180, letters that take no dagesh are skipped; codes 180 to 184 pass without being
    // asked. shown counts drawn letters only, so a skipped one leaves no hole in the grid.
    if (dagesh && !hebrew::takes_dagesh(letter) && letter < 180) continue;
    const int x = 636 - static_cast<int>(shown % 11) * 57;
    const int y = 12 + static_cast<int>(shown / 11) * 92;
    draw_pointed(letter, dagesh ? 0x01 : 0x20, x, y);
    ++shown;
  }
  if (dagesh) {
    const std::vector<Label> labels = menu_labels();
    draw_label(labels[0], 636, 200);
    draw_label(labels[7], 300, 200);
    // Pairs of a letter code and the mark drawn with it, 80 pixels apart from the right edge.
    const uint8_t samples[][2] = {{133, 168}, {140, 168}, {138, 156}, {131, 158},
                                  {152, 166}, {137, 164}, {144, 176}};
    for (size_t i = 0; i < std::size(samples); ++i) {
      draw_pointed(samples[i][0], samples[i][1], 636 - static_cast<int>(i) * 80, 310);
    }
  } else {
    // Only the first digit is positioned; the loop relies on draw_glyph moving the current
    // position on for the next one.
    kit::moveto(636, 300);
    for (uint8_t c : {48, 49, 50, 51, 52, 53, 54, 55, 56, 57}) hebrew::draw_glyph(c);
    kit::moveto(636, 390);
    for (uint8_t c : {33, 34, 36, 37, 39, 40, 41, 43, 44, 45, 46, 47, 58, 61, 63, 95})
      hebrew::draw_glyph(c);
  }
  hebrew::set_text_scale(0);
}

// name serves as the test's name, the PNG's file name and the golden's name, so it must be unique
// and hold only letters, digits and underscores.
struct SheetPage {
  const char* name;
  bool script;
  int page;
};

class GlyphSheet : public ::testing::TestWithParam<SheetPage> {};

TEST_P(GlyphSheet, MatchesItsGolden) {
  const SheetPage& p = GetParam();
  harness::HeadlessScreen screen(false);
  hebrew::reset_text_state();
  hebrew::select_screen_font(p.script ? &hebrew::script_font : &hebrew::block_font);
  hebrew::set_text_colors(15, 0);
  const char* font_name = p.script ? "Script letters" : "Block letters";
  if (p.page == 0) page_small(font_name);
  if (p.page == 1) page_medium(font_name);
  if (p.page == 2) page_large(font_name, false);
  if (p.page == 3) page_large(font_name, true);
  hebrew::reset_screen_font();
  hebrew::reset_text_state();
  const std::string path = screen.save_png(::testing::TempDir() + p.name + ".png");
  EXPECT_EQ(harness::compare_with_golden(path, p.name), "");
}

// Two fonts by four pages; pages 2 and 3 are both page_large, without and with the dagesh.
INSTANTIATE_TEST_SUITE_P(BothFonts, GlyphSheet,
                         ::testing::Values(SheetPage{"glyph_sheet_block_scale0", false, 0},
                                           SheetPage{"glyph_sheet_block_scale1", false, 1},
                                           SheetPage{"glyph_sheet_block_scale2", false, 2},
                                           SheetPage{"glyph_sheet_block_scale2_marks", false, 3},
                                           SheetPage{"glyph_sheet_script_scale0", true, 0},
                                           SheetPage{"glyph_sheet_script_scale1", true, 1},
                                           SheetPage{"glyph_sheet_script_scale2", true, 2},
                                           SheetPage{"glyph_sheet_script_scale2_marks", true, 3}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
