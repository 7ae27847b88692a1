// SPDX-License-Identifier: GPL-2.0-or-later
// The real program in a real window on a private X server: it opens the
// window, runs a key script, hands over to the keyboard when the script runs
// out, and shuts down normally when the window is closed. Without a display
// it says so and ends with code 1.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"
#include "tests/platform/window_watch.h"
#include "tests/platform/xvfb_display.h"

namespace {

using script::kToEditor;

// Width and height from a PNG file's header; 0 x 0 when it is not one.
std::pair<int, int> png_size(const std::string& path) {
  const std::string bytes = harness::read_text_file(path);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto word = [&](size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 24) |
           (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) |
           static_cast<unsigned char>(bytes[at + 3]);
  };
  return {word(16), word(20)};
}

TEST(WindowProgram, WithoutADisplayPrintsTheDisplayMessageAndExitsWithOne) {
  const std::string dir = harness::scratch_dir("no-display");
  const auto env = xvfb::environment({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, {});
  const pid_t pid = xvfb::spawn({KAVIRON_BINARY, "--dir", dir}, env, dir + "out", dir + "err");
  ASSERT_GT(pid, 0);
  EXPECT_EQ(xvfb::wait_for_exit(pid, 20000), 1);
  // One line of the program's own says why and what to do; nothing else
  // (no warnings of the window system's libraries) reaches the terminal.
  const std::string errors = harness::read_text_file(dir + "err");
  EXPECT_EQ(errors.rfind("kaviron: no graphical display could be opened (", 0), 0u) << errors;
  EXPECT_NE(errors.find("--headless"), std::string::npos) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_EQ(harness::read_text_file(dir + "out"),
            "\n*** Failed to detect EGA or VGA card ***\n\n"
            "This software supports EGA (640x350) or VGA (640x480) only.\n"
            "If you have EGA card, try running \"KAVIRON /EGA\"\n");
}

class WindowProgramInXvfb : public testing::Test {
 protected:
  void SetUp() override {
    if (xvfb::find_program("Xvfb").empty()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(server_.start()) << "Xvfb did not start";
  }

  // Starts the program in a window with the script, without a sound card.
  pid_t start_program(const std::string& dir, const std::string& script,
                      std::vector<std::string> extra = {}) {
    harness::write_text_file(dir + "script.keys", script);
    std::vector<std::string> args{KAVIRON_BINARY, "--dir", dir, "--keys", dir + "script.keys"};
    args.insert(args.end(), extra.begin(), extra.end());
    return xvfb::spawn(args, xvfb::program_environment(server_.display()), dir + "out",
                       dir + "err");
  }

  xvfb::Server server_;
};

TEST_F(WindowProgramInXvfb, RunsTheScriptInAWindowAndEndsNormallyWhenClosed) {
  const std::string dir = harness::scratch_dir("window-run");
  const std::string script = "wait 30\nshot " + dir + "during.png\n";
  const pid_t pid = start_program(dir, script, {"--shot", dir + "end.png"});
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(xvfb::wait_for_file(dir + "during.png", 20000))
      << harness::read_text_file(dir + "out") << harness::read_text_file(dir + "err");
  // The script has run out: in a window the keyboard takes over, so the
  // program waits on instead of ending.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(xvfb::still_running(pid));
  // The desktop's request to close (SDL hears SIGTERM as one) ends it normally.
  ::kill(pid, SIGTERM);
  EXPECT_EQ(xvfb::wait_for_exit(pid, 20000), 0) << harness::read_text_file(dir + "err");
  EXPECT_EQ(png_size(dir + "during.png"), std::make_pair(640, 480));
  EXPECT_EQ(png_size(dir + "end.png"), std::make_pair(640, 480));

  // The same script headless draws the same screen.
  const std::string headless_dir = harness::scratch_dir("window-run-headless");
  const auto headless =
      harness::run_script(headless_dir, "wait 30\nshot " + headless_dir + "during.png\n");
  EXPECT_EQ(headless.exit_code, 3);
  EXPECT_EQ(harness::read_text_file(dir + "during.png"),
            harness::read_text_file(headless_dir + "during.png"));
}

TEST_F(WindowProgramInXvfb, WithoutASoundDeviceTheSpeakerIsSilentAndSaysNothing) {
  // Lesson 1's first letter answered with a wrong key sounds a tone. The
  // sound system is left to find a device of its own (none in a test box):
  // nothing is printed, and with --verbose one note says so.
  for (const bool verbose : {false, true}) {
    const std::string dir = harness::scratch_dir(verbose ? "no-sound-verbose" : "no-sound");
    harness::write_text_file(dir + "script.keys",
                             "key Enter\ntype 1\nkey Enter\nkey Enter\n"
                             "key Enter\ntype 1\nwait 600\nshot " +
                                 dir + "beeped.png\n");
    std::vector<std::string> args{KAVIRON_BINARY, "--dir", dir, "--keys", dir + "script.keys"};
    if (verbose) args.push_back("--verbose");
    const auto env =
        xvfb::environment({"WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER"},
                          {"DISPLAY=" + server_.display(),
                           std::string("DBUS_SESSION_BUS_ADDRESS=") + xvfb::kNoSessionBus,
                           "SDL_SHUTDOWN_DBUS_ON_QUIT=1"});
    const pid_t pid = xvfb::spawn(args, env, dir + "out", dir + "err");
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(xvfb::wait_for_file(dir + "beeped.png", 20000))
        << harness::read_text_file(dir + "err");
    ::kill(pid, SIGTERM);
    EXPECT_EQ(xvfb::wait_for_exit(pid, 20000), 0);
    const std::string errors = harness::read_text_file(dir + "err");
    if (!verbose) {
      EXPECT_EQ(errors, "");
    } else if (!errors.empty()) {  // a box with a sound device plays the tone and says nothing
      EXPECT_EQ(errors.rfind("kaviron: no sound device (", 0), 0u) << errors;
      EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }
  }
}

TEST_F(WindowProgramInXvfb, AScaleThatDoesNotFitTheScreenIsReducedWithANote) {
  // The private server's screen is 1920 x 1080: scale 2 (1280 x 960) fits
  // with a title bar, scale 3 (1920 x 1440) does not.
  const std::string dir = harness::scratch_dir("window-scale");
  const pid_t pid = start_program(dir, "shot " + dir + "up.png\n", {"--scale", "3"});
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(xvfb::wait_for_file(dir + "up.png", 20000)) << harness::read_text_file(dir + "err");
  ::kill(pid, SIGTERM);
  EXPECT_EQ(xvfb::wait_for_exit(pid, 20000), 0);
  EXPECT_EQ(harness::read_text_file(dir + "err"),
            "kaviron: --scale 3 does not fit the screen (1920 x 1080 usable); using --scale 2\n");
}

TEST_F(WindowProgramInXvfb, TheEgaScreenIs350RowsHigh) {
  const std::string dir = harness::scratch_dir("window-ega");
  const pid_t pid = start_program(dir, "shot " + dir + "ega.png\n", {"/EGA"});
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(xvfb::wait_for_file(dir + "ega.png", 20000)) << harness::read_text_file(dir + "err");
  ::kill(pid, SIGTERM);
  EXPECT_EQ(xvfb::wait_for_exit(pid, 20000), 0);
  EXPECT_EQ(png_size(dir + "ega.png"), std::make_pair(640, 350));
}

// A person is at the window: its close button with unsaved changes asks to
// save first. (A signal, which may come with nobody there, keeps the text
// as a recovered copy instead and ends the program without asking.)
TEST_F(WindowProgramInXvfb, TheCloseButtonWhileEditingWithChangesAsksToSaveFirst) {
  const std::string dir = harness::scratch_dir("window-editor-close");
  // The question is answered from the rest of the script, as the keyboard
  // would answer it.
  const std::string script = kToEditor + "type agur\nshot " + dir +
                             "typed.png\nclose\nwait 3000\nshot " + dir +
                             "question.png\nkey Enter\nwait 50\ntype " + dir + "a.kav\nkey Enter\n";
  const pid_t pid = start_program(dir, script);
  ASSERT_GT(pid, 0);
  EXPECT_EQ(xvfb::wait_for_exit(pid, 20000), 0) << harness::read_text_file(dir + "err");
  EXPECT_EQ(harness::read_text_file(dir + "a.kav"), "\x99\x92\x85\x98\n    \n");
  EXPECT_EQ(harness::compare_with_golden(dir + "question.png", "editor_leave_question"), "");
}

// Left alone at the title screen, the program rests: how much of a core it
// takes and how often it wakes are reported (the benchmarks hold the goals),
// and after resting it still ends at once when asked to.
TEST_F(WindowProgramInXvfb, RestsAtTheTitleScreenAndStillEndsWhenAsked) {
  const std::string dir = harness::scratch_dir("window-rest");
  const pid_t pid = start_program(dir, "wait 300\nshot " + dir + "title.png\n");
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(xvfb::wait_for_file(dir + "title.png", 20000))
      << harness::read_text_file(dir + "err");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const window_watch::ProcessFigures first = window_watch::process_figures(pid);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const window_watch::ProcessFigures last = window_watch::process_figures(pid);
  std::printf("resting at the title: %.3f%% of a core, %.1f wake-ups a second\n",
              (last.cpu_ms - first.cpu_ms) / 20.0,
              static_cast<double>(last.wakeups - first.wakeups) / 2.0);
  RecordProperty("cpu_percent_x1000", static_cast<int>((last.cpu_ms - first.cpu_ms) * 50.0));
  RecordProperty("wakeups_in_2s", static_cast<int>(last.wakeups - first.wakeups));
  const auto asked = std::chrono::steady_clock::now();
  ::kill(pid, SIGTERM);
  EXPECT_EQ(xvfb::wait_for_exit(pid, 20000), 0) << harness::read_text_file(dir + "err");
  std::printf(
      "ended %.0f ms after it was asked\n",
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count());
}

}  // namespace
