// SPDX-License-Identifier: GPL-2.0-or-later
// Printing to a CUPS queue: the job's bytes go unchanged (raw) through a pipe
// to the CUPS client program, "lp -d QUEUE -o raw", or "lpr -P QUEUE -o raw"
// where there is no lp; a document the queue is to convert (a PDF) goes
// without the raw option. The client is started without a shell, found in the
// absolute directories of PATH, with the queue name as one argument; the
// caller has checked that the name is a plain queue name. Nothing reaches
// the queue until the client has read the whole job, so a cancelled job is
// dropped by stopping the client.
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/pdf_writer.h"
#include "platform/printer_device.h"

extern char** environ;

namespace platform {
namespace {

// How long the client may take no bytes, and how long it may take to hand
// the job over once it has it all.
constexpr int kStallMs = 30000;
constexpr int kFinishMs = 60000;
constexpr int kStopMs = 2000;

// A program in the absolute directories of PATH; a relative entry (or the
// current directory) could hold a planted program of that name.
std::string find_client(const std::string& name) {
  const char* search = std::getenv("PATH");
  const std::string dirs = search && *search ? search : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string dir = dirs.substr(start, end - start);
    start = end + 1;
    if (dir.empty() || dir[0] != '/') continue;
    const std::string candidate = dir + "/" + name;
    struct stat st {};
    if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
  }
  return {};
}

class QueuePrinter final : public PrinterDevice {
 public:
  QueuePrinter(std::string queue, bool raw) : queue_(std::move(queue)), raw_(raw) {}
  ~QueuePrinter() override { stop(); }

  bool start() {
    std::vector<std::string> args;
    if (std::string lp = find_client("lp"); !lp.empty()) {
      args = {lp, "-d", queue_};
    } else if (std::string lpr = find_client("lpr"); !lpr.empty()) {
      args = {lpr, "-P", queue_};
    } else {
      return false;
    }
    if (raw_) {
      args.push_back("-o");
      args.push_back("raw");
    }
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    // lp tells the job's number on its output, which is no terminal here.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int s : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&defaults, s);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int failed = ::posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(fds[0]);
    if (failed != 0) {
      ::close(fds[1]);
      pid_ = -1;
      return false;
    }
    fd_ = fds[1];
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    return true;
  }

  uint8_t status() override { return failed_ ? kPrinterReady | kPrinterIoError : kPrinterReady; }

  // The job so far is dropped; the next bytes start a new one.
  uint8_t initialise() override {
    stop();
    return status();
  }

  PrinterWrite write(const uint8_t* bytes, long count) override {
    PrinterWrite result;
    if (!failed_ && pid_ < 0 && !start()) failed_ = true;
    if (failed_) {
      result.status = status();
      return result;
    }
    // A client that has gone answers the write with an error, not a signal.
    sigset_t pipe_signal, old_mask;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipe_signal, &old_mask);
    while (result.taken < count) {
      const ssize_t put =
          ::write(fd_, bytes + result.taken, static_cast<size_t>(count - result.taken));
      if (put > 0) {
        result.taken += put;
        continue;
      }
      if (put < 0 && errno == EINTR) continue;
      pollfd wait{fd_, POLLOUT, 0};
      if (put < 0 && errno == EAGAIN && ::poll(&wait, 1, kStallMs) > 0) continue;
      if (put < 0 && errno == EPIPE) {
        const timespec now{0, 0};
        ::sigtimedwait(&pipe_signal, nullptr, &now);
      }
      failed_ = true;
      result.status = status();
      break;
    }
    ::pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
    return result;
  }

  bool close(bool keep) override {
    if (!keep) {
      stop();
      return true;
    }
    if (pid_ < 0) return !failed_;
    ::close(fd_);
    fd_ = -1;
    const bool handed_over = wait_for_client(kFinishMs);
    return handed_over && !failed_;
  }

 private:
  // True when the client ended with success within limit_ms; one that has
  // not ended by then is killed.
  bool wait_for_client(int limit_ms) {
    int status = 0;
    for (int waited = 0;; waited += 10) {
      const pid_t done = ::waitpid(pid_, &status, WNOHANG);
      if (done == pid_) break;
      if (done < 0 && errno != EINTR) {
        pid_ = -1;
        return false;
      }
      if (waited >= limit_ms) {
        ::kill(pid_, SIGKILL);
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return false;
      }
      const timespec step{0, 10L * 1000 * 1000};
      ::nanosleep(&step, nullptr);
    }
    pid_ = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  // Ends the client before it has read the end of the job, so it hands
  // nothing over.
  void stop() {
    if (pid_ < 0) return;
    ::kill(pid_, SIGTERM);
    ::close(fd_);
    fd_ = -1;
    wait_for_client(kStopMs);
  }

  std::string queue_;
  bool raw_ = true;
  pid_t pid_ = -1;
  int fd_ = -1;
  bool failed_ = false;
};

std::unique_ptr<PrinterDevice> open_queue(const std::string& queue, bool raw) {
  if (!is_plain_queue_name(queue)) return nullptr;
  auto printer = std::make_unique<QueuePrinter>(queue, raw);
  if (!printer->start()) return nullptr;
  return printer;
}

}  // namespace

std::unique_ptr<PrinterDevice> open_queue_printer(const std::string& queue) {
  return open_queue(queue, true);
}

std::unique_ptr<PrinterDevice> open_queue_printer_converting(const std::string& queue) {
  return open_queue(queue, false);
}

}  // namespace platform
