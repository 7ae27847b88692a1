// SPDX-License-Identifier: GPL-2.0-or-later
// One run of "Compose your own": the document it edits and the view that
// shows it, with what the run's keys and commands share. What the editor
// keeps from one use to the next (the cut line, the search pattern, help's
// memory) outlives the run: the program's session owns it.
#pragma once

#include <optional>
#include <string>

#include "document/document.h"
#include "editor/help/help_viewer.h"
#include "editor/search_pattern.h"
#include "lessons/keyboard/keyboard_marks.h"
#include "lessons/text_area/text_view.h"
#include "printing/printer_choice.h"

namespace editor {

// What the editor keeps for the whole run of the program.
struct EditorMemory {
  // What Ctrl+B, Ctrl+E and Ctrl+Y took, put in again by Ins.
  doc::TextLine cut_line = {};
  // The pattern Open offers, at most kSearchPatternLength characters; a
  // setting.
  std::string search_pattern = kDefaultSearchPattern;
  // What the help viewer keeps; the games' help shares it.
  HelpMemory help;
};

struct EditorSession {
  EditorSession(EditorMemory& kept, printing::PrinterChoice& chosen)
      : view(document),
        cut_line(kept.cut_line),
        search_pattern(kept.search_pattern),
        help(kept.help),
        printer(chosen) {}
  EditorSession(const EditorSession&) = delete;
  EditorSession& operator=(const EditorSession&) = delete;

  doc::Document document;
  lessons::TextView view;
  doc::TextLine& cut_line;
  std::string& search_pattern;
  HelpMemory& help;
  // The printer the print menu prints on and lets the user choose.
  printing::PrinterChoice& printer;
  // A command changed the document: the text area is drawn again when the
  // editor's menu closes.
  bool text_redraw_pending = false;
  // A short message of what a command just did ("Saved LETTER.KAV",
  // "Printed to ~/Documents/LETTER.pdf"), shown in the hint's place when the
  // editor shows its hint next, then emptied.
  std::string hint_note;
  // The keyboard picture's marks while AltGr is held, made again each time
  // the picture is drawn afresh.
  std::optional<lessons::KeyboardMarks> keyboard_marks;
};

// Shows an edit's change on the screen, then says why it was refused, if it
// was: a flash, or a message over the text (drawn again when the message
// could not put back the screen under it, and always after a lack of
// memory).
void show_edit(EditorSession& session, const doc::Change& change);

}  // namespace editor
