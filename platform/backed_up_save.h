// SPDX-License-Identifier: GPL-2.0-or-later
// Saving a document over its file with a backup of the old version, so that
// the document's name always holds the old text or the new one in full:
//   1. the new text is written and flushed under a temporary name, with the
//      old file's permissions, owner and group (platform/atomic_file.h);
//   2. only then the backup is made from the old file, by a second name for
//      it (a hard link), or by a copy where that cannot be, and put in place
//      of the old backup in one step;
//   3. the new file is renamed over the name.
// A save that fails before step 3 leaves the old file and the old backup as
// they were; nothing is removed first, so a full disk loses nothing. A file
// with more than one name is written in place, after its backup copy is
// made, so that its other names see the new text too. A document reached
// through a link is written where the link points, and its backup is made
// beside that file.
#pragma once

#include <string>

namespace platform {

struct SaveOutcome {
  std::string error;         // why the save failed; empty when it was saved
  std::string backup_error;  // why no backup was made (the save went on)
  std::string written;       // the file written: the path, or the file its link names
  std::string backup;        // the backup made, or empty
};

// The name of the backup of a file, from that file's own path.
using BackupName = std::string (*)(const std::string& file);

// Saves data as the file at path, keeping the file it replaces under
// backup_name(the file written). True when the new text is in place.
bool save_with_backup(const std::string& path, const void* data, long bytes, BackupName backup_name,
                      SaveOutcome& outcome);

// Whether the file at path exists and its permissions let nobody (or not
// the program's user) write it.
bool is_read_only_file(const std::string& path);

}  // namespace platform
