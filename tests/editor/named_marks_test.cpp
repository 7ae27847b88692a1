// SPDX-License-Identifier: GPL-2.0-or-later
// The keys that name their marks (AltGr with a key of the standard's table):
// each puts its own mark on the letter before the cursor, under any letter
// that can take it, and takes it off again; where no letter before the
// cursor can take it, the key is refused with a flash and nothing changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display_codes.h"
#include "display/mark_keys.h"
#include "display/screen_font.h"
#include "tests/editor/buffer_fixture.h"

namespace {

using namespace display_code;
using editor_test::BufferScreen;
using editor_test::flashes_during;
using keymap::kDageshMark;
using keymap::kShinDotMark;
using keymap::kSinDotMark;

struct NamedCase {
  const char* what;
  const char* keys;  // the line, the cursor after its last character
  std::vector<uint8_t> marks;
  uint8_t letter, vowel;  // the last character and its vowel-row byte after them
  int flashes = 0;
};

TEST(NamedMarks, EachKeyPutsItsMarkAndTakesItOffAndALetterThatCannotTakeItFlashes) {
  const NamedCase cases[] = {
      {"a hataf under Bet: no guttural rule", "c", {kHatafPatah}, 0x81, kHatafPatah},
      {"hataf segol under Bet", "c", {kHatafSegol}, 0x81, kHatafSegol},
      {"the same key again takes it off", "c", {kQamats, kQamats}, 0x81, kNoMark},
      {"another vowel takes the place", "c", {kQamats, kPatah}, 0x81, kPatah},
      {"the dagesh before the vowel", "c", {kDageshMark, kQamats, kPatah}, 0x81, kPatah | 1},
      {"the dagesh after the vowel", "c", {kQamats, kDageshMark}, 0x81, kQamats | 1},
      {"the dagesh off again", "c", {kQamats, kDageshMark, kDageshMark}, 0x81, kQamats},
      {"shuruk: the dagesh in Vav", "u", {kDageshMark}, 0x85, kDageshAlone},
      {"Lamed with holam is formed", "k", {kHolam}, kLamedHolam, kNoMark},
      {"and taken apart by holam again", "k", {kHolam, kHolam}, 0x8C, kNoMark},
      {"or by another vowel", "k", {kHolam, kQamats}, 0x8C, kQamats},
      {"its dagesh kept", "k", {kDageshMark, kHolam}, kLamedHolam, kDageshAlone},
      {"Kaph Sofit with sheva", "l", {kSheva}, kKaphSofitSheva, kNoMark},
      {"Kaph Sofit with qamats", "l", {kQamats}, kKaphSofitQamats, kNoMark},
      {"then a separate qamats", "l", {kSheva, kQamats}, 0x8A, kQamats},
      {"Shin dot", "a", {kShinDotMark}, kShinRightDot, kNoMark},
      {"Sin dot at once", "a", {kSinDotMark}, kShinLeftDot, kNoMark},
      {"Sin dot in place of the Shin dot", "a", {kShinDotMark, kSinDotMark}, kShinLeftDot, kNoMark},
      {"the Shin dot off again", "a", {kShinDotMark, kShinDotMark}, 0x99, kNoMark},
      {"a dot keeps the vowel", "a", {kQamats, kSinDotMark}, kShinLeftDot, kQamats},
      {"a dot on Bet", "c", {kShinDotMark}, 0x81, kNoMark, 1},
      {"a dagesh on Aleph", "t", {kDageshMark}, 0x80, kNoMark, 1},
      {"a dagesh on a final Mem", "o", {kQamats, kDageshMark}, 0x8D, kQamats, 1},
      {"a mark after a space", "c ", {kQamats}, ' ', kNoMark, 1},
      {"a mark after a digit", "7", {kPatah}, '7', kNoMark, 1},
  };
  BufferScreen screen;
  for (const NamedCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string keys = c.keys;
    screen.fill({{keys}});
    const int col = static_cast<int>(keys.size());
    screen.go_to(1, col);
    EXPECT_EQ(flashes_during([&] {
                for (const uint8_t mark : c.marks) screen.put_mark(mark);
              }),
              c.flashes);
    EXPECT_EQ(screen.line(1).text[col - 1], c.letter);
    EXPECT_EQ(screen.line(1).vowels[col - 1], c.vowel);
    EXPECT_EQ(screen.cursor().col, col);
    screen.expect_invariants();
  }

  // At column 0 there is no letter to take a mark.
  screen.fill({{"c"}});
  EXPECT_EQ(flashes_during([&] { screen.put_mark(kQamats); }), 1);
  EXPECT_EQ(screen.line(1).vowels[0], kNoMark);

  // Raish shows a dagesh in the block letters only.
  for (const bool script : {false, true}) {
    hebrew::select_screen_font(script ? &hebrew::script_font : &hebrew::block_font);
    screen.fill({{"r"}});
    screen.go_to(1, 1);
    EXPECT_EQ(flashes_during([&] { screen.put_mark(kDageshMark); }), script ? 1 : 0);
  }
  hebrew::reset_screen_font();
}

}  // namespace
