// SPDX-License-Identifier: GPL-2.0-or-later
// The help file's line table: topics, tall-line marks, the 79-byte reads and
// the 299-line limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/help/help_file.h"
#include "tests/harness/program_run.h"

namespace {

// The outcome of one indexing run together with the arrays it filled, so that a test can look at
// all of it after the call.
struct Indexed {
  bool accepted = false;
  editor::HelpIndex index;
  // Parentheses make a vector of kHelpTableLines zeros; braces would make a single element of that
  // value. Entries the indexer leaves alone thus read as 0.
  std::vector<int32_t> offsets = std::vector<int32_t>(editor::kHelpTableLines);
  std::vector<int16_t> marks = std::vector<int16_t>(editor::kHelpTableLines);
};

Indexed index_of(const std::string& file, const std::string& subject) {
  Indexed r;
  // The tables point into r's vectors, which own the storage and must not be resized while the
  // indexer runs.
  const editor::HelpTables tables{r.offsets.data(), r.marks.data()};
  r.accepted = editor::index_help_file(reinterpret_cast<const uint8_t*>(file.data()), file.size(),
                                       subject, tables, r.index);
  return r;
}

const std::string kTopics =
    "\\TText files\r\n"
    "\\WText Editing\r\n"
    "plain words\r\n"
    "\\WPrint menu\r\n"
    "before \\Hab\r\n"
    "\\hx\\Wy\r\n"
    "\\wsmall title\r\n"
    "\\\\H escaped\r\n";

TEST(HelpFile, TheTopicIsTheFirstHeadingThatBeginsWithTheSubject) {
  const struct {
    const char* subject;
    int topic;
  } cases[] = {
      {"text editing", 1}, {"TEXT EDITING", 1}, {"Text", 0},   {"Print", 3},
      {"Print menu", 3},   {"Print menus", -1}, {"plain", -1}, {"Games", -1},
  };
  for (const auto& c : cases) {
    const Indexed r = index_of(kTopics, c.subject);
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(r.index.topic, c.topic) << c.subject;
    EXPECT_EQ(r.index.last_line, 7);
  }
}

TEST(HelpFile, TallLinesAreMarkedButNotTheTopicLine) {
  // \H and \h lines need two line heights, \W and \w lines three; the first
  // code of the line decides; an escaped backslash is no code.
  const std::vector<int16_t> with_editing = {0, 0, 0, 3, 2, 2, 3, 0};
  const std::vector<int16_t> with_print = {0, 3, 0, 0, 2, 2, 3, 0};
  const Indexed editing = index_of(kTopics, "Text Editing");
  EXPECT_EQ(std::vector<int16_t>(editing.marks.begin(), editing.marks.begin() + 8), with_editing);
  const Indexed print = index_of(kTopics, "Print menu");
  EXPECT_EQ(std::vector<int16_t>(print.marks.begin(), print.marks.begin() + 8), with_print);
}

TEST(HelpFile, LongLinesAreReadAsSeveralAndOnlyLineEndsAreDropped) {
  const std::string long_line(100, 'a');
  const std::string file = long_line + "\r\n" + "unix line\n" + "last line without end";
  const Indexed r = index_of(file, "x");
  ASSERT_TRUE(r.accepted);
  ASSERT_EQ(r.index.last_line, 3);
  const auto* data = reinterpret_cast<const uint8_t*>(file.data());
  // The first read takes 79 bytes, the second the other 21 letters with CR LF, so the third line
  // starts at 79 + 23 = 102. "unix line" and its LF are 10 bytes, giving 112. Line ends count in
  // the offsets but not in the contents.
  const std::vector<int32_t> offsets = {0, 79, 102, 112};
  const std::vector<std::string> contents = {std::string(79, 'a'), std::string(21, 'a'),
                                             "unix line", "last line without end"};
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(r.offsets[i], offsets[i]) << i;
    EXPECT_EQ(editor::help_line_content(editor::help_line_at(data, file.size(), offsets[i])),
              contents[i])
        << i;
  }
}

TEST(HelpFile, A300thLineIsRefused) {
  std::string lines;
  for (int i = 0; i < 299; ++i) lines += "line\r\n";
  const Indexed full = index_of(lines, "x");
  EXPECT_TRUE(full.accepted);
  // The last of 299 lines has index 298, and an empty file gives -1, so a loop up to last_line
  // runs zero times for it.
  EXPECT_EQ(full.index.last_line, 298);
  EXPECT_FALSE(index_of(lines + "one more\r\n", "x").accepted);
  EXPECT_FALSE(index_of(lines + "one more without end", "x").accepted);
  const Indexed empty = index_of("", "x");
  EXPECT_TRUE(empty.accepted);
  EXPECT_EQ(empty.index.last_line, -1);
}

TEST(HelpFile, TheShippedFileHasATopicForEverySubjectTheProgramAsksFor) {
  const std::string file =
      harness::read_text_file(std::string(KAVIRON_SOURCE_DIR) + "/data/KAVIRON.HLP");
  ASSERT_FALSE(file.empty());
  const auto* data = reinterpret_cast<const uint8_t*>(file.data());
  for (const char* subject :
       {"Text Editing", "Adding Vowels", "Print menu", "File menu", "Practice typing", "Games"}) {
    const Indexed r = index_of(file, subject);
    ASSERT_TRUE(r.accepted);
    // Stops the test before a topic of -1 could be used as an index into offsets.
    ASSERT_GE(r.index.topic, 0) << subject;
    const std::string_view heading = editor::help_line_content(
        editor::help_line_at(data, file.size(), static_cast<size_t>(r.offsets[r.index.topic])));
    // The first two bytes are the backslash and its letter. Matching accepts a mere beginning in
    // any letter case, so this comparison is what demands the exact, full heading.
    EXPECT_EQ(heading.substr(2), subject);
  }
  // No line is so long that the 79-byte reads split it.
  const Indexed r = index_of(file, "");
  for (int i = 0; i <= r.index.last_line; ++i) {
    const std::string_view line =
        editor::help_line_at(data, file.size(), static_cast<size_t>(r.offsets[i]));
    // A line cut at 79 bytes would leave a first piece without CR LF. The message counts from 1,
    // as an editor does.
    EXPECT_TRUE(line.size() >= 2 && line.substr(line.size() - 2) == "\r\n") << "line " << i + 1;
  }
}

}  // namespace
