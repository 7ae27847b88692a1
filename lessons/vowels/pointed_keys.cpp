// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/vowels/pointed_keys.h"

#include <algorithm>
#include <utility>

#include "display/display_codes.h"
#include "display/keyboard_map.h"
#include "display/mark_keys.h"

namespace lessons {
namespace {

using namespace display_code;

// Marks of the same kind take each other's place when one is typed for the
// other: the vowels, the dagesh, the dots of Shin.
int kind_of(uint8_t mark) {
  if (mark == keymap::kDageshMark) return 1;
  if (mark == keymap::kShinDotMark || mark == keymap::kSinDotMark) return 2;
  return 0;
}

uint8_t key_of_code(uint8_t code) {
  const uint8_t key = keymap::key_for_display_code(code);
  // Letters are asked with their lower-case keys, as the lessons ask them.
  return key >= 'A' && key <= 'Z' ? static_cast<uint8_t>(key - 'A' + 'a') : key;
}

}  // namespace

std::vector<uint8_t> marks_of(uint8_t code, uint8_t vowel_byte) {
  std::vector<uint8_t> marks;
  // The dot of Shin first, then the dagesh, then the vowel: the order a
  // hint shows them in.
  if (code == kShinRightDot) marks.push_back(keymap::kShinDotMark);
  if (code == kShinLeftDot) marks.push_back(keymap::kSinDotMark);
  const bool dagesh =
      vowel_byte == kDageshAlone || (vowel_byte >= kQamats && (vowel_byte & kDageshBit));
  if (dagesh && code >= kAleph) marks.push_back(keymap::kDageshMark);
  const uint8_t vowel = static_cast<uint8_t>(vowel_byte & ~kDageshBit);
  if (vowel >= kQamats && vowel <= kHatafSegol && code >= kAleph) marks.push_back(vowel);
  if (code == kLamedHolam) marks.push_back(kHolam);
  if (code == kKaphSofitSheva) marks.push_back(kSheva);
  if (code == kKaphSofitQamats) marks.push_back(kQamats);
  return marks;
}

std::vector<PointedChar> pointed_chars(const std::string& text, const std::string& vowels) {
  std::vector<PointedChar> chars;
  chars.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t code = static_cast<uint8_t>(text[i]);
    const uint8_t vowel = i < vowels.size() ? static_cast<uint8_t>(vowels[i]) : kNoMark;
    PointedChar c;
    c.code = base_letter_of(code);
    c.key = key_of_code(c.code);
    c.marks = marks_of(code, vowel);
    chars.push_back(std::move(c));
  }
  return chars;
}

std::vector<uint8_t>::const_iterator mark_judged_against(const std::vector<uint8_t>& asked,
                                                         uint8_t typed) {
  if (typed == 0) return asked.begin();
  auto it = std::find(asked.begin(), asked.end(), typed);
  if (it != asked.end()) return it;
  it = std::find_if(asked.begin(), asked.end(),
                    [&](uint8_t m) { return kind_of(m) == kind_of(typed); });
  return it != asked.end() ? it : asked.begin();
}

bool is_altgr_key(const toolkit::Key& key) {
  const char us = toolkit::altgr_key_of(key);
  return us != 0 && us != keymap::kMaqafKey;
}

toolkit::Key maqaf_as_hyphen(const toolkit::Key& key) {
  return toolkit::altgr_key_of(key) == keymap::kMaqafKey ? toolkit::Key{'-', 0} : key;
}

uint8_t typed_mark(const toolkit::Key& key) {
  return keymap::mark_of_altgr_key(toolkit::altgr_key_of(key));
}

PointedJudge::PointedJudge(std::vector<PointedChar> chars) : chars_(std::move(chars)) {
  // Characters no key types (none in the program's texts) are passed over.
  while (at_ < chars_.size() && chars_[at_].key == 0) ++at_;
}

int PointedJudge::keystrokes() const {
  int count = 0;
  for (const PointedChar& c : chars_) {
    if (c.key != 0) count += 1 + static_cast<int>(c.marks.size());
  }
  return count;
}

void PointedJudge::next_char() {
  marks_asked_ = false;
  marks_left_.clear();
  ++at_;
  while (at_ < chars_.size() && chars_[at_].key == 0) ++at_;
}

void PointedJudge::start_marks() {
  if (current().marks.empty()) {
    next_char();
    return;
  }
  marks_asked_ = true;
  marks_left_ = current().marks;
}

void PointedJudge::type(const toolkit::Key& typed_key, std::vector<JudgedKey>& judged) {
  if (done()) return;
  const toolkit::Key key = maqaf_as_hyphen(typed_key);
  const PointedChar& c = current();
  const bool altgr = is_altgr_key(key);
  const uint8_t mark = typed_mark(key);
  const uint8_t typed = altgr ? mark : key.character;
  if (!marks_asked_) {
    if (altgr) {
      // A mark before its letter: the letter is still to come.
      judged.push_back({c.code, typed, false, at_, false});
      return;
    }
    judged.push_back({c.code, typed, key.character != 0 && key.character == c.key, at_});
    start_marks();
    return;
  }
  if (!altgr) {
    // On to the next letter: the marks left are missed.
    for (const uint8_t left : marks_left_) judged.push_back({left, typed, false, at_});
    next_char();
    type(key, judged);
    return;
  }
  const auto asked = mark_judged_against(marks_left_, mark);
  judged.push_back({*asked, typed, *asked == mark, at_});
  marks_left_.erase(asked);
  if (marks_left_.empty()) next_char();
}

bool PointedJudge::back() {
  if (marks_asked_) {
    marks_asked_ = false;
    marks_left_.clear();
    return true;
  }
  size_t before = at_;
  while (before > 0) {
    --before;
    if (chars_[before].key != 0) {
      at_ = before;
      return true;
    }
  }
  return false;
}

}  // namespace lessons
