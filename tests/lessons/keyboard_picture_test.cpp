// SPDX-License-Identifier: GPL-2.0-or-later
// The keyboard picture: where it goes, the key records it registers, the
// rings of highlighted keys and the picture cache keyboard.bmp.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "display/keyboard_map.h"
#include "lessons/keyboard/key_caps.h"
#include "lessons/keyboard/key_drawing.h"
#include "lessons/keyboard/keyboard_style.h"
#include "tests/lessons/lesson_fixture.h"
#include "toolkit/color_set.h"

namespace {

using lessons::draw_keyboard;
using lessons::key_of;
using lessons_test::LessonScreen;

// Checks that three things agree: the pixels of the keyboard picture, the key records registered
// while drawing it, and the cache file keyboard.bmp. draw_keyboard takes a position and returns
// the top and bottom rows through its reference arguments. Its last argument, when true, asks for
// a picture with valid key records; when false, the cached image alone will do. The count of full
// drawings tells the tests whether the picture was drawn key by key or came from the file.
// start_over clears screen and records between two drawings but keeps the file, which imitates a
// second run.
struct Placement {
  bool ega;
  int position;
  int top;
  int bottom;
};

TEST(KeyboardPlacement, TopAndBottomOnEachScreen) {
  // The picture spans 200 rows on VGA (279 to 479) and 141 on EGA (208 to 349). Position 10 puts
  // it at the bottom edge and 9 a little higher. Position 0 is the top of the screen on VGA but
  // equals position 9 on EGA.
  const Placement cases[] = {
      {false, 10, 279, 479}, {false, 9, 251, 451}, {false, 0, 0, 200},
      {true, 10, 208, 349},  {true, 9, 198, 339},  {true, 0, 198, 339},
  };
  for (const Placement& c : cases) {
    LessonScreen screen("placement", c.ega);
    // Starting from -1, a value the call fails to set cannot pass for a row.
    int top = -1, bottom = -1;
    draw_keyboard(c.position, top, bottom, true);
    EXPECT_EQ(top, c.top) << "ega " << c.ega << " position " << c.position;
    EXPECT_EQ(bottom, c.bottom) << "ega " << c.ega << " position " << c.position;
    EXPECT_EQ(lessons::keyboard_top(), c.top);
    EXPECT_EQ(lessons::key_size.height, c.ega ? 30 : 36);
  }
}

TEST(KeyRecords, ThePictureRegistersItsKeysInDrawingOrder) {
  LessonScreen screen("records");
  int top = 0, bottom = 0;
  draw_keyboard(10, top, bottom, true);
  ASSERT_EQ(lessons::key_cap_count(), 37);
  struct Expected {
    int index;
    uint8_t character;
    int x, y;
  };
  // Keys stand 44 pixels apart in both directions, and a row starts 16 further right than the one
  // above. So record 11 is at 16 + 11 * 44 = 500, and record 32 at 48 + 9 * 44 = 444. The first
  // row lies 8 below the top at 279.
  const Expected cases[] = {
      {0, 'Q', 16, 287},  {11, '}', 500, 287},  {12, 'A', 32, 331},  {22, '"', 472, 331},
      {23, 'Z', 48, 375}, {32, '?', 444, 375},  {33, ' ', 112, 419}, {34, 2, 432, 419},
      {35, 0, 488, 375},  {36, '\r', 516, 331},
  };
  for (const Expected& e : cases) {
    const lessons::KeyCap& cap = lessons::key_cap(e.index);
    EXPECT_EQ(cap.character, e.character) << "record " << e.index;
    EXPECT_EQ(cap.x, e.x) << "record " << e.index;
    EXPECT_EQ(cap.y, e.y) << "record " << e.index;
  }
}

TEST(KeyRecords, EveryCharacterFindsTheKeyThatTypesItWithItsHebrewLabel) {
  LessonScreen screen("lookup");
  int top = 0, bottom = 0;
  draw_keyboard(9, top, bottom, true);
  struct Lookup {
    uint8_t typed;
    uint8_t key;    // the character the key carries, 255 for none
    uint8_t label;  // the display code it shows
  };
  // Records carry the capital or shifted character, and the lookup brings small letters and
  // unshifted signs to it. The bracket is an exception: { has a record, [ finds none.
  const Lookup cases[] = {
      {'q', 'Q', '/'},
      {'Q', 'Q', '/'},
      {'w', 'W', '\''},
      {'a', 'A', keymap::kShin},
      {'A', 'A', keymap::kShin},
      {'"', '"', ','},
      {'\'', '"', ','},
      {'<', '<', keymap::kTav},
      {',', '<', keymap::kTav},
      {'>', '>', keymap::kTsadikSofit},
      {'.', '>', keymap::kTsadikSofit},
      {'?', '?', '.'},
      {'/', '?', '.'},
      {':', ':', keymap::kPeySofit},
      {';', ':', keymap::kPeySofit},
      {'{', '{', '{'},
      {' ', ' ', ' '},
      {'\r', '\r', '\r'},
      {0, 0, 0},
      {2, 2, 2},
      {'1', 255, 0},
      {'[', 255, 0},
  };
  for (const Lookup& c : cases) {
    const lessons::KeyCap* cap = key_of(c.typed);
    // Nothing further to compare, as there is no record to read from.
    if (c.key == 255) {
      EXPECT_EQ(cap, nullptr) << "typed " << int(c.typed);
      continue;
    }
    ASSERT_NE(cap, nullptr) << "typed " << int(c.typed);
    EXPECT_EQ(cap->character, c.key) << "typed " << int(c.typed);
    EXPECT_EQ(cap->label, c.label) << "typed " << int(c.typed);
  }
}

TEST(KeyRecords, AThirtyNinthRegistrationIsIgnored) {
  LessonScreen screen("overflow");
  int top = 0, bottom = 0;
  draw_keyboard(10, top, bottom, true);
  lessons::add_key(600, 10, '[');  // the 38th
  lessons::add_key(600, 20, '1');  // the 39th
  // The picture brings 37 records, so [ takes the last of 38 places and 1 is dropped without
  // disturbing the others.
  EXPECT_EQ(lessons::key_cap_count(), lessons::kMaxKeyCaps);
  ASSERT_NE(key_of('['), nullptr);
  EXPECT_EQ(key_of('1'), nullptr);
}

// The left edge of the key of character, halfway down: outline, then inner ring.
int left_edge(const LessonScreen& screen, uint8_t character, int offset) {
  // The character must have a record, since the pointer is used unchecked. Half the current key
  // height is 18 on VGA and 15 on EGA.
  const lessons::KeyCap* cap = key_of(character);
  return screen.pixel(cap->x + offset, cap->y + lessons::key_size.height / 2);
}

TEST(KeyHighlight, ARingTwoPixelsWideInTheHighlightColourComesAndGoes) {
  LessonScreen screen("highlight");
  int top = 0, bottom = 0;
  draw_keyboard(9, top, bottom, true);
  // The space bar is tried along with a letter key because its size differs.
  for (uint8_t c : {uint8_t('f'), uint8_t(' ')}) {
    lessons::highlight_key(c, true);
    EXPECT_EQ(left_edge(screen, c, 0), 12) << c;
    EXPECT_EQ(left_edge(screen, c, 1), 12) << c;
    // The ring covers the outline and the first pixel of the face; the third pixel keeps the face
    // colour 2. Taking the ring away must restore both, 10 for the outline and 2 for the face.
    EXPECT_EQ(left_edge(screen, c, 2), 2) << c;
    lessons::highlight_key(c, false);
    EXPECT_EQ(left_edge(screen, c, 0), 10) << c;
    EXPECT_EQ(left_edge(screen, c, 1), 2) << c;
  }
  EXPECT_EQ(kit::getcolor(), 15) << "the kit's colour is put back";
}

TEST(KeyHighlight, CharactersOutsideThePrintableRangeLightNothing) {
  LessonScreen screen("highlight-range");
  int top = 0, bottom = 0;
  draw_keyboard(9, top, bottom, true);
  const platform::Frame before = platform::frame();
  // Enter, 0 and 2 do have records in the picture and are still refused. 31 and 127 lie just
  // outside the printable range of 32 to 126.
  for (uint8_t c : {uint8_t('\r'), uint8_t(0), uint8_t(2), uint8_t(31), uint8_t(127)}) {
    lessons::highlight_key(c, true);
  }
  EXPECT_EQ(std::memcmp(before.pixels, platform::frame().pixels, sizeof before.pixels), 0);
}

// The pixels of the Hebrew label colour inside the key of character.
int label_pixels(const LessonScreen& screen, uint8_t character) {
  const lessons::KeyCap* cap = key_of(character);
  int n = 0;
  // Begins one pixel inside the key to leave out its top and left outline.
  for (int y = cap->y + 1; y < cap->y + lessons::key_size.height; ++y) {
    for (int x = cap->x + 1; x < cap->x + lessons::key_size.width; ++x) {
      n += screen.pixel(x, y) == lessons::keyboard_style().hebrew_label_color;
    }
  }
  return n;
}

TEST(HideKeyLetter, TheHebrewLabelGoesAndComesBackWithTheNormalColours) {
  LessonScreen screen("hide");
  int top = 0, bottom = 0;
  draw_keyboard(9, top, bottom, true);
  const int shown = label_pixels(screen, 'j');
  // Guards the check for zero below, which would prove nothing if the label had not been visible
  // to begin with.
  ASSERT_GT(shown, 20);
  const lessons::KeyCap* cap = key_of('j');
  const int latin = screen.pixel(cap->x + 5, cap->y + 5);
  lessons::hide_key_letter('j');
  EXPECT_EQ(label_pixels(screen, 'j'), 0);
  EXPECT_EQ(screen.pixel(cap->x + 5, cap->y + 5), latin) << "the Latin label stays";
  int text = 0, background = 0;
  // Hiding must not leave its own text colours behind, or the next Hebrew text would be drawn in
  // them.
  hebrew::get_text_colors(text, background);
  EXPECT_EQ(text, 14);
  EXPECT_EQ(background, 2);
  lessons::draw_key('j', lessons::kFaceAndLabels);
  EXPECT_EQ(label_pixels(screen, 'j'), shown);

  const platform::Frame before = platform::frame();
  // No key carries 1, so the call must leave the screen as it is.
  lessons::hide_key_letter('1');
  EXPECT_EQ(std::memcmp(before.pixels, platform::frame().pixels, sizeof before.pixels), 0);
}

// --- The picture cache ---

std::string cache_path(const LessonScreen& screen) {
  return screen.dir() + "keyboard.bmp";
}

std::string frame_pixels() {
  const platform::Frame& f = platform::frame();
  // The length is passed explicitly because colour 0 is a zero byte, at which a plain C string
  // would end.
  return std::string(reinterpret_cast<const char*>(f.pixels), f.width * f.height);
}

// Forgets the picture on screen and the key records, as a new run would.
void start_over() {
  lessons::reset_on_screen_keyboard();
  kit::cleardevice();
}

TEST(KeyboardCache, TheFirstDrawingWritesTheCacheAndLaterOnesPutItBack) {
  LessonScreen screen("cache");
  int top = 0, bottom = 0;
  draw_keyboard(10, top, bottom, true);
  const std::string drawn = frame_pixels();
  const std::string file = harness::read_text_file(cache_path(screen));
  ASSERT_EQ(file.size(), 24u + kit::imagesize(0, 279, 611, 479));
  EXPECT_EQ(file.substr(0, 4), std::string("\x20\x00\x24\x00", 4)) << "key width 32, height 36";
  EXPECT_EQ(file.substr(20, 2), std::string("\x00\x00", 2)) << "block letters";
  const uint32_t n = static_cast<uint8_t>(file[22]) | static_cast<uint8_t>(file[23]) << 8;
  EXPECT_EQ(n, kit::imagesize(0, 279, 611, 479));
  EXPECT_EQ(screen.keyboard_drawings(), 1);

  // Same top, records valid: the cached image comes back.
  kit::cleardevice();
  draw_keyboard(10, top, bottom, true);
  EXPECT_EQ(screen.keyboard_drawings(), 1);
  EXPECT_EQ(frame_pixels(), drawn);

  // Without the redraw flag the cache serves any top, records or not.
  start_over();
  draw_keyboard(9, top, bottom, false);
  EXPECT_EQ(screen.keyboard_drawings(), 1) << "not drawn again";
  EXPECT_EQ(screen.pixel(20, 251 + 20), drawn[(279 + 20) * 640 + 20]);

  // A new run that needs the records draws in full but leaves the valid file alone.
  const auto written = std::filesystem::last_write_time(cache_path(screen));
  start_over();
  draw_keyboard(10, top, bottom, true);
  EXPECT_EQ(screen.keyboard_drawings(), 2);
  EXPECT_EQ(std::filesystem::last_write_time(cache_path(screen)), written);
  EXPECT_EQ(harness::read_text_file(cache_path(screen)), file);
}

TEST(KeyboardCache, AnotherColourSetOrScreenFontMakesTheCacheInvalid) {
  LessonScreen screen("cache-colours");
  int top = 0, bottom = 0;
  draw_keyboard(10, top, bottom, false);
  toolkit::use_color_set({1, 9, 13, 11});
  draw_keyboard(10, top, bottom, false);
  EXPECT_EQ(screen.keyboard_drawings(), 2);
  std::string file = harness::read_text_file(cache_path(screen));
  EXPECT_EQ(file.substr(4, 6), std::string("\x01\x00\x09\x00\x0d\x00", 6));
  EXPECT_EQ(file[12], 11);
  EXPECT_EQ(left_edge(screen, 'f', 0), 9);

  hebrew::select_screen_font(&hebrew::script_font);
  draw_keyboard(10, top, bottom, false);
  EXPECT_EQ(screen.keyboard_drawings(), 3);
  file = harness::read_text_file(cache_path(screen));
  EXPECT_EQ(file.substr(20, 2), std::string("\x01\x00", 2));
  draw_keyboard(10, top, bottom, false);
  EXPECT_EQ(screen.keyboard_drawings(), 3);
}

TEST(KeyboardCache, EgaAndVgaRunsRewriteTheCacheInTurn) {
  std::string vga_file;
  {
    LessonScreen screen("cache-screens");
    int top = 0, bottom = 0;
    draw_keyboard(10, top, bottom, false);
    vga_file = harness::read_text_file(cache_path(screen));
  }
  // The scratch folder is made afresh, so the VGA file is put back by hand.
  LessonScreen screen("cache-screens", true);
  harness::write_text_file(cache_path(screen), vga_file);
  int top = 0, bottom = 0;
  draw_keyboard(10, top, bottom, false);
  EXPECT_EQ(screen.keyboard_drawings(), 1);
  const std::string ega_file = harness::read_text_file(cache_path(screen));
  EXPECT_EQ(ega_file.substr(2, 2), std::string("\x1e\x00", 2)) << "key height 30";
  EXPECT_EQ(ega_file.size(), 24u + kit::imagesize(0, 208, 611, 349));
}

// Damage done to a valid cache file.
struct Damage {
  const char* what;
  // The contents are passed by value, so a damage can edit its copy while the test keeps the valid
  // file for comparison.
  std::string (*apply)(std::string valid);
};

// The offsets follow the file layout: style words from 4, the script flag at 20, the image size at
// 22, then the image, which begins with its width at 24 and height at 26. Sizes are tampered with
// as well as lengths, since a wrong one could lead reading or drawing astray.
const Damage kDamages[] = {
    {"empty", [](std::string) { return std::string(); }},
    {"ten bytes", [](std::string f) { return f.substr(0, 10); }},
    {"header only", [](std::string f) { return f.substr(0, 24); }},
    {"image cut short", [](std::string f) { return f.substr(0, f.size() - 1); }},
    {"size word too large",
     [](std::string f) {
       f[22] = '\xff';
       f[23] = '\xff';
       return f;
     }},
    {"size word too small",
     [](std::string f) {
       // The file is cut to 24 + 8 = 32 bytes to match the false size of 8. Length and size word
       // agree, and the size has to be checked against the picture itself.
       f[22] = 8;
       f[23] = 0;
       return f.substr(0, 32);
     }},
    {"image wider than the picture",
     [](std::string f) {
       // The two bytes make a width of 0x7fff, or 32767, while size word and file length stay
       // correct.
       f[24] = '\xff';
       f[25] = '\x7f';
       return f;
     }},
    {"image of another height",
     [](std::string f) {
       f[26] = 1;
       f[27] = 0;
       return f;
     }},
    {"another style",
     [](std::string f) {
       f[4] = 5;
       return f;
     }},
    {"script flag set",
     [](std::string f) {
       f[20] = 1;
       return f;
     }},
};

TEST(KeyboardCache, ADamagedCacheIsDrawnAfreshAndRewritten) {
  for (const Damage& damage : kDamages) {
    LessonScreen screen("cache-damage");
    int top = 0, bottom = 0;
    draw_keyboard(10, top, bottom, false);
    const std::string drawn = frame_pixels();
    const std::string valid = harness::read_text_file(cache_path(screen));
    harness::write_text_file(cache_path(screen), damage.apply(valid));
    start_over();
    draw_keyboard(10, top, bottom, false);
    EXPECT_EQ(screen.keyboard_drawings(), 2) << damage.what;
    EXPECT_TRUE(frame_pixels() == drawn) << damage.what;
    EXPECT_TRUE(harness::read_text_file(cache_path(screen)) == valid) << damage.what;
  }
}

TEST(KeyboardCache, WithoutMemoryForTheImageThePictureIsDrawnAndNoCacheWritten) {
  LessonScreen screen("cache-memory");
  platform::set_memory_budget(1000);
  int top = 0, bottom = 0;
  draw_keyboard(10, top, bottom, false);
  EXPECT_EQ(screen.keyboard_drawings(), 1);
  EXPECT_EQ(left_edge(screen, 'f', 0), 10);
  EXPECT_FALSE(std::filesystem::exists(cache_path(screen)));
}

}  // namespace
