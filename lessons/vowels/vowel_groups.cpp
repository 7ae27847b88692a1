// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/vowels/vowel_groups.h"

#include <algorithm>

#include "display/display_codes.h"
#include "display/keyboard_map.h"
#include "display/mark_keys.h"
#include "lessons/lesson_random.h"
#include "lessons/vowels/pointed_keys.h"

namespace lessons {
namespace {

using namespace display_code;
using keymap::kDageshMark;
using keymap::kShinDotMark;
using keymap::kSinDotMark;

// The first lines, in display codes: Bet, Lamed, Mem, Nun, Kaph, Pe, Tav,
// Aleph, Ayin, Chet, Shin and its dotted forms, Lamed with holam, Vav.
const VowelGroup kGroups[kVowelGroups] = {
    {"Qamats and Patah",
     {kQamats, kPatah},
     "\x81 \x81 \x8C \x8C \x8E \x8E \x90 \x90",
     "\x9C \x9E \x9C \x9E \x9C \x9E \x9C \x9E"},
    {"Segol and Tsere",
     {kSegol, kTsere},
     "\x81 \x81 \x8C \x8C \x8E \x8E \x90 \x90",
     "\xA2 \xA0 \xA2 \xA0 \xA2 \xA0 \xA2 \xA0"},
    {"Hiriq, Holam, Qubuts, Shuruk",
     {kHiriq, kHolam, kQubuts, kDageshMark},
     "\x81 \x81 \x81 \xB4 \x8C \x8C\x85 \x8C\x85 \x8E\x85",
     "\xA6 \xA8 \xAA   \xA6  \xA8  \x01  \x01"},
    {"Sheva and the Hatafs",
     {kSheva, kHatafPatah, kHatafSegol, kHatafQamats},
     "\x81 \x8C \x8E \x80 \x80 \x80 \x92 \x87",
     "\xA4 \xA4 \xA4 \xAE \xB0 \xAC \xAE \xAE"},
    {"Dagesh",
     {kDageshMark},
     "\x81 \x81 \x8B \x8B \x94 \x94 \x9A \x9A",
     "\x9D \x9F \x9D \x9F \xA3 \xA1 \xA7 \xA9"},
    {"The Dots of Shin and Sin",
     {kShinDotMark, kSinDotMark},
     "\xB5 \xB6 \xB5 \xB6 \xB5 \xB6 \xB5 \xB6",
     "\x9C \x9C \xA2 \xA0 \xA6 \xA6 \x9E \xAA"},
};

// The letters syllables are made of: the common letters that are no final
// forms, Vav and Shin left to their own syllables.
constexpr uint8_t kSyllableLetters[] = {
    keymap::kAleph, keymap::kBet,    keymap::kGimel, keymap::kDalet,  keymap::kHeh,
    keymap::kZayin, keymap::kChet,   keymap::kTeth,  keymap::kYod,    keymap::kKaph,
    keymap::kLamed, keymap::kMem,    keymap::kNun,   keymap::kSamech, keymap::kAyin,
    keymap::kPe,    keymap::kTsadik, keymap::kKof,   keymap::kRaish,  keymap::kTav};
constexpr uint8_t kGutturals[] = {keymap::kAleph, keymap::kHeh, keymap::kChet, keymap::kAyin};
// The letters whose dagesh changes how they sound, and the vowels of the
// first three groups.
constexpr uint8_t kDageshLetters[] = {keymap::kBet,  keymap::kGimel, keymap::kDalet,
                                      keymap::kKaph, keymap::kPe,    keymap::kTav};
constexpr uint8_t kPlainVowels[] = {kQamats, kPatah, kSegol, kTsere, kHiriq, kHolam, kQubuts};

// The last group that teaches a mark: the dagesh key comes with the vowels
// for shuruk, but the dagesh itself with its own group.
int group_of_mark(uint8_t mark) {
  for (int g = kVowelGroups - 1; g >= 0; --g) {
    const auto& marks = kGroups[g].marks;
    if (std::find(marks.begin(), marks.end(), mark) != marks.end()) return g + 1;
  }
  return 0;
}

template <size_t N>
uint8_t pick(const uint8_t (&from)[N]) {
  return from[next_random() * static_cast<int>(N) / 32768];
}

// One syllable of the group: a letter with a mark of the group.
PointedText syllable(int group) {
  const char none = static_cast<char>(kNoMark);
  auto one = [](uint8_t letter, uint8_t vowel_byte) {
    return PointedText{std::string(1, static_cast<char>(letter)),
                       std::string(1, static_cast<char>(vowel_byte))};
  };
  switch (group) {
    case 1:
    case 2: {
      const auto& marks = kGroups[group - 1].marks;
      return one(pick(kSyllableLetters), marks[next_random() * 2 / 32768]);
    }
    case 3: {
      const int kind = next_random() * 5 / 32768;
      const uint8_t letter = pick(kSyllableLetters);
      if (kind == 3)
        return {{static_cast<char>(letter), static_cast<char>(keymap::kVav)},
                {none, static_cast<char>(kHolam)}};
      if (kind == 4)
        return {{static_cast<char>(letter), static_cast<char>(keymap::kVav)},
                {none, static_cast<char>(kDageshAlone)}};
      return one(letter, kind == 0 ? kHiriq : kind == 1 ? kHolam : kQubuts);
    }
    case 4: {
      if (next_random() < 16384) return one(pick(kSyllableLetters), kSheva);
      constexpr uint8_t kHatafs[] = {kHatafPatah, kHatafSegol, kHatafQamats};
      return one(pick(kGutturals), pick(kHatafs));
    }
    case 5:
      return one(pick(kDageshLetters), static_cast<uint8_t>(pick(kPlainVowels) | kDageshBit));
    default:
      return one(next_random() < 16384 ? kShinRightDot : kShinLeftDot, pick(kPlainVowels));
  }
}

// The letters of `keys` that are among `from`, or `from` when none is.
std::vector<uint8_t> letters_among(const std::string& keys, const uint8_t* from, size_t count) {
  std::vector<uint8_t> letters;
  for (const char key : keys) {
    const uint8_t letter = keymap::display_code_of(static_cast<uint8_t>(key));
    if (std::find(from, from + count, letter) != from + count) letters.push_back(letter);
  }
  if (letters.empty()) letters.assign(from, from + count);
  return letters;
}

uint8_t pick(const std::vector<uint8_t>& from) {
  return from[static_cast<size_t>(next_random()) * from.size() / 32768];
}

// Whether a word holds the letters of the divine name one after another.
bool holds_the_name(const std::string& text) {
  const std::string name = {static_cast<char>(keymap::kYod), static_cast<char>(keymap::kHeh),
                            static_cast<char>(keymap::kVav), static_cast<char>(keymap::kHeh)};
  return text.find(name) != std::string::npos;
}

bool is_word_letter(uint8_t code) {
  return (code >= keymap::kAleph && code <= keymap::kTav) ||
         (code >= kLamedHolam && code <= kKaphSofitQamats);
}

}  // namespace

const VowelGroup& vowel_group(int group) {
  return kGroups[std::clamp(group, 1, kVowelGroups) - 1];
}

std::string keys_of_group(int group) {
  std::string keys;
  for (const uint8_t mark : vowel_group(group).marks) keys += keymap::altgr_key_of_mark(mark);
  return keys;
}

int group_of_word(const PointedText& word) {
  int group = 0;
  const std::vector<PointedChar> chars = pointed_chars(word.text, word.vowels);
  for (const PointedChar& c : chars) {
    const bool shuruk = c.code == keymap::kVav && c.marks == std::vector<uint8_t>{kDageshMark};
    for (const uint8_t mark : c.marks) {
      group = std::max(group, shuruk ? 3 : group_of_mark(mark));
    }
  }
  return group;
}

std::vector<PointedText> words_of(const std::vector<PointedText>& lines) {
  std::vector<PointedText> words;
  for (const PointedText& line : lines) {
    size_t i = 0;
    const auto letter_at = [&](size_t at) {
      return at < line.text.size() && is_word_letter(static_cast<uint8_t>(line.text[at]));
    };
    while (i < line.text.size()) {
      while (i < line.text.size() && !letter_at(i)) ++i;
      const size_t start = i;
      // Words joined by a maqaf stay one: the second may begin with a
      // dagesh that it takes only there.
      while (letter_at(i) || (line.text[i] == '-' && letter_at(i - 1) && letter_at(i + 1))) ++i;
      if (i == start) continue;
      PointedText word{line.text.substr(start, i - start),
                       start < line.vowels.size() ? line.vowels.substr(start, i - start) : ""};
      word.vowels.resize(word.text.size(), static_cast<char>(kNoMark));
      if (holds_the_name(word.text)) continue;
      if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
    }
  }
  return words;
}

PointedText syllable_line(int group, int length) {
  PointedText line;
  while (static_cast<int>(line.text.size()) < length) {
    if (!line.text.empty()) {
      line.text += ' ';
      line.vowels += static_cast<char>(kNoMark);
    }
    const PointedText s = syllable(group);
    line.text += s.text;
    line.vowels += s.vowels;
  }
  return line;
}

PointedText mark_syllable(uint8_t mark, const std::string& letter_keys) {
  uint8_t letter = 0, vowel_byte = mark;
  if (mark == kShinDotMark || mark == kSinDotMark) {
    letter = mark == kShinDotMark ? kShinRightDot : kShinLeftDot;
    vowel_byte = pick(kPlainVowels);
  } else if (mark == kDageshMark) {
    letter = pick(letters_among(letter_keys, kDageshLetters, std::size(kDageshLetters)));
    vowel_byte = static_cast<uint8_t>(pick(kPlainVowels) | kDageshBit);
  } else if (mark == kHatafPatah || mark == kHatafSegol || mark == kHatafQamats) {
    letter = pick(letters_among(letter_keys, kGutturals, std::size(kGutturals)));
  } else {
    letter = pick(letters_among(letter_keys, kSyllableLetters, std::size(kSyllableLetters)));
  }
  return {std::string(1, static_cast<char>(letter)), std::string(1, static_cast<char>(vowel_byte))};
}

PointedText word_line(const std::vector<PointedText>& all_words, int length) {
  // A word longer than the line (a long text's compound) is left out.
  std::vector<PointedText> words;
  for (const PointedText& w : all_words) {
    if (static_cast<int>(w.text.size()) <= length) words.push_back(w);
  }
  PointedText line;
  if (words.empty()) return line;
  while (static_cast<int>(line.text.size()) < length) {
    const PointedText& w =
        words[words.size() < 2 ? 0 : random_index(static_cast<int>(words.size()))];
    if (!line.text.empty()) {
      line.text += ' ';
      line.vowels += static_cast<char>(kNoMark);
    }
    line.text += w.text;
    line.vowels += w.vowels;
  }
  return line;
}

}  // namespace lessons
