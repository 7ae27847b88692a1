// SPDX-License-Identifier: GPL-2.0-or-later
// Signals in the editor through the real program, headless and in a window:
// unsaved text is kept as a recovered copy and the program ends at once,
// without a question nobody may answer, and so it does while one of the
// editor's questions waits for its answer; the next start offers the copy.
// Two signals sent together (to the process and to its group) are one
// request.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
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

namespace fs = std::filesystem;

// Types into a new document, shows it is ready, and waits; the signal is
// sent then. True when the program ended by itself within a second, with
// exit code 0.
void expect_ends_at_once(const std::string& dir, pid_t pid, int signal_number) {
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(xvfb::wait_for_file(dir + "ready.png", 20000))
      << harness::read_text_file(dir + "err");
  const auto sent = std::chrono::steady_clock::now();
  ::kill(pid, signal_number);
  EXPECT_EQ(xvfb::wait_for_exit(pid, 20000), 0)
      << strsignal(signal_number) << harness::read_text_file(dir + "err");
  EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(1))
      << strsignal(signal_number);
  EXPECT_TRUE(fs::exists(dir + "recovered.KAV")) << strsignal(signal_number);
}

// The next start offers the copy; Y opens it unsaved under its name, and
// saving it writes the typed text there.
void expect_recovery_offered(const std::string& dir, const std::string& golden) {
  const std::string question = dir + "question.png";
  const harness::RunResult run = harness::run_script(
      dir, kToEditor + "shot " + question + "\nkey Enter\nwait 100\nkey Ctrl+S\nwait 50\n" +
               kLeaveEditorAndExit);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  if (!golden.empty()) {
    EXPECT_EQ(harness::compare_with_golden(question, golden), "");
  }
  EXPECT_FALSE(fs::exists(dir + "recovered.KAV")) << "taken, it is removed";
  EXPECT_NE(harness::read_text_file(dir + "LETTER.txt"), "\u05D0\n");
}

// Opens LETTER.txt, types into it, does then (brings up a question), and
// shows it is ready.
std::string typing_script(const std::string& dir, const std::string& then = "") {
  harness::write_text_file(dir + "LETTER.txt", "\u05D0\n");
  return kToEditor + "key Esc\n" + answer("type 1\nkey Enter\n") + answer("type 1\nkey Enter\n") +
         answer("type " + dir + "LETTER.txt\nkey Enter\n") + "wait 100\ntype shalom\n" + then +
         "shot " + dir + "ready.png\n";
}

// The questions the editor asks while it holds unsaved changes: the one
// after the window's close button, the one of "Main menu", and the one of
// a save to a read-only file.
struct Question {
  const char* what;
  std::string keys;
  bool read_only;
};
const Question kQuestions[] = {
    {"Save changes? after the close button", "close\nwait 100\n", false},
    {"Save changes? of Main menu", "key Esc\n" + answer("type 4\nkey Enter\n") + "wait 100\n",
     false},
    {"Save anyway? of a read-only file", "key Ctrl+S\nwait 100\n", true},
};

TEST(Recovery, ASignalInTheEditorKeepsTheTextAndTheNextStartOffersIt) {
  for (const int signal_number : {SIGTERM, SIGHUP}) {
    const std::string dir = harness::short_scratch_dir("recovery-" + std::to_string(signal_number));
    harness::write_text_file(dir + "script.keys", typing_script(dir) + "wait 2000000000\n");
    const pid_t pid = harness::spawn_process(
        {KAVIRON_BINARY, "--headless", "--dir", dir, "--keys", dir + "script.keys"}, nullptr,
        dir + "out", dir + "err");
    expect_ends_at_once(dir, pid, signal_number);
    EXPECT_EQ(harness::read_text_file(dir + "LETTER.txt"), "\u05D0\n") << "the file is not touched";
    expect_recovery_offered(dir, signal_number == SIGTERM ? "editor_recovery_question" : "");
  }
}

TEST(Recovery, TheCopyOfANewDocumentIsOfferedAsNewText) {
  const std::string dir = harness::short_scratch_dir("recovery-new");
  harness::write_text_file(dir + "script.keys",
                           kToEditor + "type shalom\nshot " + dir + "ready.png\nwait 2000000000\n");
  const pid_t pid = harness::spawn_process(
      {KAVIRON_BINARY, "--headless", "--dir", dir, "--keys", dir + "script.keys"}, nullptr,
      dir + "out", dir + "err");
  expect_ends_at_once(dir, pid, SIGTERM);
  const harness::RunResult next = harness::run_script(
      dir, kToEditor + "shot " + dir + "question.png\nkey Esc\nwait 100\n" + kLeaveEditorAndExit);
  EXPECT_EQ(next.exit_code, 0) << next.errors;
  EXPECT_EQ(harness::compare_with_golden(dir + "question.png", "editor_recovery_question_new"), "");
}

TEST(Recovery, ASignalWhileTheEditorAsksKeepsTheTextToo) {
  int n = 0;
  for (const Question& q : kQuestions) {
    SCOPED_TRACE(q.what);
    const std::string dir = harness::short_scratch_dir("recovery-question-" + std::to_string(++n));
    harness::write_text_file(dir + "script.keys", typing_script(dir, q.keys) + "wait 2000000000\n");
    if (q.read_only) fs::permissions(dir + "LETTER.txt", fs::perms::owner_read);
    const pid_t pid = harness::spawn_process(
        {KAVIRON_BINARY, "--headless", "--dir", dir, "--keys", dir + "script.keys"}, nullptr,
        dir + "out", dir + "err");
    expect_ends_at_once(dir, pid, SIGTERM);
    EXPECT_EQ(harness::read_text_file(dir + "LETTER.txt"), "\u05D0\n") << "the file is not touched";
    if (q.read_only) fs::permissions(dir + "LETTER.txt", fs::perms::owner_all);
    expect_recovery_offered(dir, "");
  }
}

TEST(Recovery, ASaveAskedForAtTheCloseButtonThatFailsKeepsTheTextAsTheCopy) {
  // The document lies on a read-only medium: the save that the answer asks
  // for fails (the device error declined, the write error shown), and the
  // program ends as the close button asked.
  harness::TinyFileSystem medium("size=64k", "recovery-medium");
  if (!medium.mounted()) GTEST_SKIP() << "cannot mount a file system here";
  harness::write_text_file(medium.dir() + "LETTER.txt", "\u05D0\n");
  ASSERT_TRUE(medium.make_read_only());
  const std::string dir = harness::short_scratch_dir("rf");
  // The name is typed into a prompt of a few dozen characters: a short link
  // leads to the medium.
  fs::create_directory_symlink(medium.dir(), dir + "m");
  const harness::RunResult run = harness::run_script(
      dir, kToEditor + "key Esc\n" + answer("type 1\nkey Enter\n") + answer("type 1\nkey Enter\n") +
               answer("type " + dir + "m/LETTER.txt\nkey Enter\n") +
               "wait 100\ntype shalom\nclose\n" + answer("key Enter\n") + answer("key Esc\n") +
               answer("key Enter\n"));
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(harness::read_text_file(medium.dir() + "LETTER.txt"), "\u05D0\n");
  EXPECT_TRUE(fs::exists(dir + "recovered.KAV")) << "the typed text is kept";
  // The next start offers it (the medium still read-only, it is taken
  // and left unsaved).
  const std::string question = dir + "question.png";
  const harness::RunResult next = harness::run_script(
      dir, kToEditor + "shot " + question + "\nkey Enter\nwait 100\n" + kLeaveUnsavedAndExit);
  EXPECT_EQ(next.exit_code, 0) << next.errors;
  EXPECT_EQ(harness::compare_with_golden(question, "editor_recovery_question"), "");
  EXPECT_FALSE(fs::exists(dir + "recovered.KAV")) << "taken, it is removed";
}

TEST(Recovery, ASignalInTheEditorInAWindowEndsItToo) {
  if (xvfb::find_program("Xvfb").empty()) GTEST_SKIP() << "Xvfb is not installed";
  xvfb::Server server;
  ASSERT_TRUE(server.start()) << "Xvfb did not start";
  const auto env = xvfb::program_environment(server.display());
  for (const int signal_number : {SIGTERM, SIGHUP}) {
    const std::string dir =
        harness::short_scratch_dir("recovery-window-" + std::to_string(signal_number));
    harness::write_text_file(dir + "script.keys", typing_script(dir));
    const pid_t pid = xvfb::spawn({KAVIRON_BINARY, "--dir", dir, "--keys", dir + "script.keys"},
                                  env, dir + "out", dir + "err");
    expect_ends_at_once(dir, pid, signal_number);
    expect_recovery_offered(dir, "");
  }
}

TEST(Recovery, RefusedTheCopyIsRemoved) {
  const std::string dir = harness::short_scratch_dir("recovery-refused");
  harness::write_text_file(dir + "script.keys", typing_script(dir) + "wait 2000000000\n");
  const pid_t pid = harness::spawn_process(
      {KAVIRON_BINARY, "--headless", "--dir", dir, "--keys", dir + "script.keys"}, nullptr,
      dir + "out", dir + "err");
  expect_ends_at_once(dir, pid, SIGTERM);
  const harness::RunResult run =
      harness::run_script(dir, kToEditor + "type n\nkey Enter\nwait 100\n" + kLeaveEditorAndExit);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_FALSE(fs::exists(dir + "recovered.KAV"));
  EXPECT_FALSE(fs::exists(dir + "recovered.txt"));
}

// A key script that runs out is a run that ended, not a person gone: what
// it typed, it types again when run again, so no copy is kept to be offered
// to whoever starts the editor next.
TEST(Recovery, AKeyScriptThatRunsOutKeepsNoCopy) {
  const std::string dir = harness::short_scratch_dir("recovery-script-ended");
  const harness::RunResult run = harness::run_script(dir, typing_script(dir));
  EXPECT_EQ(run.exit_code, 3) << run.errors;
  EXPECT_FALSE(fs::exists(dir + "recovered.KAV"));
  EXPECT_EQ(harness::read_text_file(dir + "LETTER.txt"), "\u05D0\n");
}

// Two signals 10 microseconds apart, as timeout(1) sends them to the
// program and then to its group: the program still ends by its normal
// shutdown and saves the settings.
TEST(Recovery, TwoSignalsTogetherAreOneRequest) {
  for (int run = 0; run < 20; ++run) {
    const std::string dir = harness::scratch_dir("twin-signals-" + std::to_string(run));
    harness::write_text_file(
        dir + "script.keys",
        "key Enter\ntype 7\nkey Enter\nkey Enter\nkey Down\nkey Enter\nwait 300\nshot " + dir +
            "ready.png\nwait 2000000000\n");
    const pid_t pid = harness::spawn_process(
        {KAVIRON_BINARY, "--headless", "--dir", dir, "--keys", dir + "script.keys"}, nullptr,
        dir + "out", dir + "err");
    ASSERT_TRUE(xvfb::wait_for_file(dir + "ready.png", 20000));
    ::kill(pid, SIGTERM);
    std::this_thread::sleep_for(std::chrono::microseconds(10));
    ::kill(pid, SIGTERM);
    EXPECT_EQ(xvfb::wait_for_exit(pid, 20000), 0) << "run " << run;
    EXPECT_NE(harness::read_text_file(dir + "KAVIRON.INI").find("ColorSet=1"), std::string::npos)
        << "run " << run;
  }
}

}  // namespace
