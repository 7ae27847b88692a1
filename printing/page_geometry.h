// SPDX-License-Identifier: GPL-2.0-or-later
// The printed page: letter paper with a one-inch margin all round, 27 lines
// of 1/3 inch. Laser printers count in dots of 1/300 inch from their own
// origin, a quarter inch right of the paper's edge; dot matrix printers
// count across in 1/360 inch from the left text edge and down in their own
// paper feed units.
#pragma once

namespace printing {

constexpr int kPrintDotsPerInch = 300;
constexpr int kPageWidthDots = 2550;   // 8.5 inches
constexpr int kPageHeightDots = 3300;  // 11 inches
constexpr int kMarginDots = 300;
constexpr int kTextWidthDots = kPageWidthDots - 2 * kMarginDots;  // 1950
constexpr int kLaserLineAdvance = 100;
constexpr int kLinesPerPage = (kPageHeightDots - 2 * kMarginDots) / kLaserLineAdvance;  // 27

// The laser printers' origin and the text edges measured from it.
constexpr int kLaserOriginDots = 75;
constexpr int kLaserLeftEdge = kMarginDots - kLaserOriginDots;    // 225
constexpr int kLaserRightEdge = kLaserLeftEdge + kTextWidthDots;  // 2175

// Dot matrix: the text width in 1/360 inch, and the left text edge as 1/60
// inch steps or as 1/10 inch columns from the head's leftmost position.
constexpr int kDotTextWidth = (kTextWidthDots * 6 + 2) / 5;        // 2340
constexpr int kDotLeftEdgeSixtieths = (kMarginDots + 2) / 5 - 15;  // 45
constexpr int kDotLeftEdgeColumns = kMarginDots / 30 - 2;          // 8
// The left text edge from the paper's left edge, in 1/360 inch.
constexpr int kDotLeftEdgeOnPaper = kMarginDots * 6 / 5;  // 360
// Where the paper is taken to stand at the start of a job and after a form
// feed, in feed units from the top of the page.
constexpr int kDotPaperStart = 90;

// The widths the band is sized for: the text width and some room beyond it.
constexpr int kDotBandWidth = kDotTextWidth + 180;      // 2520
constexpr int kRasterBandWidth = kTextWidthDots + 150;  // 2100
// No band is larger than this, and none narrower than this many bytes.
constexpr long kLargestBandBytes = 65520;
constexpr int kSmallestBandRowBytes = 10;

}  // namespace printing
