// SPDX-License-Identifier: GPL-2.0-or-later
#include "toolkit/message_fit.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "display/kit.h"

namespace toolkit {
namespace {

constexpr const char* kGap = "...";

// Where the longest word with a slash in it starts and ends; false when the
// text has none. Quotes around it belong to the message, not to the path.
bool find_path(const std::string& text, size_t& start, size_t& end) {
  size_t best_start = 0, best_end = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t word_start = text.find_first_not_of(' ', at);
    if (word_start == std::string::npos) break;
    size_t word_end = text.find(' ', word_start);
    if (word_end == std::string::npos) word_end = text.size();
    size_t s = word_start, e = word_end;
    // Quotes around it, and the punctuation after them, belong to the
    // message, not to the path.
    while (s < e && (text[s] == '"' || text[s] == '\'')) ++s;
    while (e > s && std::strchr("\"':,;", text[e - 1]) != nullptr) --e;
    // A choice such as "(Y/N)" is no path.
    const std::string_view word(text.data() + s, e - s);
    const bool path = word.find('/') != std::string_view::npos &&
                      word.find_first_of("()") == std::string_view::npos;
    if (path && e - s > best_end - best_start) best_start = s, best_end = e;
    at = word_end;
  }
  start = best_start;
  end = best_end;
  return best_end > best_start;
}

}  // namespace

std::string shorten_path_in_text(const std::string& text,
                                 const std::function<bool(const std::string&)>& fits) {
  if (fits(text)) return text;
  size_t start = 0, end = 0;
  if (!find_path(text, start, end)) return text;
  const std::string before = text.substr(0, start), after = text.substr(end);
  const std::string path = text.substr(start, end - start);
  // The file name stays whole while it can: the path's head gives way
  // first, from its end; then the words after the path, from their end;
  // then the name, from its middle.
  const size_t slash = path.find_last_of('/');
  std::string head = path.substr(0, slash);
  std::string name = path.substr(slash);
  std::string tail = after;
  bool tail_cut = false;
  auto joined = [&] { return before + head + kGap + name + tail + (tail_cut ? kGap : ""); };
  while (!head.empty() && !fits(joined())) head.pop_back();
  while (!tail.empty() && !fits(joined())) tail.pop_back(), tail_cut = true;
  while (name.size() > 2 && !fits(joined())) name.erase(name.size() / 2, 1);
  return joined();
}

std::string fit_path_in_text(const std::string& text, int room_px) {
  return shorten_path_in_text(
      text, [room_px](const std::string& t) { return kit::textwidth(t.c_str()) <= room_px; });
}

std::string fit_text(const std::string& text, int room_px) {
  std::string fitted = fit_path_in_text(text, room_px);
  if (kit::textwidth(fitted.c_str()) <= room_px) return fitted;
  const bool spaced = !fitted.empty() && fitted.back() == ' ';
  while (!fitted.empty() &&
         kit::textwidth((fitted + kGap + (spaced ? " " : "")).c_str()) > room_px) {
    fitted.pop_back();
  }
  return fitted + kGap + (spaced ? " " : "");
}

}  // namespace toolkit
