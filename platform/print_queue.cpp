// SPDX-License-Identifier: GPL-2.0-or-later
// Printing to a CUPS queue: the job's bytes go unchanged (raw) to the CUPS
// client program, "lp -d QUEUE -o raw", or "lpr -P QUEUE -o raw" where there
// is no lp; a document the queue is to convert (a PDF) goes without the raw
// option. The client is started without a shell, found in the absolute
// directories of PATH, with the queue name as one argument; the caller has
// checked that the name is a plain queue name.
//
// The job is collected in a private temporary file that has no name, and
// the client is started only when the job has ended well, with that file
// as its input: a cancelled job, or a program killed in the middle of one,
// never reaches the queue, and the client never sees part of a job. While
// the client reads, the job's wait check is asked (Esc, a request to end the
// program); a client that takes nothing for 30 seconds, or does not end 30
// seconds after it has read the whole job, is stopped and the job reported.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/monotonic_ms.h"
#include "platform/pdf_writer.h"
#include "platform/printer_device.h"

extern char** environ;

namespace platform {
namespace {

// How long the client may take no bytes, and how long it may take to hand
// the job over once it has read it all; how often it is looked at.
constexpr int64_t kStallMs = 30000;
constexpr int64_t kFinishMs = 30000;
constexpr long kLookStepNs = 10L * 1000 * 1000;

// A file for the job that no other program can open: without a name where
// the system allows it, else one removed at once.
int job_file() {
  const char* tmp = std::getenv("TMPDIR");
  const std::string dir = tmp && tmp[0] == '/' ? tmp : "/tmp";
  int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  std::string name = dir + "/.kaviron-job-XXXXXX";
  fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0) ::unlink(name.c_str());
  return fd;
}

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
  ~QueuePrinter() override {
    stop_client();
    if (fd_ >= 0) ::close(fd_);
  }

  // False, with the reason, when there is no client or no file for the job.
  bool open(std::string* why) {
    if (std::string lp = find_client("lp"); !lp.empty()) {
      args_ = {lp, "-d", queue_};
    } else if (std::string lpr = find_client("lpr"); !lpr.empty()) {
      args_ = {lpr, "-P", queue_};
    } else {
      if (why) *why = "neither lp nor lpr is installed";
      return false;
    }
    if (raw_) {
      args_.push_back("-o");
      args_.push_back("raw");
    }
    fd_ = job_file();
    if (fd_ < 0) {
      if (why) *why = std::string("no file for the job: ") + std::strerror(errno);
      return false;
    }
    return true;
  }

  uint8_t status() override { return failed_ ? kPrinterReady | kPrinterIoError : kPrinterReady; }

  // The job so far is dropped; the next bytes start a new one.
  uint8_t initialise() override {
    if (fd_ >= 0 && (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0)) fail("");
    return status();
  }

  PrinterWrite write(const uint8_t* bytes, long count) override {
    PrinterWrite result;
    while (!failed_ && result.taken < count) {
      const ssize_t put =
          ::write(fd_, bytes + result.taken, static_cast<size_t>(count - result.taken));
      if (put > 0) {
        result.taken += put;
      } else if (put < 0 && errno == EINTR) {
        continue;
      } else {
        fail(std::string("the job cannot be kept: ") + std::strerror(put < 0 ? errno : ENOSPC));
      }
    }
    result.status = status();
    return result;
  }

  bool close(bool keep) override {
    if (!keep || failed_ || fd_ < 0) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = -1;
      return !keep;
    }
    const bool handed_over = hand_over();
    ::close(fd_);
    fd_ = -1;
    return handed_over;
  }

  std::string failure() const override { return failure_; }

  void set_wait_check(PrinterWaitCheck check) override { wait_check_ = std::move(check); }

 private:
  // The client as the user knows it: "lp" or "lpr".
  std::string client_name() const { return args_[0].substr(args_[0].find_last_of('/') + 1); }

  void fail(const std::string& why) {
    failed_ = true;
    if (failure_.empty()) failure_ = why;
  }

  // Starts the client on the whole job and waits for it; true when it took
  // the job and ended well.
  bool hand_over() {
    const off_t size = ::lseek(fd_, 0, SEEK_END);
    if (size < 0 || ::lseek(fd_, 0, SEEK_SET) != 0 || !start_client()) {
      fail(client_name() + " cannot be started");
      return false;
    }
    off_t read_so_far = 0;
    int64_t last_progress = monotonic_ms();
    try {
      for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
          pid_ = -1;
          if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
          fail(client_name() + " did not take the job");
          return false;
        }
        // The client reads the job through the same open file, so where it
        // has got to is this file's offset.
        const off_t at = ::lseek(fd_, 0, SEEK_CUR);
        const int64_t now = monotonic_ms();
        if (at > read_so_far) {
          read_so_far = at;
          last_progress = now;
        }
        const bool all_read = read_so_far >= size;
        if (now - last_progress > (all_read ? kFinishMs : kStallMs)) {
          stop_client();
          fail(all_read ? client_name() + " did not finish with the job in 30 seconds"
                        : client_name() + " took nothing of the job for 30 seconds");
          return false;
        }
        if (wait_check_ && wait_check_()) {
          stop_client();
          return false;
        }
        const timespec step{0, kLookStepNs};
        ::nanosleep(&step, nullptr);
      }
    } catch (...) {
      // The program is ending: the job does not go to the queue.
      stop_client();
      throw;
    }
  }

  bool start_client() {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fd_, 0);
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
    // Its own process group: a signal to the program's group is the
    // program's to act on, and the client is stopped by the program.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    std::vector<char*> argv;
    for (std::string& a : args_) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int failed = ::posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) pid_ = -1;
    return failed == 0;
  }

  // Ends a client that has not finished, so it hands nothing over.
  void stop_client() {
    if (pid_ < 0) return;
    ::kill(pid_, SIGKILL);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
  }

  std::string queue_;
  bool raw_ = true;
  std::vector<std::string> args_;
  pid_t pid_ = -1;
  int fd_ = -1;
  bool failed_ = false;
  std::string failure_;
  PrinterWaitCheck wait_check_;
};

std::unique_ptr<PrinterDevice> open_queue(const std::string& queue, bool raw, std::string* why) {
  if (!is_plain_queue_name(queue)) {
    if (why) *why = "a queue name may hold only letters, digits, -, _ and .";
    return nullptr;
  }
  auto printer = std::make_unique<QueuePrinter>(queue, raw);
  if (!printer->open(why)) return nullptr;
  return printer;
}

}  // namespace

std::unique_ptr<PrinterDevice> open_queue_printer(const std::string& queue, std::string* why) {
  return open_queue(queue, true, why);
}

std::unique_ptr<PrinterDevice> open_queue_printer_converting(const std::string& queue,
                                                             std::string* why) {
  return open_queue(queue, false, why);
}

}  // namespace platform
