// SPDX-License-Identifier: GPL-2.0-or-later
// A print channel on the headless backend: a scratch folder given as --dir
// holds PORTS.INI, a printer script and a key script; the screen and the
// toolkit are up, so printer messages are drawn and answered from the keys.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "document/document.h"
#include "platform/platform.h"
#include "printing/print_job.h"
#include "printing/printer_port.h"
#include "tests/harness/headless_screen.h"
#include "tests/harness/program_run.h"
#include "tests/printing/print_reports_catcher.h"
#include "toolkit/toolkit_style.h"

namespace printing_test {

struct PrinterSetup {
  std::string ports_ini = {};       // PORTS.INI; "$DIR/" stands for the folder
  std::string printer_script = {};  // printer.script, when not empty
  std::string keys = {};            // the key script; "$DIR/" as above
  int port = 0;
};

inline std::string with_dir(std::string text, const std::string& dir) {
  for (size_t at = text.find("$DIR/"); at != std::string::npos; at = text.find("$DIR/", at)) {
    text.replace(at, 5, dir);
    at += dir.size();
  }
  return text;
}

class PrinterBench {
 public:
  PrinterBench(const std::string& name, const PrinterSetup& setup)
      : dir_(harness::scratch_dir("printer-" + name)),
        screen_((write_files(setup), harness::HeadlessOptions{.key_script = dir_ + "script.keys",
                                                              .event_log = dir_ + "events.log",
                                                              .program_dir = dir_})) {
    toolkit::init_toolkit_geometry();
    printer_.port = setup.port;
  }

  // The printer, a port of it in the setup; the job made for it the first
  // time it is asked for.
  printing::PrinterChoice& printer() { return printer_; }
  printing::PrintJob& job() {
    if (!job_) {
      job_ = std::make_unique<printing::PrintJob>(document_, printer_, catcher_.reports_to());
    }
    return *job_;
  }
  // What the jobs reported, in place of the message boxes.
  const std::vector<Report>& reports() const { return catcher_.reports(); }
  // A fresh job, as the next Print now makes.
  void new_job() { job_.reset(); }

  const std::string& dir() const { return dir_; }
  // What the scripted printer took, once its output is closed.
  std::string paper() const { return harness::read_text_file(dir_ + "printer.script.out"); }
  std::vector<std::string> events() const {
    std::vector<std::string> lines;
    const std::string text = harness::read_text_file(dir_ + "events.log");
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string line = text.substr(start, end - start);
      const size_t space = line.find(' ');  // after the time
      if (line.compare(space + 1, 8, "printer-") == 0) lines.push_back(line.substr(space + 1));
    }
    return lines;
  }

 private:
  void write_files(const PrinterSetup& setup) {
    harness::write_text_file(dir_ + "PORTS.INI", with_dir(setup.ports_ini, dir_));
    if (!setup.printer_script.empty()) {
      harness::write_text_file(dir_ + "printer.script", setup.printer_script);
    }
    harness::write_text_file(dir_ + "script.keys", with_dir(setup.keys, dir_));
  }

  std::string dir_;
  harness::HeadlessScreen screen_;
  ReportCatcher catcher_;
  doc::Document document_;
  printing::PrinterChoice printer_;
  std::unique_ptr<printing::PrintJob> job_;
};

// PORTS.INI lines that put a port on the scripted printer.
inline std::string on_script(const char* port_name) {
  return std::string(port_name) + "=script:printer.script\n";
}

}  // namespace printing_test
