// SPDX-License-Identifier: GPL-2.0-or-later
// A signal while "Save changes?" waits after the window's close button, in
// a real window: the keys are typed through the X server and the close comes
// as a window manager sends it for the close button. Nobody may be there to
// answer, so the program ends at once and keeps the typed text as the
// recovered copy.
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"
#include "tests/platform/window_test_fixture.h"

namespace {

using script::kToEditor;

using RecoveryWindow = WindowTest;

// What a window manager sends the program when its close button is pressed.
void press_close_button(::Display* x, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(x, window, False, NoEventMask, &event);
  XFlush(x);
}

TEST_F(RecoveryWindow, ASignalWhileTheCloseButtonsQuestionWaitsKeepsTheText) {
  const std::string dir = harness::scratch_dir("recovery-close-button");
  window_session::Session session;
  ASSERT_TRUE(start(session, dir));
  type(session, kToEditor + "type agur\n");
  ::Display* x = session.keyboard.display();
  const Window window = window_session::window_of_process(x, session.pid());
  ASSERT_NE(window, 0u);
  const window_session::Picture typed = session.grab();
  press_close_button(x, window);
  const window_session::Picture question = session.settle(typed, {300, 5000});
  // The question is up, as the same keys show it headless.
  const window_session::Picture expected = window_session::picture_of_png(
      std::string(KAVIRON_GOLDEN_DIR) + "/editor_leave_question.png");
  if (!(question == expected)) {
    window_session::write_png(question, dir + "question.png");
    ADD_FAILURE() << "the window does not show the question: see " << dir << "question.png";
  }
  const auto sent = std::chrono::steady_clock::now();
  ::kill(session.pid(), SIGTERM);
  EXPECT_EQ(session.wait_for_exit(20000), 0) << harness::read_text_file(dir + "err");
  EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(1));
  EXPECT_EQ(harness::read_text_file(dir + "recovered.KAV"), "\x99\x92\x85\x98\n    \n");
}

}  // namespace
