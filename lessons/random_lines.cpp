// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/random_lines.h"

#include <cstring>

#include "lessons/lesson_random.h"

namespace lessons {
namespace {

// Builds random drill lines as strings of key characters, either words from a given set or column
// combinations. The two key lists here steer make_random_words(), which redraws a letter until it
// suits its place in the word.
constexpr char kFinalFormKeys[] = "loi;.";
constexpr char kNonFinalKeys[] = "fnbpm";
constexpr int kDiagonalLineCombinations = 8;

bool is_one_of(char c, const char* keys) {
  // strchr also finds the terminating zero, so without the first test '\0' would count as a member
  // of each list.
  return c != '\0' && std::strchr(keys, c) != nullptr;
}

}  // namespace

const char* const diagonal_combinations[kDiagonalCombinations] = {
    "aqaz ", "swsx ", "dedc ", "frfv ", "gtgb ", "hyhn ", "jujm ", "kik, ", "lol. ", ";p;/ ",
};

bool is_final_form_key(char c) {
  return is_one_of(c, kFinalFormKeys);
}
bool is_non_final_key(char c) {
  return is_one_of(c, kNonFinalKeys);
}
bool is_home_key(char c) {
  return is_one_of(c, kHomeKeys);
}

std::string make_random_words(int n, const char* set) {
  const int m = static_cast<int>(std::strlen(set));
  std::string line;
  if (m == 0) return line;
  while (static_cast<int>(line.size()) < n) {
    // A random value of 16384 gives 2 + 3 = 5: four inner letters from the loop and one last
    // letter.
    const int length = 2 + next_random() * 6 / 32768;
    // The inner letters never repeat the set position drawn just before.
    for (int i = 1; i < length; ++i) {
      char c = 0;
      do {
        c = set[random_index(m)];
      } while (is_final_form_key(c));
      line += c;
    }
    char last = 0;
    do {
      // Drawn without random_index(), so the last letter may repeat the one before it.
      last = set[next_random() * m / 32768];
    } while (is_non_final_key(last));
    line += last;
    line += ' ';
  }
  line.pop_back();  // the last space ends the line
  return line;
}

std::string make_diagonal_line() {
  std::string line;
  for (int i = 0; i < kDiagonalLineCombinations; ++i) {
    line += diagonal_combinations[random_index(kDiagonalCombinations)];
  }
  return line;
}

}  // namespace lessons
