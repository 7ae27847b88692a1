// SPDX-License-Identifier: GPL-2.0-or-later
// Settings files of any bytes are read without fault.
#include <cstddef>
#include <cstdint>

#include "shell/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  shell::apply_settings_text(data, size);
  return 0;
}
