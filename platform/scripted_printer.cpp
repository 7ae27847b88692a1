// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/scripted_printer.h"

#include <cstdlib>
#include <sstream>

#include "platform/atomic_file.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/printable_text.h"

namespace platform {
namespace {

// Plays a printer from a text script. The parser turns each line into a phase, and the open device
// steps through the phases by elapsed time or by bytes taken, reporting the current phase's
// status. Both status() and write() go through current(), so timed phases advance only when
// someone looks. Accepted bytes collect in memory and reach the output file at close.
constexpr long kLongestScriptBytes = 64 * 1024;
constexpr long kLongestPhase = 1000L * 1000 * 1000;

bool parse_number(const std::string& word, long limit, long& value) {
  if (word.empty() || word.size() > 12) return false;
  // Only a 0x prefix selects base 16; "010" is decimal 10. A bare "0x" is read as decimal and
  // fails on the leftover x.
  const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
  char* end = nullptr;
  value = std::strtol(word.c_str() + (hex ? 2 : 0), &end, hex ? 16 : 10);
  return word[0] != '-' && word[0] != '+' && *end == '\0' && value >= 0 && value <= limit;
}

class ScriptedPrinter final : public PrinterDevice {
 public:
  ScriptedPrinter(PrinterScript script, std::unique_ptr<AtomicFile> paper)
      : script_(std::move(script)), paper_(std::move(paper)), phase_start_ms_(now_ms()) {}

  uint8_t status() override { return current(); }

  uint8_t initialise() override {
    log_event("printer-reset");
    return current();
  }

  PrinterWrite write(const uint8_t* bytes, long count) override {
    PrinterWrite result;
    while (result.taken < count) {
      // The status is read afresh for each byte because a phase may end in mid-write. With "0x90
      // for 4 bytes" followed by "0xA0", a write of 10 returns taken 4 and status 0xA0.
      const uint8_t s = current();
      if ((s & kPrinterNotBusy) == 0) {
        // Busy alone sets none of the refused bits, so the time-out bit is added to give the
        // caller a reason: 0x10 becomes 0x11.
        result.status = s | kPrinterTimeOut;
        return result;
      }
      if ((s & kPrinterRefusedBits) != 0) {
        result.status = s;
        return result;
      }
      taken_.push_back(bytes[result.taken++]);
      // Only accepted bytes count, so a byte phase whose status refuses them never ends.
      if (phase_ < script_.phases.size() &&
          script_.phases[phase_].until == PrinterPhase::Until::kBytes &&
          ++bytes_in_phase_ >= script_.phases[phase_].amount) {
        next_phase(now_ms());
      }
    }
    return result;
  }

  bool close(bool keep) override {
    // The first close releases paper_, so the destructor's call after an explicit close neither
    // logs nor writes again.
    if (!paper_) return true;
    log_event(keep ? "printer-close kept" : "printer-close dropped");
    // What the printer took is on its paper, whatever became of the job.
    paper_->write(taken_.data(), static_cast<long>(taken_.size()));
    paper_->commit();
    paper_.reset();
    return !script_.close_fails;
  }
  ~ScriptedPrinter() override { close(false); }

 private:
  // The status now, after the timed items that have run out.
  uint8_t current() {
    const int64_t now = now_ms();
    while (phase_ < script_.phases.size() &&
           script_.phases[phase_].until == PrinterPhase::Until::kMilliseconds &&
           now - phase_start_ms_ >= script_.phases[phase_].amount) {
      // The next phase starts when this one was due to end, not at the time of the look, so late
      // polling causes no drift. With phases of 100 and 50 ms from 0, a look at 130 finds the
      // second, which still ends at 150.
      next_phase(phase_start_ms_ + script_.phases[phase_].amount);
    }
    // A phase without a limit is never left, so items after it are not reached.
    return phase_ < script_.phases.size() ? script_.phases[phase_].status : kPrinterReady;
  }
  void next_phase(int64_t start_ms) {
    ++phase_;
    phase_start_ms_ = start_ms;
    bytes_in_phase_ = 0;
  }

  PrinterScript script_;
  std::unique_ptr<AtomicFile> paper_;
  std::vector<uint8_t> taken_;
  size_t phase_ = 0;
  int64_t phase_start_ms_ = 0;
  long bytes_in_phase_ = 0;
};

}  // namespace

bool parse_printer_script(const std::string& text, const std::string& name, PrinterScript& script,
                          std::string& error) {
  script = PrinterScript{};
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // The error message quotes the full line, including the comment cut off below.
    const std::string whole = line;
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    if (words.empty()) continue;
    // This sets a flag for the whole script and adds no phase, so it may stand on any line.
    if (words.size() == 2 && words[0] == "close" && words[1] == "fails") {
      script.close_fails = true;
      continue;
    }
    PrinterPhase phase;
    long status = 0;
    bool ok = parse_number(words[0], 255, status);
    phase.status = static_cast<uint8_t>(status);
    // "0x10 for 200 ms" gives status 16 and amount 200; a lone status keeps the default kEver, and
    // other word counts are rejected.
    if (ok && words.size() == 4 && words[1] == "for" && (words[3] == "ms" || words[3] == "bytes")) {
      ok = parse_number(words[2], kLongestPhase, phase.amount) && phase.amount > 0;
      phase.until =
          words[3] == "ms" ? PrinterPhase::Until::kMilliseconds : PrinterPhase::Until::kBytes;
    } else if (words.size() != 1) {
      ok = false;
    }
    if (!ok) {
      error = printable(name) + ":" + std::to_string(number) + ": cannot read: " + printable(whole);
      return false;
    }
    script.phases.push_back(phase);
  }
  return true;
}

std::unique_ptr<PrinterDevice> open_scripted_printer_file(const std::string& path) {
  std::vector<uint8_t> bytes;
  bool cut = false;
  PrinterScript script;
  std::string error;
  // A script over the size limit is refused whole, since running its first part would play a
  // different printer.
  if (!read_whole_file(path, bytes, kLongestScriptBytes, &cut) || cut) {
    error = "cannot read printer script " + printable(path);
  } else if (parse_printer_script(std::string(bytes.begin(), bytes.end()), path, script, error)) {
    // The output file is created before the job starts, so a failure here means no printer is
    // opened.
    auto paper = AtomicFile::create(path + ".out", &error);
    if (paper) {
      log_event("printer-open " + path);
      return std::make_unique<ScriptedPrinter>(std::move(script), std::move(paper));
    }
  }
  write_stderr("kaviron: " + error + "\n");
  return nullptr;
}

}  // namespace platform
