// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/shutdown_signals.h"

#include <signal.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

volatile sig_atomic_t g_requested = 0;
volatile sig_atomic_t g_taken = 0;

void on_signal(int signal_number) {
  if (g_requested) {
    // The program did not end after the first one, or is ending already:
    // this one ends it now, as the signal's default would have.
    ::_exit(128 + signal_number);
  }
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
