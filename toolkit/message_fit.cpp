// SPDX-License-Identifier: GPL-2.0-or-later
#include "toolkit/message_fit.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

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

// How far a path may give way: its head alone, or then the words after it
// and its file name as well.
enum class Giving { kHead, kAll };

std::string shorten_path(const std::string& text,
                         const std::function<bool(const std::string&)>& fits, Giving giving) {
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
  if (giving == Giving::kHead) return fits(joined()) ? joined() : text;
  while (!tail.empty() && !fits(joined())) tail.pop_back(), tail_cut = true;
  while (name.size() > 2 && !fits(joined())) name.erase(name.size() / 2, 1);
  return joined();
}

bool fits_px(const std::string& text, int room_px) {
  return kit::textwidth(text.c_str()) <= room_px;
}

// The text cut at its end to fit, "..." saying so; a space it ended with
// (the one that keeps a message apart from its field) is kept.
std::string cut_at_end(std::string text, int room_px) {
  if (fits_px(text, room_px)) return text;
  const std::string end = std::string(kGap) + (!text.empty() && text.back() == ' ' ? " " : "");
  while (!text.empty() && !fits_px(text + end, room_px)) text.pop_back();
  return text + end;
}

using TwoLines = std::pair<std::string, std::string>;

// The text broken at the space at `at`: the space itself goes.
TwoLines broken_at(const std::string& text, size_t at) {
  return {text.substr(0, at), text.substr(at + 1)};
}

// The spaces the text may be broken at: each with words on both sides.
std::vector<size_t> break_points(const std::string& text) {
  std::vector<size_t> points;
  const size_t last_word_end = text.find_last_not_of(' ');
  if (last_word_end == std::string::npos) return points;
  for (size_t at = text.find(' '); at != std::string::npos && at < last_word_end;
       at = text.find(' ', at + 1)) {
    if (at > 0 && text[at - 1] != ' ' && text[at + 1] != ' ') points.push_back(at);
  }
  return points;
}

// The text on two lines that both fit: broken after the last colon that
// allows it, else at the last space that leaves the first line fitting.
std::optional<TwoLines> in_two_lines(const std::string& text, int room_px) {
  std::optional<TwoLines> after_colon, widest;
  for (const size_t at : break_points(text)) {
    TwoLines lines = broken_at(text, at);
    if (!fits_px(lines.first, room_px)) break;
    if (!fits_px(lines.second, room_px)) continue;
    if (text[at - 1] == ':') after_colon = lines;
    widest = std::move(lines);
  }
  return after_colon ? after_colon : widest;
}

}  // namespace

std::string shorten_path_in_text(const std::string& text,
                                 const std::function<bool(const std::string&)>& fits) {
  return shorten_path(text, fits, Giving::kAll);
}

std::string fit_path_in_text(const std::string& text, int room_px) {
  return shorten_path_in_text(text,
                              [room_px](const std::string& t) { return fits_px(t, room_px); });
}

std::vector<std::string> fit_text_lines(const std::string& text, int room_px) {
  auto one_line = [room_px](const std::string& t) { return fits_px(t, room_px); };
  const std::string shortened = shorten_path(text, one_line, Giving::kHead);
  if (one_line(shortened)) return {shortened};

  auto two_lines = [room_px](const std::string& t) { return in_two_lines(t, room_px).has_value(); };
  const std::string wrapped = shorten_path_in_text(text, two_lines);
  if (const std::optional<TwoLines> lines = in_two_lines(wrapped, room_px)) {
    return {lines->first, lines->second};
  }
  // Too long for two lines: the first as full as it goes, the second cut.
  std::optional<size_t> last_fitting;
  for (const size_t at : break_points(wrapped)) {
    if (!fits_px(wrapped.substr(0, at), room_px)) break;
    last_fitting = at;
  }
  if (!last_fitting) return {cut_at_end(wrapped, room_px)};
  const TwoLines lines = broken_at(wrapped, *last_fitting);
  return {lines.first, cut_at_end(lines.second, room_px)};
}

}  // namespace toolkit
