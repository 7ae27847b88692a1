// SPDX-License-Identifier: GPL-2.0-or-later
// Printing in the window, every key typed through the X server as a person
// types: the psalm four times over (28 pointed lines, two pages) opened in
// the editor and printed to a file from the print menu on the Epson 24-pin,
// the LaserJet and the PCL-4. Each job ends within seconds and sends the
// bytes the same keys give headless: two whole pages.
#include "printing/printer_choice.h"
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"
#include "tests/platform/window_test_fixture.h"
#include "tests/printing/interpreter/page_interpreter.h"
#include "tests/printing/print_job_fixture.h"

namespace {

// Into the editor with DOC.KAV, the model chosen in the print menu, and
// Print now chosen.
std::string keys_to_print(const std::string& dir, int model) {
  return printing_test::keys_to_print_menu(dir, model) + "type 1\n";
}
// Print now's Enter starts the job.
const std::string kPrintNow = "key Enter\n";
const std::string& kKeysToLeave = script::kLeaveEditorAndExit;

using WindowPrint = WindowTest;

TEST_F(WindowPrint, TwoPagesPrintOnEachModelWithKeysFromTheKeyboard) {
  const struct {
    const char* name;
    int model;
  } models[] = {{"Epson 24-pin", 0}, {"LaserJet", 5}, {"PCL-4", 7}};
  for (const auto& m : models) {
    // The same keys headless; the job's key checks let the virtual clock
    // run, so the keys after it wait until it is surely over.
    const std::string headless_dir =
        printing_test::program_folder_with_psalms("wph" + std::to_string(m.model));
    const harness::RunResult headless =
        harness::run_script(headless_dir, keys_to_print(headless_dir, m.model) + kPrintNow +
                                              "wait 30000\n" + kKeysToLeave);
    ASSERT_EQ(headless.exit_code, 0) << m.name << headless.errors;
    const std::string expected = harness::read_text_file(headless_dir + "out.prn");

    const std::string dir =
        printing_test::program_folder_with_psalms("wp" + std::to_string(m.model));
    window_session::Session session;
    ASSERT_TRUE(start(session, dir));
    type(session, keys_to_print(dir, m.model), {60, 2000});
    session.keyboard.pace.gap_ms = 0;
    const auto began = window_session::Clock::now();
    session.keyboard.key("Enter");
    session.keyboard.pace = {};
    // The job's file is put in place when the job has ended.
    const bool ended = xvfb::wait_for_file(dir + "out.prn", 10000);
    std::printf("%s: the job ended %.1f ms after Print now was pressed\n", m.name,
                window_session::ms_since(began));
    if (!ended) {
      window_session::write_png(session.grab(), dir + "window.png");
      ADD_FAILURE() << m.name << ": the job did not end within 10 s; the window: " << dir
                    << "window.png";
      continue;
    }
    // The job's end is followed by its note and a drop of the keys typed
    // during the job: the keys to leave come when the screen is still.
    session.settle(session.grab(), {300, 3000});
    type(session, kKeysToLeave);
    EXPECT_EQ(session.wait_for_exit(20000), 0) << m.name;

    const std::string printed = harness::read_text_file(dir + "out.prn");
    EXPECT_TRUE(printed == expected)
        << m.name << ": " << printed.size() << " bytes printed, " << expected.size() << " headless";
    const page_test::Job job = page_test::interpret(page_test::printer_of_model(m.model), printed);
    for (const std::string& e : job.errors) ADD_FAILURE() << m.name << ": " << e;
    EXPECT_EQ(job.pages.size(), 2u) << m.name;
    EXPECT_EQ(job.form_feeds, 2) << m.name;
    EXPECT_FALSE(job.ink_after_last_page) << m.name;
    for (const page_test::Page& page : job.pages) {
      EXPECT_GT(page_test::ink_box(page, 0, page.height - 1).dots, 1000) << m.name;
    }
  }
}

}  // namespace
