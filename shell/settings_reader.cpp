// SPDX-License-Identifier: GPL-2.0-or-later
// Reading the settings file. The file is taken as the program has always read
// it: line by line into a buffer of 40 bytes, so a line longer than 39
// characters is taken in several pieces, each handled as a line of its own.
// A piece is used only when it holds "=", its key (the text before the first
// "=") is one of the known keys, and its value passes that key's test; every
// other piece is ignored and the settings stay as they were.
#include <cstring>
#include <vector>

#include "display/screen_font.h"
#include "editor/search_pattern.h"
#include "game/game_level.h"
#include "platform/files.h"
#include "platform/program_dirs.h"
#include "printing/draft_mode.h"
#include "printing/printer_choice.h"
#include "shell/color_sets.h"
#include "shell/settings_file.h"

namespace shell {

namespace {

// One piece holds at most this many characters (the 40-byte line buffer).
constexpr size_t kPieceLength = 39;
// A settings file is a few lines; anything beyond this is not looked at.
constexpr long kMaxSettingsFileBytes = 64 * 1024;
// The end-of-file mark of old DOS text files.
constexpr uint8_t kDosEndOfFile = 0x1A;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// True when the first three characters of value are "YES" (case included).
bool says_yes(const char* value) {
  return std::strncmp(value, "YES", 3) == 0;
}

void apply_printer(const char* value) {
  // Three characters are compared, so a two-letter code, whose terminator
  // takes part, matches only a value that ends after its two letters.
  for (int model = 0; model < printing::kPrinterModelCount; ++model) {
    if (std::strncmp(value, printing::kPrinterCodes[model], 3) == 0) {
      printing::printer_model = model;
      return;
    }
  }
}

void apply_port(const char* value) {
  if (!is_digit(value[0])) return;
  // The port table has 8 entries; "8" and "9" name no port and are ignored.
  const int port = value[0] - '0';
  if (port < printing::kPrinterPortCount) printing::printer_port = port;
}

void apply_color_set_value(const char* value) {
  if (!is_digit(value[0])) return;
  const int index = value[0] - '0';
  color_set_index = index < kColorSetCount ? index : 0;
}

void apply_game_level(const char* value) {
  if (!is_digit(value[0])) return;
  // The number is read with saturation, so a long run of digits cannot
  // overflow: any number above the highest level gives the highest level.
  int level = 0;
  for (const char* p = value; is_digit(*p); ++p) {
    if (level <= game::kHighestGameLevel) level = level * 10 + (*p - '0');
  }
  if (level < game::kLowestGameLevel) level = game::kLowestGameLevel;
  if (level > game::kHighestGameLevel) level = game::kHighestGameLevel;
  game::game_level = static_cast<int16_t>(level);
}

void apply_search_pattern(const char* value) {
  size_t length = 0;
  while (length < static_cast<size_t>(editor::kSearchPatternLength) && value[length]) ++length;
  editor::search_pattern.assign(value, length);
}

// Applies one piece, a zero-terminated string without its line feed.
void apply_piece(char* piece) {
  char* equals = std::strchr(piece, '=');
  if (!equals) return;
  *equals = 0;
  const char* key = piece;
  const char* value = equals + 1;
  if (std::strcmp(key, "Printer") == 0) {
    apply_printer(value);
  } else if (std::strcmp(key, "Port") == 0) {
    apply_port(value);
  } else if (std::strcmp(key, "E24DraftMode") == 0) {
    printing::draft_mode = says_yes(value);
  } else if (std::strcmp(key, "ColorSet") == 0) {
    apply_color_set_value(value);
  } else if (std::strcmp(key, "IsScript") == 0) {
    hebrew::select_screen_font(says_yes(value) ? &hebrew::script_font : &hebrew::block_font);
  } else if (std::strcmp(key, "SearchPattern") == 0) {
    apply_search_pattern(value);
  } else if (std::strcmp(key, "GameLevel") == 0) {
    apply_game_level(value);
  }
}

}  // namespace

void apply_settings_text(const uint8_t* data, size_t size) {
  char piece[kPieceLength + 1];
  size_t length = 0;
  size_t i = 0;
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
      apply_piece(piece);
      length = 0;
    }
  }
}

void load_settings() {
  editor::search_pattern = editor::kDefaultSearchPattern;
  std::vector<uint8_t> contents;
  if (!platform::read_whole_file(platform::kept_file_read_path(kSettingsFileName), contents,
                                 kMaxSettingsFileBytes)) {
    return;
  }
  apply_settings_text(contents.data(), contents.size());
}

}  // namespace shell
