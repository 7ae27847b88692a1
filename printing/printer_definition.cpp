// SPDX-License-Identifier: GPL-2.0-or-later
#include "printing/printer_definition.h"

#include "platform/files.h"
#include "platform/program_dirs.h"
#include "printing/print_job.h"
#include "printing/print_reports.h"
#include "printing/printer_choice.h"
#include "printing/printer_table.h"

namespace printing {

namespace {

// The line buffer of 80 bytes: a piece is at most 79 characters.
constexpr size_t kPieceLength = 79;
constexpr char kDosEndOfFile = 0x1A;
constexpr char kEscape = 27;
constexpr int kNotFound = 1;
constexpr int kReadError = 2;
constexpr int kUnknownName = 11;

}  // namespace

void DefinitionReader::feed(const uint8_t* data, size_t size) {
  for (size_t i = 0; i < size && !ended_; ++i) {
    const char c = static_cast<char>(data[i]);
    if (carriage_return_) {
      carriage_return_ = false;
      if (c == '\n') {
        add('\n');
        continue;
      }
      add('\r');
    }
    if (c == '\r') {
      carriage_return_ = true;
    } else if (c == kDosEndOfFile) {
      ended_ = true;
    } else {
      add(c);
    }
  }
}

bool DefinitionReader::finish() {
  if (carriage_return_) add('\r');
  carriage_return_ = false;
  if (!piece_.empty()) take_piece();
  return all_taken_;
}

void DefinitionReader::add(char c) {
  piece_ += c;
  if (c == '\n' || piece_.size() == kPieceLength) take_piece();
}

void DefinitionReader::take_piece() {
  std::string line;
  line.swap(piece_);
  // A zero byte ends the line as it ends a C string.
  const size_t zero = line.find('\0');
  if (zero != std::string::npos) line.resize(zero);

  const size_t equals = line.find('=');
  if (equals == std::string::npos) return;
  const std::string name = line.substr(0, equals);
  const int slot = command_slot(name);
  if (slot < 0) {
    reports_.error(kUnknownName, name);
    all_taken_ = false;
    return;
  }
  const size_t open = equals + 1;
  if (open >= line.size() || line[open] != '"') return;
  // The command runs to the last quote of the line: quotes inside it stay.
  const size_t close = line.rfind('"');
  if (close == open) return;
  std::string text = line.substr(open + 1, close - open - 1);
  if (text.size() > kCommandBytes) {
    // Cutting it would send the printer half a command: the line is refused
    // and the slot keeps what it had.
    reports_.message("Command \"" + name + "\" in .ESC file is longer than 15 bytes ");
    all_taken_ = false;
    return;
  }
  if (!text.empty() && text[0] == 'e') text[0] = kEscape;
  commands_[static_cast<size_t>(slot)] = text;
}

bool load_printer_definition(PrintJob& job) {
  clear_printer_commands(job.commands);
  const PrinterModel& model = printer_model_entry(job.printer.model);
  if (model.definition_file == nullptr) return false;
  const std::string path = platform::fonts_dir + model.definition_file;
  auto file = platform::File::open(path, platform::File::Mode::kRead);
  if (!file) {
    // "Not found" only for a file that is not there.
    job.reports.error(platform::path_exists(path) ? kReadError : kNotFound, path);
    return false;
  }
  DefinitionReader reader(job.commands, job.reports);
  uint8_t chunk[4096];
  for (;;) {
    const long got = file->read(chunk, sizeof chunk);
    if (got < 0) {
      // Half a definition would drive the printer with commands missing.
      clear_printer_commands(job.commands);
      job.reports.error(kReadError, path);
      return false;
    }
    if (got == 0) break;
    reader.feed(chunk, static_cast<size_t>(got));
  }
  return reader.finish();
}

}  // namespace printing
