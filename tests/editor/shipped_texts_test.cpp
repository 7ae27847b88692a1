// SPDX-License-Identifier: GPL-2.0-or-later
// The document files and the help file that ship in data/ hold only what
// the program can show: well-formed line entries within the limits of a
// document and of the screen, codes that both screen fonts draw, marks
// under letters only and a dagesh only where both fonts draw it; help lines
// the viewer can show, with a topic for every subject the program asks for.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "display/screen_font.h"
#include "document/line_split.h"
#include "platform/files.h"

namespace {

const std::string kDataDir = std::string(KAVIRON_SOURCE_DIR) + "/data/";

std::string read_file(const std::string& path) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(platform::read_whole_file(path, bytes, 1 << 20)) << path;
  return std::string(bytes.begin(), bytes.end());
}

bool both_fonts_draw(uint8_t code) {
  return hebrew::block_font.glyphs[code] != nullptr && hebrew::script_font.glyphs[code] != nullptr;
}

bool both_fonts_draw_dagesh(uint8_t code) {
  return hebrew::block_font.glyphs[code]->dagesh != nullptr &&
         hebrew::script_font.glyphs[code]->dagesh != nullptr;
}

// Checks one text and its vowel row; returns what is wrong, or "".
std::string check_codes(const std::string& text, const std::string& vowels) {
  if (vowels.size() > text.size()) return "vowel row longer than its text";
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t code = static_cast<uint8_t>(text[i]);
    if (!both_fonts_draw(code)) return "code " + std::to_string(code) + " has no glyph";
    const uint8_t mark = i < vowels.size() ? static_cast<uint8_t>(vowels[i]) : 0x20;
    if (mark == 0x20) continue;
    const bool letter = (code >= 128 && code <= 154) || (code >= 180 && code <= 184);
    const uint8_t vowel = mark & 0xFE;
    if (!letter) return "a mark under code " + std::to_string(code);
    if (mark != 1 && (vowel < 156 || vowel > 176 || vowel % 2 != 0))
      return "mark byte " + std::to_string(mark);
    if ((mark & 1) && !both_fonts_draw_dagesh(code))
      return "a dagesh that a font cannot draw in code " + std::to_string(code);
  }
  return "";
}

std::vector<std::string> document_files() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kDataDir)) {
    if (entry.path().extension() == ".KAV") names.push_back(entry.path().filename().string());
  }
  return names;
}

TEST(ShippedTexts, DocumentFilesAreWellFormedAndDrawable) {
  const std::vector<std::string> names = document_files();
  EXPECT_GE(names.size(), 4u);  // lesson 4 and the passages
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_LE(name.size(), 12u);  // an 8.3 name
    const std::string file = read_file(kDataDir + name);
    size_t at = 0;
    int lines = 0;
    bool hard = false;
    while (at < file.size()) {
      const size_t text_end = file.find('\n', at);
      ASSERT_NE(text_end, std::string::npos);
      hard = text_end > at && file[text_end - 1] == '\r';
      const std::string text = file.substr(at, text_end - at - (hard ? 1 : 0));
      const size_t row_end = file.find('\n', text_end + 1);
      ASSERT_NE(row_end, std::string::npos) << "line " << lines + 1 << " has no vowel row";
      const std::string vowels = file.substr(text_end + 1, row_end - text_end - 1);
      at = row_end + 1;
      ++lines;
      SCOPED_TRACE("line " + std::to_string(lines));
      EXPECT_EQ(vowels.size(), text.size());
      EXPECT_LE(text.size(), hard ? 87u : 88u);
      EXPECT_EQ(text.find_first_of(std::string("\r\n\f\0", 4)), std::string::npos);
      EXPECT_LE(doc::widest_text_width(text), doc::kDocumentLineWidth);
      EXPECT_EQ(check_codes(text, vowels), "");
    }
    EXPECT_GT(lines, 0);
    EXPECT_LE(lines, 1000);
    EXPECT_TRUE(hard) << "the last line ends its paragraph";
  }
}

// The help file's lines, each with its CR LF.
std::vector<std::string> help_lines() {
  const std::string file = read_file(kDataDir + "KAVIRON.HLP");
  std::vector<std::string> lines;
  for (size_t at = 0; at < file.size();) {
    const size_t end = file.find('\n', at);
    lines.push_back(file.substr(at, end == std::string::npos ? end : end + 1 - at));
    at = end == std::string::npos ? file.size() : end + 1;
  }
  return lines;
}

// The first heading (a line starting \W or \T) whose text begins with the
// subject, ignoring case, as the viewer finds a topic; -1 if none.
int topic_of(const std::vector<std::string>& lines, const std::string& subject) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.size() < 2 || line[0] != '\\' || (line[1] != 'W' && line[1] != 'T')) continue;
    if (line.size() < 2 + subject.size()) continue;
    bool same = true;
    for (size_t k = 0; k < subject.size(); ++k) {
      same = same && std::tolower(static_cast<unsigned char>(line[2 + k])) ==
                         std::tolower(static_cast<unsigned char>(subject[k]));
    }
    if (same) return static_cast<int>(i);
  }
  return -1;
}

TEST(ShippedTexts, HelpFileHasEveryTopicAndLinesTheViewerCanShow) {
  const std::vector<std::string> lines = help_lines();
  EXPECT_LE(lines.size(), 299u);
  for (const char* subject :
       {"Text Editing", "Adding Vowels", "Print menu", "File menu", "Practice typing", "Games"}) {
    const int topic = topic_of(lines, subject);
    ASSERT_GE(topic, 0) << subject;
    EXPECT_EQ(lines[topic], std::string("\\W") + subject + "\r\n");
  }
  int hebrew_lines = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("help line " + std::to_string(i + 1));
    const std::string& line = lines[i];
    ASSERT_GE(line.size(), 2u);
    EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
    EXPECT_LE(line.size(), 79u);
    const size_t h = line.find("\\H") != std::string::npos ? line.find("\\H") : line.find("\\h");
    if (h == std::string::npos) continue;
    ++hebrew_lines;
    // Text up to the next backslash, the vowel row after \n; each character
    // but the space is its display code minus 63.
    const std::string segment = line.substr(h + 2, line.size() - 4 - h);
    const size_t slash = segment.find('\\');
    std::string text = segment.substr(0, slash), vowels;
    if (slash != std::string::npos) {
      ASSERT_EQ(segment[slash + 1], 'n');
      vowels = segment.substr(slash + 2);
    }
    EXPECT_LE(text.size(), 55u);
    for (char& c : text) c = c == ' ' ? ' ' : static_cast<char>(c + 63);
    for (char& c : vowels) c = c == ' ' ? ' ' : static_cast<char>(c + 63);
    EXPECT_EQ(check_codes(text, vowels), "");
  }
  EXPECT_GT(hebrew_lines, 10);
}

}  // namespace
