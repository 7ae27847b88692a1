// SPDX-License-Identifier: GPL-2.0-or-later
// A private X server (Xvfb) for tests that open real windows, and a way to
// run the program with a chosen environment and stop it as a desktop would.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/harness/program_run.h"

extern char** environ;

namespace xvfb {

// A desktop bus address that leads nowhere, so programs on the private X
// server neither find the user's desktop bus nor start one.
constexpr const char* kNoSessionBus = "unix:path=/nonexistent/kaviron-test-bus";

// The full path of a program on PATH, or empty when it is not installed.
inline std::string find_program(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string candidate = dirs.substr(start, end - start) + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

// This process's environment with the display variables replaced: the
// names in `drop` removed and the `set` entries ("NAME=value") added.
inline std::vector<std::string> environment(const std::vector<std::string>& drop,
                                            const std::vector<std::string>& set) {
  std::vector<std::string> result;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool dropped = false;
    for (const std::string& name : drop) dropped |= entry.rfind(name + "=", 0) == 0;
    for (const std::string& s : set) dropped |= entry.rfind(s.substr(0, s.find('=') + 1), 0) == 0;
    if (!dropped) result.push_back(entry);
  }
  result.insert(result.end(), set.begin(), set.end());
  return result;
}

// The environment of a program on the test's X server, without a sound
// card or the user's desktop bus.
inline std::vector<std::string> program_environment(const std::string& display) {
  return environment(
      {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
      {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy",
       std::string("DBUS_SESSION_BUS_ADDRESS=") + kNoSessionBus, "SDL_SHUTDOWN_DBUS_ON_QUIT=1"});
}

// Starts a program with its output going to files; returns its process id,
// or -1.
inline pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
                   const std::string& out_path, const std::string& err_path) {
  return harness::spawn_process(args, &env, out_path, err_path);
}

// Waits for the process to end; kills it after timeout_ms. The exit code, or
// -1 when it had to be killed or ended by a signal.
inline int wait_for_exit(pid_t pid, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline bool still_running(pid_t pid) {
  int status = 0;
  return ::waitpid(pid, &status, WNOHANG) == 0;
}

inline bool wait_for_file(const std::string& path, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  struct stat info {};
  while (::stat(path.c_str(), &info) != 0) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// An Xvfb server on a display number it picks itself, so tests running side
// by side never meet. Stopped when this object goes.
class Server {
 public:
  Server() = default;
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;
  ~Server() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  // False when Xvfb is not installed or did not come up. extra_args go to
  // Xvfb after the screen's (benchmarks add -fbdir to read its picture);
  // screen is its size and depth.
  bool start(const std::vector<std::string>& extra_args = {},
             const std::string& screen = "1920x1080x24") {
    const std::string program = find_program("Xvfb");
    if (program.empty()) return false;
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return false;
    std::vector<std::string> args{program,     "-displayfd", std::to_string(pipe_fds[1]),
                                  "-screen",   "0",          screen,
                                  "-nolisten", "tcp"};
    args.insert(args.end(), extra_args.begin(), extra_args.end());
    pid_ = spawn(args, environment({}, {}), "/dev/null", "/dev/null");
    ::close(pipe_fds[1]);
    // Xvfb writes its display number when it accepts connections.
    std::string number;
    pollfd ready{pipe_fds[0], POLLIN, 0};
    char c = 0;
    while (pid_ > 0 && ::poll(&ready, 1, 10000) == 1 && ::read(pipe_fds[0], &c, 1) == 1 &&
           c != '\n') {
      number += c;
    }
    ::close(pipe_fds[0]);
    if (number.empty()) return false;
    display_ = ":" + number;
    return true;
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace xvfb
