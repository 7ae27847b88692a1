// SPDX-License-Identifier: GPL-2.0-or-later
// Reading key scripts: items, comments and the lines that cannot be read.
#include "platform/key_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::ScriptItem;

// Hands script text straight to platform::parse_key_script and checks both outcomes. Readable text
// must become one flat list of items, where a type line gives an item per character. A line that
// cannot be read must make the call fail with a message that starts with the script's name and the
// line number. Only the first test uses this helper, as the second expects failure.
std::vector<ScriptItem> parsed(const std::string& text) {
  std::vector<ScriptItem> items;
  std::string error;
  // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
  // function must return one.
  EXPECT_TRUE(platform::parse_key_script(text, "s.keys", items, error)) << error;
  return items;
}

TEST(KeyScript, CommentsStartAtAHashThatBeginsAWord) {
  // The script of README.md's example, comments and all.
  const auto items = parsed(
      "type akhah     # each character as the key that types it\n"
      "key Enter      # Enter Esc Backspace\n"
      "               # F1..F12 Ctrl+A..Ctrl+Z\n"
      "wait 500       # let 500 ms pass\n"
      "shot menu.png  # a screenshot at this point\n"
      "  # an indented comment\r\n"
      "\r\n"
      "type a#b\r\n");
  // Five letters, Enter, the wait, the shot and the three characters of a#b make 11. A comment or
  // carriage return taken as input would change the count.
  ASSERT_EQ(items.size(), 11u);
  EXPECT_EQ(items[0].key.character, 'a');
  EXPECT_EQ(items[4].key.character, 'h');
  EXPECT_EQ(items[5].key.character, 13);
  EXPECT_EQ(items[6].kind, ScriptItem::Kind::kWait);
  EXPECT_EQ(items[6].wait_ms, 500);
  EXPECT_EQ(items[7].kind, ScriptItem::Kind::kShot);
  EXPECT_EQ(items[7].path, "menu.png");
  EXPECT_EQ(items[9].key.character, '#');  // inside a word it is typed
  EXPECT_EQ(items[10].key.character, 'b');
}

TEST(KeyScript, AltGrKeysAreNamedByTheirUsKeyAndAltGrCanBeHeld) {
  const auto items = parsed(
      "key AltGr+E\nkey AltGr+]\nkey AltGr+\\\nkey AltGr+-\nhold AltGr\ntype e\n"
      "release AltGr\n");
  ASSERT_EQ(items.size(), 7u);
  const int scans[] = {128 + 'e', 128 + ']', 128 + '\\', 128 + '-'};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(items[i].kind, ScriptItem::Kind::kKey);
    EXPECT_EQ(items[i].key.character, 0);
    EXPECT_EQ(items[i].key.scan, scans[i]);
    EXPECT_EQ(items[i].key.shift, platform::kShiftAltGr);
  }
  EXPECT_EQ(items[4].kind, ScriptItem::Kind::kHoldAltGr);
  EXPECT_TRUE(items[4].held);
  // A key typed while AltGr is held is typed as it is written.
  EXPECT_EQ(items[5].key.character, 'e');
  EXPECT_EQ(items[6].kind, ScriptItem::Kind::kHoldAltGr);
  EXPECT_FALSE(items[6].held);
}

TEST(KeyScript, AnUnreadableLineIsNamedByNumber) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"key Enter\nkey Hyper # no such key\n", "s.keys:2: unknown key: key Hyper # no such key"},
      {"type # only a comment\n", "s.keys:1: nothing to type"},
      {"wait soon\n", "s.keys:1: wait takes milliseconds"},
      {"wait -1\n", "s.keys:1: wait takes milliseconds"},
      // Waits past the clock's range would overflow it.
      {"wait 9223372036854775807\n", "s.keys:1: wait takes milliseconds"},
      {"wait 99999999999999999999\n", "s.keys:1: wait takes milliseconds"},
      {"shot\n", "s.keys:1: shot needs a file name"},
      {"press Enter\n", "s.keys:1: unknown item"},
      {"close now\n", "s.keys:1: close takes nothing"},
      // AltGr keys are named by the US key's unshifted character, letters in capitals.
      {"key AltGr+e\n", "s.keys:1: unknown key"},
      {"key AltGr+!\n", "s.keys:1: unknown key"},
      {"key AltGr+Space\n", "s.keys:1: unknown key"},
      {"hold Shift\n", "s.keys:1: only AltGr is held and released"},
      {"release\n", "s.keys:1: only AltGr is held and released"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptItem> items;
    std::string error;
    EXPECT_FALSE(platform::parse_key_script(c.text, "s.keys", items, error)) << c.text;
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
  }
}

}  // namespace
