// SPDX-License-Identifier: GPL-2.0-or-later
// The run-length format of saved screen areas.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "toolkit/rle.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes compress(const Bytes& in) {
  Bytes out(in.size() + 16, 0xCC);
  const uint32_t m = toolkit::rle_compress(in.data(), static_cast<uint32_t>(in.size()), out.data());
  for (size_t i = in.size(); i < out.size(); ++i) EXPECT_EQ(out[i], 0xCC) << "written past n";
  out.resize(m);
  return out;
}

TEST(RleCompress, NotWorthItGivesZero) {
  // After the second run (0x83 0x41, then 0x81 0x90) four bytes are written,
  // more than the limit of three.
  EXPECT_TRUE(compress({0x41, 0x41, 0x41, 0x90, 0x42}).empty());
}

TEST(RleCompress, LongRunsSplitAtSixtyThree) {
  EXPECT_EQ(compress(Bytes(100, 0)), (Bytes{0xBF, 0x00, 0xA5, 0x00}));
}

TEST(RleCompress, MarkerBytesAloneAreEscapedAndOthersStandForThemselves) {
  Bytes in(40, 0x07);
  in.push_back(0xC5);
  in.push_back(0xA0);
  in.push_back(0x41);
  EXPECT_EQ(compress(in), (Bytes{0xA8, 0x07, 0xC5, 0x81, 0xA0, 0x41}));
}

TEST(RleCompress, TinyInputsNeverSpillPastTheirLength) {
  // A lone marker byte needs two bytes; three of them would need six.
  EXPECT_TRUE(compress({0x90}).empty());
  EXPECT_TRUE(compress({0x90, 0x91, 0x92}).empty());
  EXPECT_EQ(compress({0x90, 0x90}), (Bytes{0x82, 0x90}));
}

TEST(RleExpand, StopsAtTheDestinationAndAtATruncatedMarker) {
  const Bytes packed{0xBF, 0x11, 0x85};  // 63 bytes, then a marker without its byte
  Bytes out(10, 0xCC);
  out.resize(12, 0xDD);
  EXPECT_EQ(toolkit::rle_expand(packed.data(), 3, out.data(), 10), 10u);
  EXPECT_EQ(out[9], 0x11);
  EXPECT_EQ(out[10], 0xDD);
  Bytes big(100);
  EXPECT_EQ(toolkit::rle_expand(packed.data(), 3, big.data(), 100), 63u);
}

TEST(RleRoundTrip, RandomScreenLikeImagesComeBackExactly) {
  std::mt19937 random(1234);
  int compressed = 0;
  for (int trial = 0; trial < 300; ++trial) {
    // Flat stretches with a few odd pixels, as under a menu, and some pure noise.
    const size_t n = 1 + random() % 4000;
    Bytes image(n);
    uint8_t colour = static_cast<uint8_t>(random());
    const unsigned change_every = trial % 5 == 0 ? 1 : 1 + random() % 200;
    for (size_t i = 0; i < n; ++i) {
      if (random() % change_every == 0) colour = static_cast<uint8_t>(random());
      image[i] = colour;
    }
    const Bytes packed = compress(image);
    if (packed.empty()) continue;
    ++compressed;
    EXPECT_LE(packed.size() * 4, n * 3 + 8);
    Bytes back(n + 1, 0xCC);
    ASSERT_EQ(toolkit::rle_expand(packed.data(), static_cast<uint32_t>(packed.size()), back.data(),
                                  static_cast<uint32_t>(n)),
              n);
    back.pop_back();
    EXPECT_EQ(back, image) << "trial " << trial;
  }
  EXPECT_GT(compressed, 100);
}

}  // namespace
