// SPDX-License-Identifier: GPL-2.0-or-later
// Key scripts of any bytes are read without fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<platform::ScriptItem> items;
  std::string error;
  platform::parse_key_script(std::string(reinterpret_cast<const char*>(data), size), "fuzz", items,
                             error);
  return 0;
}
