// SPDX-License-Identifier: GPL-2.0-or-later
#include "toolkit/message_format.h"

namespace toolkit {

void format_message(char* out, size_t capacity, const char* format,
                    std::initializer_list<const char*> texts) {
  if (capacity == 0) return;
  size_t used = 0;
  auto put = [&](char c) {
    // One byte stays free for the closing zero: with capacity 4, "abcdef" becomes "abc" and the
    // rest is dropped.
    if (used + 1 < capacity) out[used++] = c;
  };
  const char* const* next = texts.begin();
  // Each "%s" or "%c" uses up one text, even a null one, so later texts keep their places.
  auto next_text = [&]() -> const char* {
    if (next == texts.end()) return "";
    const char* text = *next++;
    return text ? text : "";
  };
  for (const char* f = format ? format : ""; *f; ++f) {
    if (f[0] == '%' && f[1] == 's') {
      for (const char* t = next_text(); *t; ++t) put(*t);
      ++f;
    } else if (f[0] == '%' && f[1] == 'c') {
      const char* t = next_text();
      if (*t) put(*t);
      ++f;
    } else if (f[0] == '%' && f[1] == '%') {
      put('%');
      ++f;
    } else {
      // Any other "%", such as "%d" or one at the end, is copied as it stands.
      put(*f);
    }
  }
  out[used] = 0;
}

}  // namespace toolkit
