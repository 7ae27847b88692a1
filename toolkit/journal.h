// SPDX-License-Identifier: GPL-2.0-or-later
// The keystroke journal: one byte a key returned by get_key (its character;
// an extended key is the byte 0), written while recording, read back one key
// every 300 ms while playing back.
#pragma once

#include <cstdint>
#include <string>

namespace toolkit {

bool open_playback_journal(const std::string& path);
bool open_record_journal(const std::string& path);
void close_journals();

bool playback_open();
// The next byte of the playback journal; false at its end (the journal is
// then closed for good).
bool read_playback_byte(uint8_t& byte);
// Records one key; the file reaches the disk every six keys, or after about
// nine minutes with keys pending.
void record_key(uint8_t character);

}  // namespace toolkit
