// SPDX-License-Identifier: GPL-2.0-or-later
// The preview in the window, every key typed through the X server as a
// person types: the psalm four times over (28 lines, two pages) opened in
// the editor and previewed on the Epson 24-pin. The window shows the same
// screens as the preview's goldens, page 1 whole, page 2 whole and page 1
// at printer dots, and Enter there prints the bytes that the same keys
// print headless.
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"
#include "tests/platform/window_test_fixture.h"
#include "tests/printing/print_job_fixture.h"

namespace {

using WindowPreview = WindowTest;

// The print menu on the Epson 24-pin, and Preview.
std::string keys_to_preview(const std::string& dir) {
  return printing_test::keys_to_print_menu(dir, 0) + "type 4\nkey Enter\nwait 100\n";
}
const std::string& kKeysToLeave = script::kLeaveEditorAndExit;

TEST_F(WindowPreview, TheScreensOfItsGoldensAndEnterPrints) {
  const std::string headless_dir = printing_test::program_folder_with_psalms("wpvh");
  const harness::RunResult headless = harness::run_script(
      headless_dir, keys_to_preview(headless_dir) +
                        "key PgDn\nwait 50\nkey PgUp\nwait 50\ntype +\nwait 50\nkey Enter\n"
                        "wait 30000\n" +
                        kKeysToLeave);
  ASSERT_EQ(headless.exit_code, 0) << headless.errors;
  const std::string expected = harness::read_text_file(headless_dir + "out.prn");
  ASSERT_GT(expected.size(), 1000u);

  const std::string dir = printing_test::program_folder_with_psalms("wpv");
  window_session::Session session;
  ASSERT_TRUE(start(session, dir));
  type(session, keys_to_preview(dir), {60, 2000});
  const auto expect_golden = [&](const char* golden) {
    const window_session::Picture shown = session.grab();
    if (!(shown == window_session::picture_of_png(std::string(KAVIRON_GOLDEN_DIR) + "/" + golden +
                                                  ".png"))) {
      window_session::write_png(shown, dir + golden + ".png");
      ADD_FAILURE() << "the window does not show " << golden << ": see " << dir << golden << ".png";
    }
  };
  expect_golden("preview_epson24_whole");
  type(session, "key PgDn\n");
  expect_golden("preview_epson24_page2");
  type(session, "key PgUp\ntype +\n");
  expect_golden("preview_epson24_dots");
  type(session, "key Enter\n");
  ASSERT_TRUE(xvfb::wait_for_file(dir + "out.prn", 10000)) << "no job within 10 s";
  session.settle(session.grab(), {300, 3000});
  type(session, kKeysToLeave);
  EXPECT_EQ(session.wait_for_exit(20000), 0);
  EXPECT_TRUE(harness::read_text_file(dir + "out.prn") == expected);
}

}  // namespace
