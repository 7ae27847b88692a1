// SPDX-License-Identifier: GPL-2.0-or-later
// The key that types a character of a passage.
#pragma once

#include <cstdint>

namespace lessons {

// The key character that types display code c (a line end as the space, a
// precomposed letter as its base letter's key), for the hint and the
// record; 0 if none.
uint8_t key_for_code(uint8_t c);
// The display code the practice record asks c as: the code of the key that
// types it (a Shin with its dot as Shin, a line end as the space).
uint8_t asked_code(uint8_t c);

}  // namespace lessons
