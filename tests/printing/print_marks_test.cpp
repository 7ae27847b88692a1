// SPDX-License-Identifier: GPL-2.0-or-later
// How a character and its marks are put on paper, read from the LaserJet's
// stream (each code as printed, each move of the pen): the dagesh forms, the
// letters with no room for a dagesh, and where each mark goes under its
// letter.
#include <gtest/gtest.h>

#include "printing/print_font.h"
#include "printing/printer_choice.h"
#include "tests/printing/print_job_fixture.h"

namespace {

using printing_test::JobBench;

// The printed codes and pen moves of a one-character line.
std::vector<std::string> put(uint8_t code, uint8_t mark) {
  JobBench bench("marks", {.model = 5});
  bench.document(
      {{std::string(1, static_cast<char>(code)), std::string(1, static_cast<char>(mark)), true}});
  std::vector<std::string> events;
  for (const std::string& e : bench.interpreted(bench.print()).events) {
    if (e.rfind("char ", 0) == 0 || e.rfind("move ", 0) == 0) events.push_back(e);
  }
  return events;
}

TEST(PrintMarks, DageshFormsAndMarkPlacement) {
  JobBench fonts("marks-font", {.model = 5});
  std::unique_ptr<printing::PrintFont> font = printing::open_print_font("TRAD18", true, {});
  ASSERT_NE(font, nullptr);
  const auto a = [&](uint8_t code) { return printing::print_glyph(*font, code)->advance; };
  const auto c = [](int code) { return "char " + std::to_string(code); };
  const auto m = [](int dots) { return "move " + std::to_string(dots); };
  // A mark's pen goes back d from the letter's right end and comes back.
  const auto mark = [&](int d, uint8_t code) {
    return std::vector<std::string>{m(-d), c(code), m(d - a(code))};
  };
  const auto with = [](std::vector<std::string> first, const std::vector<std::string>& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
  };

  struct Case {
    const char* what;
    uint8_t code, mark;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"Bet with a dagesh: its dagesh form", 129, 0x01, {c(209)}},
      {"Aleph has no dagesh form: plain, its qamats still placed", 128, 0x9D,
       with({c(128)}, mark((a(128) + a(156)) / 2, 156))},
      {"Lamed with holam and a dagesh: Lamed's dagesh form over it",
       180,
       0x01,
       {c(180), m(-a(140)), c(220)}},
      {"Shin with its left dot and a dagesh", 182, 0x01, {c(182), m(-a(153)), c(233)}},
      {"a mark centred under a wide letter", 130, 0xA0,
       with({c(130)}, mark((a(130) + a(160)) / 2, 160))},
      {"holam at the letter's left top corner", 129, 0xA8, with({c(129)}, mark(a(129), 168))},
      {"holam centred over Vav as a qamats would be", 133, 0xA8,
       with({c(133)}, mark((a(168) + a(156)) / 2, 168))},
      {"under Dalet, over a hataf qamats at its stem", 131, 0xA4,
       with({c(131)}, mark((a(164) + a(172)) / 2, 164))},
      {"under Raish, as under Vav", 152, 0xA6, with({c(152)}, mark((a(166) + a(156)) / 2, 166))},
  };
  for (const Case& t : cases) EXPECT_EQ(put(t.code, t.mark), t.expected) << t.what;
}

}  // namespace
