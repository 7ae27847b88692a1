// SPDX-License-Identifier: GPL-2.0-or-later
// Files and signals through the real program: a link planted at a temporary
// name, a linked settings file, pipes where files are read, a screenshot over
// something that is not a file, an unreadable settings file, temporary files
// left by a killed run, and the signals that ask the program to end.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "tests/harness/program_run.h"
#include "tests/platform/xvfb_display.h"

namespace {

namespace fs = std::filesystem;

const std::string kBlueSettings = "ColorSet=1";

// Keys that choose the blue colour set in "Fun and games".
const char* const kChooseBlue =
    "key Enter\ntype 7\nkey Enter\nkey Enter\nkey Down\nkey Enter\nwait 300\n";

std::string file_type(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return "missing";
  if (S_ISLNK(st.st_mode)) return "link";
  if (S_ISREG(st.st_mode)) return "file";
  if (S_ISFIFO(st.st_mode)) return "pipe";
  if (S_ISDIR(st.st_mode)) return "folder";
  if (S_ISCHR(st.st_mode)) return "device";
  return "other";
}

// Runs the program headless from the script; kills it if it has not ended
// after timeout_ms of real time (a run that blocks fails instead of hanging).
struct Outcome {
  int exit_code;
  std::string errors;
  std::string events;
};
Outcome run_with_timeout(const std::string& dir, const std::string& script,
                         std::vector<std::string> extra = {}, bool unprivileged = false) {
  constexpr int kTimeoutMs = 20000;
  harness::write_text_file(dir + "script.keys", script);
  std::vector<std::string> args{KAVIRON_BINARY,      "--headless", "--dir",           dir, "--keys",
                                dir + "script.keys", "--events",   dir + "events.log"};
  args.insert(args.end(), extra.begin(), extra.end());
  if (unprivileged && !harness::run_unprivileged(args, dir)) return {-2, "", ""};
  const pid_t pid = harness::spawn_process(args, nullptr, dir + "out", dir + "err");
  const int code = xvfb::wait_for_exit(pid, kTimeoutMs);
  return {code, harness::read_text_file(dir + "err"), harness::read_text_file(dir + "events.log")};
}

TEST(FileSafety, ALinkPlantedAtTheTemporaryNameIsNeverFollowed) {
  const std::string dir = harness::scratch_dir("planted-link");
  harness::write_text_file(dir + "victim", "precious\n");
  fs::create_symlink(dir + "victim", dir + "KAVIRON.INI.tmp");
  const Outcome run = run_with_timeout(dir, kChooseBlue);
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(harness::read_text_file(dir + "victim"), "precious\n");
  EXPECT_EQ(file_type(dir + "KAVIRON.INI"), "file");
  EXPECT_NE(harness::read_text_file(dir + "KAVIRON.INI").find(kBlueSettings), std::string::npos);
}

TEST(FileSafety, ALinkedSettingsFileStaysALinkAndItsTargetIsWritten) {
  const std::string dir = harness::scratch_dir("linked-settings");
  fs::create_directory(dir + "elsewhere");
  harness::write_text_file(dir + "elsewhere/real.ini", "GameLevel=7\r\n");
  fs::create_symlink("elsewhere/real.ini", dir + "KAVIRON.INI");
  const Outcome run = run_with_timeout(dir, kChooseBlue);
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(file_type(dir + "KAVIRON.INI"), "link");
  const std::string written = harness::read_text_file(dir + "elsewhere/real.ini");
  EXPECT_NE(written.find(kBlueSettings), std::string::npos) << written;
  EXPECT_NE(written.find("GameLevel=7"), std::string::npos) << written;
  // Nothing temporary is left in either folder.
  for (const std::string& folder : {dir, dir + "elsewhere/"}) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      EXPECT_EQ(entry.path().filename().string().rfind(".kaviron-tmp-", 0), std::string::npos);
    }
  }
}

TEST(FileSafety, APipeWhereAFileIsReadDoesNotBlockStartUp) {
  struct Case {
    const char* name;
    std::vector<std::string> extra;  // the program's own arguments after the options
  };
  const Case cases[] = {
      {"KAVIRON.INI", {}},
      {"keyboard.bmp", {}},
      {"playback.jnl", {"r"}},
      {"record.jnl", {"w"}},
  };
  for (const Case& c : cases) {
    const std::string dir = harness::scratch_dir(std::string("pipe-") + c.name);
    ASSERT_EQ(::mkfifo((dir + c.name).c_str(), 0644), 0);
    std::vector<std::string> extra = c.extra;
    if (!extra.empty()) extra.push_back(dir + c.name);
    // The title waits for a key; one second of the program's clock later
    // the main menu is up.
    const Outcome run =
        run_with_timeout(dir, "key Enter\nwait 1000\nshot " + dir + "menu.png\n", extra);
    EXPECT_EQ(run.exit_code, 3) << c.name << run.errors;
    EXPECT_TRUE(fs::exists(dir + "menu.png")) << c.name;
    EXPECT_EQ(file_type(dir + c.name), "pipe") << c.name;
  }
}

TEST(FileSafety, AScreenshotIsNeverWrittenOverSomethingThatIsNotAFile) {
  std::vector<std::string> nodes = {"pipe", "folder"};
  if (::geteuid() == 0) nodes.push_back("device");
  for (const std::string& node : nodes) {
    const std::string dir = harness::scratch_dir("shot-over-" + node);
    const std::string path = dir + "screen.png";
    if (node == "pipe") {
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    } else if (node == "folder") {
      fs::create_directory(path);
    } else {
      ASSERT_EQ(::mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 3)), 0);
    }
    const Outcome run = run_with_timeout(dir, "wait 10\n", {"--shot", path});
    EXPECT_EQ(run.exit_code, 3) << node;
    EXPECT_EQ(file_type(path), node);
    EXPECT_NE(run.errors.find("screen.png cannot be written"), std::string::npos) << run.errors;
  }
}

TEST(FileSafety, ASettingsFileThatCannotBeReadIsLeftAsItIs) {
  // A folder in its place, and (for a user who is not root) a file without
  // read permission: the run's settings are not written over it.
  {
    const std::string dir = harness::scratch_dir("settings-folder");
    fs::create_directory(dir + "KAVIRON.INI");
    const Outcome run = run_with_timeout(dir, kChooseBlue);
    EXPECT_EQ(run.exit_code, 3);
    EXPECT_EQ(file_type(dir + "KAVIRON.INI"), "folder");
    EXPECT_NE(run.errors.find("could not be read at start-up"), std::string::npos) << run.errors;
  }
  const std::string dir = harness::scratch_dir("settings-unreadable");
  const std::string settings = "IsScript=YES\r\nColorSet=4\r\nSearchPattern=MINE*.KAV\r\n";
  harness::write_text_file(dir + "KAVIRON.INI", settings);
  ::chmod((dir + "KAVIRON.INI").c_str(), 0);
  const Outcome run = run_with_timeout(dir, kChooseBlue, {}, /*unprivileged=*/true);
  if (run.exit_code == -2) GTEST_SKIP() << "cannot run as another user";
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(harness::read_text_file(dir + "KAVIRON.INI"), settings);
  EXPECT_NE(run.errors.find("could not be read at start-up"), std::string::npos) << run.errors;
}

TEST(FileSafety, TemporaryFilesOfAKilledRunGoAtTheNextWrite) {
  const std::string dir = harness::scratch_dir("stale-temporaries");
  const std::string stale = dir + ".kaviron-tmp-KAVIRON.INI-0badf00d";
  const std::string fresh = dir + ".kaviron-tmp-KAVIRON.INI-0000beef";
  harness::write_text_file(stale, "half");
  harness::write_text_file(fresh, "in progress");
  // Two minutes old: a run that was killed while writing.
  struct timeval old_times[2];
  ::gettimeofday(&old_times[0], nullptr);
  old_times[0].tv_sec -= 120;
  old_times[1] = old_times[0];
  ::utimes(stale.c_str(), old_times);
  // One of another user's is not the program's to remove.
  const std::string others = dir + ".kaviron-tmp-KAVIRON.INI-00c0ffee";
  harness::write_text_file(others, "another user's");
  ::utimes(others.c_str(), old_times);
  const bool root = ::geteuid() == 0 && ::lchown(others.c_str(), 65534, 65534) == 0;
  const Outcome run = run_with_timeout(dir, "wait 10\n");
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(fresh));  // another run may still be writing it
  if (root) {
    EXPECT_TRUE(fs::exists(others));
  }
  EXPECT_EQ(file_type(dir + "KAVIRON.INI"), "file");
}

TEST(FileSafety, AKeyScriptOverTheLimitIsRefusedAsSuch) {
  const std::string dir = harness::scratch_dir("long-script");
  const std::string script = std::string((1 << 24) + 10, '#');
  const Outcome run = run_with_timeout(dir, script);
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.errors.find("is longer than 16777216 bytes"), std::string::npos) << run.errors;
}

TEST(FileSafety, ScriptTextInAnErrorHasItsControlBytesEscaped) {
  const std::string dir = harness::scratch_dir("script-escape");
  const Outcome run = run_with_timeout(dir, "type \x1b[2J\x07\n");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.errors.find('\x1b'), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("\\x1b[2J\\x07"), std::string::npos) << run.errors;
  // A C1 code (raw, or as UTF-8) and bytes that are not UTF-8 are escaped
  // too; Hebrew letters are written as they are.
  const Outcome high = run_with_timeout(dir,
                                        "type \x9b"
                                        "2J\xc2\x9b\xff\xd7\x90\n");
  EXPECT_EQ(high.exit_code, 2);
  EXPECT_NE(high.errors.find("\\x9b2J\\xc2\\x9b\\xff\xd7\x90"), std::string::npos) << high.errors;
}

TEST(FileSafety, AScreenshotThatCannotBeWrittenIsReported) {
  const std::string dir = harness::scratch_dir("shot-fails");
  const Outcome run = run_with_timeout(dir, "shot " + dir + "no/such/folder/a.png\nwait 10\n");
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_NE(run.errors.find("a.png cannot be written"), std::string::npos) << run.errors;
}

// The kernel's protected-links rule, which the program keeps when it follows
// links itself: a link of another user in a shared sticky folder (as /tmp
// is) is not followed, so a save cannot be sent through it.
TEST(FileSafety, ALinkOfAnotherUserInASharedStickyFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "a link of another user needs root to make";
  const std::string dir = harness::scratch_dir("sticky-link");
  ::chmod(dir.c_str(), 01777);
  harness::write_text_file(dir + "victim", "precious\n");
  fs::create_symlink(dir + "victim", dir + "KAVIRON.INI");
  ASSERT_EQ(::lchown((dir + "KAVIRON.INI").c_str(), 65534, 65534), 0);
  const Outcome run = run_with_timeout(dir, kChooseBlue);
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(harness::read_text_file(dir + "victim"), "precious\n");
  EXPECT_EQ(file_type(dir + "KAVIRON.INI"), "link");
  // The folder's owner's own link is followed, as the kernel would.
  ASSERT_EQ(::lchown((dir + "KAVIRON.INI").c_str(), 0, 0), 0);
  EXPECT_EQ(run_with_timeout(dir, kChooseBlue).exit_code, 3);
  EXPECT_NE(harness::read_text_file(dir + "victim").find(kBlueSettings), std::string::npos);
}

// Every signal that asks the program to end takes the normal shutdown: the
// colour set chosen during the run is in the settings file afterwards.
void expect_signal_saves_settings(const std::string& dir, pid_t pid, int signal_number) {
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(xvfb::wait_for_file(dir + "ready.png", 20000))
      << harness::read_text_file(dir + "err");
  ::kill(pid, signal_number);
  EXPECT_EQ(xvfb::wait_for_exit(pid, 20000), 0)
      << strsignal(signal_number) << harness::read_text_file(dir + "err");
  EXPECT_NE(harness::read_text_file(dir + "KAVIRON.INI").find(kBlueSettings), std::string::npos)
      << strsignal(signal_number);
}

const int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

TEST(Signals, EachEndingSignalSavesTheSettingsHeadless) {
  for (const int signal_number : kEndSignals) {
    const std::string dir =
        harness::scratch_dir("signal-headless-" + std::to_string(signal_number));
    harness::write_text_file(dir + "script.keys", std::string(kChooseBlue) + "shot " + dir +
                                                      "ready.png\nwait 2000000000\n");
    const pid_t pid = harness::spawn_process(
        {KAVIRON_BINARY, "--headless", "--dir", dir, "--keys", dir + "script.keys"}, nullptr,
        dir + "out", dir + "err");
    expect_signal_saves_settings(dir, pid, signal_number);
  }
}

TEST(Signals, EachEndingSignalSavesTheSettingsInAWindow) {
  if (xvfb::find_program("Xvfb").empty()) GTEST_SKIP() << "Xvfb is not installed";
  xvfb::Server server;
  ASSERT_TRUE(server.start()) << "Xvfb did not start";
  const auto env = xvfb::program_environment(server.display());
  for (const int signal_number : kEndSignals) {
    const std::string dir = harness::scratch_dir("signal-window-" + std::to_string(signal_number));
    harness::write_text_file(dir + "script.keys",
                             std::string(kChooseBlue) + "shot " + dir + "ready.png\n");
    const pid_t pid = xvfb::spawn({KAVIRON_BINARY, "--dir", dir, "--keys", dir + "script.keys"},
                                  env, dir + "out", dir + "err");
    expect_signal_saves_settings(dir, pid, signal_number);
  }
}

}  // namespace
