// SPDX-License-Identifier: GPL-2.0-or-later
// The word maker: each letter is drawn from the open letters with the
// model's chance after the two before it, mixed with its chance after the
// one before it and on its own, so that a letter the texts never wrote in a
// place can still be drawn there; the last letter also with the model's
// chance that a word ends after it.
#include "lessons/adaptive/course_line.h"

#include <algorithm>
#include <vector>

#include "display/keyboard_map.h"
#include "lessons/adaptive/course_letters.h"
#include "lessons/adaptive/letter_model.h"
#include "lessons/adaptive/word_random.h"

namespace lessons {
namespace {

constexpr double kTrigramShare = 0.85;
constexpr double kBigramShare = 0.12;
constexpr double kLetterShare = 0.03;
constexpr double kEndFloor = 0.01;
// The words of a line, longest first, never longer than this.
constexpr int kLongestWord = 8;

// The letters that have a final form, and their final forms.
constexpr uint8_t kHasFinal[] = {keymap::kKaph, keymap::kMem, keymap::kNun, keymap::kPe,
                                 keymap::kTsadik};
constexpr uint8_t kFinalForms[] = {keymap::kKaphSofit, keymap::kMemSofit, keymap::kNunSofit,
                                   keymap::kPeySofit, keymap::kTsadikSofit};

bool is_final_form(int symbol) {
  const uint8_t code = display_code_of_symbol(symbol);
  return std::find(std::begin(kFinalForms), std::end(kFinalForms), code) != std::end(kFinalForms);
}
bool has_final_form(int symbol) {
  const uint8_t code = display_code_of_symbol(symbol);
  return std::find(std::begin(kHasFinal), std::end(kHasFinal), code) != std::end(kHasFinal);
}

// Whether a letter may stand at a place of a word: a final form only last,
// a letter that has one never last.
bool fits(int symbol, int index, int length) {
  const bool last = index == length - 1;
  return last ? !has_final_form(symbol) : !is_final_form(symbol);
}

class WordMaker {
 public:
  WordMaker(const CourseLineRequest& r, WordRandom& random)
      : model_(letter_model()), random_(random) {
    for (int place = 0; place < r.unlocked && place < kCourseLetterCount; ++place) {
      const int symbol = model_symbol_of(course_letter_code(place));
      double weight = 1.0;
      if (place == r.weakest)
        weight = kWeakestWeight;
      else if (place == r.newest)
        weight = kNewestWeight;
      letters_.push_back({symbol, weight});
    }
  }

  // A word of length letters (as model symbols); with forced at 0 or
  // above, that letter stands at one of the places it fits.
  std::vector<int> word(int length, int forced) {
    int forced_at = -1;
    if (forced >= 0) {
      std::vector<int> places;
      for (int i = 0; i < length; ++i) {
        if (fits(forced, i, length)) places.push_back(i);
      }
      if (!places.empty())
        forced_at = places[static_cast<size_t>(random_.below(static_cast<int>(places.size())))];
    }
    std::vector<int> letters;
    int first = kWordEdge, second = kWordEdge;
    for (int i = 0; i < length; ++i) {
      const int next = i == forced_at ? forced : draw(first, second, i, length);
      letters.push_back(next);
      first = second;
      second = next;
    }
    return letters;
  }

  // A word length as often as the model's words have it, up to longest.
  int length(int longest) {
    uint32_t total = 0;
    for (int n = 1; n <= longest; ++n) total += model_.words_of_length(n);
    if (total == 0) return std::max(1, std::min(3, longest));
    uint32_t pick = static_cast<uint32_t>(random_.next() % total);
    for (int n = 1; n <= longest; ++n) {
      if (pick < model_.words_of_length(n)) return n;
      pick -= model_.words_of_length(n);
    }
    return longest;
  }

 private:
  struct Candidate {
    int symbol;
    double weight;
  };

  double chance(int first, int second, int next) const {
    double p = 0.0;
    if (model_.after_pair(first, second) > 0) {
      p += kTrigramShare * model_.trigram(first, second, next) / model_.after_pair(first, second);
    }
    if (model_.after_one(second) > 0) {
      p += kBigramShare * model_.bigram(second, next) / model_.after_one(second);
    }
    if (next != kWordEdge && model_.letters() > 0) {
      p += kLetterShare * model_.letter(next) / model_.letters();
    }
    return p;
  }

  int draw(int first, int second, int index, int length) {
    std::vector<double> scores;
    double total = 0.0;
    const bool last = index == length - 1;
    for (const Candidate& c : letters_) {
      double score = 0.0;
      // Hebrew never writes a letter three times running.
      const bool third = c.symbol == first && c.symbol == second;
      if (fits(c.symbol, index, length) && !third) {
        score = chance(first, second, c.symbol) * c.weight;
        if (last) score *= chance(second, c.symbol, kWordEdge) + kEndFloor;
      }
      scores.push_back(score);
      total += score;
    }
    if (total <= 0.0) {
      // No open letter has a chance here: any that fits will do.
      for (size_t i = 0; i < letters_.size(); ++i) {
        scores[i] = fits(letters_[i].symbol, index, length) ? 1.0 : 0.0;
        total += scores[i];
      }
      if (total <= 0.0) return letters_.front().symbol;
    }
    double pick = random_.unit() * total;
    for (size_t i = 0; i < letters_.size(); ++i) {
      if (pick < scores[i]) return letters_[i].symbol;
      pick -= scores[i];
    }
    for (size_t i = letters_.size(); i-- > 0;) {
      if (scores[i] > 0.0) return letters_[i].symbol;
    }
    return letters_.front().symbol;
  }

  const LetterModel& model_;
  WordRandom& random_;
  std::vector<Candidate> letters_;
};

std::string keys_of(const std::vector<int>& word) {
  std::string keys;
  for (const int symbol : word) {
    const int place = course_place_of(display_code_of_symbol(symbol));
    if (place >= 0) keys += kCourseKeys[place];
  }
  return keys;
}

}  // namespace

std::string make_course_line(const CourseLineRequest& request) {
  WordRandom random(request.seed);
  WordMaker maker(request, random);
  const int target =
      kShortestCourseLine + random.below(kLongestCourseLine - kShortestCourseLine - 3);
  std::vector<std::string> words;
  int length = 0;
  const auto add = [&](const std::string& word) {
    length += static_cast<int>(word.size()) + (words.empty() ? 0 : 1);
    words.push_back(word);
  };
  // The letters in focus first, each in a word of its own, so that every
  // line has them; their words take random places among the others.
  std::vector<int> focus = {request.newest};
  if (request.weakest != request.newest) focus.push_back(request.weakest);
  for (const int place : focus) {
    if (place < 0 || place >= request.unlocked || place >= kCourseLetterCount) continue;
    const int symbol = model_symbol_of(course_letter_code(place));
    const int shortest = has_final_form(symbol) ? 2 : 1;
    add(keys_of(maker.word(std::max(shortest, maker.length(kLongestWord)), symbol)));
  }
  while (length < target) {
    const int room = kLongestCourseLine - length - (words.empty() ? 0 : 1);
    if (room < 1) break;
    add(keys_of(maker.word(maker.length(std::min(room, kLongestWord)), -1)));
  }
  for (size_t i = words.size(); i > 1; --i) {
    std::swap(words[i - 1], words[static_cast<size_t>(random.below(static_cast<int>(i)))]);
  }
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
  return line;
}

}  // namespace lessons
