// SPDX-License-Identifier: GPL-2.0-or-later
// Settings files of any bytes are read without fault.
#include <cstddef>
#include <cstdint>

#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  shell::read_settings(data, size);
  return 0;
}
