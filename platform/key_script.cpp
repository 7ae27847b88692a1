// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/key_script.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/pc_keys.h"
#include "platform/printable_text.h"

namespace platform {
namespace {

// Dropping '\r' lets scripts with CRLF line ends parse like any other.
std::string trim_right(const std::string& s) {
  size_t end = s.size();
  while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\t' || s[end - 1] == '\r')) --end;
  return s.substr(0, end);
}

// The line without its comment: a '#' at the start of a word begins one, so
// "type a#b" still types the '#'.
std::string without_comment(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
      // "type #a" becomes "type " and is then refused as having nothing to type.
      return line.substr(0, i);
    }
  }
  return line;
}

}  // namespace

bool parse_key_script(const std::string& text, const std::string& name,
                      std::vector<ScriptItem>& items, std::string& error) {
  items.clear();
  size_t start = 0;
  int line_number = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string whole_line = text.substr(start, end - start);
    std::string line = without_comment(whole_line);
    start = end + 1;
    ++line_number;
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
      if (end == text.size()) break;
      continue;
    }
    line = line.substr(first);
    const size_t space = line.find(' ');
    const std::string verb = line.substr(0, space);
    const std::string arg = space == std::string::npos ? "" : line.substr(space + 1);
    auto fail = [&](const std::string& why) {
      error = printable(name) + ":" + std::to_string(line_number) + ": " + why + ": " +
              printable(trim_right(whole_line));
      return false;
    };
    if (verb == "type") {
      const std::string typed = trim_right(arg);
      if (typed.empty()) return fail("nothing to type");
      for (char c : typed) {
        ScriptItem item;
        if (!key_for_character(static_cast<uint8_t>(c), item.key)) {
          return fail("no key types this character");
        }
        items.push_back(item);
      }
    } else if (verb == "key") {
      ScriptItem item;
      if (!key_for_name(trim_right(arg), item.key)) return fail("unknown key");
      items.push_back(item);
    } else if (verb == "wait") {
      char* stop = nullptr;
      const std::string ms = trim_right(arg);
      errno = 0;
      const long value = std::strtol(ms.c_str(), &stop, 10);
      // A wait is held below INT_MAX, so the clock it runs to cannot overflow.
      if (ms.empty() || *stop != '\0' || errno == ERANGE || value < 0 || value > INT_MAX) {
        return fail("wait takes milliseconds");
      }
      ScriptItem item;
      item.kind = ScriptItem::Kind::kWait;
      item.wait_ms = value;
      items.push_back(item);
    } else if (verb == "shot") {
      ScriptItem item;
      item.kind = ScriptItem::Kind::kShot;
      item.path = trim_right(arg);
      if (item.path.empty()) return fail("shot needs a file name");
      items.push_back(item);
    } else if (verb == "hold" || verb == "release") {
      if (trim_right(arg) != "AltGr") return fail("only AltGr is held and released");
      ScriptItem item;
      item.kind = ScriptItem::Kind::kHoldAltGr;
      item.held = verb == "hold";
      items.push_back(item);
    } else if (verb == "close") {
      if (!trim_right(arg).empty()) return fail("close takes nothing");
      ScriptItem item;
      item.kind = ScriptItem::Kind::kClose;
      items.push_back(item);
    } else {
      return fail("unknown item");
    }
    if (end == text.size()) break;
  }
  return true;
}

}  // namespace platform
