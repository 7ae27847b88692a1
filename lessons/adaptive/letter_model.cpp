// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/adaptive/letter_model.h"

namespace lessons {

LetterModel::LetterModel() {
  for (int i = 0; i < kLetterTrigramCount; ++i) {
    const LetterTrigram& t = kLetterTrigrams[i];
    if (t.first >= kModelSymbols || t.second >= kModelSymbols || t.next >= kModelSymbols) continue;
    tri_[t.first][t.second][t.next] += t.count;
    pair_total_[t.first][t.second] += t.count;
    bi_[t.second][t.next] += t.count;
    one_total_[t.second] += t.count;
    if (t.next != kWordEdge) {
      uni_[t.next] += t.count;
      letters_ += t.count;
    }
  }
}

const LetterModel& letter_model() {
  static const LetterModel model;
  return model;
}

}  // namespace lessons
