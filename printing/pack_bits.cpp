// SPDX-License-Identifier: GPL-2.0-or-later
// The DeskJet's row compression, the PackBits scheme of TIFF: a header byte
// h from 0 to 127 is followed by h + 1 literal bytes, a header from -1 to
// -127 by one byte repeated 1 - h times.
#include <cstring>

#include "printing/printer_output.h"

namespace printing {
namespace {

constexpr int kLongestRun = 127;  // the repeat count of a run of 128 bytes
constexpr int kLongestLiteral = 128;

class RowPacker {
 public:
  explicit RowPacker(uint8_t* out) : out_(out) {}

  void literal(const uint8_t* bytes, int count) {
    if (count <= 0) return;
    out_[length_++] = static_cast<uint8_t>(count - 1);
    std::memcpy(out_ + length_, bytes, static_cast<size_t>(count));
    length_ += count;
  }
  void run(int repeats, uint8_t byte) {
    out_[length_++] = static_cast<uint8_t>(-repeats);
    out_[length_++] = byte;
  }
  int length() const { return length_; }

 private:
  uint8_t* out_;
  int length_ = 0;
};

}  // namespace

int pack_bits(const uint8_t* row, int bytes, uint8_t* out) {
  RowPacker packer(out);
  if (bytes <= 0) return 0;
  int literal_start = 0;
  int repeats = 0;            // the current run holds repeats + 1 equal bytes
  int previous = row[0] ^ 1;  // differs from the first byte
  bool afresh = false;        // the byte after a full run is never equal to it
  for (int i = 0; i < bytes; ++i) {
    const uint8_t byte = row[i];
    if (!afresh && byte == previous) {
      ++repeats;
      if (i - literal_start > repeats) {
        // Literal bytes wait before the run: they go first.
        packer.literal(row + literal_start, i - repeats - literal_start);
        literal_start = i - repeats;
      } else if (repeats == kLongestRun) {
        packer.run(repeats, byte);
        repeats = 0;
        literal_start = i + 1;
        afresh = true;
      }
      continue;
    }
    afresh = false;
    // A pair of equal bytes followed by two different ones costs no more
    // inside the literal run.
    if (repeats == 1 && i + 1 < bytes && row[i + 1] != byte) repeats = 0;
    if (repeats > 0) {
      packer.run(repeats, static_cast<uint8_t>(previous));
      repeats = 0;
      literal_start = i;
    } else if (i - literal_start + 1 == kLongestLiteral) {
      packer.literal(row + literal_start, kLongestLiteral);
      literal_start = i + 1;
    }
    previous = byte;
  }
  if (repeats > 0) {
    packer.run(repeats, static_cast<uint8_t>(previous));
  } else {
    packer.literal(row + literal_start, bytes - literal_start);
  }
  return packer.length();
}

}  // namespace printing
