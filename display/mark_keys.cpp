// SPDX-License-Identifier: GPL-2.0-or-later
#include "display/mark_keys.h"

#include "display/display_codes.h"

namespace keymap {

using namespace display_code;

const MarkKey kMarkKeys[14] = {
    {'q', kSinDotMark}, {'w', kShinDotMark}, {'e', kQamats},     {'r', kHatafQamats},
    {'u', kHolam},      {'p', kPatah},       {']', kHatafPatah}, {'\\', kQubuts},
    {'a', kSheva},      {'s', kDageshMark},  {'j', kHiriq},      {'x', kSegol},
    {'c', kHatafSegol}, {'m', kTsere},
};

uint8_t mark_of_altgr_key(char key) {
  for (const MarkKey& k : kMarkKeys) {
    if (k.key == key) return k.mark;
  }
  return 0;
}

char altgr_key_of_mark(uint8_t mark) {
  for (const MarkKey& k : kMarkKeys) {
    if (k.mark == mark) return k.key;
  }
  return 0;
}

bool is_mark_code(uint8_t code) {
  return altgr_key_of_mark(code) != 0;
}

const char* mark_name(uint8_t mark) {
  switch (mark) {
    case kQamats:
      return "qamats";
    case kPatah:
      return "patah";
    case kTsere:
      return "tsere";
    case kSegol:
      return "segol";
    case kSheva:
      return "sheva";
    case kHiriq:
      return "hiriq";
    case kHolam:
      return "holam";
    case kQubuts:
      return "qubuts";
    case kHatafQamats:
      return "hataf qamats";
    case kHatafPatah:
      return "hataf patah";
    case kHatafSegol:
      return "hataf segol";
    case kDageshMark:
      return "dagesh";
    case kShinDotMark:
      return "Shin dot";
    case kSinDotMark:
      return "Sin dot";
    default:
      return "";
  }
}

}  // namespace keymap
