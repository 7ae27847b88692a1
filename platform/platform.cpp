// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/platform.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/printable_text.h"
#include "platform/printer_device.h"
#include "platform/shutdown_signals.h"

namespace platform {
namespace {

// Holds the one machine state of the process and puts a set of free functions in front of it.
// take_options fills an Options, start turns that into a backend, and the screen, key, clock and
// tone calls then forward to whichever backend was made. Drawing goes into the shared frame and
// raises its generation; the frame is handed to the backend only by open_display, a key check, a
// delay or stop. Without a backend these calls do nothing or return a neutral value such as false
// or 0. The memory budget lives in the same state but works with no backend at all.
constexpr long kDefaultMemoryBudget = 64L * 1024 * 1024;

struct State {
  std::unique_ptr<Backend> backend;
  std::string program_dir;
  long budget = kDefaultMemoryBudget;
  long allocated = 0;
  bool virtual_clock = false;
};

State& state() {
  static State s;
  return s;
}

// The screen, apart from the rest so that the compiler makes it: its 300 KB
// start as untouched zero pages instead of being cleared at every start.
Frame& screen() {
  static constinit Frame frame;
  return frame;
}

// Each block carries its size in front, so release can give it back to the budget.
struct alignas(std::max_align_t) BlockHeader {
  // The size as requested, header excluded. The struct's alignment makes its size a multiple of
  // that of max_align_t, so the memory right behind it suits any ordinary type.
  long bytes;
};

// The whole text must be a decimal number: "8x" fails because strtol stops at the x. Leading
// blanks and a sign pass, so callers check the range themselves. A failed parse may still have
// changed value.
bool parse_long(const std::string& text, long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  return *end == '\0';
}

}  // namespace

bool take_options(int argc, char** argv, Options& options, std::vector<std::string>& program_args,
                  std::string& error) {
  program_args.clear();
  if (argc > 0) program_args.emplace_back(argv[0]);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-h") {
      options.show_help = true;
      continue;
    }
    // Matches only at the start of the argument. Single-dash arguments other than -h therefore
    // pass through to the program.
    if (arg.rfind("--", 0) != 0) {
      program_args.push_back(arg);
      continue;
    }
    // Takes the following argument whatever it looks like, even one starting with "--", and moves
    // i on so that the loop does not read it again.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = "option " + arg + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string text;
    if (arg == "--help") {
      options.show_help = true;
    } else if (arg == "--version") {
      options.show_version = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--keys") {
      if (!value(options.key_script)) return false;
    } else if (arg == "--shot") {
      if (!value(options.shot_at_exit)) return false;
    } else if (arg == "--dir") {
      if (!value(options.program_dir)) return false;
      // An empty folder stays empty; adding the slash would turn it into the root folder.
      if (!options.program_dir.empty() && options.program_dir.back() != '/') {
        options.program_dir += '/';
      }
    } else if (arg == "--events") {
      if (!value(options.event_log)) return false;
    } else if (arg == "--scale") {
      long scale = 0;
      // This message also replaces the one value() sets when the argument is missing.
      if (!value(text) || !parse_long(text, scale) || scale < 1 || scale > 8) {
        error = "option --scale takes a whole number from 1 to 8";
        return false;
      }
      options.scale = static_cast<int>(scale);
    } else if (arg == "--memory") {
      if (!value(text) || !parse_long(text, options.memory_budget_bytes) ||
          options.memory_budget_bytes < 0) {
        error = "option --memory takes a number of bytes";
        return false;
      }
    } else {
      error = "unknown option " + printable(arg) + " (kaviron --help lists the options)";
      return false;
    }
  }
  return true;
}

bool start(const Options& options, std::string& error) {
  State& s = state();
  install_shutdown_signals();
  s.virtual_clock = options.headless;
  s.program_dir = options.program_dir;
  if (options.memory_budget_bytes >= 0) s.budget = options.memory_budget_bytes;
  s.backend =
      options.headless ? make_headless_backend(options, error) : make_sdl_backend(options, error);
  return s.backend != nullptr;
}

void stop() {
  State& s = state();
  // A terminal a print job left in raw mode gets its settings back.
  restore_printer_terminals();
  if (s.backend) s.backend->finish(screen());
  s.backend.reset();
}

std::unique_ptr<PrinterDevice> open_scripted_printer(const std::string& path) {
  Backend* backend = state().backend.get();
  return backend ? backend->open_scripted_printer(path) : nullptr;
}

bool clock_is_virtual() {
  return state().virtual_clock;
}

Backend* active_backend() {
  return state().backend.get();
}

void reset() {
  State& s = state();
  s.backend.reset();
  s.virtual_clock = false;
  screen() = Frame{};
  s.program_dir.clear();
  s.budget = kDefaultMemoryBudget;
  s.allocated = 0;
}

bool open_display(int height) {
  State& s = state();
  Frame& f = screen();
  f.height = height;
  f.background = 0;
  std::memset(f.pixels, 0, sizeof f.pixels);
  frame_changed();
  return s.backend && s.backend->open_display(f);
}

void close_display() {
  if (state().backend) state().backend->close_display();
}

Frame& frame() {
  return screen();
}

void frame_changed(int top, int bottom) {
  Frame& f = screen();
  top = std::max(top, 0);
  bottom = std::min(bottom, kVgaHeight - 1);
  ++f.generation;
  for (int y = top; y <= bottom; ++y) f.row_generation[y] = f.generation;
}

void frame_changed() {
  frame_changed(0, kVgaHeight - 1);
}

bool key_waiting(KeyEvent* peeked) {
  State& s = state();
  if (!s.backend) return false;
  // A request to end the program takes the path of a closed window.
  if (take_shutdown_request()) throw QuitRequest{0, false, true};
  s.backend->present(screen());
  return s.backend->key_waiting(peeked);
}

void resume_after_quit() {
  rearm_shutdown_signals();
  if (state().backend) state().backend->resume_after_quit();
}

KeyEvent take_key() {
  return state().backend ? state().backend->take_key() : KeyEvent{};
}

int64_t now_ms() {
  return state().backend ? state().backend->now_ms() : 0;
}

void wait_for_input() {
  State& s = state();
  if (s.backend) s.backend->wait_for_input();
}

void delay_ms(int ms) {
  State& s = state();
  if (!s.backend || ms <= 0) return;
  s.backend->delay_ms(ms);
}

void delay_until_key_ms(int ms) {
  State& s = state();
  if (!s.backend || ms <= 0) return;
  s.backend->delay_until_key_ms(ms);
}

void set_key_wait_end(int64_t end_ms) {
  if (state().backend) state().backend->set_key_wait_end(end_ms);
}

void set_wake_at(int64_t due_ms) {
  if (state().backend) state().backend->set_wake_at(due_ms);
}

void set_settle_delay(int ms) {
  if (state().backend) state().backend->set_settle_delay(ms);
}

void log_event(const std::string& what) {
  if (state().backend) state().backend->log_event(what);
}

void tone_on(int frequency_hz) {
  if (state().backend) state().backend->tone_on(frequency_hz);
}

void tone_off() {
  if (state().backend) state().backend->tone_off();
}

// The budget can be lowered below what is already held: with 100 allowed and 150 allocated this
// gives 0, not -50.
long free_memory_bytes() {
  const State& s = state();
  return s.budget > s.allocated ? s.budget - s.allocated : 0;
}

// With a budget of 1000 and 600 allocated, 400 bytes succeed and 401 give nullptr. Zero bytes
// still yield a real block, which needs releasing. The contents are uninitialised.
void* allocate(long bytes) {
  State& s = state();
  if (bytes < 0 || bytes > free_memory_bytes()) return nullptr;
  void* raw = ::operator new(sizeof(BlockHeader) + static_cast<size_t>(bytes), std::nothrow);
  if (!raw) return nullptr;
  static_cast<BlockHeader*>(raw)->bytes = bytes;
  s.allocated += bytes;
  return static_cast<BlockHeader*>(raw) + 1;
}

void release(void* block) {
  if (!block) return;
  // Steps back to the header, so block must be exactly a pointer that allocate returned.
  BlockHeader* header = static_cast<BlockHeader*>(block) - 1;
  state().allocated -= header->bytes;
  ::operator delete(header);
}

void set_memory_budget(long bytes) {
  state().budget = bytes;
}

const std::string& program_dir_option() {
  return state().program_dir;
}

std::string installed_data_dir() {
  // An installation keeps its data in share/kaviron beside the bin folder,
  // wherever the tree was installed or unpacked.
  const std::string exe = executable_path();
  const size_t slash = exe.find_last_of('/');
  if (slash == std::string::npos) return {};
  std::string dir = exe.substr(0, slash);
  const size_t parent = dir.find_last_of('/');
  // From /opt/k/bin/app, dir goes from /opt/k/bin to /opt/k. For /bin/app it becomes empty, and
  // the slash added below makes the path start at the root.
  dir = parent == std::string::npos ? "." : dir.substr(0, parent);
  return dir + "/" + KAVIRON_DATA_SUBDIR + "/";
}

std::string executable_path() {
  char buffer[PATH_MAX];
  // readlink adds no terminator, so one byte is kept back for it.
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  buffer[n] = '\0';
  return buffer;
}

}  // namespace platform

namespace platform {
void write_stdout(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

void write_stderr(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
}

std::string find_in_search_path(const std::string& name) {
  const char* search = std::getenv("PATH");
  const std::string dirs = std::string(".:") + (search ? search : "");
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string candidate = dirs.substr(start, end - start) + "/" + name;
    if (path_exists(candidate)) return candidate;
    // After the last entry end equals dirs.size(), so start passes it and the loop ends.
    start = end + 1;
  }
  return name;
}
}  // namespace platform
