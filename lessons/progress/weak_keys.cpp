// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/progress/weak_keys.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "display/keyboard_map.h"
#include "display/mark_keys.h"
#include "lessons/alphabet_table.h"

namespace lessons {

char letter_key_of(int code) {
  if (code < keymap::kAleph || code > keymap::kTav) return 0;
  for (const char key : std::string_view("abcdefghijklmnopqrstuvwxyz,.;")) {
    if (keymap::display_code_of(static_cast<uint8_t>(key)) == code) return key;
  }
  return 0;
}

WeakKeyChoice choose_weak_keys(const std::vector<platform::KeyFigures>& figures) {
  // Every letter and mark, asked or not: the letters first, then the marks.
  std::vector<platform::KeyFigures> keys;
  for (int i = 0; i < kAlphabetLetters; ++i) {
    keys.push_back({.code = static_cast<uint8_t>(keymap::kAleph + i)});
  }
  for (const keymap::MarkKey& mark : keymap::kMarkKeys) keys.push_back({.code = mark.mark});
  for (const platform::KeyFigures& f : figures) {
    for (platform::KeyFigures& k : keys) {
      if (k.code == f.code) k = f;
    }
  }
  std::vector<platform::KeyFigures> ready, short_of_presses;
  for (const platform::KeyFigures& f : keys) {
    (f.asked >= kWeakKeyPresses ? ready : short_of_presses).push_back(f);
  }
  WeakKeyChoice choice;
  choice.keys_ready = static_cast<int>(ready.size());
  if (choice.keys_ready < kWeakKeyCount) {
    // The letters closest to enough presses need the fewest more.
    std::stable_sort(short_of_presses.begin(), short_of_presses.end(),
                     [](const auto& a, const auto& b) { return a.asked > b.asked; });
    for (int i = 0; i < kWeakKeyCount - choice.keys_ready; ++i) {
      choice.presses_needed += kWeakKeyPresses - short_of_presses[i].asked;
    }
    return choice;
  }
  // Rates compared as fractions, exactly.
  std::stable_sort(ready.begin(), ready.end(), [](const auto& a, const auto& b) {
    const int64_t left = static_cast<int64_t>(a.wrong) * b.asked;
    const int64_t right = static_cast<int64_t>(b.wrong) * a.asked;
    if (left != right) return left > right;
    return a.asked > b.asked;
  });
  for (int i = 0; i < kWeakKeyCount; ++i) {
    if (keymap::is_mark_code(ready[i].code)) {
      choice.marks.push_back(ready[i].code);
    } else {
      choice.keys += letter_key_of(ready[i].code);
    }
  }
  return choice;
}

}  // namespace lessons
