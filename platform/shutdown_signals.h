// SPDX-License-Identifier: GPL-2.0-or-later
// The signals that ask a program to end (SIGTERM, SIGINT, SIGHUP, SIGQUIT):
// the first one makes the next key check end the program by its normal
// shutdown, so the settings are written, the journal is flushed and the
// window is closed; a second one, while that shutdown is under way and at
// least a second after the first, ends the program at once (one sooner is
// the first one's twin, sent to the process and to its group).
#pragma once

namespace platform {

void install_shutdown_signals();
// True once one of the signals has come and the program has not yet been
// told; telling it is left to the caller, which then ends the program.
bool take_shutdown_request();
// Whether such a request waits to be taken, without taking it: a wait ends
// early for it.
bool shutdown_requested();
// After the program has taken a request and decided to carry on for a while:
// the next signal makes a new request (instead of ending the program at once).
void rearm_shutdown_signals();

}  // namespace platform
