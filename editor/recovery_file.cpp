// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/recovery_file.h"

#include <cstdlib>
#include <vector>

#include "document/document_file.h"
#include "document/kav_format.h"
#include "editor/document_file.h"
#include "lessons/document_messages.h"
#include "platform/atomic_file.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/printable_text.h"
#include "platform/user_data_dir.h"
#include "platform/wall_clock.h"
#include "toolkit/prompt.h"

namespace editor {
namespace {

constexpr long kLongestNote = 8192;

std::string data_folder() {
  const std::string record = platform::practice_record_path();
  return record.substr(0, record.find_last_of('/') + 1);
}

// The day, as the calendar is written in Israel: 3.3.2025.
std::string date_of(long long seconds) {
  const platform::CalendarDate date = platform::calendar_date(platform::local_day_of(seconds));
  return std::to_string(date.day) + "." + std::to_string(date.month) + "." +
         std::to_string(date.year);
}

// The question is one line of the screen: a long name gives up its middle.
std::string question_for(std::string name, const std::string& date) {
  constexpr size_t kLongestQuestion = 72;
  const std::string before = "A recovered copy of ";
  const std::string after = " from " + date + " exists. Open it? (Y/N) ";
  const size_t room = kLongestQuestion - before.size() - after.size();
  if (name.size() > room && room > 5) {
    const size_t tail = (room - 3) / 2;
    name = name.substr(0, room - 3 - tail) + "..." + name.substr(name.size() - tail);
  }
  return before + name + after;
}

void remove_recovery() {
  platform::remove_file(recovery_path());
  platform::remove_file(recovery_note_path());
}

}  // namespace

std::string recovery_path() {
  return data_folder() + "recovered.KAV";
}

std::string recovery_note_path() {
  return data_folder() + "recovered.txt";
}

bool write_recovery(const doc::Document& document) {
  const std::vector<uint8_t> bytes = doc::encode_document(document.lines());
  // The note: the time, then the document's name (empty for an unnamed one).
  const std::string note =
      std::to_string(platform::wall_clock_seconds()) + "\n" + document.name() + "\n";
  std::string why;
  if (platform::write_file_atomic(recovery_path(), bytes.data(), static_cast<long>(bytes.size()),
                                  &why) &&
      platform::write_file_atomic(recovery_note_path(), note.data(), static_cast<long>(note.size()),
                                  &why)) {
    return true;
  }
  platform::write_stderr(
      "kaviron: the unsaved text could not be kept: " + platform::printable(why) + "\n");
  return false;
}

bool offer_recovery(doc::Document& document) {
  if (!platform::is_regular_file(recovery_path())) return false;
  std::vector<uint8_t> bytes;
  platform::read_whole_file(recovery_note_path(), bytes, kLongestNote);
  const std::string note(bytes.begin(), bytes.end());
  const size_t line_end = note.find('\n');
  long long seconds = 0;
  std::string name;
  if (line_end != std::string::npos) {
    seconds = std::atoll(note.substr(0, line_end).c_str());
    const size_t name_end = note.find('\n', line_end + 1);
    name = note.substr(line_end + 1,
                       name_end == std::string::npos ? std::string::npos : name_end - line_end - 1);
  }
  const std::string shown = name.empty() ? std::string("a new text") : platform::name_of(name);
  bool taken = false;
  if (toolkit::ask_yes_no(question_for(shown, date_of(seconds)).c_str()) &&
      doc::read_document(document, recovery_path(), lessons::document_messages())) {
    document.set_name(name);
    document.set_modified(true);
    taken = true;
  }
  remove_recovery();
  return taken;
}

}  // namespace editor
