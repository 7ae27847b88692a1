// SPDX-License-Identifier: GPL-2.0-or-later
#include "toolkit/journal.h"

#include <memory>

#include "platform/files.h"
#include "toolkit/clock.h"

namespace toolkit {
namespace {

// Keeps a playback and a record file, independent of each other and both possibly closed. A failed
// or finished read closes the playback, so playback_open() turns false and callers go back to the
// keyboard.
constexpr int kFlushAfterKeys = 5;           // flush once more than this many are pending
constexpr int32_t kFlushAfterTicks = 10000;  // about nine minutes

struct Journals {
  std::unique_ptr<platform::File> playback;
  std::unique_ptr<platform::File> record;
  int unflushed = 0;
  int32_t last_flush = 0;
};

Journals& journals() {
  static Journals j;
  return j;
}

}  // namespace

bool open_playback_journal(const std::string& path) {
  journals().playback = platform::File::open(path, platform::File::Mode::kRead);
  return journals().playback != nullptr;
}

bool open_record_journal(const std::string& path) {
  journals().record = platform::File::open(path, platform::File::Mode::kWrite);
  journals().unflushed = 0;
  // Tick 0 rather than the present: a journal opened after tick 10000 flushes its first key at
  // once.
  journals().last_flush = 0;
  return journals().record != nullptr;
}

void close_journals() {
  journals().playback.reset();
  journals().record.reset();
}

bool playback_open() {
  return journals().playback != nullptr;
}

bool read_playback_byte(uint8_t& byte) {
  Journals& j = journals();
  if (!j.playback) return false;
  if (j.playback->read(&byte, 1) == 1) return true;
  j.playback.reset();
  return false;
}

void record_key(uint8_t character) {
  Journals& j = journals();
  if (!j.record) return;
  if (j.record->write(&character, 1)) ++j.unflushed;
  const int32_t now = clock_ticks();
  // The sixth pending key flushes, as 6 > 5. Time is looked at only when a key is recorded, so
  // pending keys wait for the next one however long that takes.
  if (j.unflushed > kFlushAfterKeys || (j.unflushed > 0 && now - j.last_flush > kFlushAfterTicks)) {
    j.record->flush();
    j.unflushed = 0;
    j.last_flush = now;
  }
}

}  // namespace toolkit
