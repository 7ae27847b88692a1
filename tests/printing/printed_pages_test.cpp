// SPDX-License-Identifier: GPL-2.0-or-later
// Printed pages, painted by the test interpreters from the bytes a job sent.
#include <gtest/gtest.h>

#include "tests/printing/print_job_fixture.h"

namespace {

using printing_test::JobBench;

TEST(PrintedPages, Smoke) {
  for (int model = 0; model < 8; ++model) {
    JobBench bench("smoke" + std::to_string(model), {.model = model});
    bench.document_file("PSALM23.KAV");
    const std::string bytes = bench.print();
    const page_test::Job job = bench.interpreted(bytes);
    for (const auto& e : job.errors) ADD_FAILURE() << model << ": " << e;
    ASSERT_EQ(job.pages.size(), 1u) << model;
    page_test::write_page_png(job.pages[0], "/tmp/pj/page" + std::to_string(model) + ".png");
    const int dpi = job.pages[0].dpi;
    page_test::write_page_png(page_test::cropped(job.pages[0], dpi * 4, dpi, dpi * 4, dpi * 6 / 5),
                              "/tmp/pj/crop" + std::to_string(model) + ".png");
    std::cout << model << " bytes " << bytes.size() << " ink " << job.pages[0].ink_dots() << "\n";
    for (const auto& r : bench.reports()) std::cout << r.code << " " << r.text << "\n";
  }
}

}  // namespace
