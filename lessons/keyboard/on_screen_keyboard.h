// SPDX-License-Identifier: GPL-2.0-or-later
// The on-screen keyboard: a picture of the three letter rows, the space bar
// and the Enter key across the lower part of the screen, whose keys light up
// and blink to show the learner which key to press.
#pragma once

#include <cstdint>

#include "toolkit/key_input.h"

namespace lessons {

// Places the picture (position 0 to 10: tenths of the way down the free
// height on VGA; on EGA always at the bottom, lifted by a line of kit text
// below 10), draws it or puts back its cached image, and hands back its top
// and bottom. With redraw set the cache is used only when the key records
// already describe a picture at the same top.
void draw_keyboard(int position, int& top, int& bottom, bool redraw);
// The top of the picture as last placed.
int keyboard_top();
// The top of the picture the key records were made for (the last one drawn
// key by key); a picture put back from the cache may stand elsewhere.
int key_records_top();
// The top of row 0 to 3 of the keys of the picture as last placed.
int key_row_top(int row);

// Rings the key of a printable character in the highlight colour, or puts
// its normal ring back.
void highlight_key(uint8_t character, bool on);
// Redraws the key with its Hebrew label hidden; the Latin label stays.
void hide_key_letter(uint8_t character);
class LineRecording;
// Blinks the key of character until the learner types that key; any other
// key sounds a low tone. Each key typed goes into the recording, when one
// is given, as asked at one place from the moment the blinking starts.
void wait_for_typed_key(uint8_t character, LineRecording* recording = nullptr);
// Blinks the key of character until any key is pressed, then reads it.
toolkit::Key blink_until_input(uint8_t character);
// Blinks all keys of a string together for about duration_ms; a waiting key
// cuts the waits short and is left for the caller.
void blink_keys(const char* characters, int duration_ms);
// Shows a message in a box just above the picture until a key is waiting.
// A second line, when given, goes under it.
void show_keyboard_hint(const char* message, const char* second_line = nullptr);

void reset_on_screen_keyboard();

}  // namespace lessons
