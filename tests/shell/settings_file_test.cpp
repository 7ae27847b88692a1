// SPDX-License-Identifier: GPL-2.0-or-later
// The settings file KAVIRON.INI: the reading rules as a table of file
// contents, the writer's order and format, and a round trip through the
// real program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "shell/settings.h"
#include "tests/harness/program_run.h"

namespace shell {
// How a failed comparison shows a settings value.
void PrintTo(const Settings& s, std::ostream* out) {
  *out << "{printer " << s.printer_model << ", port " << s.printer_port << ", draft "
       << s.draft_mode << ", colour set " << s.color_set << ", script " << s.script_font
       << ", pattern \"" << s.search_pattern << "\", level " << s.game_level << "}";
}

// Passes the length along with the bytes, so text after an embedded zero still reaches the reader.
Settings read(const std::string& text) {
  return shell::read_settings(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

struct ReadCase {
  const char* name;
  std::string text;
  // Fields a row does not name keep their defaults, so each row also checks that no other setting
  // was changed. Empty braces mean that the whole text had no effect or led back to the defaults.
  Settings expected;
};

using namespace std::string_literals;

// One full piece of the reader. It has to stand above the table, because globals in one file are
// initialised in order and the table copies it.
const std::string k39 = std::string(39, 'x');

const ReadCase kReadCases[] = {
    {"IsScript needs upper-case YES", "IsScript=yes\n", {}},
    {"IsScript looks at three characters only", "IsScript=YESTERDAY\n", {.script_font = true}},
    {"IsScript other than YES selects the block font", "IsScript=YES\nIsScript=NO\n", {}},
    {"E24DraftMode YES", "E24DraftMode=YES\r\n", {.draft_mode = true}},
    {"ColorSet above 5 gives 0", "ColorSet=3\nColorSet=7\n", {.color_set = 0}},
    {"ColorSet takes its first digit", "ColorSet=12\n", {.color_set = 1}},
    {"ColorSet not a digit leaves the set", "ColorSet=3\nColorSet=x\n", {.color_set = 3}},
    {"ColorSet empty leaves the set", "ColorSet=4\nColorSet=\n", {.color_set = 4}},
    {"GameLevel 0 gives 1", "GameLevel=0\n", {.game_level = 1}},
    {"GameLevel 25 gives 10", "GameLevel=25\n", {.game_level = 10}},
    {"GameLevel with a sign is ignored", "GameLevel=5\nGameLevel=-3\n", {.game_level = 5}},
    {"GameLevel stops at the first non-digit", "GameLevel=007x9\n", {.game_level = 7}},
    {"GameLevel of many digits gives 10",
     "GameLevel=" + std::string(28, '9') + "\n",
     {.game_level = 10}},
    {"GameLevel that wraps 16 bits still gives 10", "GameLevel=65537\n", {.game_level = 10}},
    {"Port takes its first digit", "Port=3x\n", {.printer_port = 3}},
    {"Port 7 is the last port", "Port=7\n", {.printer_port = 7}},
    {"Port 8 and 9 name no port", "Port=2\nPort=8\nPort=9\n", {.printer_port = 2}},
    {"A key with a space matches nothing", "Port = 1\n", {}},
    {"Keys are matched with their case", "port=1\nGAMELEVEL=5\n", {}},
    {"Printer E9 is index 2", "Printer=E9\n", {.printer_model = 2}},
    {"Printer E9X matches no code", "Printer=E9X\n", {}},
    {"Printer compares three characters", "Printer=X24 Proprinter\n", {.printer_model = 4}},
    {"Printer codes match with their case", "Printer=lj2\n", {}},
    {"Printer XXX is not a choice", "Printer=LJ2\nPrinter=XXX\n", {.printer_model = 5}},
    {"SearchPattern is read up to the piece's end",
     "SearchPattern=" + std::string(40, 'p') + "\n",
     {.search_pattern = std::string(25, 'p')}},
    {"SearchPattern may be emptied", "SearchPattern=\n", {.search_pattern = ""}},
    {"SearchPattern keeps a second =", "SearchPattern=A=B\n", {.search_pattern = "A=B"}},
    {"A key given twice takes its last value", "GameLevel=4\nGameLevel=6\n", {.game_level = 6}},
    {"The value is cut at the first =, the key is not", "=GameLevel=5\n", {}},
    {"No line end at the end", "ColorSet=2\r\nGameLevel=8", {.color_set = 2, .game_level = 8}},
    {"The DOS end-of-file mark ends the file",
     "ColorSet=2\r\n\x1A"
     "ColorSet=4\r\n",
     {.color_set = 2}},
    {"A lone CR stays in the value", "SearchPattern=A\rB\n", {.search_pattern = "A\rB"}},
    {"A zero byte ends its piece",
     "GameLevel=\0"
     "9\nColorSet=1\0junk\n"s,
     {.color_set = 1}},
    {"Binary bytes are ignored",
     "\xFF\xFE\x01=\x80\n\x80\x81\x82\n\n\n=\n==\nPort=4\n",
     {.printer_port = 4}},
    {"A long line is read in pieces of 39 characters", k39 + "GameLevel=7\n", {.game_level = 7}},
    {"A line of exactly 39 characters leaves an empty piece",
     "SearchPattern=" + std::string(25, 'q') + "\nColorSet=5\n",
     {.color_set = 5, .search_pattern = std::string(25, 'q')}},
    {"A very long line without = changes nothing", std::string(5000, 'z') + "\n", {}},
    {"AdaptiveTarget 45", "AdaptiveTarget=45\n", {.course_target_wpm = 45}},
    {"AdaptiveTarget below 10 gives 10", "AdaptiveTarget=3\n", {.course_target_wpm = 10}},
    {"AdaptiveTarget of many digits gives 100",
     "AdaptiveTarget=" + std::string(30, '9') + "\n",
     {.course_target_wpm = 100}},
    {"AdaptiveTarget not a number is ignored", "AdaptiveTarget=fast\n", {}},
    {"TypeMarks YES", "TypeMarks=YES\n", {.type_marks = true}},
    {"TypeMarks anything else is no", "TypeMarks=YES\nTypeMarks=yes\n", {}},
};

TEST(SettingsFile, ReadingRules) {
  for (const ReadCase& c : kReadCases) {
    EXPECT_EQ(read(c.text), c.expected) << c.name;
  }
}

TEST(SettingsFile, TheWrittenFileHasItsLinesInOrderWithCrLf) {
  EXPECT_EQ(shell::write_settings({.printer_model = 5}),
            "E24DraftMode=NO\r\nIsScript=NO\r\nPrinter=LJ2\r\nPort=0\r\n"
            "SearchPattern=*.KAV\r\nColorSet=0\r\nGameLevel=3\r\n");
  EXPECT_EQ(shell::write_settings({}),
            "E24DraftMode=NO\r\nIsScript=NO\r\nPort=0\r\n"
            "SearchPattern=*.KAV\r\nColorSet=0\r\nGameLevel=3\r\n");
  // The course's target has its line only when it is not the default.
  EXPECT_EQ(shell::write_settings({.course_target_wpm = 40}),
            "E24DraftMode=NO\r\nIsScript=NO\r\nPort=0\r\n"
            "SearchPattern=*.KAV\r\nColorSet=0\r\nGameLevel=3\r\nAdaptiveTarget=40\r\n");
  // So has the choice of the marks when they are typed.
  EXPECT_EQ(shell::write_settings({.type_marks = true}),
            "E24DraftMode=NO\r\nIsScript=NO\r\nPort=0\r\n"
            "SearchPattern=*.KAV\r\nColorSet=0\r\nGameLevel=3\r\nTypeMarks=YES\r\n");
}

TEST(SettingsFile, ALongSearchPatternIsWrittenWholeButReadBackCut) {
  // The limit of 25 belongs to the reader alone. The other 54 letters come back as further pieces
  // without an equals sign and are ignored.
  const std::string text = shell::write_settings({.search_pattern = std::string(79, 'L')});
  EXPECT_NE(text.find("SearchPattern=" + std::string(79, 'L') + "\r\n"), std::string::npos);
  EXPECT_EQ(read(text).search_pattern, std::string(25, 'L'));
}

TEST(SettingsFile, AValueWithALineEndCannotSplitItsLine) {
  // The writer ends the value at its first line break. The search text spans two lines to show
  // that ColorSet follows directly and no GameLevel line has slipped in between.
  const std::string text = shell::write_settings({.search_pattern = "*.KAV\r\nGameLevel=9"});
  EXPECT_NE(text.find("SearchPattern=*.KAV\r\nColorSet=0"), std::string::npos) << text;
  EXPECT_EQ(read(text).game_level, 3);
}

// Through the real program: every setting read at start-up is written back
// at shutdown, in the writer's order, whatever order the file had.
TEST(SettingsRoundTrip, EverySettingSurvivesARun) {
  const auto dir = harness::scratch_dir("settings-round-trip");
  // The keys are out of the writer's order and the lines end in a bare LF, so a file that was
  // merely left alone would fail the comparison below. Each known setting differs from its
  // default.
  harness::write_text_file(dir + "KAVIRON.INI",
                           "GameLevel=9\nColorSet=4\nSearchPattern=LETTERS*.KAV\nPort=6\n"
                           "Printer=DJT\nIsScript=YES\nE24DraftMode=YES\nUnknown=1\n");
  const auto result = harness::run_script(dir, "wait 10\n");
  // The program ends with 3 because its keys ran out, not through the menu; the settings are
  // written on this way out too.
  EXPECT_EQ(result.exit_code, 3);
  // The file is built anew from the settings in memory, so the unknown key is gone.
  EXPECT_EQ(harness::read_text_file(dir + "KAVIRON.INI"),
            "E24DraftMode=YES\r\nIsScript=YES\r\nPrinter=DJT\r\nPort=6\r\n"
            "SearchPattern=LETTERS*.KAV\r\nColorSet=4\r\nGameLevel=9\r\n");
}

TEST(SettingsRoundTrip, WithoutAFileTheDefaultsAreWritten) {
  const auto dir = harness::scratch_dir("settings-defaults");
  harness::run_script(dir, "wait 10\n");
  EXPECT_EQ(harness::read_text_file(dir + "KAVIRON.INI"),
            "E24DraftMode=NO\r\nIsScript=NO\r\nPort=0\r\n"
            "SearchPattern=*.KAV\r\nColorSet=0\r\nGameLevel=3\r\n");
}

TEST(SettingsRoundTrip, AFileThatCannotBeWrittenIsSkippedSilently) {
  // A read-only folder: the file is read, but cannot be replaced; nothing is
  // reported and nothing is left behind.
  const auto dir = harness::scratch_dir("settings-unwritable");
  // The data gets a folder of its own, since the key script has to lie outside the one that
  // becomes read-only and is counted at the end.
  const auto data = dir + "data/";
  std::filesystem::create_directory(data);
  harness::write_text_file(data + "KAVIRON.INI", "GameLevel=9\r\n");
  harness::write_text_file(dir + "script.keys", "wait 10\n");
  std::vector<std::string> command{KAVIRON_BINARY, "--headless", "--dir",
                                   data,           "--keys",     dir + "script.keys"};
  // Permission bits do not stop root, so the program has to run as an ordinary user for the write
  // to fail; where that cannot be arranged, the test is skipped.
  if (!harness::run_unprivileged(command, dir)) GTEST_SKIP() << "cannot run as another user";
  // Done last, after the settings file is in place. Read and execute still let the program list
  // the folder and open the file, but not create or rename anything in it.
  std::filesystem::permissions(
      data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const auto result = harness::run_command(command);
  // Write access comes back before the checks, so the folder can be cleared away however they turn
  // out.
  std::filesystem::permissions(data, std::filesystem::perms::owner_all);
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(harness::read_text_file(data + "KAVIRON.INI"), "GameLevel=9\r\n");
  // One entry means that only KAVIRON.INI is there and no temporary file stayed behind. The empty
  // braces become a default iterator, which marks the end of the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data), {}), 1);
}

}  // namespace shell
