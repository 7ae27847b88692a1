// SPDX-License-Identifier: GPL-2.0-or-later
// The headless backend: no window, a virtual clock that moves only when the
// program waits or polls, keys from a key script, screenshots as PNG files and
// a log of speaker, screenshot and message events for tests.
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/pc_keys.h"
#include "platform/png_writer.h"
#include "platform/printable_text.h"
#include "platform/script_feeder.h"
#include "platform/scripted_printer.h"

namespace platform {
namespace {

// A key script is read whole up to this size; a longer one is refused.
constexpr long kLongestKeyScriptBytes = 1L << 24;
// A script that runs out ends the program after this long without a key.
constexpr int64_t kIdleLimitMs = 10000;
constexpr KeyEvent kEscKey{27, kScanEsc, 0};

class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend(const Options& options, std::vector<ScriptItem> items)
      : shot_at_exit_(options.shot_at_exit),
        feeder_(std::move(items), [this](const std::string& path) { write_shot(path); }) {
    if (!options.event_log.empty()) log_ = File::open(options.event_log, File::Mode::kWrite);
  }

  bool open_display(Frame& frame) override {
    frame_ = &frame;
    return true;
  }
  void close_display() override {}
  void present(const Frame&) override {}

  bool key_waiting(KeyEvent* peeked) override {
    if (quit_sent_) {
      // The window is closed: whatever still waits for a key gets Esc.
      if (peeked) *peeked = kEscKey;
      return true;
    }
    const bool delivered = feeder_.check(clock_ms_, peeked);
    if (feeder_.take_close()) {
      log("close");
      quit_sent_ = true;
      throw QuitRequest{0};
    }
    if (delivered) return true;
    if (feeder_.exhausted() && clock_ms_ - feeder_.idle_since() >= kIdleLimitMs) {
      log("script-ended");
      throw QuitRequest{3, true};
    }
    ++clock_ms_;  // a check that finds nothing lets a millisecond pass
    return false;
  }

  KeyEvent take_key() override { return quit_sent_ ? kEscKey : feeder_.take(clock_ms_); }
  bool altgr_held() const override { return feeder_.altgr_held(); }
  void resume_after_quit() override { quit_sent_ = false; }
  int64_t now_ms() override { return clock_ms_; }
  void delay_ms(int ms) override { clock_ms_ += ms; }

  void tone_on(int frequency_hz) override { log("tone " + std::to_string(frequency_hz)); }
  void tone_off() override { log("tone off"); }

  std::unique_ptr<PrinterDevice> open_scripted_printer(const std::string& path) override {
    return open_scripted_printer_file(path);
  }
  void log_event(const std::string& what) override { log(what); }

  void finish(const Frame& frame) override {
    log("exit");
    std::string error;
    if (!shot_at_exit_.empty() && !write_frame_png(frame, shot_at_exit_, &error)) {
      write_stderr("kaviron: " + error + "\n");
    }
  }

 private:
  void write_shot(const std::string& path) {
    std::string error;
    if (frame_ && !write_frame_png(*frame_, path, &error)) write_stderr("kaviron: " + error + "\n");
    log("shot " + path);
  }
  void log(const std::string& what) {
    if (!log_) return;
    const std::string line = std::to_string(clock_ms_) + " " + what + "\n";
    log_->write(line.data(), static_cast<long>(line.size()));
  }

  std::string shot_at_exit_;
  ScriptFeeder feeder_;
  const Frame* frame_ = nullptr;
  int64_t clock_ms_ = 0;
  std::unique_ptr<File> log_;
  bool quit_sent_ = false;
};

}  // namespace

bool load_key_script(const std::string& path, std::vector<ScriptItem>& items, std::string& error) {
  items.clear();
  if (path.empty()) return true;
  std::vector<uint8_t> bytes;
  bool cut = false;
  if (!read_whole_file(path, bytes, kLongestKeyScriptBytes, &cut)) {
    error = "cannot read key script " + printable(path);
    return false;
  }
  if (cut) {
    error = "key script " + printable(path) + " is longer than " +
            std::to_string(kLongestKeyScriptBytes) + " bytes";
    return false;
  }
  return parse_key_script(std::string(bytes.begin(), bytes.end()), path, items, error);
}

std::unique_ptr<Backend> make_headless_backend(const Options& options, std::string& error) {
  std::vector<ScriptItem> items;
  if (!load_key_script(options.key_script, items, error)) return nullptr;
  return std::make_unique<HeadlessBackend>(options, std::move(items));
}

}  // namespace platform
