// SPDX-License-Identifier: GPL-2.0-or-later
// The headless backend: no window, a virtual clock that moves only when the
// program waits or polls, keys from a key script, screenshots as PNG files and
// a log of speaker and screenshot events for tests.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/png_writer.h"
#include "platform/script_feeder.h"

namespace platform {
namespace {

// A script that runs out ends the program after this long without a key.
constexpr int64_t kIdleLimitMs = 10000;

class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend(const Options& options, std::vector<ScriptItem> items)
      : shot_at_exit_(options.shot_at_exit),
        feeder_(std::move(items), [this](const std::string& path) { write_shot(path); }) {
    if (!options.event_log.empty()) log_ = std::fopen(options.event_log.c_str(), "w");
  }
  ~HeadlessBackend() override {
    if (log_) std::fclose(log_);
  }

  bool open_display(Frame& frame) override {
    frame_ = &frame;
    return true;
  }
  void close_display() override {}
  void present(const Frame&) override {}

  bool key_waiting(KeyEvent* peeked) override {
    if (feeder_.check(clock_ms_, peeked)) return true;
    if (feeder_.exhausted() && clock_ms_ - feeder_.idle_since() >= kIdleLimitMs) {
      log("script-ended");
      throw QuitRequest{3};
    }
    ++clock_ms_;  // a check that finds nothing lets a millisecond pass
    return false;
  }

  KeyEvent take_key() override { return feeder_.take(clock_ms_); }
  int64_t now_ms() override { return clock_ms_; }
  void delay_ms(int ms) override { clock_ms_ += ms; }

  void tone_on(int frequency_hz) override { log("tone " + std::to_string(frequency_hz)); }
  void tone_off() override { log("tone off"); }

  void finish(const Frame& frame) override {
    if (!shot_at_exit_.empty()) write_frame_png(frame, shot_at_exit_);
  }

 private:
  void write_shot(const std::string& path) {
    if (frame_) write_frame_png(*frame_, path);
    log("shot " + path);
  }
  void log(const std::string& what) {
    if (!log_) return;
    std::fprintf(log_, "%lld %s\n", static_cast<long long>(clock_ms_), what.c_str());
    std::fflush(log_);
  }

  std::string shot_at_exit_;
  ScriptFeeder feeder_;
  const Frame* frame_ = nullptr;
  int64_t clock_ms_ = 0;
  FILE* log_ = nullptr;
};

}  // namespace

bool load_key_script(const std::string& path, std::vector<ScriptItem>& items, std::string& error) {
  items.clear();
  if (path.empty()) return true;
  std::vector<uint8_t> bytes;
  if (!read_whole_file(path, bytes, 1L << 24)) {
    error = "cannot read key script " + path;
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
