// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/shutdown_signals.h"

#include "platform/monotonic_ms.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>

namespace platform {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// A signal this soon after the first is taken for the same request: a
// program that sends one to a process and then to its group (timeout(1)
// does) sends two at once.
constexpr int64_t kSecondSignalAfterMs = 1000;

volatile sig_atomic_t g_requested = 0;
volatile sig_atomic_t g_taken = 0;
int64_t g_first_at_ms = 0;  // written only by the handler, before g_requested

void on_signal(int signal_number) {
  if (g_requested) {
    // The program did not end after the first one, or is ending already:
    // a second one a while later ends it now, as the signal's default would
    // have.
    if (monotonic_ms() - g_first_at_ms >= kSecondSignalAfterMs) ::_exit(128 + signal_number);
    return;
  }
  g_first_at_ms = monotonic_ms();
  g_requested = 1;
}

}  // namespace

void install_shutdown_signals() {
  struct sigaction action = {};
  action.sa_handler = on_signal;
  sigemptyset(&action.sa_mask);
  // Calls the signal interrupts are restarted; the key checks notice it.
  action.sa_flags = SA_RESTART;
  for (const int signal_number : kSignals) sigaction(signal_number, &action, nullptr);
}

bool take_shutdown_request() {
  if (!g_requested || g_taken) return false;
  g_taken = 1;
  return true;
}

bool shutdown_requested() {
  return g_requested && !g_taken;
}

void rearm_shutdown_signals() {
  g_requested = 0;
  g_taken = 0;
}

}  // namespace platform
