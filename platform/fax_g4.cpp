// SPDX-License-Identifier: GPL-2.0-or-later
// Each row is first turned into the list of its changing dots (where black
// begins, where white begins, ...), found 64 dots at a time; the
// coding then walks that list and the one of the row above: a change near
// one above is a vertical code of one to seven bits, two changes apart
// from the row above are a horizontal code of two run lengths, and a pair
// of changes above with none below them is a pass code.
#include "platform/fax_g4.h"

#include <bit>
#include <cstring>

namespace platform {
namespace {

struct Code {
  uint16_t bits;
  uint8_t length;
};

// Run lengths 0 to 63.
constexpr Code kWhiteTerminating[64] = {
    {0b00110101, 8}, {0b000111, 6},   {0b0111, 4},     {0b1000, 4},     {0b1011, 4},
    {0b1100, 4},     {0b1110, 4},     {0b1111, 4},     {0b10011, 5},    {0b10100, 5},
    {0b00111, 5},    {0b01000, 5},    {0b001000, 6},   {0b000011, 6},   {0b110100, 6},
    {0b110101, 6},   {0b101010, 6},   {0b101011, 6},   {0b0100111, 7},  {0b0001100, 7},
    {0b0001000, 7},  {0b0010111, 7},  {0b0000011, 7},  {0b0000100, 7},  {0b0101000, 7},
    {0b0101011, 7},  {0b0010011, 7},  {0b0100100, 7},  {0b0011000, 7},  {0b00000010, 8},
    {0b00000011, 8}, {0b00011010, 8}, {0b00011011, 8}, {0b00010010, 8}, {0b00010011, 8},
    {0b00010100, 8}, {0b00010101, 8}, {0b00010110, 8}, {0b00010111, 8}, {0b00101000, 8},
    {0b00101001, 8}, {0b00101010, 8}, {0b00101011, 8}, {0b00101100, 8}, {0b00101101, 8},
    {0b00000100, 8}, {0b00000101, 8}, {0b00001010, 8}, {0b00001011, 8}, {0b01010010, 8},
    {0b01010011, 8}, {0b01010100, 8}, {0b01010101, 8}, {0b00100100, 8}, {0b00100101, 8},
    {0b01011000, 8}, {0b01011001, 8}, {0b01011010, 8}, {0b01011011, 8}, {0b01001010, 8},
    {0b01001011, 8}, {0b00110010, 8}, {0b00110011, 8}, {0b00110100, 8},
};

constexpr Code kBlackTerminating[64] = {
    {0b0000110111, 10},
    {0b010, 3},
    {0b11, 2},
    {0b10, 2},
    {0b011, 3},
    {0b0011, 4},
    {0b0010, 4},
    {0b00011, 5},
    {0b000101, 6},
    {0b000100, 6},
    {0b0000100, 7},
    {0b0000101, 7},
    {0b0000111, 7},
    {0b00000100, 8},
    {0b00000111, 8},
    {0b000011000, 9},
    {0b0000010111, 10},
    {0b0000011000, 10},
    {0b0000001000, 10},
    {0b00001100111, 11},
    {0b00001101000, 11},
    {0b00001101100, 11},
    {0b00000110111, 11},
    {0b00000101000, 11},
    {0b00000010111, 11},
    {0b00000011000, 11},
    {0b000011001010, 12},
    {0b000011001011, 12},
    {0b000011001100, 12},
    {0b000011001101, 12},
    {0b000001101000, 12},
    {0b000001101001, 12},
    {0b000001101010, 12},
    {0b000001101011, 12},
    {0b000011010010, 12},
    {0b000011010011, 12},
    {0b000011010100, 12},
    {0b000011010101, 12},
    {0b000011010110, 12},
    {0b000011010111, 12},
    {0b000001101100, 12},
    {0b000001101101, 12},
    {0b000011011010, 12},
    {0b000011011011, 12},
    {0b000001010100, 12},
    {0b000001010101, 12},
    {0b000001010110, 12},
    {0b000001010111, 12},
    {0b000001100100, 12},
    {0b000001100101, 12},
    {0b000001010010, 12},
    {0b000001010011, 12},
    {0b000000100100, 12},
    {0b000000110111, 12},
    {0b000000111000, 12},
    {0b000000100111, 12},
    {0b000000101000, 12},
    {0b000001011000, 12},
    {0b000001011001, 12},
    {0b000000101011, 12},
    {0b000000101100, 12},
    {0b000001011010, 12},
    {0b000001100110, 12},
    {0b000001100111, 12},
};

// Run lengths 64 to 1728 in steps of 64.
constexpr Code kWhiteMakeUp[27] = {
    {0b11011, 5},     {0b10010, 5},     {0b010111, 6},    {0b0110111, 7},   {0b00110110, 8},
    {0b00110111, 8},  {0b01100100, 8},  {0b01100101, 8},  {0b01101000, 8},  {0b01100111, 8},
    {0b011001100, 9}, {0b011001101, 9}, {0b011010010, 9}, {0b011010011, 9}, {0b011010100, 9},
    {0b011010101, 9}, {0b011010110, 9}, {0b011010111, 9}, {0b011011000, 9}, {0b011011001, 9},
    {0b011011010, 9}, {0b011011011, 9}, {0b010011000, 9}, {0b010011001, 9}, {0b010011010, 9},
    {0b011000, 6},    {0b010011011, 9},
};

constexpr Code kBlackMakeUp[27] = {
    {0b0000001111, 10},    {0b000011001000, 12},  {0b000011001001, 12},  {0b000001011011, 12},
    {0b000000110011, 12},  {0b000000110100, 12},  {0b000000110101, 12},  {0b0000001101100, 13},
    {0b0000001101101, 13}, {0b0000001001010, 13}, {0b0000001001011, 13}, {0b0000001001100, 13},
    {0b0000001001101, 13}, {0b0000001110010, 13}, {0b0000001110011, 13}, {0b0000001110100, 13},
    {0b0000001110101, 13}, {0b0000001110110, 13}, {0b0000001110111, 13}, {0b0000001010010, 13},
    {0b0000001010011, 13}, {0b0000001010100, 13}, {0b0000001010101, 13}, {0b0000001011010, 13},
    {0b0000001011011, 13}, {0b0000001100100, 13}, {0b0000001100101, 13},
};

// Run lengths 1792 to 2560 in steps of 64, the same in both colours.
constexpr Code kLongMakeUp[13] = {
    {0b00000001000, 11},  {0b00000001100, 11},  {0b00000001101, 11},  {0b000000010010, 12},
    {0b000000010011, 12}, {0b000000010100, 12}, {0b000000010101, 12}, {0b000000010110, 12},
    {0b000000010111, 12}, {0b000000011100, 12}, {0b000000011101, 12}, {0b000000011110, 12},
    {0b000000011111, 12},
};

constexpr Code kPass = {0b0001, 4};
constexpr Code kHorizontal = {0b001, 3};
// Vertical codes for a change 3 left of the one above to 3 right of it.
constexpr Code kVertical[7] = {
    {0b0000010, 7}, {0b000010, 6}, {0b010, 3}, {0b1, 1}, {0b011, 3}, {0b000011, 6}, {0b0000011, 7},
};
constexpr Code kEndOfLine = {0b000000000001, 12};

class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
  void put(Code code) {
    pending_ = pending_ << code.length | code.bits;
    count_ += code.length;
    if (count_ >= 32) {
      count_ -= 32;
      const auto word = static_cast<uint32_t>(pending_ >> count_);
      const uint8_t bytes[4] = {static_cast<uint8_t>(word >> 24), static_cast<uint8_t>(word >> 16),
                                static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word)};
      out_.insert(out_.end(), bytes, bytes + 4);
    }
  }
  // The bits still held, the last byte padded with zero bits.
  void flush() {
    while (count_ >= 8) {
      count_ -= 8;
      out_.push_back(static_cast<uint8_t>(pending_ >> count_));
    }
    if (count_ > 0) out_.push_back(static_cast<uint8_t>(pending_ << (8 - count_)));
    count_ = 0;
  }

 private:
  std::vector<uint8_t>& out_;
  uint64_t pending_ = 0;
  int count_ = 0;  // bits held in pending_'s low end
};

void put_run(BitWriter& out, int run, bool black) {
  const Code* terminating = black ? kBlackTerminating : kWhiteTerminating;
  const Code* make_up = black ? kBlackMakeUp : kWhiteMakeUp;
  while (run >= 2560 + 64) {
    out.put(kLongMakeUp[12]);
    run -= 2560;
  }
  if (run >= 64) {
    const int steps = run / 64;  // 1 to 40
    out.put(steps <= 27 ? make_up[steps - 1] : kLongMakeUp[steps - 28]);
    run %= 64;
  }
  out.put(terminating[run]);
}

// Eight bytes of a row as one number, the row's first dot in the high bit.
uint64_t load_dots(const uint8_t* bytes) {
  uint64_t eight = 0;
  std::memcpy(&eight, bytes, 8);
  if constexpr (std::endian::native == std::endian::little) eight = __builtin_bswap64(eight);
  return eight;
}

// The row's changing dots in order into changes, then width three times
// over (the coding reads up to two entries past the last change of the row
// above); changes holds width + 4 entries. A dot is a change where it
// differs from the one before it (white before the first), found 64 dots
// at a time.
void find_changes(const uint8_t* row, int width, int* changes) {
  int count = 0;
  const int bytes = (width + 7) / 8;
  uint64_t before = 0;  // the last dot of the previous 64, in the low bit
  for (int i = 0; i < bytes; i += 8) {
    uint64_t dots = 0;
    if (i + 8 <= bytes) {
      dots = load_dots(row + i);
    } else {
      uint8_t tail[8] = {};
      std::memcpy(tail, row + i, static_cast<size_t>(bytes - i));
      dots = load_dots(tail);
    }
    // Dots past width are white.
    if (width - 8 * i < 64) dots &= ~(~uint64_t{0} >> (width - 8 * i));
    uint64_t edges = dots ^ (dots >> 1 | before << 63);
    before = dots & 1;
    while (edges) {
      const int bit = __builtin_clzll(edges);
      changes[count++] = 8 * i + bit;
      edges ^= (uint64_t{1} << 63) >> bit;
    }
  }
  // A change at width is the end of a black run at the row's end.
  if (count > 0 && changes[count - 1] >= width) --count;
  for (int k = 0; k < 3; ++k) changes[count + k] = width;
}

// One row against the row above: coding and reference hold their changes.
// Entry j of a list is a change to black when j is even, to white when odd.
void encode_row(BitWriter& out, const int* coding, const int* reference, int width) {
  int a0 = -1;  // the imaginary white dot before the row
  bool black = false;
  size_t a = 0;  // coding[a] is a1, the first change right of a0
  size_t b = 0;  // where the search for b1 starts
  while (true) {
    // b1: the first change above right of a0 to the colour opposite a0's
    // (an odd entry when a0 is black). A vertical code changes a0's colour,
    // and then the entry before the last b1 may be the one.
    while (reference[b] <= a0 || (b & 1) != static_cast<size_t>(black)) ++b;
    const int b1 = reference[b];
    const int b2 = reference[b + 1];
    const int a1 = coding[a];
    if (b2 < a1) {
      out.put(kPass);
      a0 = b2;
    } else if (a1 - b1 >= -3 && a1 - b1 <= 3) {
      out.put(kVertical[a1 - b1 + 3]);
      a0 = a1;
      black = !black;
      ++a;
      if (b > 0) --b;
    } else {
      const int a2 = coding[a + 1];
      out.put(kHorizontal);
      put_run(out, a1 - (a0 < 0 ? 0 : a0), black);
      put_run(out, a2 - a1, !black);
      a0 = a2;
      a += 2;
    }
    if (a0 >= width) break;
  }
}

}  // namespace

std::vector<uint8_t> encode_fax_g4(const uint8_t* bits, int width, int height, long row_bytes) {
  std::vector<uint8_t> code;
  if (width <= 0 || height <= 0) return code;
  BitWriter out(code);
  const auto entries = static_cast<size_t>(width) + 4;
  std::vector<int> lists(2 * entries, width);  // the row before the first is white
  int* above = lists.data();
  int* row = above + entries;
  for (int y = 0; y < height; ++y) {
    find_changes(bits + y * row_bytes, width, row);
    encode_row(out, row, above, width);
    std::swap(row, above);
  }
  out.put(kEndOfLine);
  out.put(kEndOfLine);
  out.flush();
  return code;
}

}  // namespace platform
