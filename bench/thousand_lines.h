// SPDX-License-Identifier: GPL-2.0-or-later
// The benchmarks' document: the psalm's seven pointed lines over and over,
// 1000 lines.
#pragma once

#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "lessons/document_messages.h"

inline void thousand_lines(doc::Document& document) {
  doc::read_document(document, std::string(KAVIRON_SOURCE_DIR) + "/data/PSALM23.KAV",
                     lessons::document_messages());
  std::vector<doc::TextLine> lines;
  for (int i = 1; i <= doc::kMaxLines; ++i) {
    lines.push_back(document.line((i - 1) % document.line_count() + 1));
  }
  document.assign(lines);
}
