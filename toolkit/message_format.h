// SPDX-License-Identifier: GPL-2.0-or-later
// Formatting a message into a fixed buffer: a longer message is cut, never
// written past the buffer.
#pragma once

#include <cstddef>
#include <initializer_list>

namespace toolkit {

// Copies format into out (capacity bytes, the zero byte included), with each
// "%s" replaced by the next text and each "%c" by the first character of the
// next text; "%%" gives "%". A missing or null text stands for "".
void format_message(char* out, size_t capacity, const char* format,
                    std::initializer_list<const char*> texts);

}  // namespace toolkit
