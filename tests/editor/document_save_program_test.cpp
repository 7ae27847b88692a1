// SPDX-License-Identifier: GPL-2.0-or-later
// Saving documents through the real program: killed at any moment of a
// save, the name holds the old or the new text in full; a save keeps the
// file's permissions, owner and other names, asks before it writes over a
// read-only file, and makes its backup beside the file a link names; a full
// disk or a backup that cannot be made loses nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"
#include "tests/harness/tiny_file_system.h"
#include "tests/platform/xvfb_display.h"

namespace {

using script::answer;
using script::kExit;
using script::kLeaveEditorAndExit;
using script::kLeaveUnsavedAndExit;
using script::kToEditor;
using script::open_file;

namespace fs = std::filesystem;

// File, Save as path, over the name offered.
std::string save_as(const std::string& offered, const std::string& path) {
  std::string erase = "key End\n";
  for (size_t i = 0; i < offered.size(); ++i) erase += "key Backspace\n";
  return script::file_command(4, erase + "type " + path + "\nkey Enter\n");
}

// A long Hebrew text file whose last line marks its end.
std::string long_text() {
  std::string text = "\u05D0\n";
  for (int i = 0; i < 900; ++i) {
    text += "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD " + std::to_string(i) + "\n";
  }
  return text + "\u05E1\u05D5\u05E3\n";
}

struct Outcome {
  int exit_code = -1;
  std::string errors;
};

// Runs the program headless from the script, as "nobody" when asked (and the
// tests run as root); -2 when it cannot change user.
Outcome run(const std::string& dir, const std::string& script, bool unprivileged = false) {
  harness::write_text_file(dir + "script.keys", script);
  std::vector<std::string> args{KAVIRON_BINARY, "--headless",       "--dir", dir,
                                "--keys",       dir + "script.keys"};
  if (unprivileged && !harness::run_unprivileged(args, dir)) return {-2, ""};
  const pid_t pid = harness::spawn_process(args, nullptr, dir + "out", dir + "err");
  return {xvfb::wait_for_exit(pid, 20000), harness::read_text_file(dir + "err")};
}

int mode_of(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// Whether file holds a whole version of original whose first `head_lines`
// lines were edited: the same number of lines, ending with all of
// original's lines after those.
bool whole_version(const std::string& file, const std::string& original, int head_lines) {
  size_t rest = 0;
  for (int i = 0; i < head_lines; ++i) rest = original.find('\n', rest) + 1;
  const std::string tail = original.substr(rest);
  return file.size() >= tail.size() &&
         file.compare(file.size() - tail.size(), tail.size(), tail) == 0 &&
         std::count(file.begin(), file.end(), '\n') ==
             std::count(original.begin(), original.end(), '\n');
}

// Waits until a save has put a new file in place at path (its inode
// changes) while the program runs; false after 20 s or when it ended.
bool wait_for_new_file(const std::string& path, pid_t pid) {
  struct stat before {};
  ::stat(path.c_str(), &before);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline && ::kill(pid, 0) == 0) {
    struct stat now {};
    if (::stat(path.c_str(), &now) == 0 && now.st_ino != before.st_ino) return true;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return false;
}

// Kills runs that save the document again and again at random moments.
void kill_during_saves(const std::string& dir, const std::string& name, const std::string& backup,
                       int head_lines, int kills, std::mt19937& random) {
  const std::string original = harness::read_text_file(dir + name);
  std::string saves;
  for (int i = 0; i < 60; ++i) saves += "type a\nkey Ctrl+S\nkey Backspace\nkey Ctrl+S\n";
  harness::write_text_file(dir + "script.keys", kToEditor + open_file(dir + name) +
                                                    "key Home\nshot " + dir + "ready.png\n" +
                                                    saves + "wait 100000\n");
  std::uniform_int_distribution<int> moment_us(0, 40000);
  for (int kill = 0; kill < kills; ++kill) {
    fs::remove(dir + "ready.png");
    const pid_t pid = harness::spawn_process(
        {KAVIRON_BINARY, "--headless", "--dir", dir, "--keys", dir + "script.keys"}, nullptr,
        dir + "out", dir + "err");
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(xvfb::wait_for_file(dir + "ready.png", 20000))
        << harness::read_text_file(dir + "err");
    // The first kill comes after a save has ended, however slow the machine,
    // so that the backup is made; the others at any moment.
    if (kill == 0) {
      ASSERT_TRUE(wait_for_new_file(dir + name, pid));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(moment_us(random)));
    ::kill(pid, SIGKILL);
    xvfb::wait_for_exit(pid, 20000);
    ASSERT_TRUE(whole_version(harness::read_text_file(dir + name), original, head_lines))
        << name << " after kill " << kill << ": "
        << (fs::exists(dir + name) ? "cut short" : "missing");
    if (fs::exists(dir + backup)) {
      ASSERT_TRUE(whole_version(harness::read_text_file(dir + backup), original, head_lines))
          << backup << " after kill " << kill;
    }
  }
  EXPECT_TRUE(fs::exists(dir + backup));
}

TEST(DocumentSaveProgram, AKillAtAnyMomentOfASaveLeavesTheOldOrTheNewTextWhole) {
  std::mt19937 random(27);
  const std::string dir = harness::short_scratch_dir("kills");
  harness::write_text_file(dir + "d.txt", long_text());
  // The same text as a document file, saved by the program.
  ASSERT_EQ(run(dir, kToEditor + open_file(dir + "d.txt") + save_as(dir + "d.txt", dir + "d.kav") +
                         kLeaveEditorAndExit)
                .exit_code,
            0);
  ASSERT_TRUE(fs::exists(dir + "d.kav"));
  // A document file's line is a line of letters and a line of their marks.
  kill_during_saves(dir, "d.kav", "d.BAK", 2, 100, random);
  kill_during_saves(dir, "d.txt", "d.txt.bak", 1, 100, random);
}

TEST(DocumentSaveProgram, ASaveKeepsThePermissionsOwnerAndOtherNamesOfTheFile) {
  const std::string dir = harness::short_scratch_dir("keeps");
  harness::write_text_file(dir + "private.txt", "\u05D0\n");
  ::chmod((dir + "private.txt").c_str(), 0600);
  const Outcome outcome = run(dir,
                              kToEditor + open_file(dir + "private.txt") +
                                  "type b\nkey Ctrl+S\nwait 50\n" + kLeaveEditorAndExit,
                              /*unprivileged=*/true);
  if (outcome.exit_code == -2) GTEST_SKIP() << "cannot run as another user";
  EXPECT_EQ(outcome.exit_code, 0) << outcome.errors;
  EXPECT_EQ(mode_of(dir + "private.txt"), 0600);
  EXPECT_EQ(mode_of(dir + "private.txt.bak"), 0600) << "the backup is the old file itself";
  EXPECT_EQ(harness::read_text_file(dir + "private.txt.bak"), "\u05D0\n");
  EXPECT_NE(harness::read_text_file(dir + "private.txt"), "\u05D0\n");

  // A file of another user, saved by root, stays that user's; a file with
  // a second name is written in place, so that name sees the new text.
  const std::string shared = harness::short_scratch_dir("keeps-links");
  harness::write_text_file(shared + "doc.txt", "\u05D0\n");
  fs::create_hard_link(shared + "doc.txt", shared + "other-name.txt");
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown((shared + "doc.txt").c_str(), 65534, 65534), 0);
  }
  EXPECT_EQ(run(shared, kToEditor + open_file(shared + "doc.txt") +
                            "type b\nkey Ctrl+S\nwait 50\n" + kLeaveEditorAndExit)
                .exit_code,
            0);
  const std::string saved = harness::read_text_file(shared + "doc.txt");
  EXPECT_NE(saved, "\u05D0\n");
  EXPECT_EQ(harness::read_text_file(shared + "other-name.txt"), saved);
  EXPECT_EQ(harness::read_text_file(shared + "doc.txt.bak"), "\u05D0\n");
  struct stat st {};
  ASSERT_EQ(::stat((shared + "doc.txt").c_str(), &st), 0);
  if (root) {
    EXPECT_EQ(st.st_uid, 65534u);
  }
}

// A save killed while making its backup leaves a second name of the
// document: the backup itself, when killed after making it, or the hidden
// link the backup is made under, when killed just before. Neither is
// another name of the document: the next save still writes a new file and
// renames it, never the document in place.
TEST(DocumentSaveProgram, ABackupLeftAsASecondNameIsNoOtherNameOfTheDocument) {
  // The hidden link is as old as the document: one written an hour ago is
  // one the clean-up of stale temporary files takes away. The document's
  // folder is not the program's, whose own files are written at start-up.
  for (const auto& [left, hours_old] :
       {std::pair{"doc.txt.bak", 0}, std::pair{".kaviron-tmp-doc.txt.bak-link4321-0", 0},
        std::pair{".kaviron-tmp-doc.txt.bak-link4321-0", 1}}) {
    SCOPED_TRACE(std::string(left) + (hours_old ? ", an hour old" : ""));
    const std::string dir = harness::short_scratch_dir("backup-link");
    const std::string docs = dir + "d/";
    fs::create_directories(docs);
    harness::write_text_file(docs + "doc.txt", "\u05D0\n");
    fs::create_hard_link(docs + "doc.txt", docs + left);
    fs::last_write_time(docs + "doc.txt",
                        fs::file_time_type::clock::now() - std::chrono::hours(hours_old));
    struct stat before {};
    ASSERT_EQ(::stat((docs + "doc.txt").c_str(), &before), 0);
    EXPECT_EQ(run(dir, kToEditor + open_file(docs + "doc.txt") + "type b\nkey Ctrl+S\nwait 50\n" +
                           kLeaveEditorAndExit)
                  .exit_code,
              0);
    struct stat after {};
    ASSERT_EQ(::stat((docs + "doc.txt").c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "written in place";
    EXPECT_EQ(harness::read_text_file(docs + "doc.txt.bak"), "\u05D0\n");
    for (const auto& entry : fs::directory_iterator(docs)) {
      EXPECT_EQ(entry.path().filename().string().rfind(".kaviron-tmp-", 0), std::string::npos)
          << entry.path();
    }
  }
}

TEST(DocumentSaveProgram, AReadOnlyFileIsWrittenOnlyWhenTheUserSaysSo) {
  const std::string dir = harness::short_scratch_dir("read-only");
  const std::string old_text = "\u05D0\n";
  harness::write_text_file(dir + "ro.txt", old_text);
  ::chmod((dir + "ro.txt").c_str(), 0444);
  // Ctrl-S asks; Enter takes the offered No, and the file stays as it was.
  const std::string question = dir + "question.png";
  Outcome outcome =
      run(dir,
          kToEditor + open_file(dir + "ro.txt") + "type b\nkey Ctrl+S\n" +
              answer("shot " + question + "\nkey Enter\n") + "wait 50\n" + kLeaveUnsavedAndExit,
          /*unprivileged=*/true);
  if (outcome.exit_code == -2) GTEST_SKIP() << "cannot run as another user";
  EXPECT_EQ(outcome.exit_code, 0) << outcome.errors;
  EXPECT_EQ(harness::read_text_file(dir + "ro.txt"), old_text);
  EXPECT_EQ(mode_of(dir + "ro.txt"), 0444);
  EXPECT_TRUE(fs::exists(question));

  // Y writes it, and it stays read-only.
  outcome =
      run(dir,
          kToEditor + open_file(dir + "ro.txt") + "type b\nkey Ctrl+S\n" +
              answer("key Backspace\ntype y\nkey Enter\n") + "wait 50\n" + kLeaveEditorAndExit,
          /*unprivileged=*/true);
  EXPECT_EQ(outcome.exit_code, 0) << outcome.errors;
  EXPECT_NE(harness::read_text_file(dir + "ro.txt"), old_text);
  EXPECT_EQ(mode_of(dir + "ro.txt"), 0444);
  EXPECT_EQ(harness::read_text_file(dir + "ro.txt.bak"), old_text);
}

TEST(DocumentSaveProgram, ADocumentOpenedThroughALinkIsBackedUpBesideItsFile) {
  const std::string dir = harness::short_scratch_dir("through-link");
  fs::create_directory(dir + "real");
  harness::write_text_file(dir + "real/doc.txt", "\u05D0\n");
  fs::create_symlink("real/doc.txt", dir + "doc.txt");
  EXPECT_EQ(run(dir, kToEditor + open_file(dir + "doc.txt") + "type b\nkey Ctrl+S\nwait 50\n" +
                         kLeaveEditorAndExit)
                .exit_code,
            0);
  EXPECT_TRUE(fs::is_symlink(dir + "doc.txt"));
  EXPECT_EQ(harness::read_text_file(dir + "real/doc.txt.bak"), "\u05D0\n");
  EXPECT_NE(harness::read_text_file(dir + "real/doc.txt"), "\u05D0\n");
  EXPECT_FALSE(fs::exists(dir + "doc.txt.bak"));
}

TEST(DocumentSaveProgram, ABackupThatCannotBeMadeIsSaidAndTheSaveGoesOn) {
  const std::string dir = harness::short_scratch_dir("backup-folder");
  harness::write_text_file(dir + "A.txt", "\u05D0\n");
  fs::create_directory(dir + "A.txt.bak");
  const std::string note = dir + "note.png";
  EXPECT_EQ(run(dir, kToEditor + open_file(dir + "A.txt") + "type b\nkey Ctrl+S\nwait 50\nshot " +
                         note + "\n" + kLeaveEditorAndExit)
                .exit_code,
            0);
  EXPECT_NE(harness::read_text_file(dir + "A.txt"), "\u05D0\n");
  EXPECT_TRUE(fs::is_directory(dir + "A.txt.bak"));
  EXPECT_EQ(harness::compare_with_golden(note, "editor_saved_without_backup"), "");
}

TEST(DocumentSaveProgram, ASaveThatFailsOnAFullDiskKeepsTheOldBackup) {
  harness::TinyFileSystem tiny("size=256k", "full-disk");
  if (!tiny.mounted()) GTEST_SKIP() << "cannot mount a file system here";
  const std::string dir = tiny.dir();
  // A document file of 1000 lines of ten letters each.
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\r\n          \n";
  harness::write_text_file(dir + "d.kav", text);
  harness::write_text_file(dir + "d.BAK", "older");
  // The settings and the keyboard picture are written first; then the disk
  // is filled but for room for the script.
  ASSERT_EQ(run(dir, "wait 10\n").exit_code, 3);
  struct statvfs vfs {};
  ASSERT_EQ(::statvfs(dir.c_str(), &vfs), 0);
  const long free_bytes = static_cast<long>(vfs.f_bavail * vfs.f_frsize);
  harness::write_text_file(dir + "filler",
                           std::string(static_cast<size_t>(free_bytes - 8192), 'x'));
  run(dir, kToEditor + open_file(dir + "d.kav") + "type b\nkey Ctrl+S\nwait 50\nkey Enter\n" +
               "wait 50\n" + kLeaveUnsavedAndExit);
  EXPECT_EQ(harness::read_text_file(dir + "d.kav"), text);
  EXPECT_EQ(harness::read_text_file(dir + "d.BAK"), "older");
}

TEST(DocumentSaveProgram, ADocumentOfMoreThan1000LinesSaysSoWhenOpened) {
  const std::string dir = harness::short_scratch_dir("long-document");
  std::string text;
  for (int i = 0; i < 1005; ++i) text += "\x80\x81\r\n  \n";
  harness::write_text_file(dir + "long.kav", text);
  const std::string shot = dir + "message.png";
  EXPECT_EQ(run(dir, kToEditor + open_file(dir + "long.kav") + "shot " + shot + "\nkey Enter\n" +
                         "wait 100\n" + kLeaveEditorAndExit)
                .exit_code,
            0);
  EXPECT_EQ(harness::compare_with_golden(shot, "editor_document_over_1000_lines"), "");
  EXPECT_EQ(harness::read_text_file(dir + "long.kav"), text);
}

}  // namespace
