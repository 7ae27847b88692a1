// SPDX-License-Identifier: GPL-2.0-or-later
// The eleven phrases of lesson 2: real Hebrew made only of home-key letters,
// as key strings with their vowel rows (a row may end before its text).
#include "lessons/lesson2_horizontal.h"

namespace lessons {

const Phrase lesson2_phrases[kLesson2Phrases] = {
    {"hks akhah sdk fjk jd aah", "\xA2\xA2  \xA4\xA6 \xA6  \xA3\xA2  \x9D\xA8  \x9C  \xA6\xA7"},
    {"sd kja kh jfh khshs", "\x9D  \x9C\x9E  \xA6  \xAE\xA7  \xA4\x9C\xA6"},
    {"jkhk hjhs agag dsh", "\x9C\xA6   \x9C\xA6   \xA6\xAE\x9E  \xA5\xA6"},
    {"dhk hgk hah gsh jdh khkh", "\xA7   \x9C\xA0  \xA6\x9F  \xAE\xA6  \xAE\x9E  \xA6 \xA6"},
    {"aks ak sjkhk skd gk dd", "\xA2\xA2  \xA2  \x9F\xA4\xA6   \xA7\xA0  \x9E  \x9F"},
    {"a; ak; haha hdha aksd sdsd sd fafa aj; g;",
     "\xA2  \x9C\x9E  \x9C\xA6   \x9E\xA7   \x9E\xA4\x9D  \xA7\xA4\xA1  \x9D  \xA7\xA4\xA1  "
     "\x9E\x9E  \x9E"},
    {"hshs akh hdhs kh kl kdkhk", "\x9C\xA6   \xA2\xA6  \x9E\xA7   \xA6  \xA0\xA4 \x9E\x9D\xA6"},
    {"ass hj; ak; fkh fsh kkfs akk",
     "\x9C\x9E  \x9C\xA0  \x9C\x9E  \xA5\xA6  \xA5\xA0  \xA6\xA4\xA9  \x9C\x9C"},
    {"jka hj; ha kl fj kl fl", "\x9E\x9D  \x9C\xA0  \xA0  \xA4\x9C \xA9\x9E \xA0\xA4 \x9D\xA4"},
    {"gsh; skh jsa gk fkh jka", "\x9C\xA6   \xA5\xA6  \x9C\x9C  \x9E  \xA5\xA6  \x9E\x9D "},
    {"akhj hadhj kadg afk jsk khkk fk jd",
     "\x9C\xA6 \x9E \x9E\xA4\xA7 \x9E \xA4\x9E\xA0\x9E \xA2\xA2  \xAE\x9E  \xA4\x9E\xA0  \x9D  "
     "\x9E"},
};

}  // namespace lessons
