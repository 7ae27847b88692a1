// SPDX-License-Identifier: GPL-2.0-or-later
// The window backend in this process, on a private X server: what the window
// shows, keys as the window system delivers them (pushed into SDL's event
// queue), a key script before the keyboard, F11, and closing the window.
#include "platform/sdl_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/pc_keys.h"
#include "platform/window_geometry.h"
#include "tests/platform/window_watch.h"
#include "tests/platform/xvfb_display.h"

namespace {

using platform::KeyEvent;

// This process's SDL goes to the server's display, without sound.
void use_display(const xvfb::Server& server) {
  ::setenv("DISPLAY", server.display().c_str(), 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // No desktop bus: SDL's attempt to find one must fail at once, without
  // starting one, and D-Bus's memory goes at the end (the sanitizer build's
  // leak checker would count it).
  ::setenv("DBUS_SESSION_BUS_ADDRESS", xvfb::kNoSessionBus, 1);
  ::setenv("SDL_SHUTDOWN_DBUS_ON_QUIT", "1", 1);
  ::unsetenv("WAYLAND_DISPLAY");
  ::unsetenv("SDL_VIDEODRIVER");
}

class SdlBackendInXvfb : public testing::Test {
 protected:
  void SetUp() override {
    if (xvfb::find_program("Xvfb").empty()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(server_.start()) << "Xvfb did not start";
    use_display(server_);
  }
  void TearDown() override {
    backend_.reset();
    ::unsetenv("DISPLAY");
  }

  void open(int scale, int height = platform::kVgaHeight,
            std::vector<platform::ScriptItem> script = {}) {
    platform::Options options;
    options.scale = scale;
    backend_ = std::make_unique<platform::SdlBackend>(options, std::move(script));
    frame_.height = height;
    ASSERT_TRUE(backend_->open_display(frame_));
  }

  // What the kit does after drawing on rows: a new generation, the rows
  // stamped with it.
  void drew(std::initializer_list<int> rows) {
    ++frame_.generation;
    for (int y : rows) frame_.row_generation[y] = frame_.generation;
  }

  static void push_key(SDL_Scancode scancode, Uint16 modifiers, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = modifiers;
    event.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&event);
  }

  // Checks for a key as the program does, at most `checks` times and for
  // at most 300 ms (empty checks sleep ever longer); true with the key taken.
  bool next_key(KeyEvent& key, int checks = 20) {
    const int64_t until = backend_->now_ms() + 300;
    for (int i = 0; i < checks && backend_->now_ms() < until; ++i) {
      backend_->present(frame_);
      if (backend_->key_waiting(nullptr)) {
        key = backend_->take_key();
        return true;
      }
    }
    return false;
  }

  // The colour the window shows at a picture pixel.
  SDL_Color shown_at(int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(backend_->window().sdl_window());
    Uint32 pixel = 0;
    std::memcpy(&pixel,
                static_cast<uint8_t*>(surface->pixels) + y * surface->pitch +
                    x * surface->format->BytesPerPixel,
                surface->format->BytesPerPixel);
    SDL_Color colour{};
    SDL_GetRGB(pixel, surface->format, &colour.r, &colour.g, &colour.b);
    return colour;
  }

  // Polls long enough for a held-back present to go out.
  void poll_a_while() {
    const int64_t until = backend_->now_ms() + 3 * platform::kPresentIntervalMs;
    while (backend_->now_ms() < until) {
      backend_->present(frame_);
      backend_->key_waiting(nullptr);
    }
  }

  xvfb::Server server_;
  platform::Frame frame_;
  std::unique_ptr<platform::SdlBackend> backend_;
};

bool same(SDL_Color c, int r, int g, int b) {
  return c.r == r && c.g == g && c.b == b;
}

TEST_F(SdlBackendInXvfb, TheWindowShowsTheFrameScaledWithTheBackgroundColour) {
  open(2);
  int width = 0, height = 0;
  SDL_GetWindowSize(backend_->window().sdl_window(), &width, &height);
  EXPECT_EQ(width, 1280);
  EXPECT_EQ(height, 960);
  frame_.background = 1;
  frame_.pixels[10 * 640 + 20] = 14;
  drew({10});
  poll_a_while();
  EXPECT_TRUE(same(shown_at(41, 21), 0xFF, 0xFF, 0x55)) << "yellow as a 2 x 2 block";
  EXPECT_TRUE(same(shown_at(40, 20), 0xFF, 0xFF, 0x55));
  EXPECT_TRUE(same(shown_at(42, 20), 0x00, 0x00, 0xAA)) << "index 0 shows the background";
  // A later change reaches the window; the rest stays.
  frame_.pixels[479 * 640 + 639] = 4;
  frame_.pixels[10 * 640 + 20] = 0;
  drew({10, 479});
  poll_a_while();
  EXPECT_EQ(backend_->shown_generation(), frame_.generation);
  EXPECT_TRUE(same(shown_at(1279, 959), 0xAA, 0x00, 0x00));
  EXPECT_TRUE(same(shown_at(40, 20), 0x00, 0x00, 0xAA));
  // A new background colour repaints every index-0 pixel.
  frame_.background = 4;
  ++frame_.generation;
  poll_a_while();
  EXPECT_TRUE(same(shown_at(600, 600), 0xAA, 0x00, 0x00));
}

TEST_F(SdlBackendInXvfb, TheEgaScreenFillsTheSameFourByThreeWindow) {
  open(1, platform::kEgaHeight);
  int width = 0, height = 0;
  SDL_GetWindowSize(backend_->window().sdl_window(), &width, &height);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  frame_.pixels[349 * 640] = 15;
  frame_.pixels[0] = 2;
  drew({0, 349});
  poll_a_while();
  EXPECT_TRUE(same(shown_at(0, 479), 0xFF, 0xFF, 0xFF)) << "the last row at the bottom";
  EXPECT_TRUE(same(shown_at(0, 0), 0x00, 0xAA, 0x00));
}

TEST_F(SdlBackendInXvfb, KeysArriveInOrderAsPcKeysAndF11IsNotOne) {
  open(1);
  push_key(SDL_SCANCODE_A, KMOD_LSHIFT);
  push_key(SDL_SCANCODE_F11, KMOD_NONE);
  push_key(SDL_SCANCODE_LEFT, KMOD_LCTRL);
  push_key(SDL_SCANCODE_LEFT, KMOD_LCTRL, true);  // held down: the keyboard repeats it
  push_key(SDL_SCANCODE_LSHIFT, KMOD_LSHIFT);     // a modifier alone is no key
  KeyEvent key;
  ASSERT_TRUE(next_key(key));
  EXPECT_EQ(key.character, 'A');
  EXPECT_EQ(key.scan, 30);
  for (int repeat = 0; repeat < 2; ++repeat) {
    ASSERT_TRUE(next_key(key));
    EXPECT_EQ(key.character, 0);
    EXPECT_EQ(key.scan, platform::kScanCtrlLeft);
  }
  EXPECT_FALSE(next_key(key));
  int width = 0, height = 0;
  SDL_GetWindowSize(backend_->window().sdl_window(), &width, &height);
  EXPECT_EQ(width, 1920) << "F11 made the window cover the screen";
  EXPECT_EQ(height, 1080);
}

TEST_F(SdlBackendInXvfb, TheScriptTypesFirstThenTheKeyboardTakesOver) {
  platform::ScriptItem scripted;
  ASSERT_TRUE(platform::key_for_character('x', scripted.key));
  open(1, platform::kVgaHeight, {scripted});
  push_key(SDL_SCANCODE_Q, KMOD_NONE);  // typed while the script runs: not taken
  KeyEvent key;
  ASSERT_TRUE(next_key(key));
  EXPECT_EQ(key.character, 'x');
  EXPECT_FALSE(next_key(key, 5));
  push_key(SDL_SCANCODE_B, KMOD_NONE);
  ASSERT_TRUE(next_key(key));
  EXPECT_EQ(key.character, 'b');
}

TEST_F(SdlBackendInXvfb, ClosingTheWindowEndsTheRunOnceThenEveryCheckSeesEsc) {
  open(1);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  try {
    for (int i = 0; i < 20; ++i) backend_->key_waiting(nullptr);
    FAIL() << "no QuitRequest";
  } catch (const platform::QuitRequest& request) {
    EXPECT_EQ(request.exit_code, 0);
  }
  // Shutdown may still wait for a key: it gets Esc and nothing throws again.
  KeyEvent key;
  ASSERT_TRUE(next_key(key, 1));
  EXPECT_EQ(key.character, 27);
  EXPECT_NO_THROW(backend_->delay_ms(5));
}

TEST_F(SdlBackendInXvfb, TheEditorsKeysComeByPositionUnderAHebrewLayout) {
  open(1);
  // What SDL reports under the Israeli layout: the key's position, with the
  // Hebrew letter it types there as its key code.
  struct Press {
    SDL_Scancode scancode;
    SDL_Keycode hebrew_keycode;
    Uint16 modifiers;
    int character, scan;
  };
  const Press presses[] = {
      {SDL_SCANCODE_A, 0x05E9, KMOD_NONE, 'a', 30},  // Shin's key types "a"
      {SDL_SCANCODE_T, 0x05D0, KMOD_NONE, 't', 20},  // Aleph's
      {SDL_SCANCODE_A, 0x05E9, KMOD_LALT, 0, 30},    // Alt+A: set A
      {SDL_SCANCODE_D, 0x05D2, KMOD_LALT, 0, 32},    // Alt+D: the dagesh
      {SDL_SCANCODE_H, 0x05D9, KMOD_LALT, 0, 35},    // Alt+H: Shin's dot
      {SDL_SCANCODE_S, 0x05D3, KMOD_LCTRL, 19, 31},  // Ctrl+S: save
      {SDL_SCANCODE_Y, 0x05D8, KMOD_LCTRL, 25, 21},  // Ctrl+Y: the whole line
      {SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, 0, 59},
      {SDL_SCANCODE_EQUALS, SDLK_EQUALS, KMOD_LALT, 0, 131},
  };
  for (const Press& p : presses) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = p.scancode;
    event.key.keysym.sym = p.hebrew_keycode;
    event.key.keysym.mod = p.modifiers;
    SDL_PushEvent(&event);
    KeyEvent key;
    ASSERT_TRUE(next_key(key));
    EXPECT_EQ(key.character, p.character) << SDL_GetScancodeName(p.scancode);
    EXPECT_EQ(key.scan, p.scan) << SDL_GetScancodeName(p.scancode);
  }
}

TEST_F(SdlBackendInXvfb, AfterAResumedCloseKeysComeAgainAndTheNextCloseEndsTheRun) {
  // The script's close item stands for the window's close button.
  platform::ScriptItem close;
  close.kind = platform::ScriptItem::Kind::kClose;
  open(1, platform::kVgaHeight, {close});
  EXPECT_THROW(
      {
        for (int i = 0; i < 20; ++i) backend_->key_waiting(nullptr);
      },
      platform::QuitRequest);
  // The program asks whether to save: the answer comes from the keyboard.
  backend_->resume_after_quit();
  push_key(SDL_SCANCODE_Y, KMOD_LSHIFT);
  KeyEvent key;
  ASSERT_TRUE(next_key(key));
  EXPECT_EQ(key.character, 'Y');
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_THROW(
      {
        for (int i = 0; i < 20; ++i) backend_->key_waiting(nullptr);
      },
      platform::QuitRequest);
}

TEST_F(SdlBackendInXvfb, ClosingTheWindowCutsADelayShort) {
  open(1);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  const int64_t start_ms = backend_->now_ms();
  EXPECT_THROW(backend_->delay_ms(10000), platform::QuitRequest);
  EXPECT_LT(backend_->now_ms() - start_ms, 5000);
}

TEST_F(SdlBackendInXvfb, InAWaitForAKeyNoDelayLastsPastTheWaitsEnd) {
  open(1);
  const int64_t start_ms = backend_->now_ms();
  backend_->set_key_wait_end(start_ms + 100);
  backend_->delay_ms(10000);
  EXPECT_LT(backend_->now_ms() - start_ms, 5000);
  backend_->set_key_wait_end(-1);
  const int64_t after_ms = backend_->now_ms();
  backend_->delay_ms(200);
  EXPECT_GE(backend_->now_ms() - after_ms, 200) << "after the wait, delays last as asked";
}

// What the X server shows, on screens of several sizes without a window
// manager (as Xvfb starts): the first window at the largest whole scale that
// fits, F11 covering the whole screen with the picture as large as its shape
// allows, and F11 again putting the window back.
TEST(SdlBackendOnScreens, FullScreenFillsTheScreenWithoutAWindowManager) {
  if (xvfb::find_program("Xvfb").empty()) GTEST_SKIP() << "Xvfb is not installed";
  const struct {
    int width, height, window_scale;
  } screens[] = {{1366, 768, 1}, {1280, 1024, 2}, {1920, 1080, 2}};
  for (const auto& screen : screens) {
    const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    const std::string fbdir = harness::scratch_dir("fullscreen-" + size);
    xvfb::Server server;
    ASSERT_TRUE(server.start({"-fbdir", fbdir}, size + "x24")) << size;
    use_display(server);
    window_watch::Framebuffer shown;
    ASSERT_TRUE(shown.open(fbdir + "Xvfb_screen0")) << size;
    auto backend = std::make_unique<platform::SdlBackend>(platform::Options{},
                                                          std::vector<platform::ScriptItem>{});
    platform::Frame frame;
    frame.pixels[0] = 15;               // white at the top left
    frame.pixels[479 * 640 + 639] = 4;  // red at the bottom right
    ASSERT_TRUE(backend->open_display(frame)) << size;
    const auto poll = [&] {
      const int64_t until = backend->now_ms() + 3 * platform::kPresentIntervalMs;
      while (backend->now_ms() < until) {
        backend->present(frame);
        backend->key_waiting(nullptr);
      }
    };
    const auto colour_at = [&](int x, int y) { return shown.row(y)[x] & 0xFFFFFF; };
    poll();
    int width = 0, height = 0;
    SDL_GetWindowSize(backend->window().sdl_window(), &width, &height);
    EXPECT_EQ(width, 640 * screen.window_scale) << size;
    EXPECT_EQ(height, 480 * screen.window_scale) << size;

    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.scancode = SDL_SCANCODE_F11;
    SDL_PushEvent(&f11);
    poll();
    const platform::PixelRect place = platform::picture_rect(screen.width, screen.height);
    EXPECT_EQ(colour_at(place.x, place.y), 0xFFFFFFu) << size << ": the top left corner";
    EXPECT_EQ(colour_at(place.x + place.width - 1, place.y + place.height - 1), 0xAA0000u)
        << size << ": the bottom right corner, at the screen's edge";
    EXPECT_EQ(colour_at(place.x + place.width / 2, place.y + place.height / 2), 0u) << size;

    SDL_PushEvent(&f11);
    poll();
    SDL_GetWindowSize(backend->window().sdl_window(), &width, &height);
    EXPECT_EQ(width, 640 * screen.window_scale) << size << ": back to the window";
    EXPECT_EQ(height, 480 * screen.window_scale) << size;
    backend.reset();
    ::unsetenv("DISPLAY");
  }
}

TEST_F(SdlBackendInXvfb, AKeyCheckNeverSleepsHoweverLongNothingCame) {
  open(1);
  // Long enough without a key for any back-off to have grown to its
  // longest; a print job checks for Esc thousands of times a page.
  const int64_t start_ms = backend_->now_ms();
  for (int i = 0; i < 2000; ++i) backend_->key_waiting(nullptr);
  EXPECT_LT(backend_->now_ms() - start_ms, 2000) << "a sleeping check takes a second each";
}

TEST_F(SdlBackendInXvfb, ADelayThatAKeyEndsEndsAtTheKeyAndOtherwiseAtTheWaitsEnd) {
  open(1);
  push_key(SDL_SCANCODE_A, KMOD_NONE);
  int64_t start_ms = backend_->now_ms();
  backend_->delay_until_key_ms(10000);
  EXPECT_LT(backend_->now_ms() - start_ms, 5000);
  KeyEvent key;
  ASSERT_TRUE(next_key(key));
  EXPECT_EQ(key.character, 'a');
  // In a wait for a key, its first step sleeps to the wait's end and the
  // steps after it find the end past.
  start_ms = backend_->now_ms();
  backend_->set_key_wait_end(start_ms + 200);
  backend_->delay_until_key_ms(30);
  EXPECT_GE(backend_->now_ms() - start_ms, 200);
  const int64_t after_ms = backend_->now_ms();
  for (int i = 0; i < 5; ++i) backend_->delay_until_key_ms(30);
  EXPECT_LT(backend_->now_ms() - after_ms, 30);
  backend_->set_key_wait_end(-1);
}

}  // namespace
