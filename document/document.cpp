// SPDX-License-Identifier: GPL-2.0-or-later
#include "document/document.h"

#include <algorithm>
#include <utility>

namespace doc {

void Change::mark(int line) {
  mark(line, line);
}

void Change::mark(int from, int to) {
  if (first > last) {
    first = from;
    last = to;
  } else {
    first = std::min(first, from);
    last = std::max(last, to);
  }
}

void Change::moved(int at, int count) {
  shifts.push_back({at, count});
  if (first > last) return;
  if (count > 0) {
    if (first >= at) first += count;
    if (last >= at) last += count;
  } else {
    // A marked line that was taken out leaves its mark on the line after it.
    if (first > at) first = std::max(at, first + count);
    if (last > at) last = std::max(at, last + count);
  }
}

Document::Document() : spare_(std::make_unique<TextLine>()) {
  // A fresh document's spare is free, so it always has its line.
  lines_.push_back(new_record(true));
}

Document::~Document() {
  release_all();
}

Document::Document(Document&& other) noexcept
    : lines_(std::move(other.lines_)),
      spare_(std::move(other.spare_)),
      spare_in_use_(std::exchange(other.spare_in_use_, false)),
      name_(std::move(other.name_)),
      modified_(other.modified_),
      practised_(other.practised_) {
  other.lines_.clear();
  other.spare_ = std::make_unique<TextLine>();
  other.lines_.push_back(other.new_record(true));
}

Document& Document::operator=(Document&& other) noexcept {
  if (this != &other) {
    release_all();
    lines_ = std::move(other.lines_);
    std::swap(spare_, other.spare_);
    spare_in_use_ = std::exchange(other.spare_in_use_, false);
    other.lines_.clear();
    other.lines_.push_back(other.new_record(true));
    name_ = std::move(other.name_);
    modified_ = other.modified_;
    practised_ = other.practised_;
  }
  return *this;
}

bool Document::assign(std::span<const TextLine> lines, const std::function<void()>& no_memory) {
  size_t next = 0;
  return assign(
      [&](TextLine& line) {
        if (next == lines.size()) return false;
        line = lines[next++];
        return true;
      },
      no_memory);
}

bool Document::assign(const std::function<bool(TextLine&)>& next_line,
                      const std::function<void()>& no_memory) {
  std::vector<TextLine*> records;
  const auto refuse = [&] {
    if (no_memory) no_memory();
    for (TextLine* taken : records) release(taken);
    return false;
  };
  TextLine line;
  while (next_line(line)) {
    TextLine* record = new_record(false);
    if (!record) return refuse();
    *record = line;
    records.push_back(record);
  }
  // No lines read as one empty line, which may have to be the spare.
  if (records.empty()) {
    TextLine* record = new_record(true);
    if (!record) return refuse();
    records.push_back(record);
  }
  release_all();
  lines_ = std::move(records);
  return true;
}

void Document::clear() {
  name_.clear();
  modified_ = false;
  practised_ = false;
  // Line 1 keeps its record, so that clearing needs no memory.
  TextLine* first = lines_.front();
  lines_.erase(lines_.begin());
  release_all();
  *first = empty_line();
  lines_.push_back(first);
}

}  // namespace doc
