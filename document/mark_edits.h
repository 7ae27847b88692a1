// SPDX-License-Identifier: GPL-2.0-or-later
// The vowel marks, the dagesh and the dots of Shin that the mark commands
// put on the letter before the cursor (the one just typed) and take off it
// again (Document::set_vowel and the others). Precomposed letters (Lamed
// with holam, Shin with a dot, Kaph Sofit with sheva or qamats) are formed
// and taken apart on the way.
#pragma once

#include <cstdint>
#include <span>

namespace doc {

// A vowel set: the marks one key cycles through, in order.
struct VowelSet {
  std::span<const uint8_t> marks;
  // The last mark is offered only under the guttural letters.
  bool last_for_gutturals = false;
};

extern const VowelSet kVowelSetA;      // qamats, patah, hataf patah
extern const VowelSet kVowelSetE;      // segol, tsere, hataf segol
extern const VowelSet kVowelSetI;      // hiriq
extern const VowelSet kVowelSetO;      // holam, hataf qamats
extern const VowelSet kVowelSetU;      // qubuts
extern const VowelSet kVowelSetSheva;  // sheva

// Aleph, Heh, Chet, Ayin and Raish.
bool is_guttural(uint8_t letter);

}  // namespace doc
