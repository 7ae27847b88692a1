// SPDX-License-Identifier: GPL-2.0-or-later
#include "document/reading_order.h"

#include <algorithm>
#include <vector>

namespace doc {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_separator(char c) {
  return c == '.' || c == ',' || c == ':' || c == '/' || c == '+' || c == '-';
}
bool is_terminator(char c) {
  return c == '%' || c == '$';
}

// Which characters belong to a number. Every test looks at both sides
// alike, so the marking of a reversed line is the reversed marking.
std::vector<bool> number_positions(const std::string& t) {
  const size_t n = t.size();
  std::vector<bool> in_number(n, false);
  for (size_t i = 0; i < n; ++i) in_number[i] = is_digit(t[i]);
  for (size_t i = 1; i + 1 < n; ++i) {
    if (is_separator(t[i]) && is_digit(t[i - 1]) && is_digit(t[i + 1])) in_number[i] = true;
  }
  for (size_t i = 0; i < n; ++i) {
    if (!is_digit(t[i])) continue;
    for (size_t j = i; j > 0 && is_terminator(t[j - 1]); --j) in_number[j - 1] = true;
    for (size_t j = i + 1; j < n && is_terminator(t[j]); ++j) in_number[j] = true;
  }
  return in_number;
}

}  // namespace

void swap_reading_order(DocumentLine& line) {
  std::string& t = line.text;
  std::string& v = line.vowels;
  const std::vector<bool> in_number = number_positions(t);
  size_t i = 0;
  while (i < t.size()) {
    if (!in_number[i]) {
      if (t[i] == '(')
        t[i] = ')';
      else if (t[i] == ')')
        t[i] = '(';
      ++i;
      continue;
    }
    size_t end = i;
    while (end < t.size() && in_number[end]) ++end;
    std::reverse(t.begin() + i, t.begin() + end);
    std::reverse(v.begin() + i, v.begin() + end);
    i = end;
  }
}

}  // namespace doc
