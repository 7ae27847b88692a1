// SPDX-License-Identifier: GPL-2.0-or-later
// Printing through the real program: a pointed document typed in the
// editor, printed from its menu on each model, to a file and to a CUPS
// queue; the choice is kept in the settings file.
#include <gtest/gtest.h>

#include "printing/printer_choice.h"
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"
#include "tests/printing/interpreter/page_interpreter.h"
#include "tests/printing/print_job_fixture.h"
#include "tests/printing/queue_client_stub.h"

namespace {

using script::kLeaveUnsavedAndExit;
using script::kToEditor;

// Two pointed lines: Shin with its right dot and qamats, Lamed with holam,
// Vav with a dagesh, Mem Sofit; then Bet with a dagesh and qubuts.
const std::string kTyping = kToEditor +
                            "type a\nkey F8\nkey F1\ntype k\nkey F4\ntype u\nkey F7\ntype o\n"
                            "key Enter\ntype c\nkey F7\nkey F5\ntype h\n";

// Print through the editor's menu on model (its item in the printer list)
// at the port offered, then leave without saving and end the program. The
// job's key checks let the clock run (a millisecond each): the next key
// waits long enough not to land in the job, where Esc would cancel it.
std::string print_on(int model) {
  return printing_test::keys_to_print_now(model) + "wait 30000\n" + kLeaveUnsavedAndExit;
}

TEST(PrintProgram, ATypedDocumentPrintsOnEveryModel) {
  for (int model = 0; model < printing::kPrinterModelCount; ++model) {
    const std::string what = "model " + std::to_string(model);
    const std::string dir = printing_test::program_folder("program-print", "LPT1=out.prn\n");
    const harness::RunResult run = harness::run_script(dir, kTyping + print_on(model));
    EXPECT_EQ(run.exit_code, 0) << what;
    const page_test::Job job = page_test::interpret(page_test::printer_of_model(model),
                                                    harness::read_text_file(dir + "out.prn"));
    for (const std::string& e : job.errors) ADD_FAILURE() << what << ": " << e;
    ASSERT_EQ(job.pages.size(), 1u) << what;
    // Two lines of a few letters, marks and dots.
    const page_test::InkBox box = page_test::ink_box(job.pages[0], 0, job.pages[0].height - 1);
    EXPECT_GT(box.dots, 1000) << what;
    EXPECT_GT(box.bottom - box.top, job.pages[0].dpi / 3) << what;
    EXPECT_NE(harness::read_text_file(dir + "KAVIRON.INI")
                  .find(std::string("Printer=") + printing::kPrinterCodes[model]),
              std::string::npos)
        << what;
  }
}

TEST(PrintProgram, APdfDocumentFromTheNinthItem) {
  const std::string dir = printing_test::program_folder("program-pdf", "LPT1=typed.pdf\n");
  const harness::RunResult run = harness::run_script(dir, kTyping + print_on(8));
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(harness::read_text_file(dir + "typed.pdf").substr(0, 5), "%PDF-");
  EXPECT_NE(harness::read_text_file(dir + "KAVIRON.INI").find("Printer=PDF"), std::string::npos);
}

TEST(PrintProgram, AJobGoesToACupsQueueThroughItsClient) {
  const std::string dir = printing_test::program_folder("program-queue", "LPT1=cups:office\n");
  printing_test::QueueClientStub client(dir);
  const harness::RunResult run = harness::run_script(dir, kTyping + print_on(7));
  EXPECT_EQ(run.exit_code, 0);
  ASSERT_TRUE(client.done());
  EXPECT_EQ(client.args(), "-d\noffice\n-o\nraw\n");
  const page_test::Job job = page_test::interpret(page_test::Printer::kPcl, client.input());
  EXPECT_TRUE(job.errors.empty());
  EXPECT_EQ(job.pages.size(), 1u);
}

}  // namespace
