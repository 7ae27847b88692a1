// SPDX-License-Identifier: GPL-2.0-or-later
// Conversion between a line of UTF-8 Hebrew text in logical order, with
// Unicode points, and a document line: display codes in visual order (the
// first character is drawn rightmost) with its vowel row.
//
// A document holds the 27 letters; the precomposed letters 180 to 184
// (Lamed with holam, Shin with its right or left dot, Kaph Sofit with sheva
// or qamats), formed as the editor forms them; one of the eleven vowel marks
// and a dagesh on each letter (holam on Vav as Vav with the holam mark); the
// digits, space and the punctuation that the screen fonts draw. Numbers read
// left to right inside the right-to-left line, so a number is stored with its
// digits reversed, as the editor stores digits typed one by one; a separator
// between two digits (3.14, 12:30, 1,000, 1948-1950) and a "%" or "$" beside
// them belong to the number. Round brackets at the right-to-left level are
// stored mirrored, so they open towards the text they enclose.
//
// What a document cannot hold is counted: a character becomes a visible "?",
// a point or accent it cannot hold is left out. Invalid UTF-8 counts the
// same way. Converting a line the document can hold and back gives the text
// in canonical (NFD) order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/document_line.h"

namespace doc {

// The placeholder of a character the document cannot hold.
constexpr char kPlaceholder = '?';

// Converts one line of UTF-8 (without its line end) into line. Returns the
// number of characters that could not be held.
int utf8_to_document_line(std::string_view utf8, DocumentLine& line);

// Converts a document line into UTF-8 in logical, canonical order. Returns
// the number of codes and marks that have no Unicode meaning (a code without
// a glyph other than a printable ASCII character, a mark under a non-letter,
// a vowel-row byte that is not a mark); each such code becomes U+FFFD and
// each such mark is left out. A vowel row shorter than the text counts as no
// marks; bytes past the text are ignored.
int document_line_to_utf8(const DocumentLine& line, std::string& utf8);

// The lines of a text: split at LF, CR LF or a lone CR; a final line end
// does not start another line.
std::vector<std::string_view> split_text_lines(std::string_view text);
// The same one line at a time: takes the first line off text (line end and
// all) and gives it without its line end; false when text is empty.
bool take_text_line(std::string_view& text, std::string_view& line);

}  // namespace doc
