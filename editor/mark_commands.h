// SPDX-License-Identifier: GPL-2.0-or-later
// The editor's mark commands: a vowel mark, the dagesh and the dots of Shin
// are put on the letter before the cursor (the one just typed), and taken
// off again. Precomposed letters (Lamed with holam, Shin with a dot, Kaph
// Sofit with sheva or qamats) are formed and taken apart on the way.
#pragma once

#include <cstdint>
#include <span>

namespace editor {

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

// Each press of a set's key moves the letter's mark on: none, the first,
// the second, ..., none again; a key of another set starts at its first.
void set_vowel(const VowelSet& set);
void toggle_dagesh();
// Shin takes the right dot; the right and the left dot then alternate.
void toggle_shin_dot();
// Takes the marks off the letter; a precomposed letter becomes its base.
void remove_mark();

}  // namespace editor
