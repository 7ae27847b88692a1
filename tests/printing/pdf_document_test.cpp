// SPDX-License-Identifier: GPL-2.0-or-later
// The "PDF document" printer: a valid PDF of letter pages whose render at
// 300 dots an inch is the PCL-4's page dot for dot, a CUPS queue given the
// document to convert, nothing left behind by a cancelled or failed job,
// the documents folder as the default, and the settings file's code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/files.h"
#include "printing/pdf_output.h"
#include "printing/print_menu.h"
#include "printing/printer_table.h"
#include "shell/settings.h"
#include "tests/harness/pdf_render.h"
#include "tests/printing/print_job_fixture.h"
#include "tests/printing/queue_client_stub.h"

namespace {

using printing_test::JobBench;

std::string run_text(const std::string& command) {
  const harness::RunResult run = harness::run_command({"/bin/sh", "-c", command});
  return run.output;
}

// A field of pdfinfo's report, its blanks taken off.
std::string pdf_info(const std::string& pdf, const std::string& field) {
  const std::string info = run_text("pdfinfo " + pdf);
  const size_t at = info.find(field + ":");
  if (at == std::string::npos) return {};
  size_t start = info.find_first_not_of(' ', at + field.size() + 1);
  return info.substr(start, info.find('\n', start) - start);
}

// Page 1 of a PDF rendered by pdftoppm at 300 dots an inch, in black and
// white, as a page of the interpreters.
bool render_first_page(const std::string& pdf, page_test::Page& page) {
  harness::RenderedPage rendered;
  if (!harness::render_pdf_page(pdf, 1, 300, rendered)) return false;
  if (rendered.width != page.width || rendered.height != page.height) return false;
  for (int y = 0; y < rendered.height; ++y) {
    for (int x = 0; x < rendered.width; ++x) {
      if (rendered.black(x, y)) page.paint(x, y);
    }
  }
  return true;
}

TEST(PdfDocument, TwoLetterPagesThatRenderAsThePclPrintersPage) {
  if (!harness::have_poppler())
    GTEST_SKIP() << "pdfinfo and pdftoppm (poppler-utils) are not installed";
  for (bool script : {false, true}) {
    JobBench reference("pdf-reference", {.model = 7, .script_font = script});
    reference.psalm_four_times();
    const page_test::Job pcl = reference.interpreted(reference.print());
    ASSERT_EQ(pcl.pages.size(), 2u);

    JobBench bench(
        "pdf",
        {.model = printing::kPdfPrinter, .script_font = script, .ports_ini = "LPT1=doc.pdf\n"});
    bench.psalm_four_times();
    bench.print();
    EXPECT_TRUE(bench.reports().empty());
    const std::string pdf = bench.dir() + "doc.pdf";
    ASSERT_TRUE(platform::path_exists(pdf));
    EXPECT_EQ(pdf_info(pdf, "Pages"), "2");
    EXPECT_EQ(pdf_info(pdf, "Page size"), "612 x 792 pts (letter)");

    page_test::Page rendered(300);
    ASSERT_TRUE(render_first_page(pdf, rendered));
    EXPECT_EQ(page_test::differing_dots(rendered, pcl.pages[0]), 0)
        << (script ? "script" : "block");
    EXPECT_GT(rendered.ink_dots(), 100000);
  }
}

// A line of 88 wide letters runs past the paper's right edge: its dots
// there are left out, as on the PCL-4's page.
TEST(PdfDocument, ALineWiderThanThePaperStopsAtItsEdge) {
  if (!harness::have_poppler()) GTEST_SKIP() << "poppler-utils are not installed";
  const std::vector<printing_test::DocLine> wide = {{std::string(88, 'm')}, {"avk"}};
  JobBench reference("pdf-wide-reference", {.model = 7});
  reference.document(wide);
  const page_test::Job pcl = reference.interpreted(reference.print());
  ASSERT_EQ(pcl.pages.size(), 1u);
  ASSERT_GT(page_test::ink_box(pcl.pages[0], 0, pcl.pages[0].height - 1).right,
            pcl.pages[0].width - 10);

  JobBench bench("pdf-wide", {.model = printing::kPdfPrinter, .ports_ini = "LPT1=wide.pdf\n"});
  bench.document(wide);
  bench.print();
  EXPECT_TRUE(bench.reports().empty());
  page_test::Page rendered(300);
  ASSERT_TRUE(render_first_page(bench.dir() + "wide.pdf", rendered));
  EXPECT_EQ(page_test::differing_dots(rendered, pcl.pages[0]), 0);
}

TEST(PdfDocument, ACupsQueueIsHandedTheDocumentToConvert) {
  JobBench bench("pdf-queue", {.model = printing::kPdfPrinter, .ports_ini = "LPT1=cups:office\n"});
  printing_test::QueueClientStub client(bench.dir());
  bench.psalm_four_times();
  bench.print();
  EXPECT_TRUE(bench.reports().empty());
  ASSERT_TRUE(client.done());
  EXPECT_EQ(client.args(), "-d\noffice\n");  // no raw option: CUPS converts the PDF
  const std::string input = client.input();
  EXPECT_EQ(input.substr(0, 5), "%PDF-");
  if (harness::have_poppler()) {
    harness::write_text_file(bench.dir() + "sent.pdf", input);
    EXPECT_EQ(pdf_info(bench.dir() + "sent.pdf", "Pages"), "2");
  }
}

// Esc during the job, or a destination that cannot be written: no PDF, not
// even a partial or temporary one; the unwritable one is error 12 with its
// name, Esc is silent.
TEST(PdfDocument, NothingIsLeftByACancelledOrFailedJob) {
  {
    JobBench bench("pdf-esc", {.model = printing::kPdfPrinter,
                               .keys = "wait 1\nkey Esc\n",
                               .ports_ini = "LPT1=out/doc.pdf\n"});
    std::filesystem::create_directory(bench.dir() + "out");
    bench.psalm_four_times();
    bench.print();
    EXPECT_TRUE(bench.reports().empty());
    EXPECT_TRUE(std::filesystem::is_empty(bench.dir() + "out"));
  }
  {
    JobBench bench("pdf-unwritable",
                   {.model = printing::kPdfPrinter, .ports_ini = "LPT1=$DIR/a-file/doc.pdf\n"});
    harness::write_text_file(bench.dir() + "a-file", "not a folder");
    bench.psalm_four_times();
    bench.print();
    ASSERT_EQ(bench.reports().size(), 1u);
    EXPECT_EQ(bench.reports()[0], (printing_test::Report{12, bench.dir() + "a-file/doc.pdf"}));
  }
}

TEST(PdfDocument, APortLeftAtItsDeviceWritesToTheDocumentsFolder) {
  JobBench bench("pdf-documents", {.model = printing::kPdfPrinter, .ports_ini = ""});
  const std::string documents = bench.dir() + "Papers/";
  const char* old = std::getenv("XDG_DOCUMENTS_DIR");
  const std::string saved = old ? old : "";
  ::setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
  bench.document({{"avk"}});
  bench.the_document().set_name("letters/LETTER.KAV");
  bench.print();
  if (old) {
    ::setenv("XDG_DOCUMENTS_DIR", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_DOCUMENTS_DIR");
  }
  EXPECT_TRUE(bench.reports().empty());
  EXPECT_TRUE(platform::is_regular_file(documents + "LETTER.pdf"));
  EXPECT_EQ(printing::pdf_file_name(""), "UNTITLED.pdf");
}

// The ninth printer: offered last, kept by its code; the "no printer" entry
// keeps its index, and files of an older copy read as they did.
TEST(PdfDocument, OfferedLastAndKeptInTheSettings) {
  EXPECT_STREQ(printing::printer_model_entry(printing::kPdfPrinter).name, "PDF document");
  EXPECT_EQ(printing::printer_model_of_code("PDF"), printing::kPdfPrinter);
  EXPECT_EQ(printing::printer_model_of_code("XXX"), printing::kNoPrinter);
  shell::Settings pdf;
  pdf.printer_model = printing::kPdfPrinter;
  const std::string written = shell::write_settings(pdf);
  EXPECT_NE(written.find("Printer=PDF\r\n"), std::string::npos) << written;
  const auto read = [](const std::string& text) {
    return shell::read_settings(reinterpret_cast<const uint8_t*>(text.data()), text.size())
        .printer_model;
  };
  EXPECT_EQ(read(written), printing::kPdfPrinter);
  EXPECT_EQ(read("Printer=PCL\r\n"), 7);
  EXPECT_EQ(read("Printer=XXX\r\n"), printing::kNoPrinter);
  EXPECT_EQ(read("Printer=E9\r\n"), 2);

  JobBench bench("pdf-select", {.model = printing::kNoPrinter,
                                .keys = "type 3\nkey Enter\ntype 9\nkey Enter\nkey Enter\n"
                                        "type 2\nkey Enter\ntype 2\nkey Enter\nkey Esc\n"});
  bench.print_menu();
  EXPECT_EQ(bench.printer().model, printing::kPdfPrinter);
  EXPECT_TRUE(bench.printer().draft);  // taken silently, as on the raster printers
}

}  // namespace
