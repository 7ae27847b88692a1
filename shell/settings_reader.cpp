// SPDX-License-Identifier: GPL-2.0-or-later
// Reading the settings file. The file is taken as the program has always read
// it: line by line into a buffer of 40 bytes, so a line longer than 39
// characters is taken in several pieces, each handled as a line of its own.
// A piece is used only when it holds "=", its key (the text before the first
// "=") is one of the known keys, and its value passes that key's test; every
// other piece is ignored and the settings stay as they were.
#include <cstring>

#include "shell/color_sets.h"
#include "shell/settings.h"

namespace shell {

namespace {

// One piece holds at most this many characters (the 40-byte line buffer).
constexpr size_t kPieceLength = 39;
// The end-of-file mark of old DOS text files.
constexpr uint8_t kDosEndOfFile = 0x1A;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// True when the first three characters of value are "YES" (case included).
bool says_yes(const char* value) {
  return std::strncmp(value, "YES", 3) == 0;
}

void read_printer(const char* value, Settings& s) {
  // Three characters are compared, so a two-letter code, whose terminator
  // takes part, matches only a value that ends after its two letters.
  for (int model = 0; model < printing::kPrinterTableSize; ++model) {
    if (!printing::is_printer_choice(model)) continue;
    if (std::strncmp(value, printing::kPrinterCodes[model], 3) == 0) {
      s.printer_model = model;
      return;
    }
  }
}

void read_port(const char* value, Settings& s) {
  if (!is_digit(value[0])) return;
  // The port table has 8 entries; "8" and "9" name no port and are ignored.
  const int port = value[0] - '0';
  if (port < printing::kPrinterPortCount) s.printer_port = port;
}

void read_color_set(const char* value, Settings& s) {
  if (!is_digit(value[0])) return;
  const int index = value[0] - '0';
  s.color_set = index < kColorSetCount ? index : 0;
}

// A number from lowest to highest into setting; a value that does not start
// with a digit leaves it as it is.
void read_bounded_number(const char* value, int lowest, int highest, int& setting) {
  if (!is_digit(value[0])) return;
  // The number is read with saturation, so a long run of digits cannot
  // overflow: any number above the highest gives the highest.
  int number = 0;
  for (const char* p = value; is_digit(*p); ++p) {
    if (number <= highest) number = number * 10 + (*p - '0');
  }
  if (number < lowest) number = lowest;
  if (number > highest) number = highest;
  setting = number;
}

void read_search_pattern(const char* value, Settings& s) {
  size_t length = 0;
  while (length < static_cast<size_t>(editor::kSearchPatternLength) && value[length]) ++length;
  s.search_pattern.assign(value, length);
}

// Reads one piece, a zero-terminated string without its line feed.
void read_piece(char* piece, Settings& s) {
  char* equals = std::strchr(piece, '=');
  if (!equals) return;
  *equals = 0;
  const char* key = piece;
  const char* value = equals + 1;
  if (std::strcmp(key, "Printer") == 0) {
    read_printer(value, s);
  } else if (std::strcmp(key, "Port") == 0) {
    read_port(value, s);
  } else if (std::strcmp(key, "E24DraftMode") == 0) {
    s.draft_mode = says_yes(value);
  } else if (std::strcmp(key, "ColorSet") == 0) {
    read_color_set(value, s);
  } else if (std::strcmp(key, "IsScript") == 0) {
    s.script_font = says_yes(value);
  } else if (std::strcmp(key, "SearchPattern") == 0) {
    read_search_pattern(value, s);
  } else if (std::strcmp(key, "GameLevel") == 0) {
    read_bounded_number(value, game::kLowestGameLevel, game::kHighestGameLevel, s.game_level);
  } else if (std::strcmp(key, "AdaptiveTarget") == 0) {
    read_bounded_number(value, lessons::kLowestTargetWpm, lessons::kHighestTargetWpm,
                        s.course_target_wpm);
  } else if (std::strcmp(key, "TypeMarks") == 0) {
    s.type_marks = says_yes(value);
  }
}

}  // namespace

Settings read_settings(const uint8_t* data, size_t size, const Settings& base) {
  Settings settings = base;
  char piece[kPieceLength + 1];
  size_t length = 0;
  // A byte-order mark, as editors that save UTF-8 may put first, is no part
  // of the first line.
  size_t i = size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF ? 3 : 0;
  bool at_end = false;
  while (!at_end) {
    // The next character as a text-mode read gives it: CR LF becomes LF, and
    // the DOS end-of-file mark ends the file.
    at_end = i >= size || data[i] == kDosEndOfFile;
    if (!at_end) {
      if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
      piece[length++] = static_cast<char>(data[i++]);
    }
    const bool line_end = length > 0 && piece[length - 1] == '\n';
    if (length == kPieceLength || line_end || (at_end && length > 0)) {
      if (line_end) --length;
      piece[length] = 0;
      // A zero byte ends the piece as it ends a C string.
      read_piece(piece, settings);
      length = 0;
    }
  }
  return settings;
}

}  // namespace shell
