// SPDX-License-Identifier: GPL-2.0-or-later
// Hebrew names are key strings, drawn right to left: a second form of a name
// in parentheses stores its closing parenthesis first. The names of Raish
// and Shin hold the Shin with its right dot (0xB5) and with its left dot
// (0xB6), which the keyboard map passes unchanged. Vowel rows: 0x20 no mark,
// 0x01 a dagesh alone, other bytes the display codes of the marks.
#include "lessons/alphabet_table.h"

namespace lessons {

const LetterEntry alphabet_table[kAlphabetLetters + 1] = {
    {'t', "Aleph", "tk;", "\x9c\xa2", {"Up", "LEFt", nullptr}},
    {'c', "Bet", "ch,", "\xa1", {"BET", nullptr, nullptr}},
    {'d', "Gimel", "dhnk", "\xa7\x20\xa2", {"GImmic", "MELt", nullptr}},
    {'s', "Dalet", "sk,", "\x9d\xa2", {"DUll", "LET", nullptr}},
    {'v', "Heh", "vt", "\xa0", {"HEllo", nullptr, nullptr}},
    {'u', "Vav", "uu", "\x9c", {"Violin", "lOVE", nullptr}},
    {'z', "Zayin", "zhi", "\x9e\xa6", {"ZAlman", "eYE", "iN"}},
    {'j', "Chet", "jh,", "\xa0", {"CHutzpa", "bET", nullptr}},
    {'y', "Teth", "yh,", "\xa0", {"TETris", nullptr, nullptr}},
    {'h', "Yod", "hus )hus(", "\x20\xa8\x20\x20\x20\x01", {"YOurs", "anD mine", nullptr}},
    {'f', "Kaph", "f;", "\x9f", {"CUFF", nullptr, nullptr}},
    {'l', "Kaph Sofit", "f; xuph,", "\x9f\x20\x20\x20\xa8\xa6", {nullptr, nullptr, nullptr}},
    {'k', "Lamed", "kns", "\x9c\xa2", {"LUmber", "MEDicine", nullptr}},
    {'n', "Mem", "no", "\xa0", {"MEMory", nullptr, nullptr}},
    {'o', "Mem Sofit", "no xuph,", "\xa0\x20\x20\x20\xa8\xa6", {nullptr, nullptr, nullptr}},
    {'b', "Nun", "bui", "\x20\x01", {"NOON", nullptr, nullptr}},
    {'i', "Nun Sofit", "bui xuph,", "\x20\x01\x20\x20\x20\xa8\xa6", {nullptr, nullptr, nullptr}},
    {'x', "Samech", "xnl", "\x9c\xa2\xa4", {"SUMmit", "mEt", "baCH"}},
    {'g', "Ayin", "ghi", "\x9e\xa6", {"EYE", "iN", nullptr}},
    {'p', "Pe", "pt", "\xa1", {"PAY", nullptr, nullptr}},
    {';', "Pey Sofit", "pt xuph,", "\xa1\x20\x20\x20\xa8\xa6", {nullptr, nullptr, nullptr}},
    {'m', "Tsadik", "mshe )msh(", "\x9c\xa6\x20\x20\x20\x20\x9c\xa6", {"TSADIK", nullptr, nullptr}},
    {'.',
     "Tsadik Sofit",
     "mshe xuph,",
     "\x9c\xa6\x20\x20\x20\x20\xa8\xa6",
     {nullptr, nullptr, nullptr}},
    {'e', "Kof", "eu; )eu;(", "\x20\xa8\x20\x20\x20\x20\x01", {"Kodak", "OFF", nullptr}},
    {'r', "Raish", "\x72\x68\xb5", "\xa0", {"RAIn", "SHine", nullptr}},
    {'a',
     "Shin",
     "\xb5\x68\x69\x20\x29\xb6\x68\x69\x28",
     "\xa6\x20\x20\x20\x20\xa6",
     {"SHIN", nullptr, nullptr}},
    {',', "Tav", ",u", "\x9d", {"sTUdy", "loVE", nullptr}},
    {0, nullptr, nullptr, nullptr, {nullptr, nullptr, nullptr}},
};

}  // namespace lessons
