// SPDX-License-Identifier: GPL-2.0-or-later
// Line records come from the program's memory budget, one per line; a
// document keeps one spare record for its one line when memory is short.
#include <new>

#include "document/document.h"
#include "platform/platform.h"

namespace doc {

TextLine empty_line() {
  TextLine line{};
  line.text[0] = kSoftLineEnd;
  return line;
}

TextLine* Document::new_record(bool may_use_spare) {
  if (void* block = platform::allocate(sizeof(TextLine))) return new (block) TextLine(empty_line());
  if (!may_use_spare || spare_in_use_) return nullptr;
  spare_in_use_ = true;
  *spare_ = empty_line();
  return spare_.get();
}

void Document::release(TextLine* record) {
  if (record == spare_.get()) {
    spare_in_use_ = false;
  } else {
    platform::release(record);
  }
}

void Document::remove_record(int index) {
  const auto at = lines_.begin() + (index - 1);
  release(*at);
  lines_.erase(at);
}

void Document::release_all() {
  for (TextLine* record : lines_) release(record);
  lines_.clear();
}

}  // namespace doc
