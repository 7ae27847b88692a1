// SPDX-License-Identifier: GPL-2.0-or-later
// The contrast of every colour pair that carries text, in all six colour
// sets, from the screen's palette. The classic screens keep their colours
// and are only listed; the pairs of the program's own views (the progress
// views, their messages, the heat map's labels) must reach 3:1.
#include "display/color_contrast.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "lessons/progress/heat_scale.h"
#include "shell/color_sets.h"
#include "toolkit/color_set.h"
#include "toolkit/prompt.h"

namespace {

constexpr int kBlack = 0, kGrey = 7, kDarkGrey = 8, kYellow = 14;

TEST(ColorContrast, TheGuidelinesEndsAndThePalettesGreys) {
  EXPECT_NEAR(display::contrast_ratio(0, 15), 21.0, 1e-9);
  EXPECT_NEAR(display::contrast_ratio(9, 9), 1.0, 1e-9);
  EXPECT_NEAR(display::contrast_ratio(0, kGrey), 9.04, 0.01);      // #AAAAAA
  EXPECT_NEAR(display::contrast_ratio(0, kDarkGrey), 2.82, 0.01);  // #555555
  EXPECT_EQ(display::most_readable({0, 15}, 1, 1), 15) << "white on blue";
  EXPECT_EQ(display::readable_or(kYellow, kBlack), kYellow) << "a colour that reads is kept";
  EXPECT_EQ(display::readable_or(kYellow, kGrey), kBlack);
  // Blue and yellow in a checkerboard look like a mid grey: black reads on it.
  EXPECT_EQ(display::readable_or(15, 1, kYellow), kBlack);
  EXPECT_NEAR(display::contrast_on_checker(0, 15, 15), 21.0, 1e-9);
}

struct Pair {
  std::string what;
  int text, background, checker;  // checker: the checkerboard's other colour
  bool own;                       // the program's own choice, not a classic screen's
};

std::vector<Pair> text_pairs(const toolkit::ColorSet& set) {
  std::vector<Pair> pairs = {
      {"menu label on its button", set.label, set.fill, set.fill, false},
      {"key's Latin label", kBlack, set.fill, set.fill, false},
      {"key's Hebrew label", set.label, set.fill, set.fill, false},
      {"keyboard hint", set.frame, kDarkGrey, kDarkGrey, false},
      {"message", set.fill == 4 || set.fill == 12 ? 14 : 4, set.fill, set.fill, false},
  };
  toolkit::use_color_set(set);
  const toolkit::ColorSet message = toolkit::readable_message_colors();
  toolkit::reset_color_set();
  pairs.push_back({"progress message", message.label, message.fill, message.fill, true});
  pairs.push_back({"plots: drills", set.highlight, kBlack, kBlack, true});
  pairs.push_back({"plots: passages", set.frame, kBlack, kBlack, true});
  pairs.push_back({"progress text", kYellow, kBlack, kBlack, true});
  for (int step = 0; step < lessons::kHeatSteps; ++step) {
    const lessons::HeatShade shade = lessons::heat_shade(step, set.fill);
    const std::string name = "heat step " + std::to_string(step);
    pairs.push_back({name + " Hebrew label", shade.label, shade.color, shade.checker, true});
    const int latin = display::readable_or(kBlack, shade.color, shade.checker);
    pairs.push_back({name + " Latin label", latin, shade.color, shade.checker, true});
  }
  return pairs;
}

TEST(ColorContrast, TheProgramsOwnTextReadsInEveryColourSet) {
  const char* const names[shell::kColorSetCount] = {"Green", "Blue",    "Cyan",
                                                    "Red",   "Magenta", "Grey"};
  for (int s = 0; s < shell::kColorSetCount; ++s) {
    for (const Pair& p : text_pairs(shell::color_sets[s])) {
      const double ratio = display::contrast_on_checker(p.text, p.background, p.checker);
      std::printf("%-8s %-26s %2d on %2d/%2d  %5.2f%s\n", names[s], p.what.c_str(), p.text,
                  p.background, p.checker, ratio, p.own ? "" : "  (classic)");
      if (p.own) {
        EXPECT_GE(ratio, display::kLeastTextContrast) << names[s] << ": " << p.what;
      }
    }
  }
  // The help window's colours, the same in every set (classic).
  for (const int text : {0, 11, 14, 15}) {
    std::printf("help     text %2d on the window's %d          %5.2f  (classic)\n", text, kGrey,
                display::contrast_ratio(text, kGrey));
  }
}

}  // namespace
