// SPDX-License-Identifier: GPL-2.0-or-later
// A print job on a chosen model, in process: a scratch folder holds
// PORTS.INI (LPT1: prints to the file job.prn there) and a key script; the
// bench holds the document and the printer chosen; the job's bytes are read
// back and,
// for the page tests, painted by the test interpreters.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "display/keyboard_map.h"
#include "display/screen_font.h"
#include "document/document.h"
#include "document/document_file.h"
#include "editor/document_file.h"
#include "lessons/document_messages.h"
#include "platform/program_dirs.h"
#include "printing/print_job.h"
#include "printing/print_menu.h"
#include "printing/print_preview.h"
#include "printing/print_run.h"
#include "printing/printer_choice.h"
#include "tests/harness/headless_screen.h"
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"
#include "tests/printing/interpreter/page_interpreter.h"
#include "tests/printing/print_reports_catcher.h"
#include "toolkit/toolkit_style.h"

namespace printing_test {

inline std::string shipped_fonts() {
  return std::string(KAVIRON_SOURCE_DIR) + "/data/FONTS/";
}

struct JobSetup {
  int model = 0;
  bool draft = false;
  bool script_font = false;
  std::string keys = {};                     // the key script ("$DIR/" for the folder)
  std::string ports_ini = "LPT1=job.prn\n";  // "$DIR/" as above
  std::string fonts = {};                    // fonts_dir; empty: the shipped files
  int port = 0;
  bool ega = false;  // the 640 x 350 screen
};

// A document line: its keys (Hebrew letters by the keys that type them)
// and one mark byte a key, or its display codes as they are.
struct DocLine {
  std::string keys;
  std::string marks = {};
  bool codes = false;  // keys holds display codes
};

inline std::string dir_substituted(std::string text, const std::string& dir) {
  for (size_t at = text.find("$DIR/"); at != std::string::npos; at = text.find("$DIR/", at)) {
    text.replace(at, 5, dir);
    at += dir.size();
  }
  return text;
}

// A folder for the real program: the print fonts and PORTS.INI.
inline std::string program_folder(const std::string& name, const std::string& ports_ini) {
  const std::string dir = harness::scratch_dir(name);
  std::filesystem::copy(shipped_fonts(), dir + "FONTS");
  harness::write_text_file(dir + "PORTS.INI", ports_ini);
  return dir;
}

// The same with LPT1: printing to out.prn there and the psalm four times
// over (28 lines) as DOC.KAV. Its name is short: the path is typed into a
// prompt whose field holds fewer than 45 characters.
inline std::string program_folder_with_psalms(const std::string& name) {
  const std::string dir = program_folder(name, "LPT1=out.prn\n");
  const std::string psalm =
      harness::read_text_file(std::string(KAVIRON_SOURCE_DIR) + "/data/PSALM23.KAV");
  harness::write_text_file(dir + "DOC.KAV", psalm + psalm + psalm + psalm);
  return dir;
}

// From the editor: Print, Select printer, the model (its item in the
// printer list) at the port offered; the print menu is open.
inline std::string keys_to_printer(int model) {
  return "key Esc\n" + script::answer("type 2\nkey Enter\n") +
         script::answer("type 3\nkey Enter\n") +
         script::answer("type " + std::to_string(model + 1) + "\nkey Enter\n") +
         script::answer("key Enter\n");
}
// From the editor, Print now on the model at the port offered: the job
// has begun.
inline std::string keys_to_print_now(int model) {
  return keys_to_printer(model) + script::answer("type 1\nkey Enter\n");
}

// The keys from the title into the editor with the folder's DOC.KAV opened
// through File, Open, then the print menu with the model chosen.
inline std::string keys_to_print_menu(const std::string& dir, int model) {
  return script::kToEditor + script::open_file(dir + "DOC.KAV") + keys_to_printer(model) +
         "wait 50\n";
}

class JobBench {
 public:
  JobBench(const std::string& name, const JobSetup& setup)
      : setup_(setup),
        dir_(harness::scratch_dir("job-" + name)),
        screen_((write_files(), harness::HeadlessOptions{.ega = setup.ega,
                                                         .key_script = dir_ + "script.keys",
                                                         .event_log = dir_ + "events.log",
                                                         .program_dir = dir_})) {
    toolkit::init_toolkit_geometry();
    platform::program_dir = dir_;
    platform::fonts_dir = setup.fonts.empty() ? shipped_fonts() : setup.fonts;
    printer_ = {.model = setup.model, .port = setup.port, .draft = setup.draft};
    hebrew::select_screen_font(setup.script_font ? &hebrew::script_font : &hebrew::block_font);
  }

  const std::string& dir() const { return dir_; }

  void document(const std::vector<DocLine>& lines) {
    std::vector<doc::TextLine> records;
    for (const DocLine& given : lines) {
      doc::TextLine& line = records.emplace_back();
      std::vector<uint8_t> codes;
      for (char c : given.keys) {
        const auto b = static_cast<uint8_t>(c);
        codes.push_back(given.codes ? b : keymap::display_code_of(b));
      }
      ASSERT_LE(codes.size(), size_t{doc::kMaxLineLength});
      std::copy(codes.begin(), codes.end(), line.text);
      line.length = static_cast<int16_t>(codes.size());
      line.text[line.length] = doc::kHardLineEnd;
      line.text[line.length + 1] = 0;
      std::memset(line.vowels, doc::kNoMark, codes.size());
      std::copy(given.marks.begin(),
                given.marks.begin() + std::min(given.marks.size(), codes.size()), line.vowels);
      line.vowels[codes.size()] = 0;
      line.vowel_length = line.length;
      doc::measure_line(line);
    }
    ASSERT_TRUE(document_.assign(records));
  }
  // A shipped document file as the document.
  void document_file(const std::string& name) {
    ASSERT_TRUE(doc::read_document(document_, std::string(KAVIRON_SOURCE_DIR) + "/data/" + name,
                                   lessons::document_messages()));
  }

  // The psalm's seven lines four times over: 28 lines, 27 on page 1 and the
  // last alone on page 2.
  void psalm_four_times() {
    document_file("PSALM23.KAV");
    std::vector<doc::TextLine> lines;
    for (int i = 1; i <= 28; ++i) lines.push_back(document_.line((i - 1) % 7 + 1));
    ASSERT_TRUE(document_.assign(lines));
  }

  // An empty line after every line of the document.
  void spread_lines() {
    std::vector<doc::TextLine> lines;
    for (const doc::TextLine* line : document_.lines()) {
      lines.push_back(*line);
      lines.push_back(doc::empty_line());
    }
    ASSERT_LE(lines.size(), size_t{doc::kMaxLines});
    ASSERT_TRUE(document_.assign(lines));
  }
  doc::Document& the_document() { return document_; }
  // The printer chosen, which the print menu changes.
  printing::PrinterChoice& printer() { return printer_; }
  // The print menu over the document, as the editor's menu runs it.
  toolkit::MenuResult print_menu() {
    return printing::print_menu(document_, printer_, note_, catcher_.reports_to());
  }
  // What the last job left for the editor's hint.
  const std::string& note() const { return note_; }

  // The job for the document on the printer chosen, made the first time it
  // is asked for after the last print.
  printing::PrintJob& job() {
    if (!job_)
      job_ = std::make_unique<printing::PrintJob>(document_, printer_, catcher_.reports_to());
    return *job_;
  }
  // Runs a new job as Print now does; the bytes it left in job.prn. The job
  // stays to be looked at.
  std::string print() {
    std::filesystem::remove(dir_ + "job.prn");
    job_.reset();
    printing::run_print_job(job());
    note_ = printing::end_print_job(job());
    return harness::read_text_file(dir_ + "job.prn");
  }
  bool printed_file_exists() const { return harness::read_text_file(dir_ + "job.prn").size() > 0; }

  // A job set up as the preview sets its own up, or null when it could not
  // be (its reports are the bench's).
  std::unique_ptr<printing::PrintJob> preview_job() {
    auto job = std::make_unique<printing::PrintJob>(document_, printer_, catcher_.reports_to());
    if (!printing::start_preview_job(*job)) return nullptr;
    return job;
  }

  page_test::Job interpreted(const std::string& bytes) const {
    return page_test::interpret(page_test::printer_of_model(setup_.model), bytes);
  }

  const std::vector<Report>& reports() const { return catcher_.reports(); }

 private:
  void write_files() {
    harness::write_text_file(dir_ + "PORTS.INI", dir_substituted(setup_.ports_ini, dir_));
    harness::write_text_file(dir_ + "script.keys", dir_substituted(setup_.keys, dir_));
  }

  JobSetup setup_;
  std::string dir_;
  harness::HeadlessScreen screen_;
  ReportCatcher catcher_;
  doc::Document document_;
  printing::PrinterChoice printer_;
  std::string note_;
  std::unique_ptr<printing::PrintJob> job_;
};

}  // namespace printing_test
