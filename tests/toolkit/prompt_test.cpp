// SPDX-License-Identifier: GPL-2.0-or-later
// The answer dialog and the message boxes through key scripts on the
// headless screen. A refused key flashes the background red for 200 ms of the
// virtual clock, so the flashes are counted from the time a dialog took.
// A dialog drops the keys typed before it opened, so every script lets a
// moment pass before its first key, as a person would.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "display/kit.h"
#include "platform/platform.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/color_set.h"
#include "toolkit/key_input.h"
#include "toolkit/message_fit.h"
#include "toolkit/prompt.h"
#include "toolkit/toolkit_style.h"

namespace {

using toolkit_test::paint_screen;
using toolkit_test::Script;
using toolkit_test::shot_pixel;
using toolkit_test::ToolkitScreen;

// Dividing the time taken by this gives the number of flashes. The integer division drops the 50
// ms wait at the start of a script: one refused key takes 250 ms and 250 / 200 is 1, four take 850
// ms and give 4.
constexpr int kFlashMs = 200;

struct Answered {
  std::string answer;
  int flashes;
  toolkit::ScreenRestore restore;
};

// field_length counts cells including the one for the terminating zero, so a length of 4 takes
// three characters. It must not exceed the 64 bytes of buffer, and start has to fit too, since
// strcpy checks nothing.
Answered answer_prompt(const char* question, const char* start, int field_length,
                       const std::string& keys) {
  Script script("prompt", "wait 50\n" + keys);
  ToolkitScreen screen(false, script.path);
  char buffer[64] = {};
  std::strcpy(buffer, start);
  const int64_t before = platform::now_ms();
  const toolkit::ScreenRestore restore = toolkit::prompt_answer(question, buffer, field_length);
  const int64_t took = platform::now_ms() - before;
  return {buffer, static_cast<int>(took / kFlashMs), restore};
}

TEST(PromptAnswer, EditingKeys) {
  struct Case {
    const char* what;
    const char* start;
    int field_length;
    const char* keys;
    const char* answer;
    int flashes;
  };
  // In the case with four refusals the cursor starts at 0, where Backspace and Left are refused.
  // End goes to the B and the first Right to the cell after it, which is allowed, as that is where
  // an answer grows; the second Right and Del are then refused.
  const Case cases[] = {
      {"the exit question: a letter replaces the Y, a second is refused", "Y", 2,
       "type n\ntype o\nkey Enter\n", "n", 1},
      {"Enter keeps the suggested answer", "Y", 2, "key Enter\n", "Y", 0},
      {"typing overwrites, it never inserts", "ABC", 10, "type x\nkey Enter\n", "xBC", 0},
      {"typing past the end makes the answer longer", "AB", 10,
       "key End\nkey Right\ntype cd\nkey Enter\n", "ABcd", 0},
      {"Home then End goes onto the last character", "ABC", 10,
       "key Right\nkey Home\nkey End\ntype D\nkey Enter\n", "ABD", 0},
      {"End on an empty answer stays at the first cell", "", 10, "key End\ntype x\nkey Enter\n",
       "x", 0},
      {"Backspace takes the character left of the cursor", "ABC", 10,
       "key Right\nkey Right\nkey Backspace\nkey Enter\n", "AC", 0},
      {"Del takes the character under the cursor", "ABC", 10, "key Right\nkey Del\nkey Enter\n",
       "AC", 0},
      {"refused at the edges: Backspace and Left at 0, Right and Del at the end", "AB", 10,
       "key Backspace\nkey Left\nkey End\nkey Right\nkey Right\nkey Del\nkey Enter\n", "AB", 4},
      {"control characters, characters above 126 and other extended keys are refused", "AB", 10,
       "key Tab\nkey Ctrl+A\nkey F1\nkey PgUp\nkey Ins\nkey Enter\n", "AB", 5},
      {"a full field refuses the next character", "", 4, "type abcd\nkey Enter\n", "abc", 1},
      {"Esc empties the answer", "ABC", 10, "type x\nkey Esc\n", "", 0},
  };
  for (const Case& c : cases) {
    const Answered out = answer_prompt("Name? ", c.start, c.field_length, c.keys);
    EXPECT_EQ(out.answer, c.answer) << c.what;
    EXPECT_EQ(out.flashes, c.flashes) << c.what;
    EXPECT_EQ(out.restore, toolkit::ScreenRestore::kRestored) << c.what;
  }
}

TEST(PromptAnswer, AQuestionTooWideForTheScreenShortensTheField) {
  // 60 characters leave room for 16 cells (15 characters) of the 20 asked for.
  const std::string question(60, 'q');
  const Answered out =
      answer_prompt(question.c_str(), "", 20, "type abcdefghijklmnopq\nkey Enter\n");
  EXPECT_EQ(out.answer, "abcdefghijklmno");
  EXPECT_EQ(out.flashes, 2);
  // Wider than the screen: the question is cut at its end, and the field
  // keeps room for the answer offered.
  const std::string too_wide(90, 'q');
  EXPECT_EQ(answer_prompt(too_wide.c_str(), "AB", 20, "type x\nkey Enter\n").answer, "xB");
}

TEST(FitPathInText, ALongPathGivesWayInItsMiddle) {
  ToolkitScreen screen(false, "");
  const std::string message =
      "File \"/usr/share/kaviron/a-folder-of-a-long-installation/LESSON4.KAV\" not found ";
  const int cell = kit::textwidth("x");
  const struct {
    const char* what;
    std::string text;
    int room_cells;
    std::string fitted;
  } cases[] = {
      {"a text that fits is left alone", message, 90, message},
      {"the path's head gives way from its end", message, 50,
       "File \"/usr/share/kaviro.../LESSON4.KAV\" not found "},
      {"down to nothing of the head", message, 33, "File \".../LESSON4.KAV\" not found "},
      {"then the words after it, from their end", message, 30, "File \".../LESSON4.KAV\" not ..."},
      {"a text without a path is left alone", std::string(100, 'q'), 20, std::string(100, 'q')},
      {"a choice is no path", "Open it? " + std::string(60, 'q') + " (Y/N) ", 20,
       "Open it? " + std::string(60, 'q') + " (Y/N) "},
      {"the longest of two paths", "Copy /a/b to /usr/share/kaviron/FONTS/LJ2.ESC now", 36,
       "Copy /a/b to /usr/sha.../LJ2.ESC now"},
      {"punctuation after the quotes is the message's",
       "Error during printing to \"/dev/usb/a-long-name/lp0\": No such file or directory ", 60,
       "Error during printing to \".../lp0\": No such file or direc..."},
  };
  for (const auto& c : cases) {
    const std::string fitted = toolkit::fit_path_in_text(c.text, c.room_cells * cell);
    EXPECT_EQ(fitted, c.fitted) << c.what;
    if (c.fitted != c.text) {
      EXPECT_LE(kit::textwidth(fitted.c_str()), c.room_cells * cell) << c.what;
    }
  }
}

TEST(FitTextLines, AMessageTooWideForALineGoesOnOverASecond) {
  ToolkitScreen screen(false, "");
  const int cell = kit::textwidth("x");
  using Lines = std::vector<std::string>;
  const std::string lp = "Error during printing to \"cups:office\": lp took nothing ";
  const std::string device =
      "Error during printing to \"/dev/usb/a-long-name/lp0\": No such file or directory ";
  const struct {
    const char* what;
    std::string text;
    int room_cells;
    Lines lines;
  } cases[] = {
      {"a text that fits is left alone", lp, 60, {lp}},
      {"a path that gives way in its head makes it fit, the reason whole",
       device,
       70,
       {"Error during printing to \"/dev/usb.../lp0\": No such file or directory "}},
      {"broken after the colon: the reason is a line of its own",
       lp,
       40,
       {"Error during printing to \"cups:office\":", "lp took nothing "}},
      {"the path whole on two lines rather than shortened",
       device,
       55,
       {"Error during printing to \"/dev/usb/a-long-name/lp0\":", "No such file or directory "}},
      {"without a colon, at the last space that leaves the first line fitting",
       "one two three four five six seven ",
       20,
       {"one two three four", "five six seven "}},
      {"a colon that leaves a line too wide is no place to break",
       "a: bbbbbbbbbbbbbbbbbbbb ccc dd ",
       25,
       {"a: bbbbbbbbbbbbbbbbbbbb", "ccc dd "}},
      {"too long for two lines: the second is cut at its end",
       "one two three four five six seven eight nine ten ",
       20,
       {"one two three four", "five six seven e... "}},
      {"no space to break at: cut at its end",
       std::string(30, 'q') + " ",
       20,
       {std::string(16, 'q') + "... "}},
  };
  for (const auto& c : cases) {
    const Lines lines = toolkit::fit_text_lines(c.text, c.room_cells * cell);
    EXPECT_EQ(lines, c.lines) << c.what;
    for (const std::string& line : lines) {
      EXPECT_LE(kit::textwidth(line.c_str()), c.room_cells * cell) << c.what << ": " << line;
    }
  }
}

TEST(ShowMessage, AMessageWithALongPathStaysOnTheScreen) {
  Script script("message-long-path", "wait 1500\nshot $DIR/long.png\nkey Enter\n");
  ToolkitScreen screen(false, script.path);
  toolkit::geometry.origin_x += 60;  // two menus open beneath it
  toolkit::show_message(
      "File \"/usr/share/kaviron/a-folder-of-a-long-installation/LESSON4.KAV\" not found ");
  EXPECT_EQ(harness::compare_with_golden(script.dir + "long.png", "toolkit_message_long_path"), "");
}

TEST(PromptAnswer, AnOfferedAnswerLongerThanTheFieldIsKeptWholeAndNotDrawnPastIt) {
  // 60 characters of question and 60 offered: the field gets half the
  // screen, the answer stays as it is, and End goes to the last cell that
  // takes a character, inside the field.
  const std::string question(60, 'q');
  const std::string offered = "/home/ann/a/long/folder/name/of/an/installed/copy/of/it/xyz";
  EXPECT_EQ(answer_prompt(question.c_str(), offered.c_str(), 70, "key Enter\n").answer, offered);
  const std::string typed =
      answer_prompt(question.c_str(), offered.c_str(), 70, "key End\ntype Z\nkey Enter\n").answer;
  ASSERT_EQ(typed.size(), offered.size());
  const size_t changed = typed.find('Z');
  ASSERT_NE(changed, std::string::npos);
  EXPECT_LT(changed, offered.size() - 10) << "the field ends well before the answer";
  EXPECT_EQ(typed.substr(changed + 1), offered.substr(changed + 1));
}

TEST(PromptAnswer, ShorteningNeverLetsTheFieldGrowPastTheBuffer) {
  // The box overhangs the screen by 5 pixels: a field of 2 cells must stay at 2.
  const std::string question(73, 'q');
  // The a overwrites the Y; the b finds no cell left beside the terminator and flashes once.
  const Answered out = answer_prompt(question.c_str(), "Y", 2, "type ab\nkey Enter\n");
  EXPECT_EQ(out.answer, "a");
  EXPECT_EQ(out.flashes, 1);
}

TEST(PromptAnswer, PutsBackTheScreenOrClearsItWithoutMemory) {
  // A budget of 0 leaves nothing to save the screen into. The dialog still has to take the answer;
  // only the restoring fails, and then the area of the box is cleared to 0.
  for (long budget : {1000000L, 0L}) {
    Script script("prompt-restore", "wait 50\ntype x\nkey Enter\n");
    ToolkitScreen screen(false, script.path);
    paint_screen(5);
    platform::set_memory_budget(budget);
    char answer[8] = "";
    const toolkit::ScreenRestore restore = toolkit::prompt_answer("Name? ", answer, 8);
    // The std::string makes this compare text; two char pointers would be compared by address.
    EXPECT_EQ(answer, std::string("x"));
    EXPECT_EQ(restore,
              budget == 0 ? toolkit::ScreenRestore::kFailed : toolkit::ScreenRestore::kRestored);
    EXPECT_EQ(screen.pixel(60, 30), budget == 0 ? 0 : 5);
    EXPECT_EQ(screen.pixel(600, 400), 5);
    EXPECT_EQ(toolkit::geometry.origin_x, -45);
  }
}

TEST(AskYesNo, OnlyAFirstYOfEitherCaseIsYes) {
  struct Case {
    const char* keys;
    bool yes;
  };
  // Enter alone is yes because the dialog opens with a suggested answer that counts as yes. Del
  // removes that answer and Esc empties it, and an empty answer is no.
  for (const Case& c : {Case{"key Enter\n", true}, Case{"type y\nkey Enter\n", true},
                        Case{"type n\nkey Enter\n", false}, Case{"key Del\nkey Enter\n", false},
                        Case{"key Esc\n", false}}) {
    Script script("yes-no", std::string("wait 50\n") + c.keys);
    ToolkitScreen screen(false, script.path);
    EXPECT_EQ(toolkit::ask_yes_no("Sure (Y/N)? "), c.yes) << c.keys;
  }
}

TEST(ShowMessage, EnterConfirmsAndEscOrARemovedSpaceCancels) {
  struct Case {
    const char* keys;
    bool confirmed;
    int flashes;
  };
  // Enter confirms only while the field still holds its space: Del takes the space out, so the
  // Enter after it no longer confirms. A typed letter is refused with one flash and leaves the
  // space in place.
  for (const Case& c :
       {Case{"key Enter\n", true, 0}, Case{"key Esc\n", false, 0},
        Case{"key Del\nkey Enter\n", false, 0}, Case{"type a\nkey Enter\n", true, 1}}) {
    Script script("message", std::string("wait 50\n") + c.keys);
    ToolkitScreen screen(false, script.path);
    const int64_t before = platform::now_ms();
    EXPECT_EQ(toolkit::show_message("Disk full ") == toolkit::MessageAnswer::kEnter, c.confirmed)
        << c.keys;
    EXPECT_EQ((platform::now_ms() - before) / kFlashMs, c.flashes) << c.keys;
  }
}

// How many pixels of a colour the message's text has in a screenshot of the
// dialog at the origin.
int text_pixels(const std::string& png, const char* message, int color) {
  const toolkit::ToolkitGeometry& g = toolkit::geometry;
  const int left = g.side_pad + g.gap + g.corner_radius + g.corner_radius / 2;
  const int middle = g.gap + g.item_height / 2;
  harness::IndexedImage image;
  if (!harness::read_indexed_png(png, image)) return -1;
  int n = 0;
  for (int y = middle - 6; y <= middle + 6; ++y) {
    for (int x = left; x < left + kit::textwidth(message); ++x) {
      n += image.pixels[static_cast<size_t>(y) * image.width + x] == color;
    }
  }
  return n;
}

TEST(ShowMessage, YellowTextOnARedFillAndRedOtherwise) {
  struct Case {
    uint8_t fill;
    int label_during;
  };
  for (const Case& c : {Case{4, 14}, Case{12, 14}, Case{2, 4}, Case{1, 4}}) {
    Script script("message-colour", "wait 1500\nshot $DIR/during.png\nkey Enter\n");
    ToolkitScreen screen(false, script.path);
    toolkit::use_color_set({c.fill, 10, 12, 7});
    toolkit::show_message("Message ");
    // The fills 4 and 12 switch the text to 14, the others to 4. The set's own label colour, 7,
    // must not appear in the picture, and it has to be back in the set once the dialog has closed.
    EXPECT_GT(text_pixels(script.dir + "during.png", "Message ", c.label_during), 20)
        << "fill " << c.fill;
    EXPECT_EQ(text_pixels(script.dir + "during.png", "Message ", 7), 0) << "fill " << c.fill;
    EXPECT_EQ(toolkit::color_set().label, 7);
    // The colour set is shared state, so leaving this one in use would carry over to what runs
    // next.
    toolkit::reset_color_set();
  }
}

// The top-left inside of the help box under a dialog at the origin.
int help_box_pixel(const std::string& png, const char* message, const char* line1,
                   const char* line2) {
  const toolkit::ToolkitGeometry& g = toolkit::geometry;
  const int w = kit::textwidth(message) + kit::textwidth("x") + 2 * g.corner_radius;
  const int box_width = w + 2 * (g.gap + g.side_pad);
  const int box_height = g.item_height + 2 * g.gap + g.shadow_depth;
  const int help_width =
      std::max(kit::textwidth(line1), kit::textwidth(line2)) + kit::textwidth("xx");
  return shot_pixel(png, std::max((box_width - help_width) / 2, 0) + 1,
                    box_height + kit::textheight("xx") + 1);
}

TEST(ShowMessage, TheHelpBoxComesAfterFiveSecondsOrAtOnceForARetry) {
  const char* message = "Printer not ready ";
  {
    Script script("message-help",
                  "wait 4900\nshot $DIR/early.png\nwait 200\nshot $DIR/late.png\n"
                  "key Enter\n");
    ToolkitScreen screen(false, script.path);
    toolkit::show_message(message);
    const char* l1 = "Read the message and";
    const char* l2 = "confirm with the Enter key";
    EXPECT_EQ(help_box_pixel(script.dir + "early.png", message, l1, l2), 0);
    EXPECT_EQ(help_box_pixel(script.dir + "late.png", message, l1, l2), 8);
  }
  {
    Script script("retry-help", "wait 50\nshot $DIR/at-once.png\nkey Enter\n");
    ToolkitScreen screen(false, script.path);
    EXPECT_EQ(toolkit::show_retry_message(message), toolkit::MessageAnswer::kEnter);
    EXPECT_EQ(
        help_box_pixel(script.dir + "at-once.png", message, "Enter to retry,", "Esc to cancel."),
        8);
  }
}

// A global, because the periodic callback is a plain function without arguments and has nowhere
// else to keep a count.
int g_callback_runs = 0;
void count_callback() {
  ++g_callback_runs;
}

TEST(ShowMessageLowMemory, SavesIntoTheReserveReadsTheKeyboardAndAllocatesNothing) {
  const char* message = "Error: \"drive not ready\" on /media/usb";
  Script script("low-memory", "wait 50\nshot $DIR/at-once.png\nwait 3000\nkey Enter\n");
  ToolkitScreen screen(false, script.path);
  paint_screen(5);
  // Static, so the registered pointer stays valid after the test body returns.
  static uint8_t reserve[toolkit::kLowMemoryReserveBytes];
  toolkit::register_low_memory_reserve(reserve);
  platform::set_memory_budget(0);  // the heap has nothing left at all
  g_callback_runs = 0;
  toolkit::set_periodic_callback(count_callback, 1);
  EXPECT_EQ(toolkit::show_message_low_memory(message), toolkit::MessageAnswer::kEnter);
  // The dialog ran for over three seconds with the callback set, so a count of 0 means that this
  // variant does not call it while it waits.
  EXPECT_EQ(g_callback_runs, 0);
  EXPECT_EQ(
      help_box_pixel(script.dir + "at-once.png", message, "Enter to continue,", "Esc to cancel."),
      8);
  // The screen under the box came back from the reserve.
  EXPECT_EQ(screen.pixel(60, 30), 5);
  EXPECT_FALSE(toolkit::use_image_pool);
}

TEST(ShowMessageLowMemory, WithoutAReserveTheAreaIsClearedAndEscCancels) {
  Script script("low-memory-none", "wait 50\nkey Esc\n");
  ToolkitScreen screen(false, script.path);
  paint_screen(5);
  // No reserve is registered here, so the area cannot be saved. The dialog still answers, and
  // closing it clears its own area to 0 and leaves the rest of the screen alone.
  EXPECT_EQ(toolkit::show_message_low_memory("Error: \"write protect\" on / "),
            toolkit::MessageAnswer::kEsc);
  EXPECT_EQ(screen.pixel(60, 30), 0);
  EXPECT_EQ(screen.pixel(600, 400), 5);
}

}  // namespace
