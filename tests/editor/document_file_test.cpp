// SPDX-License-Identifier: GPL-2.0-or-later
// Document files: the bytes a document is written as, what a file of any
// bytes reads as, the backup copy, and saves that fail without losing
// anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/kav_format.h"
#include "editor/document_file.h"
#include "platform/files.h"
#include "tests/editor/buffer_fixture.h"
#include "tests/harness/tiny_file_system.h"

namespace {

using editor_test::BufferScreen;
using editor_test::GivenLine;

std::string vowels_of(BufferScreen& screen, int index) {
  const doc::TextLine& line = screen.line(index);
  return std::string(reinterpret_cast<const char*>(line.vowels), line.vowel_length);
}

std::string file_text(const std::string& path) {
  return harness::read_text_file(path);
}

TEST(DocumentFile, HardAndSoftLineEndsAsWritten) {
  BufferScreen screen;
  // A one-line paragraph, then a paragraph that wraps from line 2 into 3.
  screen.fill({{"tc", true, "\x9C\x01"}, {"d v", false, "   "}, {"z", true, "\xA8"}});
  screen.document().set_name(harness::scratch_dir("document-format") + "A.KAV");
  screen.document().set_modified(true);
  ASSERT_TRUE(screen.write());
  EXPECT_EQ(file_text(screen.document().name()), std::string("\x80\x81\r\n\x9C\x01\n"
                                                             "\x82 \x84\n   \n"
                                                             "\x86\r\n\xA8\n"));
  EXPECT_FALSE(screen.document().modified());
  EXPECT_EQ(screen.describe(), "tc|h / d v|s / z|h") << "the buffer itself is not changed";
}

TEST(DocumentFile, WhatFilesReadAs) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string buffer;
    std::string first_vowels;
  };
  const Case cases[] = {
      {"hard and soft line ends", std::string("\x80\x81\r\n\x9C \n\x82\n\x01\n"), "tc|h / d|s",
       "\x9C "},
      {"a form feed before a hard line end is dropped", std::string("\x80\x0C\r\n \n"), "t|h", " "},
      {"an empty line", std::string("\n\n\x80\n \n"), "|s / t|s", ""},
      {"a final text part without its vowel part is dropped", std::string("\x80\n \n\x81\r\n"),
       "t|s", " "},
      {"an empty file is one empty line", "", "|s", ""},
      {"a file of one text part is one empty line", std::string("\x80\x81\n"), "|s", ""},
      {"a short vowel row is padded", std::string("\x80\x81\x82\n\x9C\n"), "tcd|s", "\x9C  "},
      {"a long vowel row is cut", std::string("\x80\n\x9C\x9E\xA0\n"), "t|s", "\x9C"},
      {"a last vowel part without its row end", std::string("\x80\x81\n\x9C\x9E"), "tc|s",
       "\x9C\x9E"},
      {"zero bytes, carriage returns and form feeds inside the text stand as spaces",
       std::string("\x80\0\x81\r\x82\x0C\x0C\r\n      \n", 16), "t c d |h", "      "},
      {"parts longer than 89 bytes keep 88 characters and the entries after them",
       std::string(100, '\x80') + "\n" + std::string(95, '\x9C') + "\n\x81\n \n",
       std::string(88, 't') + "|s / c|s", std::string(88, '\x9C')},
  };
  for (const Case& c : cases) {
    BufferScreen screen;
    const std::string path = harness::scratch_dir("document-read") + "READ.KAV";
    harness::write_text_file(path, c.bytes);
    ASSERT_TRUE(screen.read(path)) << c.what;
    EXPECT_EQ(screen.describe(), c.buffer) << c.what;
    EXPECT_EQ(vowels_of(screen, 1), c.first_vowels) << c.what;
    EXPECT_EQ(screen.document().name(), path);
    EXPECT_EQ(screen.describe_cursor(), "1:0");
    screen.expect_invariants();
  }
}

TEST(DocumentFile, EntriesAfterTheThousandthAreIgnored) {
  // Enter answers the message that says so.
  BufferScreen screen(false, "wait 50\nkey Enter\n");
  std::string bytes;
  for (int i = 0; i < 1003; ++i) bytes += i < 1000 ? "\x80\r\n \n" : "\x81\n \n";
  const std::string path = harness::scratch_dir("document-1001") + "LONG.KAV";
  harness::write_text_file(path, bytes);
  ASSERT_TRUE(screen.read(path));
  EXPECT_EQ(screen.line_count(), 1000);
  EXPECT_EQ(editor_test::describe_line(screen.line(1000)), "t|h");
  EXPECT_EQ(screen.view().bottom_line(), 8);
  screen.expect_invariants();
}

TEST(DocumentFile, WrittenAndReadBackTheSame) {
  BufferScreen screen;
  screen.fill({{"akuo guko", true, "\x9C \xA8   \xA8\x9C "}, {""}, {"", true}, {"12 ab"}});
  const std::string before = screen.describe();
  const std::string path = harness::scratch_dir("document-round") + "R.KAV";
  screen.document().set_name(path);
  ASSERT_TRUE(screen.write());
  screen.document().clear();
  ASSERT_TRUE(screen.read(path));
  EXPECT_EQ(screen.describe(), before);
  EXPECT_EQ(vowels_of(screen, 1), "\x9C \xA8   \xA8\x9C ");
}

TEST(DocumentFile, AMissingFileIsReportedAndTheBufferKept) {
  BufferScreen screen(false, "wait 50\nshot $DIR/missing.png\nkey Enter\n");
  screen.fill({{"abc"}});
  screen.document().set_name("MINE.KAV");
  EXPECT_FALSE(screen.read("/nonexistent/LETTER.KAV"));
  EXPECT_EQ(screen.describe(), "abc|s");
  EXPECT_EQ(screen.document().name(), "MINE.KAV");
  EXPECT_EQ(harness::compare_with_golden(screen.dir() + "missing.png", "editor_file_not_found"),
            "");
}

TEST(DocumentFile, NoMemoryWhileReadingKeepsTheBuffer) {
  BufferScreen screen(false, "wait 50\nkey Enter\n");
  screen.fill({{"abc"}});
  const std::string path = harness::scratch_dir("document-memory") + "M.KAV";
  harness::write_text_file(path, "\x80\n \n\x81\n \n");
  platform::set_memory_budget(0);
  EXPECT_FALSE(screen.read(path));
  EXPECT_EQ(screen.describe(), "abc|s");
}

TEST(DocumentFile, BackupNames) {
  EXPECT_EQ(editor::backup_name_of("LETTER.KAV"), "LETTER.BAK");
  EXPECT_EQ(editor::backup_name_of("LETTER"), "LETTER.BAK");
  EXPECT_EQ(editor::backup_name_of("LETTER.BAK"), "LETTER.BAK");
  EXPECT_EQ(editor::backup_name_of("notes.v2/LETTER"), "notes.v2/LETTER.BAK");
  EXPECT_EQ(editor::backup_name_of("a/b.c/letter.kav"), "a/b.c/letter.BAK");
  EXPECT_EQ(editor::backup_name_of(".profile"), ".profile.BAK");
  // A text file's backup cannot be taken for the document's of the same name.
  EXPECT_EQ(editor::backup_name_of("LETTER.txt"), "LETTER.txt.bak");
  EXPECT_EQ(editor::backup_name_of("a/NOTE.TXT"), "a/NOTE.TXT.bak");
}

TEST(DocumentFile, SavingKeepsTheOldFileAsTheBackup) {
  BufferScreen screen;
  screen.fill({{"t"}});
  const std::string dir = harness::scratch_dir("document-backup");
  harness::write_text_file(dir + "LETTER.KAV", "old");
  harness::write_text_file(dir + "LETTER.BAK", "older");
  screen.document().set_name(dir + "LETTER.KAV");
  ASSERT_TRUE(screen.write());
  EXPECT_EQ(file_text(dir + "LETTER.KAV"), "\x80\n \n");
  EXPECT_EQ(file_text(dir + "LETTER.BAK"), "old");

  // The backup itself is saved without a backup of its own.
  screen.document().set_name(dir + "LETTER.BAK");
  ASSERT_TRUE(screen.write());
  EXPECT_EQ(file_text(dir + "LETTER.BAK"), "\x80\n \n");
  EXPECT_FALSE(platform::path_exists(dir + "LETTER.BAK.BAK"));

  harness::write_text_file(dir + "NOTE", "plain");
  screen.document().set_name(dir + "NOTE");
  ASSERT_TRUE(screen.write());
  EXPECT_EQ(file_text(dir + "NOTE.BAK"), "plain");
}

TEST(DocumentFile, NoSavingAfterPractice) {
  BufferScreen screen(false, "wait 50\nkey Enter\n");
  screen.fill({{"t"}});
  screen.document().set_practised();
  screen.document().set_modified(true);
  screen.document().set_name(harness::scratch_dir("document-practice") + "P.KAV");
  EXPECT_FALSE(screen.write());
  EXPECT_FALSE(platform::path_exists(screen.document().name()));
  EXPECT_TRUE(screen.document().modified());
}

using harness::TinyFileSystem;

TEST(DocumentFile, AFullFileSystemIsReportedAndNothingIsLost) {
  BufferScreen screen(false, "wait 50\nshot $DIR/full.png\nkey Enter\n");
  TinyFileSystem fs("size=16k");
  if (!fs.mounted()) GTEST_SKIP() << "cannot mount a file system here";
  const std::string name = fs.dir() + "LETTER.KAV";
  harness::write_text_file(name, "old");
  harness::write_text_file(fs.dir() + "filler", std::string(12 * 1024, 'x'));
  std::vector<GivenLine> lines(60, GivenLine{std::string(80, 't')});
  screen.fill(lines);
  screen.document().set_name(name);
  screen.document().set_modified(true);
  EXPECT_FALSE(screen.write());
  EXPECT_TRUE(screen.document().modified());
  EXPECT_EQ(file_text(name), "old");
  EXPECT_FALSE(platform::path_exists(fs.dir() + "LETTER.BAK"));
  EXPECT_EQ(screen.line_count(), 60);
  EXPECT_EQ(toolkit_test::shot_pixel(screen.dir() + "full.png", 60, 20), 2)
      << "the write error is shown";
}

int g_device_errors = 0;
// Answering false declines the retry, so a failed operation is counted once and the total equals
// the number of operations that failed.
bool count_device_error(int, const std::string&, bool) {
  ++g_device_errors;
  return false;
}

TEST(DocumentFile, AReadOnlyMediumIsOfferedForRetry) {
  BufferScreen screen(false, "wait 50\nkey Enter\nwait 50\nkey Enter\n");
  TinyFileSystem fs("size=64k");
  if (!fs.mounted()) GTEST_SKIP() << "cannot mount a file system here";
  const std::string name = fs.dir() + "LETTER.KAV";
  harness::write_text_file(name, "old");
  ASSERT_TRUE(fs.make_read_only());
  screen.fill({{"t"}});
  screen.document().set_name(name);
  screen.document().set_modified(true);
  g_device_errors = 0;
  platform::set_device_error_handler(count_device_error);
  EXPECT_FALSE(screen.write());
  platform::set_device_error_handler(nullptr);
  EXPECT_EQ(g_device_errors, 1) << "the write; no backup is tried before the new text is written";
  EXPECT_TRUE(screen.document().modified());
  EXPECT_EQ(file_text(name), "old");
}

}  // namespace
