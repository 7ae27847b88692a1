// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/adaptive/course_pointing.h"

#include <algorithm>

#include "display/display_codes.h"
#include "display/keyboard_map.h"
#include "display/mark_keys.h"
#include "lessons/adaptive/word_random.h"

namespace lessons {
namespace {

using namespace display_code;

constexpr uint8_t kPlainVowels[] = {kQamats, kPatah, kSegol,  kTsere,
                                    kHiriq,  kHolam, kQubuts, kSheva};
constexpr uint8_t kHatafs[] = {kHatafPatah, kHatafSegol, kHatafQamats};
constexpr uint8_t kGutturals[] = {keymap::kAleph, keymap::kHeh, keymap::kChet, keymap::kAyin};
// The letters whose dagesh changes how they sound.
constexpr uint8_t kDageshLetters[] = {keymap::kBet,  keymap::kGimel, keymap::kDalet,
                                      keymap::kKaph, keymap::kPe,    keymap::kTav};
constexpr uint8_t kFinalForms[] = {keymap::kKaphSofit, keymap::kMemSofit, keymap::kNunSofit,
                                   keymap::kPeySofit, keymap::kTsadikSofit};
// One dagesh in this many inside a word.
constexpr int kInnerDageshOdds = 3;

template <size_t N>
bool among(const uint8_t (&set)[N], uint8_t code) {
  return std::find(std::begin(set), std::end(set), code) != std::end(set);
}

class Pointer {
 public:
  Pointer(const std::vector<uint8_t>& marks, uint64_t seed) : random_(seed) {
    for (const uint8_t mark : marks) {
      if (among(kPlainVowels, mark)) plain_.push_back(mark);
      if (among(kHatafs, mark)) hatafs_.push_back(mark);
      if (mark == keymap::kShinDotMark) shin_forms_.push_back(kShinRightDot);
      if (mark == keymap::kSinDotMark) shin_forms_.push_back(kShinLeftDot);
      if (mark == keymap::kDageshMark) dagesh_ = true;
    }
  }

  // Points the letter at `index` of a word of `length` letters.
  void point(uint8_t letter, int index, int length, PointedText& out) {
    uint8_t vowel = kNoMark;
    // The last letter of a word is left without a vowel, unless it is the
    // word's only letter and no final form.
    if (index < length - 1 || (length == 1 && !among(kFinalForms, letter))) {
      vowel = pick_vowel(letter);
    }
    const bool takes_dagesh = dagesh_ && among(kDageshLetters, letter) && index < length - 1 &&
                              (index == 0 || random_.below(kInnerDageshOdds) == 0);
    if (takes_dagesh) vowel = vowel == kNoMark ? kDageshAlone : (vowel | kDageshBit);
    if (letter == keymap::kShin && !shin_forms_.empty()) letter = pick(shin_forms_);
    // Lamed with holam is a letter of its own in the documents.
    if (letter == keymap::kLamed && vowel == kHolam) {
      letter = kLamedHolam;
      vowel = kNoMark;
    }
    out.text += static_cast<char>(letter);
    out.vowels += static_cast<char>(vowel);
  }

 private:
  uint8_t pick(const std::vector<uint8_t>& from) {
    return from[static_cast<size_t>(random_.below(static_cast<int>(from.size())))];
  }

  uint8_t pick_vowel(uint8_t letter) {
    std::vector<uint8_t> fit;
    const bool guttural = among(kGutturals, letter);
    for (const uint8_t v : plain_) {
      if (!(guttural && v == kSheva)) fit.push_back(v);
    }
    if (guttural) fit.insert(fit.end(), hatafs_.begin(), hatafs_.end());
    return fit.empty() ? kNoMark : pick(fit);
  }

  WordRandom random_;
  std::vector<uint8_t> plain_, hatafs_, shin_forms_;
  bool dagesh_ = false;
};

}  // namespace

PointedText point_course_line(const std::string& keys, const std::vector<uint8_t>& marks,
                              uint64_t seed) {
  Pointer pointer(marks, seed);
  PointedText line;
  size_t start = 0;
  while (start <= keys.size()) {
    size_t end = keys.find(' ', start);
    if (end == std::string::npos) end = keys.size();
    const int length = static_cast<int>(end - start);
    for (int i = 0; i < length; ++i) {
      const uint8_t letter = keymap::display_code_of(static_cast<uint8_t>(keys[start + i]));
      pointer.point(letter, i, length, line);
    }
    if (end == keys.size()) break;
    line.text += ' ';
    line.vowels += static_cast<char>(kNoMark);
    start = end + 1;
  }
  return line;
}

}  // namespace lessons
