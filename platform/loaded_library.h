// SPDX-License-Identifier: GPL-2.0-or-later
// A shared library that the program loads at the first call that needs it,
// not at every start, and the stand-ins the program is linked against in
// place of the library's functions: each looks up the real function at its
// first call, and without the library answers as the library does when it
// fails.
#pragma once

namespace platform {

class LoadedLibrary {
 public:
  explicit constexpr LoadedLibrary(const char* file_name) : file_name_(file_name) {}
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  // The function, the library loaded first if need be; null when the
  // library cannot be loaded or lacks it.
  void* function(const char* name);
  // The function only if the library is loaded already, by this or by any
  // other part of the process: for the calls that end what was started,
  // which have nothing to end otherwise.
  void* loaded_function(const char* name);

 private:
  const char* file_name_;
  bool tried_ = false;
  void* handle_ = nullptr;
};

}  // namespace platform

// Defines the stand-in for `name` of the library `library` (a LoadedLibrary
// lvalue): its result type, its parameters as declared, the arguments to
// pass on, and its answer when it cannot be had (nothing for a void one).
#define KAVIRON_STAND_IN(library, type, name, parameters, arguments, failed)               \
  extern "C" type name parameters {                                                        \
    static const auto real = reinterpret_cast<decltype(&name)>((library).function(#name)); \
    if (!real) return failed;                                                              \
    return real arguments;                                                                 \
  }

// The same for a call that ends what was started: it never loads the
// library, and answers `unloaded` when the library is not loaded.
#define KAVIRON_ENDING_STAND_IN(library, type, name, parameters, arguments, unloaded)      \
  extern "C" type name parameters {                                                        \
    const auto real = reinterpret_cast<decltype(&name)>((library).loaded_function(#name)); \
    if (!real) return unloaded;                                                            \
    return real arguments;                                                                 \
  }
