// SPDX-License-Identifier: GPL-2.0-or-later
// Printing to a file: the job's bytes go to a temporary file beside the
// target, which takes the target's name only when the job ends well. A
// cancelled or failed job leaves no file, and an older file of that name
// stays as it was. The file is an always-ready printer; a write that fails
// makes it an off-line one for the rest of the job.
#include <vector>

#include "platform/atomic_file.h"
#include "platform/printer_device.h"

namespace platform {
namespace {

constexpr size_t kBufferBytes = 64 * 1024;

class FilePrinter final : public PrinterDevice {
 public:
  FilePrinter(std::string path, std::unique_ptr<AtomicFile> file)
      : path_(std::move(path)), file_(std::move(file)) {}

  uint8_t status() override { return failed_ ? kPrinterReady | kPrinterIoError : kPrinterReady; }

  // A reset printer forgets what it holds: the file starts again, empty.
  uint8_t initialise() override {
    buffer_.clear();
    file_.reset();
    file_ = AtomicFile::create(path_);
    failed_ = file_ == nullptr;
    return status();
  }

  PrinterWrite write(const uint8_t* bytes, long count) override {
    if (failed_ || count <= 0) return {0, status()};
    buffer_.insert(buffer_.end(), bytes, bytes + count);
    if (buffer_.size() >= kBufferBytes && !flush()) return {0, status()};
    return {count, status()};
  }

  bool close(bool keep) override {
    if (!file_) return !keep;
    const bool kept = keep && flush() && file_->commit();
    file_.reset();  // without the commit the temporary file goes
    return kept || !keep;
  }

 private:
  bool flush() {
    if (failed_) return false;
    failed_ = !file_->write(buffer_.data(), static_cast<long>(buffer_.size()));
    buffer_.clear();
    return !failed_;
  }

  std::string path_;
  std::unique_ptr<AtomicFile> file_;
  std::vector<uint8_t> buffer_;
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<PrinterDevice> open_file_printer(const std::string& path, std::string* why) {
  std::string error;
  auto file = AtomicFile::create(path, &error);
  if (!file) {
    // The writer says "PATH cannot be written: REASON"; the reason is told.
    const size_t colon = error.rfind(": ");
    if (why) *why = colon == std::string::npos ? error : error.substr(colon + 2);
    return nullptr;
  }
  return std::make_unique<FilePrinter>(path, std::move(file));
}

}  // namespace platform
