// SPDX-License-Identifier: GPL-2.0-or-later
// The window backend. (Being written: until then it opens no display.)
#include "platform/backend.h"

namespace platform {
namespace {

class NoWindowBackend final : public Backend {
 public:
  bool open_display(Frame&) override { return false; }
  void close_display() override {}
  void present(const Frame&) override {}
  bool key_waiting(KeyEvent*) override { return false; }
  KeyEvent take_key() override { return {}; }
  int64_t now_ms() override { return 0; }
  void delay_ms(int) override {}
  void tone_on(int) override {}
  void tone_off() override {}
  void finish(const Frame&) override {}
};

}  // namespace

std::unique_ptr<Backend> make_sdl_backend(const Options&, std::string&) {
  return std::make_unique<NoWindowBackend>();
}

}  // namespace platform
