// SPDX-License-Identifier: GPL-2.0-or-later
// The layout of a print font file, shared by the reader and the font tool.
//
//   offset   0   4 bytes  signature 54 66 89 A4
//   offset   4  64 bytes  PCL bitmap soft-font descriptor (big-endian fields;
//                         cell height at 10-11, and the baseline row also at
//                         42-43, little-endian), sent to a LaserJet unchanged
//   offset  68  32 bytes  not used
//   offset 100  32 bytes  character set: bit (c AND 7) of byte c / 8 for code c
//   offset 132            glyph entries in strictly ascending code order
//
// A glyph entry is the code byte and a 16-byte header of little-endian signed
// 16-bit fields: left offset, top offset (from the baseline up to the top
// row), advance, two unused, data size, width, height; then the bitmap. With
// a data size above 0 the bitmap is compressed in that many bytes, otherwise
// it is plain: height rows of (width + 7) / 8 bytes, leftmost dot in the
// high bit.
//
// Compressed: a marker byte with its low four bits 0; then every byte whose
// high four bits are the marker's stands for (byte AND 15) + 1 zero bytes and
// every other byte for itself. Expanded, each row after the first is the
// exclusive-or of itself and the row above.
#pragma once

#include <cstdint>

namespace printing {

constexpr uint8_t kPrintFontSignature[4] = {0x54, 0x66, 0x89, 0xA4};
constexpr long kFontHeaderOffset = 4;
constexpr int kFontHeaderBytes = 64;
constexpr int kFontUnusedBytes = 32;
constexpr long kCharacterSetOffset = 100;
constexpr int kCharacterSetBytes = 32;
constexpr long kGlyphEntriesOffset = 132;
constexpr int kGlyphHeaderBytes = 16;

// Fields of the font header the program reads.
constexpr int kHeaderCellHeight = 10;  // big-endian
// The pitch in quarter dots, big-endian: how far a LaserJet moves for a
// character the font lacks (the space, never downloaded).
constexpr int kHeaderPitch = 16;
constexpr int kHeaderBaseline = 42;  // little-endian

// Fields of the glyph header, as byte offsets after the code byte.
constexpr int kGlyphLeft = 0;
constexpr int kGlyphTop = 2;
constexpr int kGlyphAdvance = 4;
constexpr int kGlyphDataSize = 10;
constexpr int kGlyphWidth = 12;
constexpr int kGlyphHeight = 14;

constexpr long plain_bitmap_bytes(int width, int height) {
  return static_cast<long>(height) * ((width + 7) / 8);
}

}  // namespace printing
