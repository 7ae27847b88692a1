// SPDX-License-Identifier: GPL-2.0-or-later
// Every module's program-wide state back to how the program starts, so that
// tests can run the program's parts one after another in one process.
#pragma once

namespace harness {

// Resets every module that keeps state, the platform's backend included.
void reset_program_state();

}  // namespace harness
