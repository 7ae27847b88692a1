// SPDX-License-Identifier: GPL-2.0-or-later
// Tests of the real program in a window on a private Xvfb, typed into with
// keys from the X server. Skipped where Xvfb or its XTEST extension is
// missing or the server cannot be started.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/window_session.h"
#include "tests/platform/xvfb_display.h"

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    if (xvfb::find_program("Xvfb").empty()) GTEST_SKIP() << "Xvfb is not installed";
    // A loaded machine may be slow to bring a server up: a few tries.
    // The server is not reset when its last client leaves: a reset would
    // turn away the connections made while it runs.
    bool up = false;
    for (int attempt = 0; attempt < 3 && !up; ++attempt) up = server_.start({"-noreset"});
    if (!up) GTEST_SKIP() << "Xvfb did not start";
    std::string why;
    xtest::Keyboard probe;
    if (!probe.open(server_.display(), why)) GTEST_SKIP() << why;
  }

  // Starts the program in its window in dir; false, failing the test, when
  // it cannot.
  [[nodiscard]] bool start(window_session::Session& session, const std::string& dir,
                           const std::vector<std::string>& extra = {}) {
    std::string why;
    const bool started = session.start(server_.display(), dir, extra, why);
    EXPECT_TRUE(started) << why;
    return started;
  }

  // Types the keys of a key script into the window, looking after each key.
  void type(window_session::Session& session, const std::string& script,
            window_session::Look look = {}) {
    std::string bad;
    ASSERT_TRUE(session.type(script, bad, look)) << "cannot type: " << bad;
  }

  xvfb::Server server_;
};
