// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/loaded_library.h"

#include <dlfcn.h>

namespace platform {

void* LoadedLibrary::function(const char* name) {
  if (!handle_ && !tried_) {
    tried_ = true;
    handle_ = ::dlopen(file_name_, RTLD_NOW | RTLD_LOCAL);
  }
  return handle_ ? ::dlsym(handle_, name) : nullptr;
}

void* LoadedLibrary::loaded_function(const char* name) {
  if (!handle_) handle_ = ::dlopen(file_name_, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  return handle_ ? ::dlsym(handle_, name) : nullptr;
}

}  // namespace platform
