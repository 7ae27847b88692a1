// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/file_chooser.h"

#include <algorithm>
#include <vector>

#include "editor/document_file.h"
#include "editor/name_pattern.h"
#include "editor/passages/passage_title.h"
#include "platform/directory.h"
#include "toolkit/menu.h"
#include "toolkit/prompt.h"

namespace editor {

namespace {

std::string upper_case(std::string name) {
  for (char& c : name) {
    // Only ASCII letters change; all other bytes keep their value.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

// Names in alphabetical order, letters compared in either case.
bool name_before(const std::string& a, const std::string& b) {
  const std::string ua = upper_case(a), ub = upper_case(b);
  // Names that differ only in case are ordered by their bytes, so "Notes" comes before "notes".
  return ua != ub ? ua < ub : a < b;
}

std::vector<std::string> matching_files(const std::string& dir, const std::string& pattern) {
  std::vector<std::string> names;
  if (!platform::list_files(dir, names)) return {};
  std::erase_if(names, [&](const std::string& name) { return !name_matches(pattern, name); });
  std::sort(names.begin(), names.end(), name_before);
  // Cut after sorting, so the names kept are the alphabetically first ones.
  if (names.size() > kMaxListedFiles) names.resize(kMaxListedFiles);
  return names;
}

// Picks one name; "" after Esc. With titles, each passage's title stands
// beside its name.
std::string pick_name(const std::string& dir, const std::vector<std::string>& names,
                      bool with_titles, toolkit::ScreenRestore& restore) {
  if (names.size() == 1) return names[0];
  std::vector<PassageTitle> titles(with_titles ? names.size() : 0);
  for (size_t i = 0; i < titles.size(); ++i) titles[i] = passage_title(dir + names[i]);
  std::vector<toolkit::MenuItem> items;
  for (size_t i = 0; i < names.size(); ++i) {
    toolkit::MenuItem item{.english = names[i].c_str()};
    if (i < titles.size() && !titles[i].keys.empty()) {
      item.hebrew = titles[i].keys.c_str();
      item.vowel_row = titles[i].vowels.c_str();
      item.precomposed[0] = titles[i].precomposed[0];
      item.precomposed[1] = titles[i].precomposed[1];
    }
    items.push_back(item);
  }
  const toolkit::MenuChoice choice = toolkit::run_menu(items, 0, toolkit::SaveMode::kAlways);
  restore |= choice.restore;
  return choice.escaped() ? "" : names[static_cast<size_t>(choice.item)];
}

}  // namespace

ChosenFile choose_file(const std::string& offered, toolkit::ScreenRestore& restore,
                       bool with_titles) {
  char typed[kPatternBytes] = {};
  offered.copy(typed, kPatternBytes - 1);
  restore |= toolkit::prompt_answer("file name(s): ", typed, kPatternBytes);
  const std::string pattern = typed;
  if (pattern.empty()) return {};
  // Everything up to the last "/" is the directory; the rest is matched.
  const size_t slash = pattern.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "" : pattern.substr(0, slash + 1);
  const std::string name_part = pattern.substr(dir.size());

  const std::vector<std::string> names = matching_files(dir, name_part);
  if (names.empty()) {
    restore |= toolkit::show_note("No files found. OK? ");
    return {};
  }
  const std::string name = pick_name(dir, names, with_titles, restore);
  if (name.empty()) return {};
  const std::string path = dir + name;
  if (static_cast<int>(path.size()) > kMaxPathLength) {
    restore |= toolkit::show_note("File name too long. OK? ");
    return {};
  }
  return {path, pattern};
}

}  // namespace editor
