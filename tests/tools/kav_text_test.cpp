// SPDX-License-Identifier: GPL-2.0-or-later
// The text generator: document files with soft and hard line ends, help
// lines in the help encoding, and the sources it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/kav_text/document_source.h"
#include "tools/kav_text/help_source.h"

namespace {

// Feeds small sources to the two text compilers and compares the result byte for byte, or checks
// that a source is refused. A compiler returns a bool, fills a string with the file and collects
// its complaints in a Messages, whose first member is the name quoted before the line number. A
// document line becomes two rows, the letters and then the vowels at the same length, while a help
// line keeps its vowels in the same row after a written \n.
TEST(KavText, DocumentParagraphsBecomeLineEntries) {
  // Two paragraphs, the first too long for one line, and an empty one
  // between them; comments and trailing blanks are dropped.
  std::string first;
  for (int i = 0; i < 12; ++i)
    first += "שלום ";  // a word is 47 pixels: 10 words take 569, 11 take 627
  const std::string source = "# a comment\n" + first + "\n\nאָב  \n";
  std::string file;
  kavtext::Messages messages{"T.KAV.txt", {}};
  ASSERT_TRUE(kavtext::compile_document(source, file, messages));
  const std::string word = "\x99\x8C\x85\x8D";
  std::string ten, two;
  for (int i = 0; i < 10; ++i) ten += (i ? " " : "") + word;
  for (int i = 0; i < 2; ++i) two += (i ? " " : "") + word;
  // Ten words are 40 letters and 9 blanks, so a vowel row of 49 blanks follows them although the
  // source has no vowels there. A bare \n closes a letter row that was wrapped, \r\n one that
  // ended in the source.
  const std::string expected = ten + "\n" + std::string(ten.size(), ' ') + "\n" +    // soft end
                               two + "\r\n" + std::string(two.size(), ' ') + "\n" +  // hard end
                               "\r\n\n" +                                            // empty
                               "\x80\x81\r\n\x9C \n";
  EXPECT_EQ(file, expected);
}

TEST(KavText, DocumentRefusesWhatItCannotShow) {
  std::string file;
  kavtext::Messages messages{"T.KAV.txt", {}};
  EXPECT_FALSE(kavtext::compile_document("שלום\nHello\n", file, messages));
  ASSERT_EQ(messages.list.size(), 1u);
  EXPECT_EQ(messages.list[0], "T.KAV.txt:2: 5 characters cannot be held by a document");
}

TEST(KavText, HelpHebrewIsWrittenInTheHelpEncoding) {
  struct Row {
    const char* what;
    std::string source, line;
  };
  // A letter is stored as its code minus 63, so 0x80 gives 0x41, 'A'. Codes below 63 wrap within
  // the byte: the digit 8, 0x38, gives 0xF9, and 1948 comes out last digit first. Blanks between
  // vowels stay blanks.
  const std::vector<Row> rows = {
      {"letters are codes minus 63", "\\Hאךת", "\\HAK["},
      {"vowel row after \\n, trailing blanks dropped", "\\Kshalom \\Xis\\Hשָׁלוֹם",
       "\\Kshalom \\Xis\\HvMFN\\n] i"},
      {"a dagesh alone wraps round to C2", "\\hוּ", "\\hF\\n\xC2"},
      {"digits wrap round too", "\\H1948", "\\H\xF9\xF5\xFA\xF2"},
      {"English and colour codes pass as they are", "\\WGames", "\\WGames"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::string file;
    kavtext::Messages messages{"T.HLP.txt", {}};
    // The two extra blank lines satisfy the rule, tested below, that the lines under Hebrew or a
    // title are empty.
    EXPECT_TRUE(kavtext::compile_help(row.source + "\n\n\n", file, messages));
    EXPECT_EQ(file, row.line + "\r\n\r\n\r\n");
  }
}

TEST(KavText, HelpRefusesLinesTheViewerCannotShow) {
  struct Row {
    const char* what;
    std::string source;
    const char* message;
  };
  const std::string long_english(56, 'x');
  // Only the first message is compared, so a row has to break its own rule before any other. The
  // 77-byte row has 40 bytes of codes and 54 letters, 94 in all, yet fewer letters than the 56
  // that are too wide.
  const std::vector<Row> rows = {
      {"wider than the window", "\\X" + long_english, "wider than the window"},
      {"longer than 77 bytes",
       "\\K\\X\\K\\X\\K\\X\\K\\X\\K\\X\\K\\X\\K\\X\\K\\X\\K\\X\\K\\X" + std::string(54, 'x'),
       "longer than 77 bytes"},
      {"text under a Hebrew line", "\\Hשלום\nnext", "must be empty"},
      {"text under a title", "\\WGames\n\nnext", "must be empty"},
      {"a title too wide", "\\WKeyboard Kaviron Keyboard", "title is wider"},
      {"unknown code", "\\Qx", "unknown code"},
      {"non-ASCII English", "caf\xC3\xA9", "printable ASCII"},
      {"a question mark cannot be encoded", "\\Hמה?", "cannot be written"},
      {"Latin letters in Hebrew", "\\Habc", "cannot be shown"},
      {"Hebrew past the English", std::string(50, 'x') + "\\Hשלום", "runs into the English"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::string file;
    kavtext::Messages messages{"T.HLP.txt", {}};
    EXPECT_FALSE(kavtext::compile_help(row.source + "\n", file, messages));
    ASSERT_FALSE(messages.list.empty());
    EXPECT_NE(messages.list[0].find(row.message), std::string::npos) << messages.list[0];
  }
  // Here no line is long; the total of 300 lines has to be refused, with whatever message.
  std::string many;
  for (int i = 0; i < 300; ++i) many += "\\Xline\n";
  std::string file;
  kavtext::Messages messages{"T.HLP.txt", {}};
  EXPECT_FALSE(kavtext::compile_help(many, file, messages));
}

}  // namespace
